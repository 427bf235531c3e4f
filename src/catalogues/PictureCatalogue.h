#pragma once

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

// The picture catalogue compiled into the program (table UINF0002): one line per
// picture of the catalogue archives,
//   D C N "-" L D C        "2manbo100-Cornes de boeuf2manbo"
// D a digit "1" to "5" (the same at both ends), C the five-character archive code
// whose first letter is the kind, N three digits, L the label. Semé and pattern
// motifs (kind "y") carry "_" and a name in place of N and "-":
//   "2yautr_vairé-ondé2yautr".
// A picture of the catalogue is the archive member C N "-" L ".hqm".
namespace picturecatalogue {

struct Line {
    QChar digit;
    QString code;   // five characters
    QString number; // three digits; empty for a motif
    QString label;  // the label, or the motif's name
    bool motif = false;
    QChar kind() const { return code.isEmpty() ? QChar() : code.at(0); }
};

// Reads one line; false for a line of another shape or whose two digits differ.
bool parse(const QString& text, Line& line);

// The line of a picture (number 0..999) and of a motif.
QString pictureLine(QChar digit, const QString& code, int number, const QString& label);
QString motifLine(QChar digit, const QString& code, const QString& name);

// The archive member of a picture: code, number on three digits, "-", label, ".hqm".
QString memberName(const QString& code, int number, const QString& label);
// The member of a picture line; empty for a motif line.
QString memberName(const Line& line);

// The codes of every line that reads (the category codes the catalogues know).
QSet<QString> codes(const QStringList& lines);

// The pictures of the charges, partitions, pieces and ornaments (kinds m, p, z
// and o; CatalogueImages), in line order: their labels and their catalogue paths,
// the kind's folder, the code, "\" and the member name:
//   "\ensemble\meubles\manbo\manbo100-Cornes de boeuf.hqm"
// A label holding "$" (the end of a hit in the index records) is left out.
struct Images {
    QStringList labels;
    QStringList paths; // at the same positions
};
Images catalogueImages(const QStringList& lines);

} // namespace picturecatalogue
