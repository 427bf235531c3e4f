#include "DrawingsCatalogue.h"

#include "text/Names.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QFileInfo>

#include <algorithm>

CatalogueReading readDrawingsCatalogue(const QString& path, DrawingsCatalogue& catalogue)
{
    catalogue = {};
    if (!QFileInfo::exists(path))
        return CatalogueReading::Missing;
    QStringList lines;
    if (!textfile::readLines(path, lines))
        return CatalogueReading::Unusable;
    DecoderListe(lines);

    DrawingsCatalogue read;
    read.lines = lines;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QStringLiteral("$!!$"));
        if (fields.size() < 4)
            return CatalogueReading::Unusable;
        read.categories.append(fields[0]);
        read.files.append(RetirerExtension(fields[2]));
        read.paths.append(fields[3]);
    }
    std::sort(read.categories.begin(), read.categories.end());
    read.categories.erase(std::unique(read.categories.begin(), read.categories.end()),
                          read.categories.end());
    catalogue = read;
    return CatalogueReading::Read;
}
