#pragma once

#include "WordSearch.h"

#include <QString>
#include <QStringList>

#include <functional>

struct ProgramPaths;

// Loading and building the three word indexes, without widgets.
namespace catalogueindexes {

// The files the catalogue and library indexes are kept in between runs.
struct IndexFiles {
    QString intKeys, intRecords; // sources/uinf0004.txt, uinf0005.txt
    QString extKeys, extRecords; // sources/uinf0006.txt, uinf0007.txt
    QString libraries;           // sources/Bibliotheques.txt
    static IndexFiles of(const ProgramPaths& paths);
};

// What the loading needs besides the files.
struct Sources {
    QStringList pictureLines; // the picture catalogue (UINF0002)
    QStringList vtgKeys;      // the drawings index (UINF0008, UINF0009)
    QStringList vtgRecords;
    QString pictureMask;      // the library pictures' mask (text 398)
};

// The drawings index from its two tables; empty when they do not pair (counts
// differ or keys out of order).
indexwords::WordIndex drawingsIndex(const QStringList& keys, const QStringList& records);

// Reads the library list file (sources/Bibliotheques.txt, one "name¤folder" a
// line): a file of at most kMaxLibraryListBytes and kMaxLibraryListLines.
inline constexpr qint64 kMaxLibraryListBytes = 256 * 1024;
inline constexpr qsizetype kMaxLibraryListLines = 4096;
bool readLibraryList(const QString& libraryListPath, QStringList& lines, QString* error = nullptr);
// Writes it, refused with the reason beyond the same caps.
bool writeLibraryList(const QString& libraryListPath, const QStringList& lines, QString* error = nullptr);

// The library folders of the library list file, in list order: the text after
// each line's first "¤" (lines without one hold no folder). A missing list has
// no library.
QStringList libraryFolders(const QString& libraryListPath);

// IndexExt built from the library folders (progress told the number of each
// file before it is cut) and written to its two files. False with the reason
// when a file could not be written; the index built is kept either way.
bool rebuildLibraryIndex(const IndexFiles& files, const QString& mask, indexwords::FormLookup& forms,
                         indexwords::WordIndex& indexExt, QString* error = nullptr,
                         const std::function<void(qsizetype)>& progress = {});

// Start-up: IndexVtg from its tables; IndexExt and IndexInt from their files when
// all four read and pair, else both rebuilt and written (IndexInt first). A
// failed write ends the rebuild: what was built stays. True when rebuilt.
bool loadIndexes(const Sources& sources, const IndexFiles& files, indexwords::FormLookup& forms,
                 wordsearch::Indexes& indexes);

} // namespace catalogueindexes
