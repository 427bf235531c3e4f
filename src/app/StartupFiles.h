#pragma once

#include <QString>
#include <QStringList>

// The small files start-up reads under sources/. Each loader catches its own
// failures: a missing file is created empty; a file that exists but cannot be
// read is left as it stands (its lines are not lost to an empty file) and the
// list stays empty.

// What went wrong with one of these files; `failed` is false when all went well.
struct StartupFileProblem {
    bool failed = false;
    bool reading = false; // the file could not be read (else: could not be written)
    QString reason;
};

// sources/Bibliotheques.txt (catalogueindexes::readLibraryList): lines shorter
// than 3 characters are dropped and the list is written back.
StartupFileProblem loadLibraryList(const QString& path, QStringList& libraries);

// sources/Anciens.txt: the newest `count` recent files (panelrules::readRecentFiles).
StartupFileProblem loadRecentFiles(const QString& path, int count, QStringList& recent);

// The word forms table: each line cut at its first "¤", the text before it to
// `bases` and the text after it to `inflected`. A missing table leaves both empty.
void loadWordForms(const QString& resource, QStringList& bases, QStringList& inflected);

// True when a sub-folder of the registers folder has no "ver.ver" marker.
bool registerMarkerMissing(const QString& registersFolder);

// The recent-file entries the menu shows: the newest `count` lines of the list
// (oldest first), newest first.
QStringList recentMenuEntries(const QStringList& recent, int count);
