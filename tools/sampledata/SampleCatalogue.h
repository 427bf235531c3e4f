#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the sample catalogue holds: the categories of pictures (each one "D" line
// of the language table and one archive a size), the two archives at the
// catalogue roots, the semé motif archives and the built-in vector drawings. The
// pictures, the tables and the language lines are all made from this one list.
namespace sample {

struct CatalogueMember {
    int number = 0;  // 1..999, the member's three digits
    QString label;   // no ".", "\" or ":"; code + number + "-" + label fits 35 characters
    QString figure;  // the key of its figure (CatalogueFigures.h)
};

struct CatalogueCategory {
    QString code;        // five letters; the first one is the kind (m, p, z, e, o)
    QStringList labels;  // the eight languages in table order; charges read "Group - Category"
    QList<CatalogueMember> members;
};

// The categories in the order of their "D" lines.
const QList<CatalogueCategory>& catalogueCategories();

// The shield shapes (eecus) and the positions (odpos): archives of their own at
// the roots of the catalogue folders, without a "D" line.
const QList<CatalogueCategory>& rootArchives();

// The "D" line of a category: "D", then in each language the code and the label,
// the languages separated by "¤".
QString categoryTableLine(const CatalogueCategory& category);

// The semé and pattern motifs: archives sources/motifs/<code>.zip of members
// "<code>_<name>.gif".
struct MotifArchive {
    QString code;
    QStringList names;
};
const QList<MotifArchive>& motifArchives();

// A built-in vector drawing of the drawings catalogue.
struct SampleDrawing {
    QString category;  // field 1
    QString subFolder; // field 2
    QString name;      // the file name less its number and extension ("Chef")
    int number = 1;    // "Chef 01.vtg"
    QString figure;    // the key of its figure
    double scale = 1;  // figure units to drawing units
};
const QList<SampleDrawing>& sampleDrawings();
// "Chef 01.vtg".
QString drawingFileName(const SampleDrawing& drawing);
// The path the drawings index names it by: "category\sub-folder\Chef 01.vtg".
QString drawingIndexPath(const SampleDrawing& drawing);

// The full-field drawing compiled into the program.
SampleDrawing fullFieldDrawing();

// A name of the drawings catalogue (a category, a sub-folder or a drawing, as
// `kind` 'c', 's' or 'd' says) in the eight languages, the French one being
// the name the catalogue gives.
struct DrawingNameLabels {
    char kind;
    QStringList labels;
};
const QList<DrawingNameLabels>& drawingNameLabels();
// Its "D" line: "D", then in each language the code ("v", the kind, three
// digits of `number`) and the label, the languages separated by "¤".
QString drawingNameTableLine(const DrawingNameLabels& name, int number);

} // namespace sample
