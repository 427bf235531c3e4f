#pragma once

#include <QString>
#include <QStringList>

// The drawings catalogue sources/vtg/Dessins.txt: scrambled lines of four fields
// separated by "$!!$" (category, …, file, path).
struct DrawingsCatalogue {
    QStringList lines;      // the plain lines
    QStringList categories; // field 1, sorted, without duplicates
    QStringList files;      // field 3 less its last four characters
    QStringList paths;      // field 4
};

enum class CatalogueReading { Missing, Read, Unusable };

// Reads the catalogue. A missing file gives empty lists; a file that cannot be
// read, or a line without its four fields, gives Unusable and empty lists.
CatalogueReading readDrawingsCatalogue(const QString& path, DrawingsCatalogue& catalogue);
