#pragma once

#include "document/filters/FilterList.h"

#include <QString>
#include <QStringList>

// The filter pictures of the program folder's sources/filtres22/, as the filters
// panel offers them. Each picture list runs in parallel with its thumbnail list
// (the same file names in the folder of the same name + "_aff"), so one index
// designates both. Paths are full ("<program folder>/sources/filtres22/…").
struct FilterPictureCatalogue {
    QString DossierBase;                                // the program folder
    QStringList IdentifiantsEcus;                       // the shield shapes' 5-character codes
    QStringList ListeChampsEcu, VignettesChampsEcu;     // shield light fields (common, then the shape's)
    QStringList ListeChampsArmes, VignettesChampsArmes; // arms light fields
    QStringList ListeFormes;                            // every shape picture
    QStringList NomsFormesEcu, VignettesFormes;         // the chosen shape's shapes (bare names, thumbnails)
    QStringList ApercusEcus, IdentifiantsApercus;       // one preview picture a shield shape, its code
    QStringList ListeTextures, VignettesTextures;       // textures
    int shieldShape = -1;                               // the shield shape listed, -1 none
    QString apercu;                                     // the preview picture of that shape, or empty

    // The lists a filter list is read against.
    FilterPictureLists forReading() const;
};

// Lists the pictures that do not depend on the shield shape (arms fields, every
// shape, previews, textures) under the program folder, then the shield shape 0.
FilterPictureCatalogue listFilterPictures(const QString& programFolder, const QStringList& shieldShapes);

// The lists of shield shape n: the shield light fields (the common ones, then the
// shape's own, whose names begin with its code), the shapes offered and the
// preview. An n out of range lists the common fields only.
void ListerFichiersFiltres(FilterPictureCatalogue& catalogue, int n);

// The stored file of a thumbnail: its folder less "_aff" and less the program
// folder, then "\" and its file name.
QString storedFileOfThumbnail(const QString& thumbnail, const QString& programFolder);
