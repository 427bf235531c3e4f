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
// orange, pourpre, sable, sinople). The display list names the small copies the
// boards show, the element list the full pictures the colouring tool paints with.
struct FurTinctureLists {
    QStringList display;
    QStringList elements;
};

// Pixel by pixel in place: a paleCyan pixel takes the pixel at the same place of
// the first tincture, then a cyan pixel that of the second. Each tincture is first
// brought to the fur's size (drawn once when at least as large, else tiled).
void recolourFur(QImage& fur, const QImage& firstTincture, const QImage& secondTincture);

// The two tinctures of a fur by its letter code: "n" an ermine (field argent,
// spots sable), "z" a counter-ermine (field sable, spots argent), any other code
// argent and azur. Index 0 takes the names from the display list, any other index
// from the element list; each name is joined to the base name (the palette
// folder) and loaded. Returns false, leaving the fur as it was, when a list is
// short or a tincture does not load.
bool RecolorerFourrure(QImage& fur, int index, const QString& letterCode, const QString& baseName,
                       const FurTinctureLists& lists, QString* error = nullptr);
