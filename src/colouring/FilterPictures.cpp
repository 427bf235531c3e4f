/*
 * Builds the catalogue of filter pictures by listing the image files in the sub-folders of
 * <program folder>/sources/filtres22/. listFilterPictures fills the lists that do not depend on
 * the shield shape, then calls ListerFichiersFiltres for shape 0. ListerFichiersFiltres can be
 * called again on the same catalogue whenever another shape is chosen, and it rebuilds only the
 * lists that depend on the shape. storedFileOfThumbnail maps a thumbnail back to the stored name
 * of the picture it stands for.
 */
#include "FilterPictures.h"

#include "text/FolderListing.h"
#include "text/Names.h"

namespace {

// Every folder below is built from this root, so each listed path begins with the program folder.
QString filtersFolder(const QString& programFolder) { return programFolder + QStringLiteral("/sources/filtres22/"); }

// Picture files of the folder whose names begin with the prefix, as folder + "/" + name.
QStringList picturesWithPrefix(const QString& folder, const QString& prefix)
{
    QStringList out;
    // Only the file name is compared, not the folder, and letter case is ignored.
    for (const QString& path : ListerImagesDossier(folder))
        if (fileNamePart(path).startsWith(prefix, Qt::CaseInsensitive))
            out.append(path);
    return out;
}

} // namespace

FilterPictureLists FilterPictureCatalogue::forReading() const
{
    FilterPictureLists l;
    l.DossierBase = DossierBase;
    l.ListeChampsEcu = ListeChampsEcu;
    l.ListeChampsArmes = ListeChampsArmes;
    l.ListeFormes = ListeFormes;
    l.ListeTextures = ListeTextures;
    l.IdentifiantsEcus = IdentifiantsEcus;
    return l;
}

FilterPictureCatalogue listFilterPictures(const QString& programFolder, const QStringList& shieldShapes)
{
    FilterPictureCatalogue c;
    c.DossierBase = programFolder;
    c.IdentifiantsEcus = shieldShapes;
    const QString root = filtersFolder(programFolder);
    c.ApercusEcus = ListerImagesDossier(root + QLatin1String("formes_pre"));
    // Only the first five characters of each preview's name are kept, as the shape code that
    // ListerFichiersFiltres looks up. These lists must therefore be filled before the call below.
    for (const QString& path : c.ApercusEcus)
        c.IdentifiantsApercus.append(fileNamePart(path).left(5));
    c.ListeFormes = ListerImagesDossier(root + QLatin1String("formes"));
    c.ListeChampsArmes = ListerImagesDossier(root + QLatin1String("champsar"));
    c.VignettesChampsArmes = ListerImagesDossier(root + QLatin1String("champsar_aff"));
    c.ListeTextures = ListerImagesDossier(root + QLatin1String("textures"));
    c.VignettesTextures = ListerImagesDossier(root + QLatin1String("textures_aff"));
    // Called last, because it needs DossierBase, IdentifiantsEcus and the preview lists set above.
    ListerFichiersFiltres(c, 0);
    return c;
}

void ListerFichiersFiltres(FilterPictureCatalogue& c, int n)
{
    const QString root = filtersFolder(c.DossierBase);
    // An index outside IdentifiantsEcus, such as -1 from an empty combo box, leaves shieldShape at
    // -1. The catalogue then holds the common fields alone, with no shapes and no preview.
    const bool known = n >= 0 && n < c.IdentifiantsEcus.size();
    const QString id = known ? c.IdentifiantsEcus[n] : QString();
    c.shieldShape = known ? n : -1;
    c.ListeChampsEcu = ListerImagesDossier(root + QLatin1String("champsec"));
    c.VignettesChampsEcu = ListerImagesDossier(root + QLatin1String("champsec_aff"));
    c.NomsFormesEcu.clear();
    c.VignettesFormes.clear();
    c.apercu.clear();
    if (!known)
        return;
    c.ListeChampsEcu += picturesWithPrefix(root + QLatin1String("champsecp"), id);
    c.VignettesChampsEcu += picturesWithPrefix(root + QLatin1String("champsecp_aff"), id);
    for (const QString& path : picturesWithPrefix(root + QLatin1String("formes"), id))
        c.NomsFormesEcu.append(fileNamePart(path));
    c.VignettesFormes = picturesWithPrefix(root + QLatin1String("formes_aff"), id);
    // A shape code with no preview of that name leaves apercu empty.
    const qsizetype preview = c.IdentifiantsApercus.indexOf(id);
    if (preview >= 0)
        c.apercu = c.ApercusEcus[preview];
}

QString storedFileOfThumbnail(const QString& thumbnail, const QString& programFolder)
{
    QString folder = folderPart(thumbnail);
    // A thumbnail ".../champsec_aff/x.gif" names the picture ".../champsec/x.gif", and
    // storedFilterFile turns that into its stored form.
    if (folder.endsWith(QLatin1String("_aff")))
        folder.chop(4);
    return storedFilterFile(folder + u'/' + fileNamePart(thumbnail), programFolder);
}
