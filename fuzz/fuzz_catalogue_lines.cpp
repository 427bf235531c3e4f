// Hostile catalogue lines for their readers: the drawings catalogue's fields,
// the picture catalogue's line grammar, the library list's lines, the entries of
// the picture board's cells and the word cutting of the indexes.
// Every input must read without a crash or a sanitizer report; a drawings line
// that splits puts its fields back together into the same line; a picture line
// that reads writes back into the same line; cut words are words the indexes
// keep, and every path the drawings index files is one it was given.

#include "FuzzSupport.h"

#include "catalogues/DrawingsCatalogue.h"
#include "catalogues/IndexWords.h"
#include "catalogues/LibrariesLists.h"
#include "catalogues/PictureCatalogue.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QStringList lines = inputLines(data, size);

    QStringList paths;
    for (const QString& line : lines) {
        const QStringList fields = drawingsCatalogueFields(line);
        if (!fields.isEmpty()) {
            require(fields.size() == 4, "a drawings line has four fields");
            QString again;
            if (composeDrawingsCatalogueLine(fields[0], fields[1], fields[2], fields[3], again))
                require(again == line, "a drawings line puts back together");
            paths.append(fields[0] + u'\\' + fields[1] + u'\\' + fields[2]);
        }

        picturecatalogue::Line read;
        if (picturecatalogue::parse(line, read)) {
            const QString written = read.motif ? picturecatalogue::motifLine(read.digit, read.code, read.label)
                                               : picturecatalogue::pictureLine(read.digit, read.code,
                                                                               read.number.toInt(), read.label);
            require(written == line, "a picture catalogue line writes back the same");
        }

        // A library line and a board cell's entry come apart and back together.
        librarieslists::Library library;
        if (librarieslists::parseLibrary(line, library))
            require(library.flag + library.name + QChar(0xA4) + library.folder == line,
                    "a library line puts back together");
        QString archive;
        QString member;
        if (librarieslists::splitCatalogueEntry(line, archive, member))
            require(librarieslists::catalogueEntry(archive, member) == line && archive.endsWith(u".zip", Qt::CaseInsensitive),
                    "a cell's entry is its archive and member");

        for (const QString& word : indexwords::cut(line))
            require(word.size() >= 2 && !indexwords::isStopWord(word) && word == word.toLower(),
                    "cut words are lowercase words of two letters or more, no stop-word");
    }

    indexwords::WordForms forms;
    forms.bases = lines;
    forms.inflected = lines;
    const indexwords::WordIndex index = indexwords::buildDrawingsIndex(paths, forms);
    require(index.keys.size() == index.records.size(), "one record per key");
    // A path holding a separator of the records cannot be told apart in them.
    for (const QString& path : paths)
        if (path.contains(u'$') || path.contains(QChar(0xA4)))
            return 0;
    for (qsizetype k = 0; k < index.keys.size(); ++k) {
        const QString& record = index.records.at(k);
        require(record.startsWith(index.keys.at(k) + QChar(0xA4)), "a record starts with its key");
        for (const QString& path : record.mid(index.keys.at(k).size() + 1).split(u'$', Qt::SkipEmptyParts))
            require(paths.contains(path), "indexed paths are given paths");
    }
    return 0;
}
