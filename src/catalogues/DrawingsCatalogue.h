#pragma once

#include <QString>
#include <QStringList>

// The drawings catalogue sources/vtg/Dessins.txt: one scrambled line per drawing,
// four fields separated by "$!!$":
//   category $!!$ sub-folder $!!$ file name ("Chef 01.vtg") $!!$ drawing text
// where the drawing text is the scrambled text of a .vtg file. The drawing text is
// the last field and is taken whole, to the end of the line: scrambling may put a
// "$!!$" inside it, and cutting there would lose the drawing.
struct DrawingsCatalogue {
    QStringList lines;      // the plain lines
    QStringList categories; // field 1, sorted, without duplicates
    QStringList files;      // field 3 less its last four characters
    QStringList paths;      // field 4, the scrambled drawing text
};

// Missing: no file. Read: every line read. Partial: lines without their four
// fields were skipped, the others read. Unusable: the file could not be read.
enum class CatalogueReading { Missing, Read, Partial, Unusable };

// The separator of the fields of a catalogue line.
inline constexpr char16_t kDrawingsFieldSeparator[] = u"$!!$";

// The four fields of a plain catalogue line, the fourth being everything after
// the third separator; fewer than four fields give an empty list.
QStringList drawingsCatalogueFields(const QString& line);

// The plain catalogue line of one drawing. False (line empty) when the category,
// sub-folder or file name holds the separator, which would shift the fields.
bool composeDrawingsCatalogueLine(const QString& category, const QString& subFolder,
                                  const QString& fileName, const QString& scrambledDrawing,
                                  QString& line);

// Reads the catalogue. A missing file, or one that cannot be read, gives empty
// lists; a line without its four fields is skipped (Partial), so one bad line
// never loses the catalogue. `lines` holds the lines read, at the positions of
// their names and texts.
CatalogueReading readDrawingsCatalogue(const QString& path, DrawingsCatalogue& catalogue);
