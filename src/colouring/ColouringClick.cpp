/*
 * Turns a click of the colouring tool into changes on the layer's work pictures and into the
 * record a vector layer keeps of it. colourClick maps the document point to layer pixels and
 * stores the clicked point and colour in the shared ColouringState. In the transparent and opaque
 * modes it sets the opacity of a zone found by colour distance. In the colour, tincture and semé
 * modes it gets the motif from the caller's MotifMaker and paints the zone bounded by the lines.
 * The ColouringClickResult tells the caller whether to write a history step, whether to keep the
 * reference picture, or which motif could not be made; recordedName gives the record its
 * folder-relative picture name.
 */
#include "ColouringClick.h"

#include "ColouringZones.h"

#include <QFileInfo>

#include <cmath>

namespace {

// The path relative to the folder when it lies inside it, else its file name.
QString relativeTo(const QString& folder, const QString& path)
{
    // A plain prefix test: with folder "/p/" and path "/p/Palette A/or.gif" the result is "Palette
    // A/or.gif"; a path outside the folder keeps only "or.gif".
    if (!folder.isEmpty() && path.startsWith(folder))
        return path.mid(folder.size());
    return QFileInfo(path).fileName();
}

QString recordedName(int mode, const ColouringState& state, const FillFolders& folders)
{
    if (mode == colourmodes::kSeme)
        return relativeTo(folders.semes, state.CheminSeme);
    // Indexes 0 to 10 are the eleven plain tinctures, so a higher index is a fur: its name under
    // the furs folder, the separator, then the current palette.
    if (state.IndexEmail > 10)
        return relativeTo(folders.furs, state.FichierEmail) + kPaletteSeparator + folders.currentPalette;
    return relativeTo(folders.palettes, state.FichierEmail);
}

// One pixel read through the picture itself (the row tables of the work pictures
// may point at a copy the display still shares).
PixelRGB pixelOf(const QImage& picture, int x, int y)
{
    // No bounds check: x and y must lie inside the picture, which colourClick tests before each
    // read.
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}

} // namespace

int clickKindOfMode(int mode)
{
    switch (mode) {
    case colourmodes::kTransparent: return clickkinds::kTransparent;
    case colourmodes::kOpaque: return clickkinds::kOpaque;
    case colourmodes::kTincture: return clickkinds::kTincture;
    case colourmodes::kColour: return clickkinds::kColour;
    case colourmodes::kSeme: return clickkinds::kSeme;
    // The pipette and any other mode give -1, and colourClick then does nothing.
    default: return -1;
    }
}

ColouringClickResult colourClick(ColouringState& state, WorkBitmaps& work, const ColouredLayerFacts& layer,
                                 QPointF document, bool leftButton, PixelRGB plainColour,
                                 const FillFolders& folders, const MotifMaker& motif)
{
    ColouringClickResult result;
    const int mode = state.ModeCouleur;
    const int kind = clickKindOfMode(mode);
    if (work.isEmpty() || kind < 0)
        return result;
    // Truncation goes toward zero, then the layer's place is taken off: document x 105.7 with
    // work.x 100 gives x 5. A point at -0.5 also gives 0 and counts as inside.
    const int x = int(std::trunc(document.x())) - work.x;
    const int y = int(std::trunc(document.y())) - work.y;
    // PointClic is updated even for a click outside the layer or with another button, before those
    // return.
    state.PointClic = QPoint(x, y);
    const bool inside = x >= 0 && y >= 0 && x < work.width && y < work.height;
    if (!inside || !leftButton)
        return result;
    state.CouleurCliquee = pixelOf(work.workingLines, x, y);

    UnClic& record = result.record;
    record.kind = kind;
    record.allZones = state.ToutesZones ? 1 : 0;
    // The record keeps the fraction and measures from the layer's centre: x 105.7, work.x 100 and
    // width 50 give 105.7 - 100 - 25 = -19.3.
    record.x = float(document.x() - work.x - work.width / 2.0);
    record.y = float(document.y() - work.y - work.height / 2.0);

    // The clicked colour comes from the working lines, but the zone is marked on the reference
    // lines.
    if (mode == colourmodes::kTransparent || mode == colourmodes::kOpaque) {
        state.CouleurCliqueeTraits = pixelOf(work.referenceLines, x, y);
        const floodfill::Spans zone = MarquerZoneClic(work.referenceLines, state.PointClic, state.CouleurCliquee,
                                                      state.ToleranceZone, state.ToutesZones);
        setZoneOpacity(zone, mode == colourmodes::kOpaque, work.coloured, work.workingLines, work.mask);
        // Only an opacity click asks the step to keep the reference line picture.
        result.withReference = mode == colourmodes::kOpaque;
        result.counted = true;
        return result;
    }

    QImage picture;
    if (mode == colourmodes::kTincture) {
        // A tincture record keeps the board index, so replay can tell a fur (above 10) from a
        // plain tincture.
        record.value = state.IndexEmail;
        record.light = state.LumiereEmail;
        record.contrast = state.ContrasteEmail;
        record.pictureName = recordedName(mode, state, folders);
        // Without a MotifMaker the picture stays null and the size test below reports the motif as
        // missing.
        if (motif)
            picture = motif(state.FichierEmail, work.width, work.height, state.LumiereEmail, state.ContrasteEmail,
                            state.IndexEmail);
    } else if (mode == colourmodes::kSeme) {
        record.light = state.LumiereSeme;
        record.contrast = state.ContrasteSeme;
        record.pictureName = recordedName(mode, state, folders);
        if (motif)
            picture = motif(state.CheminSeme, work.width, work.height, state.LumiereSeme, state.ContrasteSeme, 0);
    } else {
        // A plain colour needs no picture: the packed colour is the record's value.
        record.value = std::int32_t(RGBVersCouleur(plainColour));
    }
    const bool needsMotif = mode != colourmodes::kColour;
    // A motif narrower or lower than the layer counts as missing: no step is counted.
    if (needsMotif && (picture.width() < work.width || picture.height() < work.height)) {
        result.motifMissing = true;
        result.motifFile = mode == colourmodes::kSeme ? state.CheminSeme : state.FichierEmail;
        return result;
    }
    result.counted = true;
    // On a transparent pixel (mask 0) the step still counts, but nothing is painted.
    if (work.mask.at(y, x) == 0)
        return result;
    LineZoneRule zoneRule;
    zoneRule.allZones = state.ToutesZones;
    zoneRule.greyOutline = state.contourGrise;
    zoneRule.kindIn = layer.kindIn;
    zoneRule.clicked = state.CouleurCliquee;
    const floodfill::Spans zone = MarquerZoneTraits(work.referenceLines, state.PointClic, zoneRule);
    PaintRule paintRule;
    paintRule.vector = layer.vector;
    paintRule.greyOutline = state.contourGrise;
    paintRule.kindIn = layer.kindIn;
    paintRule.clicked = state.CouleurCliquee;
    // The motif is passed only for tincture and semé; a plain colour paints with plainColour
    // alone.
    paintZone(zone, work.coloured, work.workingLines, paintRule, plainColour, needsMotif ? &picture : nullptr);
    return result;
}
