// Hostile word index files and blazons. The input is a keys file and a records
// file separated by the first NUL byte; the pair is read as the program reads its
// index files, then searched in each index form. Every line is also read as a
// blazon. Properties: a pair that reads has as many records as keys in strictly
// ascending order, and every key is found again; a normalised blazon is one line
// without two blanks in a row and keeps its caret inside it.

#include "FuzzSupport.h"

#include "catalogues/IndexFiles.h"
#include "catalogues/WordSearch.h"
#include "text/TextFile.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    static QTemporaryDir dir;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\0');
    const QString keysPath = dir.filePath(QStringLiteral("keys.txt"));
    const QString recordsPath = dir.filePath(QStringLiteral("records.txt"));
    if (!textfile::writeBytes(keysPath, cut < 0 ? input : input.left(cut)) ||
        !textfile::writeBytes(recordsPath, cut < 0 ? QByteArray() : input.mid(cut + 1)))
        return 0;

    indexwords::WordIndex index;
    if (indexwords::readIndexFiles(keysPath, recordsPath, index)) {
        require(index.keys.size() == index.records.size(), "one record per key");
        require(indexwords::keysAscending(index.keys), "keys strictly ascending");
        for (int choice : {wordsearch::kExt, wordsearch::kInt, wordsearch::kVtg}) {
            wordsearch::SearchIndex search;
            search.set(index, choice);
            for (const QString& key : index.keys)
                require(search.find(key) >= 0, "every key is found");
        }
    } else {
        require(index.keys.isEmpty() && index.records.isEmpty(), "a refused pair leaves the index empty");
    }

    const QStringList lines = inputLines(data, size);
    QStringList bases = lines, inflected = lines;
    indexwords::FormLookup forms(bases, inflected);
    wordsearch::SearchIndex search;
    search.set(index, wordsearch::kInt);
    for (const QString& line : lines) {
        const wordsearch::NormalisedText out = wordsearch::normaliseBlazon(line, line.size() / 2);
        require(!out.text.contains(QStringLiteral("  ")) && !out.text.contains(u'\n') && !out.text.contains(u'\r'),
                "a normalised blazon is one line of single blanks");
        require(out.caret >= 0 && out.caret <= out.text.size(), "the caret stays in the text");
        for (const QString& key : wordsearch::blazonKeys(out.text + u' ', forms, search))
            require(search.find(key) >= 0, "a blazon's words are keys");
    }
    return 0;
}
