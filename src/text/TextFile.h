#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the system's text files.
//
// Files are decoded with textcodec::decode (UTF-8 when valid, else Windows-1252)
// and encoded with textcodec::encode. Lines are split at CR LF, LF or a lone CR;
// a final line break adds no empty line. Writing ends every line, the last one
// included, with CR LF, and goes through QSaveFile: a failed write leaves the old
// file as it was and is reported. Nothing is written through a link of the
// program folder that leads outside it (ProgramFolderGuard.h).
namespace textfile {

// The lines of a text, split as a list loaded from a file splits them.
QStringList splitLines(const QString& text);
// The lines joined, each followed by CR LF (the text a list writes to its file).
QString joinLines(const QStringList& lines);

// The lines of raw bytes, each decoded on its own (UTF-8 when the line is valid
// UTF-8, else Windows-1252), cut as splitLines cuts a text.
QStringList splitLinesEachDecoded(const QByteArray& bytes);

// Reads a file's bytes. Returns false (error set) when the file is missing or
// unreadable; a file larger than maxBytes is refused.
bool readBytes(const QString& path, QByteArray& bytes, QString* error = nullptr,
               qint64 maxBytes = 256 * 1024 * 1024);
// Reads a file as lines. Returns false (lines cleared, error set) when the file
// is missing or unreadable. A file larger than maxBytes is refused.
bool readLines(const QString& path, QStringList& lines, QString* error = nullptr,
               qint64 maxBytes = 256 * 1024 * 1024);
// Reads a file as lines, each line decoded on its own (UTF-8 when the line is
// valid UTF-8, else Windows-1252), so one damaged line does not change how the
// others read. Same failure and size rules as readLines.
bool readLinesEachDecoded(const QString& path, QStringList& lines, QString* error = nullptr,
                          qint64 maxBytes = 256 * 1024 * 1024);
// Reads a whole file as text (same decoding and size rule).
bool readText(const QString& path, QString& text, QString* error = nullptr,
              qint64 maxBytes = 256 * 1024 * 1024);

// Writes the lines atomically. Returns false with the reason when anything failed;
// the previous file is then untouched. A file that already holds exactly these
// lines is not rewritten.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Writes raw bytes atomically (QSaveFile), same failure rule.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for a working file, which the program can always make again from
// what it holds: written to a scratch file beside it and renamed into place (a
// failed write leaves the old file), without waiting for the disk to have it.
bool writeWorkingBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace textfile
