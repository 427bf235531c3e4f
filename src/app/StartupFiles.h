#pragma once

#include <QString>
#include <QStringList>

// The small files start-up reads under sources/. Each loader catches its own
// failures: a missing file is created empty, and a write failure is returned as
// its reason (empty when everything went well).

// sources/Bibliotheques.txt: lines shorter than 3 characters are dropped and the
// list is written back.
QString loadLibraryList(const QString& path, QStringList& libraries);

// sources/Anciens.txt: the recent files, one path per line.
QString loadRecentFiles(const QString& path, QStringList& recent);

// The word forms table: each line cut at its first "¤", the text before it to
// `bases` and the text after it to `inflected`. A missing table leaves both empty.
void loadWordForms(const QString& resource, QStringList& bases, QStringList& inflected);

// True when a sub-folder of the registers folder has no "ver.ver" marker.
bool registerMarkerMissing(const QString& registersFolder);

// The recent-file entries the menu shows: lines min(count, lines - 1) down to 0.
QStringList recentMenuEntries(const QStringList& recent, int count);
