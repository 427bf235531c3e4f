/*
 * Splits, composes and reads the lines of the drawings catalogue. Each line holds four fields:
 * category, sub-folder, file name and the scrambled drawing, joined by a separator.
 * readDrawingsCatalogue decodes the whole file with DecoderListe before splitting any line, and
 * fills the caller's catalogue only after every line has been handled.
 */
#include "DrawingsCatalogue.h"

#include "text/Names.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kSeparator = QString::fromUtf16(kDrawingsFieldSeparator);

} // namespace

QStringList drawingsCatalogueFields(const QString& line)
{
    QStringList fields;
    qsizetype from = 0;
    // Only three separators are sought, and the fourth field is the rest of the line: "a|b|c|d|e",
    // with | as the separator, gives a, b, c and "d|e".
    for (int i = 0; i < 3; ++i) {
        const qsizetype at = line.indexOf(kSeparator, from);
        if (at < 0)
            return {};
        fields.append(line.mid(from, at - from));
        from = at + kSeparator.size();
    }
    fields.append(line.mid(from));
    return fields;
}

bool composeDrawingsCatalogueLine(const QString& category, const QString& subFolder,
                                  const QString& fileName, const QString& scrambledDrawing,
                                  QString& line)
{
    line.clear();
    // The drawing is not checked, because the reading takes it as the rest of the line.
    for (const QString* field : {&category, &subFolder, &fileName})
        if (field->contains(kSeparator))
            return false;
    line = category + kSeparator + subFolder + kSeparator + fileName + kSeparator + scrambledDrawing;
    return true;
}

CatalogueReading readDrawingsCatalogue(const QString& path, DrawingsCatalogue& catalogue)
{
    // Cleared first, so a missing or unreadable file leaves the catalogue empty.
    catalogue = {};
    if (!QFileInfo::exists(path))
        return CatalogueReading::Missing;
    QStringList lines;
    if (!textfile::readLines(path, lines))
        return CatalogueReading::Unusable;
    DecoderListe(lines);

    DrawingsCatalogue read;
    bool skipped = false;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QStringList fields = drawingsCatalogueFields(line);
        // A line with fewer than three separators is dropped, and the result becomes Partial.
        if (fields.isEmpty()) {
            skipped = true;
            continue;
        }
        read.lines.append(line);
        read.categories.append(fields[0]);
        read.files.append(RetirerExtension(fields[2]));
        read.paths.append(fields[3]);
    }
    // Only the categories are sorted and made unique; lines, files and paths keep file order with
    // one entry per line.
    std::sort(read.categories.begin(), read.categories.end());
    read.categories.erase(std::unique(read.categories.begin(), read.categories.end()),
                          read.categories.end());
    catalogue = read;
    return skipped ? CatalogueReading::Partial : CatalogueReading::Read;
}
