#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writing through QSaveFile so that a failure is always seen. QSaveFile alone
// lets two failures through on a full disk: a short write returns a count with
// no error, and a flush that fails inside commit() still renames the short file
// over the old one. These helpers check every count, flush before committing,
// and cancel on any failure, so the old file stays as it was; the reason is the
// system's (systemreason::text), in the interface language where it has words.
namespace savefile {

// Opens the file for writing; false with the reason. A path of the program
// folder that leads outside it through a link is refused (ProgramFolderGuard.h).
bool open(QSaveFile& file, QString* error);
// Writes all the bytes; false with the reason (the writing is then cancelled).
bool write(QSaveFile& file, const QByteArray& bytes, QString* error);
// Flushes, then commits; false with the reason (cancelled, old file intact).
bool commit(QSaveFile& file, QString* error);

} // namespace savefile
