/*
 * Loads and saves a word index as a pair of scrambled line files. A read fills a local index and
 * moves it into the caller's only once both files have been read, their line counts match and the
 * decoded keys ascend. Any failure therefore leaves the caller's index empty.
 */
#include "IndexFiles.h"

#include "text/Scrambling.h"
#include "text/TextFile.h"

namespace indexwords {

namespace {

// An index file larger than this is no file the program wrote.
constexpr qint64 kMaxIndexFileBytes = 64 * 1024 * 1024;

} // namespace

bool readIndexFiles(const QString& keysPath, const QString& recordsPath, WordIndex& index)
{
    index = {};
    WordIndex read;
    if (!textfile::readLines(keysPath, read.keys, nullptr, kMaxIndexFileBytes) ||
        !textfile::readLines(recordsPath, read.records, nullptr, kMaxIndexFileBytes))
        return false;
    if (read.keys.size() != read.records.size())
        return false;
    DecoderListe(read.keys);
    if (!keysAscending(read.keys))
        return false;
    DecoderListe(read.records);
    index = std::move(read);
    return true;
}

bool writeIndexFiles(const WordIndex& index, const QString& keysPath, const QString& recordsPath,
                     QString* error)
{
    // The records file is written only when the keys file was.
    return EcrireListeCodee(index.keys, keysPath, error) && EcrireListeCodee(index.records, recordsPath, error);
}

} // namespace indexwords
