/*
 * Builds, writes and checks everything that derives from the sample catalogue: the term forms, the
 * picture catalogue lines, the drawings index keys and records, the scrambled full-field drawing,
 * and the "E" and "D" lines spliced into the language table. compiledTables() generates the tables
 * in memory. writeCompiledTables() writes them and rewrites the language table in place.
 * differingCompiledTables() runs the same generation and compares the result with the files on
 * disk, so writing and checking share one definition of the expected content.
 */
#include "Tables.h"

#include "Drawings.h"
#include "SampleCatalogue.h"
#include "ShieldShapes.h"
#include "WordForms.h"

#include "catalogues/IndexWords.h"
#include "catalogues/PictureCatalogue.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <algorithm>

namespace sample {

namespace {

// The language table must have exactly this many lines, addressed by zero-based list index.
constexpr int kTableLines = 2000;
constexpr int kFirstShape = 1500;
constexpr int kLastShape = 1530; // kept empty
constexpr int kFirstCategory = 1531;
constexpr int kLastCategory = 1999; // kept empty
// The names of the drawings catalogue, after the categories and well apart
// from the lines the interface reads as texts by number (text 1421, line 1551).
constexpr int kFirstDrawingName = 1900;
const QString kLanguageTable = QStringLiteral("LanguageTable.txt");

// A blank line: the kind letter, then seven "¤" separators, giving eight empty language fields.
QString emptyLine(QChar kind) { return kind + QString(7, QChar(0x00A4)); }

QStringList pictureCatalogueLines()
{
    QStringList lines;
    // Category members come first, then root-archive members, then every motif name. The output
    // follows list order, so reordering the catalogue changes UINF0002.
    for (const QList<CatalogueCategory>* list : {&catalogueCategories(), &rootArchives()})
        for (const CatalogueCategory& category : *list)
            for (const CatalogueMember& m : category.members)
                lines.append(picturecatalogue::pictureLine(u'1', category.code, m.number, m.label));
    for (const MotifArchive& archive : motifArchives())
        for (const QString& name : archive.names)
            lines.append(picturecatalogue::motifLine(u'1', archive.code, name));
    return lines;
}

} // namespace

// Clears the output first. If the full-field drawing fails, the four tables already built stay in
// the list, and the error comes from drawingPlainText.
bool compiledTables(QList<CompiledTable>& tables, QString* error)
{
    tables.clear();
    const QStringList forms = sampleWordForms();
    tables.append({QStringLiteral("tables/uinf0001.txt"), forms});
    tables.append({QStringLiteral("tables/UINF0002.txt"), pictureCatalogueLines()});

    indexwords::WordForms wordForms;
    // Each line is "base¤form" from sampleWordForms, so splitting at the first separator recovers
    // the pair, and the index uses the same forms as uinf0001.
    for (const QString& line : forms) {
        const qsizetype sep = line.indexOf(QChar(0x00A4));
        wordForms.bases.append(line.left(sep));
        wordForms.inflected.append(line.mid(sep + 1));
    }
    QStringList paths;
    for (const SampleDrawing& drawing : sampleDrawings())
        paths.append(drawingIndexPath(drawing));
    const indexwords::WordIndex index = indexwords::buildDrawingsIndex(paths, wordForms);
    tables.append({QStringLiteral("tables/UINF0008.txt"), index.keys});
    tables.append({QStringLiteral("tables/UINF0009.txt"), index.records});

    QString field;
    if (!drawingPlainText(fullFieldDrawing(), field, error))
        return false;
    // The drawing's plain text, scrambled, makes up this table's single line.
    tables.append({QStringLiteral("tables/ChampPlein.txt"), {CoderChaine(field)}});
    return true;
}

bool withSampleLanguageLines(const QStringList& table, QStringList& updated, QString* error)
{
    // A table of any other length is refused, so a truncated or padded file is never rewritten.
    if (table.size() != kTableLines) {
        if (error)
            *error = QStringLiteral("the language table has %1 lines, not %2").arg(table.size()).arg(kTableLines);
        return false;
    }
    const QList<ShieldShape>& shapes = shieldShapes();
    const QList<CatalogueCategory>& categories = catalogueCategories();
    const QList<DrawingNameLabels>& names = drawingNameLabels();
    if (shapes.size() > kLastShape - kFirstShape || categories.size() > kFirstDrawingName - kFirstCategory
        || names.size() > kLastCategory - kFirstDrawingName) {
        if (error)
            *error = QStringLiteral("too many shapes, categories or drawing names for the language table");
        return false;
    }
    // Every name the drawings catalogue gives has its line.
    for (const SampleDrawing& drawing : sampleDrawings())
        for (const auto& entry : {std::pair{'c', drawing.category}, std::pair{'s', drawing.subFolder},
                                  std::pair{'d', drawing.name}}) {
            const char kind = entry.first;
            const QString& name = entry.second;
            if (std::none_of(names.begin(), names.end(), [&](const DrawingNameLabels& n) {
                    return n.kind == kind && n.labels.value(0) == name;
                })) {
                if (error)
                    *error = QStringLiteral("the drawings catalogue's name \"%1\" has no labels").arg(name);
                return false;
            }
        }
    updated = table;
    for (int line = kFirstShape; line <= kLastShape; ++line) {
        const int i = line - kFirstShape;
        if (i >= shapes.size()) {
            updated[line] = emptyLine(u'E');
            continue;
        }
        // Each language's variant carries the shape's code and number, as the
        // category lines carry theirs.
        QStringList variants;
        for (int language = 1; language <= 8; ++language)
            variants.append(shapes.at(i).code + shieldShapeTitle(i, language));
        updated[line] = u'E' + variants.join(QChar(0x00A4));
    }
    // Every "D" line is blanked before filling, so a line left by a longer earlier catalogue does
    // not survive. Categories then take 1531 onward, and drawing names take 1900 onward, numbered
    // from 1.
    for (int line = kFirstCategory; line <= kLastCategory; ++line)
        updated[line] = emptyLine(u'D');
    for (int i = 0; i < categories.size(); ++i)
        updated[kFirstCategory + i] = categoryTableLine(categories.at(i));
    for (int i = 0; i < names.size(); ++i)
        updated[kFirstDrawingName + i] = drawingNameTableLine(names.at(i), i + 1);
    return true;
}

bool writeCompiledTables(const QString& resourcesDir, QString* error)
{
    QList<CompiledTable> tables;
    // Writing stops at the first failure; files written before it stay replaced.
    if (!compiledTables(tables, error))
        return false;
    for (const CompiledTable& table : tables)
        if (!textfile::writeLines(resourcesDir + u'/' + table.file, table.lines, error))
            return false;
    QStringList current, updated;
    const QString path = resourcesDir + u'/' + kLanguageTable;
    // Short-circuits: if the table cannot be read or fails the checks, the language table on disk
    // is left untouched.
    return textfile::readLines(path, current, error) && withSampleLanguageLines(current, updated, error) &&
           textfile::writeLines(path, updated, error);
}

QStringList differingCompiledTables(const QString& resourcesDir)
{
    QStringList differing;
    QString error;
    QList<CompiledTable> tables;
    // A generation failure comes back as the only entry, which is non-empty and so fails the
    // check.
    if (!compiledTables(tables, &error))
        return {error};
    for (const CompiledTable& table : tables) {
        QStringList stored;
        // The read's result is not checked, so an unreadable file shows only through the
        // comparison.
        textfile::readLines(resourcesDir + u'/' + table.file, stored);
        if (stored != table.lines)
            differing.append(table.file);
    }
    QStringList current, updated;
    const QString path = resourcesDir + u'/' + kLanguageTable;
    // A read or validation failure is reported with its reason. Otherwise the table differs when
    // the regenerated lines are not identical.
    if (!textfile::readLines(path, current, &error) || !withSampleLanguageLines(current, updated, &error))
        differing.append(kLanguageTable + QStringLiteral(": ") + error);
    else if (current != updated)
        differing.append(kLanguageTable);
    return differing;
}

} // namespace sample
