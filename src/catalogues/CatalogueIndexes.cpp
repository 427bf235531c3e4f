/*
 * Locates the index files in the program's sources folder, reads and writes the library list, and
 * loads the three word indexes at start-up. loadIndexes takes the drawings index straight from its
 * two tables, and reads the catalogue and library pairs from their files. When either pair will
 * not read, it rebuilds both: the catalogue index from the picture catalogue, then the library
 * index from every folder in the library list.
 */
#include "CatalogueIndexes.h"

#include "IndexBuilding.h"
#include "IndexFiles.h"
#include "LibraryWalk.h"
#include "PictureCatalogue.h"

#include "text/ProgramPaths.h"
#include "text/TextFile.h"

namespace catalogueindexes {

using indexwords::WordIndex;

IndexFiles IndexFiles::of(const ProgramPaths& paths)
{
    IndexFiles files;
    files.intKeys = paths.sources + QStringLiteral("uinf0004.txt");
    files.intRecords = paths.sources + QStringLiteral("uinf0005.txt");
    files.extKeys = paths.sources + QStringLiteral("uinf0006.txt");
    files.extRecords = paths.sources + QStringLiteral("uinf0007.txt");
    files.libraries = paths.libraries;
    return files;
}

WordIndex drawingsIndex(const QStringList& keys, const QStringList& records)
{
    // Mismatched counts or keys out of ascending order give the empty index rather than one that
    // pairs a key with the wrong record.
    if (keys.size() != records.size() || !indexwords::keysAscending(keys))
        return {};
    return {keys, records};
}

bool readLibraryList(const QString& libraryListPath, QStringList& lines, QString* error)
{
    return textfile::readLines(libraryListPath, lines, error, kMaxLibraryListBytes, kMaxLibraryListLines);
}

bool writeLibraryList(const QString& libraryListPath, const QStringList& lines, QString* error)
{
    return textfile::writeLines(libraryListPath, lines, error, kMaxLibraryListBytes, kMaxLibraryListLines);
}

QStringList libraryFolders(const QString& libraryListPath)
{
    QStringList lines;
    readLibraryList(libraryListPath, lines);
    QStringList folders;
    for (const QString& line : lines) {
        // Only the first ¤ splits: "Arms¤C:/a¤b" gives the folder "C:/a¤b".
        const qsizetype mark = line.indexOf(QChar(0x00A4));
        if (mark >= 0)
            folders.append(line.mid(mark + 1));
    }
    return folders;
}

bool rebuildLibraryIndex(const IndexFiles& files, const QString& mask, indexwords::FormLookup& forms,
                         WordIndex& indexExt, QString* error, const std::function<void(qsizetype)>& progress)
{
    QStringList pictures;
    // The pictures of every folder go into one list, in list order, before a single index is built
    // from it.
    for (const QString& folder : libraryFolders(files.libraries))
        ListerFichiersBibliotheque(folder, pictures, mask);
    indexExt = indexwords::buildLibraryIndex(pictures, forms, progress);
    return indexwords::writeIndexFiles(indexExt, files.extKeys, files.extRecords, error);
}

bool loadIndexes(const Sources& sources, const IndexFiles& files, indexwords::FormLookup& forms,
                 wordsearch::Indexes& indexes)
{
    indexes.set(wordsearch::kVtg, drawingsIndex(sources.vtgKeys, sources.vtgRecords));
    WordIndex ext, in;
    // Because && stops early, the catalogue pair is not read when the library pair fails.
    const bool readable = indexwords::readIndexFiles(files.extKeys, files.extRecords, ext) &&
                          indexwords::readIndexFiles(files.intKeys, files.intRecords, in);
    if (!readable) {
        // Both rebuilt: a pair of one build never meets a pair of another.
        ext = {};
        const picturecatalogue::Images images = picturecatalogue::catalogueImages(sources.pictureLines);
        in = indexwords::buildPictureIndex(images.labels, images.paths, forms);
        // If the catalogue pair cannot be written, the library walk is skipped and the library
        // index stays empty.
        if (indexwords::writeIndexFiles(in, files.intKeys, files.intRecords))
            rebuildLibraryIndex(files, sources.pictureMask, forms, ext);
    }
    indexes.set(wordsearch::kExt, ext);
    indexes.set(wordsearch::kInt, in);
    // The result reports a rebuild, not a success, so it is true even when a write failed.
    return !readable;
}

} // namespace catalogueindexes
