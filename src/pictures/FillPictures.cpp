/*
 * Builds fill pictures from names that may carry a palette after kPaletteSeparator: the palette
 * part picks the palette folder, and the part before it names the picture file. Names are checked
 * as plain safe file names, and the resolved file must lie strictly inside a fill folder before it
 * is loaded. PreparerMotifEmail makes a white picture of the requested size, tiles the loaded file
 * across it, recolours it for indexes above 10, then applies light and contrast. On a failure it
 * returns the white picture, or a null one when that cannot be made, with the reason in *error.
 */
#include "FillPictures.h"

#include "FurRecolouring.h"
#include "LightContrast.h"
#include "text/Names.h"
#include "PictureLoader.h"
#include "Pixels.h"
#include "text/ProgramPaths.h"

#include <QDir>
#include <QStringList>

namespace {

// A palette folder name taken from a picture name: only a plain folder name is
// accepted (a name from a damaged file never leads elsewhere).
QString paletteFolder(const FillFolders& folders, const QString& paletteName)
{
    // An unsafe palette name falls back to the current palette rather than failing.
    const QString name = isSafeFileName(paletteName) ? paletteName : folders.currentPalette;
    return joinPath(folders.palettes, name) + u'/';
}

} // namespace

FillFolders FillFolders::of(const ProgramPaths& paths, const QString& currentPalette)
{
    return FillFolders{paths.palettes, currentPalette, paths.fourrures, paths.semesPers};
}

QString fillPictureFile(const QString& name)
{
    const qsizetype separator = name.indexOf(kPaletteSeparator);
    // Only the part before the separator names the file; a name without a separator is used whole.
    return nativeRelative(separator < 0 ? name : name.left(separator));
}

bool isContainedFillName(std::int32_t kind, std::int32_t value, const QString& name)
{
    constexpr std::int32_t kTincture = 2;
    constexpr std::int32_t kSeme = 4;
    // Seme names must be one plain file name, and kinds other than these two are never contained.
    if (kind == kSeme)
        return isSafeFileName(name);
    if (kind != kTincture)
        return false;
    // Above 10 a name is a file name with an optional palette after the separator, each part a
    // safe file name; otherwise at most two path parts are allowed, so "a/b" passes and "a/b/c"
    // fails.
    if (value > 10) {
        const qsizetype separator = name.indexOf(kPaletteSeparator);
        if (separator < 0)
            return isSafeFileName(name);
        return isSafeFileName(name.left(separator)) && isSafeFileName(name.mid(separator + 1));
    }
    const QStringList parts = nativeRelative(name).split(u'/');
    if (parts.size() > 2)
        return false;
    for (const QString& part : parts)
        if (!isSafeFileName(part))
            return false;
    return true;
}

namespace {

// True when the file lies inside one of the fill folders (after "." and ".."
// are resolved in its text).
bool insideFillFolders(const FillFolders& folders, const QString& file)
{
    const QString clean = QDir::cleanPath(file);
    for (const QString& folder : {folders.palettes, folders.furs, folders.semes}) {
        if (folder.isEmpty())
            continue;
        const QString root = QDir::cleanPath(folder) + u'/';
        // Both the trailing slash and the length test require a name below the folder: under "/f",
        // "/f/pal" passes, while "/fx/a" and "/f" itself do not.
        if (clean.startsWith(root) && clean.size() > root.size())
            return true;
    }
    return false;
}

} // namespace

QImage PreparerMotifEmail(const FillFolders& folders, const QString& name, int width, int height,
                          int light, int contrast, int index, QString* error)
{
    const qsizetype separator = name.indexOf(kPaletteSeparator);
    // Without a separator the current palette is used, and paletteFolder also swaps an unsafe
    // palette name for it.
    const QString palette = separator < 0 ? paletteFolder(folders, folders.currentPalette)
                                          : paletteFolder(folders, name.mid(separator + 1));
    const QString file = fillPictureFile(name);

    QImage motif = pixels::newPicture(width, height, CouleursCles::white);
    if (motif.isNull()) {
        if (error)
            *error = QStringLiteral("a fill picture of %1 x %2 cannot be made").arg(width).arg(height);
        return motif;
    }
    // Checked before loading, so a name reaching outside the folders never opens a file; the white
    // picture is still returned.
    if (!insideFillFolders(folders, file)) {
        if (error)
            *error = QStringLiteral("%1 is not inside the fill folders").arg(file);
        return motif;
    }
    const pictures::LoadResult loaded = pictures::loadPicture(file);
    if (!loaded.ok()) {
        if (error)
            *error = loaded.reason.isEmpty() ? QStringLiteral("%1 cannot be read").arg(file) : loaded.reason;
        return motif;
    }
    pixels::tileOnto(motif, loaded.image);

    // Recolouring uses the palette's element names and a letter code taken from the file name, and
    // it reports into the same *error.
    if (index > 10) {
        FurTinctureLists lists;
        lists.elements = paletteElementNames(palette);
        RecolorerFourrure(motif, index, furLetterCode(file), palette, lists, error);
    }
    C_AppLumCst(motif, light, contrast);
    return motif;
}
