/*
 * Colours a layer uniformly. PavingRule decides at each place, from the outline pixel and the mask
 * byte, whether to keep it, take the tincture or blend, and PaverImage applies that choice while
 * tiling the tincture from the top-left corner. canColourEvenly runs the same rule over the same
 * extent without writing and stops at the first place that would change, so its answer matches
 * what PaverImage would do. The Document overload colours a layer's own pictures, copies the
 * result to its at picture and writes both work files.
 */
#include "document/model/UniformColouring.h"

#include "document/model/Document.h"

#include "pictures/ColourMixes.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/Names.h"

#include <algorithm>

namespace {

// What the uniform colouring does at one place.
enum class Paving { Keep, Tincture, Blend };

// The rule of PaverImage for one layer: which places it colours, and how.
class PavingRule {
public:
    // With zone equal to background, `at` skips the marking test, so every place whose mask is not
    // 0 is weighed by its colour alone.
    PavingRule(bool programMade, const ColouringColours& colours)
        : m_programMade(programMade), m_colours(colours),
          // The zone colour marks the places to colour; as no zone picture is
          // kept, a place is in the zone exactly when it would be painted so.
          m_zoneIsBackground(CouleursEgales(colours.zone, colours.fond))
    {
    }

    // The order matters: a mask of 0 or an unmarked place keeps its colour first; white then
    // always takes the tincture, even when white is also the background or outline colour; only
    // after that are pure red, green-equals-blue and background pixels kept. For example, a marked
    // (200,100,50) pixel with a mask of 255 blends.
    Paving at(PixelRGB sv, std::uint8_t mask) const
    {
        // A program-made layer is marked wherever it differs from the background; a layer from
        // outside is marked only where it equals the outline colour.
        const bool marked = m_programMade ? !CouleursEgales(sv, m_colours.fond) : CouleursEgales(sv, m_colours.trace);
        if (!(marked || m_zoneIsBackground) || mask == 0)
            return Paving::Keep;
        if (CouleursEgales(sv, CouleursCles::white))
            return Paving::Tincture;
        if (!EstRougePur(sv) && !VertEgalBleu(sv) && !CouleursEgales(sv, m_colours.fond))
            return Paving::Blend;
        return Paving::Keep;
    }

private:
    bool m_programMade;
    ColouringColours m_colours;
    bool m_zoneIsBackground;
};

// The extent both passes cover: places outside the outline or the mask are left alone.
QSize pavedSize(const QImage& picture, const QImage& sv, const Trans& mask)
{
    // The result is the smallest of the three sizes, side by side: a 100x80 picture, a 90x90
    // outline and a 100x70 mask give 90x70.
    return {std::min({picture.width(), sv.width(), mask.width()}),
            std::min({picture.height(), sv.height(), mask.height()})};
}

} // namespace

void PaverImage(QImage& picture, const QImage& sv, const Trans& mask, const QImage& tincture,
                bool programMade, const ColouringColours& colours)
{
    // A null picture or tincture leaves the picture unchanged.
    if (picture.isNull() || tincture.isNull())
        return;
    const QImage tile = pixels::toSystemPicture(tincture);
    const QImage outline = pixels::toSystemPicture(sv);
    const int th = tile.height();
    const int tw = tile.width();
    const QSize size = pavedSize(picture, outline, mask);
    const PavingRule rule(programMade, colours);

    for (int y = 0; y < size.height(); ++y) {
        auto* out = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        const auto* s = reinterpret_cast<const PixelRGB*>(outline.constScanLine(y));
        // The tincture row is y modulo its height and the column x modulo its width. With a
        // 16-pixel-high tincture, row 37 reads tincture row 5.
        const auto* p = reinterpret_cast<const PixelRGB*>(tile.constScanLine(y % th));
        const std::uint8_t* m = mask.row(y);
        for (int x = 0; x < size.width(); ++x) {
            switch (rule.at(s[x], m[x])) {
            case Paving::Tincture:
                out[x] = p[x % tw];
                break;
            case Paving::Blend:
                out[x] = MultiplierCouleurs(s[x], p[x % tw]);
                break;
            case Paving::Keep:
                break;
            }
        }
    }
}

bool canColourEvenly(const QImage& picture, const QImage& sv, const Trans& mask, bool programMade,
                     const ColouringColours& colours)
{
    // The tincture is never looked at, so the answer holds for any tincture; a null picture gives
    // false, as PaverImage would change nothing.
    if (picture.isNull())
        return false;
    const QImage outline = pixels::toSystemPicture(sv);
    const QSize size = pavedSize(picture, outline, mask);
    const PavingRule rule(programMade, colours);
    for (int y = 0; y < size.height(); ++y) {
        const auto* s = reinterpret_cast<const PixelRGB*>(outline.constScanLine(y));
        const std::uint8_t* m = mask.row(y);
        for (int x = 0; x < size.width(); ++x)
            if (rule.at(s[x], m[x]) != Paving::Keep)
                return true;
    }
    return false;
}

bool canColourEvenly(const Insv& layer, const ColouringColours& colours)
{
    return canColourEvenly(layer.Image, layer.ImageSv, layer.Masque, layer.isProgramMade(), colours);
}

bool PaverImage(Document& doc, int n, const QImage& tincture, const ColouringColours& colours, QString* error)
{
    if (!doc.isLayerIndex(n) || tincture.isNull()) {
        if (error)
            *error = QStringLiteral("nothing to colour");
        return false;
    }
    // The index has been checked by isLayerIndex, so this reference points at an existing layer.
    Insv& layer = doc.Images[std::size_t(n)];
    PaverImage(layer.Image, layer.ImageSv, layer.Masque, tincture, layer.isProgramMade(), colours);
    // The at picture takes the coloured result as well, so both work files hold the same picture.
    layer.ImageAt = layer.Image;
    // The files are written in the working folder, cl first. The first failure returns false with
    // writeBmp's message, and the pictures in memory stay coloured.
    for (const QString& name : {layer.FichierCl, layer.FichierAt})
        if (!pictures::writeBmp(joinPath(doc.DossierTravail, name), layer.Image, error))
            return false;
    return true;
}
