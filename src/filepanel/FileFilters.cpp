/*
 * Builds the file panel's pipe-separated filter strings and splits them back into description and
 * mask pairs. The picture and management filters are assembled from two shared constants. parse is
 * the only place the string form is read back. shownDescription renames only the fixed
 * descriptions these builders produce.
 */
#include "FileFilters.h"

#include <QStringList>

namespace filefilters {

QList<Entry> parse(const QString& filter)
{
    QStringList pieces = filter.split(u'|');
    // Dropping empty pieces lets a trailing or doubled '|' through: "A|*.a||B" gives pieces A,
    // *.a, B and so the entries (A, *.a) and (B, B).
    pieces.removeAll(QString());
    QList<Entry> entries;
    for (qsizetype i = 0; i < pieces.size(); i += 2) {
        const QString description = pieces[i].trimmed();
        const QString mask = i + 1 < pieces.size() ? pieces[i + 1].trimmed() : description;
        entries.append({description, mask});
    }
    return entries;
}

namespace {
constexpr char kPictureTypes[] =
    "Fichiers BMP|*.bmp|Fichiers JPG|*.jpg|Fichiers GIF|*.gif|Fichiers PCX|*.pcx|Fichiers PSD|*.psd|"
    "Fichiers TGA|*.tga|Fichiers TIF|*.tif|Fichiers EMF|*.emf|Fichiers WMF|*.wmf|";
constexpr char kAllPictures[] = "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif;*.emf;*.wmf";
} // namespace

QString pictureFilter()
{
    // kPictureTypes ends with '|', so "Tous" becomes the tenth entry, index 9, which is what
    // kAllPicturesEntry holds.
    return QLatin1String(kPictureTypes) + QLatin1String("Tous|") + QLatin1String(kAllPictures);
}

QString managementFilter()
{
    return QStringLiteral("Fichiers PTG|*.ptg|Fichiers VTG|*.vtg|Tous (sauf Ptg et Vtg)|") + QLatin1String(kAllPictures)
           + u'|' + QLatin1String(kPictureTypes);
}

QString folderFilter(int index)
{
    // Keys 2 to 5 and 8 to 11 give the same filters in pairs; any index outside 0 to 11 gives an
    // empty string.
    switch (index) {
    case 0:
    case 1:
        return QStringLiteral("Fichiers PTG|*.ptg");
    case 2:
    case 8:
        return QStringLiteral("Fichiers BMP|*.bmp");
    case 3:
    case 9:
        return QStringLiteral("Fichiers JPG|*.jpg");
    case 4:
    case 10:
        return QStringLiteral("Fichiers GIF|*.gif");
    case 5:
    case 11:
        return pictureFilter();
    case 6:
        return QStringLiteral("Fichiers TXT|*.txt");
    case 7:
        return QStringLiteral("Fichiers VTG|*.vtg");
    default:
        return QString();
    }
}

QString shownDescription(const QString& description, const Words& words)
{
    static const QString files = QStringLiteral("Fichiers ");
    if (description.startsWith(files) && !words.files.isEmpty())
        return words.files + u' ' + description.mid(files.size());
    if (description == QLatin1String("Tous") && !words.all.isEmpty())
        return words.all;
    if (description == QLatin1String("Tous (sauf Ptg et Vtg)") && !words.allButDocuments.isEmpty())
        return words.allButDocuments;
    return description;
}

} // namespace filefilters
