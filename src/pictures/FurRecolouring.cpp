/*
 * Finds the tincture pictures a fur is recoloured from and paints them into the fur's key-colour
 * zones. RecolorerFourrure picks two palette positions from the letter code that furLetterCode
 * gives. It loads the pictures named at those positions of one FurTinctureLists list, then hands
 * them to recolourFur, which replaces paleCyan and cyan pixels with the pixels of the tiled
 * tinctures.
 */
#include "FurRecolouring.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "PictureLoader.h"
#include "Pixels.h"

namespace {

// Palette positions of the tinctures the furs use.
constexpr int kArgent = 1;
// These are indices into the eleven names of a list, counted from 0, so 1 names the second file.
constexpr int kAzur = 2;
constexpr int kSable = 9;

} // namespace

QStringList paletteElementNames(const QString& paletteFolder)
{
    QStringList names;
    for (const QString& path : ListerImagesDossier(paletteFolder))
        names.append(fileNamePart(path));
    return names;
}

QString furLetterCode(const QString& furFileName)
{
    const QString file = fileNamePart(furFileName);
    const qsizetype dot = file.lastIndexOf(u'.');
    // Taking the text from the fifth character drops a prefix such as "f02-", so
    // "f02-contre-hermine.bmp" gives "contre-hermine". A name without a dot is kept whole before
    // the prefix is cut.
    const QString tincture = file.left(dot < 0 ? file.size() : dot).mid(4);
    if (tincture.startsWith(QLatin1String("herm"), Qt::CaseInsensitive))
        return QStringLiteral("n");
    if (tincture.startsWith(QLatin1String("contre-h"), Qt::CaseInsensitive))
        return QStringLiteral("z");
    return QStringLiteral("b");
}

void recolourFur(QImage& fur, const QImage& firstTincture, const QImage& secondTincture)
{
    if (fur.isNull() || firstTincture.isNull() || secondTincture.isNull())
        return;
    // The fur is brought to the system format first, so its rows are walked like those of the two
    // tincture copies.
    fur = pixels::toSystemPicture(fur);
    QImage first = pixels::newPicture(fur.size());
    QImage second = pixels::newPicture(fur.size());
    // If an allocation fails here, the fur keeps its converted key colours unrecoloured.
    if (first.isNull() || second.isNull())
        return;
    pixels::tileOnto(first, firstTincture);
    pixels::tileOnto(second, secondTincture);

    const TRGB rows = rowTable(fur);
    const ConstTRGB firstRows = rowTable(std::as_const(first));
    const ConstTRGB secondRows = rowTable(std::as_const(second));
    for (int y = 0; y < fur.height(); ++y) {
        PixelRGB* row = rows[std::size_t(y)];
        for (int x = 0; x < fur.width(); ++x) {
            if (CouleursEgales(row[x], CouleursCles::paleCyan))
                row[x] = firstRows[std::size_t(y)][x];
            if (CouleursEgales(row[x], CouleursCles::cyan))
                row[x] = secondRows[std::size_t(y)][x];
        }
    }
}

bool RecolorerFourrure(QImage& fur, int index, const QString& letterCode, const QString& baseName,
                       const FurTinctureLists& lists, QString* error)
{
    int first = kArgent;
    int second = kAzur;
    if (letterCode == u"n") {
        second = kSable;
    } else if (letterCode == u"z") {
        first = kSable;
        second = kArgent;
    }
    // Index 0 selects the display list; every other index selects the element list.
    const QStringList& names = index == 0 ? lists.display : lists.elements;
    // For an ermine, position 9 is needed, so a list of 9 names or fewer fails before any file is
    // read.
    if (names.size() <= std::max(first, second)) {
        if (error)
            *error = QStringLiteral("the tincture list has %1 names").arg(names.size());
        return false;
    }
    // Both pictures are loaded before the check; when both fail, the first one's reason is
    // reported.
    const pictures::LoadResult a = pictures::loadPicture(joinPath(baseName, names[first]));
    const pictures::LoadResult b = pictures::loadPicture(joinPath(baseName, names[second]));
    if (!a.ok() || !b.ok()) {
        if (error)
            *error = !a.ok() ? a.reason : b.reason;
        return false;
    }
    // The fur is untouched until this point, so every false return leaves it as it came.
    recolourFur(fur, a.image, b.image);
    return true;
}
