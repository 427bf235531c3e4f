#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Furs are pictures whose two zones are painted in key colours: the field in
// CouleursCles::paleCyan and the second tincture (the spots of an ermine, the
// alternate bells of a vair) in CouleursCles::cyan. Recolouring fills each zone
// from a tincture picture of the palette.

// The tincture picture names the furs are recoloured from: eleven file names a
// list, in palette order (acier, argent, azur, carnation, fer, gueules, or,
// orange, pourpre, sable, sinople: the order of the element numbers 01..11, so a
// palette folder's pictures sorted by name). The display list names the small
// copies the boards show, the element list the full pictures the colouring tool
// paints with.
struct FurTinctureLists {
    QStringList display;
    QStringList elements;
};

// The bare names of the picture files of a palette folder, sorted by name: the
// palette's tinctures in palette order.
QStringList paletteElementNames(const QString& paletteFolder);

// The letter code of a fur file by its tincture name (the file name less its first
// four characters and its extension; case ignored): "n" for an ermine (a name
// beginning with "herm"), "z" for a counter-ermine ("contre-h"), "b" for any other
// fur or pattern. "f01-hermine.bmp" gives "n", "f02-contre-hermine.bmp" "z",
// "f03-vair.bmp" "b".
QString furLetterCode(const QString& furFileName);

// Pixel by pixel in place: a paleCyan pixel takes the pixel at the same place of
// the first tincture, then a cyan pixel that of the second. Each tincture is first
// brought to the fur's size (drawn once when at least as large, else tiled).
void recolourFur(QImage& fur, const QImage& firstTincture, const QImage& secondTincture);

// The two tinctures of a fur by its letter code, by palette position:
//   "n" an ermine: field argent (position 1), spots sable (position 9);
//   "z" a counter-ermine: field sable, spots argent;
//   any other code (vair and the other furs and patterns): argent and azur
//   (position 2).
// Index 0 (the boards' samples) takes the names from the display list, any other
// index (a fur painted into a zone) from the element list; each name is joined to
// the base name (the folder of that list) and loaded. Returns false, leaving the
// fur as it was, when a list is short or a tincture does not load.
bool RecolorerFourrure(QImage& fur, int index, const QString& letterCode, const QString& baseName,
                       const FurTinctureLists& lists, QString* error = nullptr);
