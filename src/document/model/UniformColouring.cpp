#include "document/model/UniformColouring.h"

#include "document/model/Document.h"

#include "pictures/ColourMixes.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/Names.h"

#include <algorithm>

void PaverImage(QImage& picture, const QImage& sv, const Trans& mask, const QImage& tincture,
                bool programMade, const ColouringColours& colours)
{
    if (picture.isNull() || tincture.isNull())
        return;
    const QImage tile = pixels::toSystemPicture(tincture);
    const QImage outline = pixels::toSystemPicture(sv);
    const int th = tile.height();
    const int tw = tile.width();
    const int height = std::min({picture.height(), outline.height(), mask.height()});
    const int width = std::min({picture.width(), outline.width(), mask.width()});
    const PixelRGB white = CouleursCles::white;
    // The zone colour marks the places to colour; as no zone picture is kept, a
    // place is in the zone exactly when it would be painted so.
    const bool zoneIsBackground = CouleursEgales(colours.zone, colours.fond);

    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        const auto* s = reinterpret_cast<const PixelRGB*>(outline.constScanLine(y));
        const auto* p = reinterpret_cast<const PixelRGB*>(tile.constScanLine(y % th));
        const std::uint8_t* m = mask.row(y);
        for (int x = 0; x < width; ++x) {
            const PixelRGB sp = s[x];
            const bool marked = programMade ? !CouleursEgales(sp, colours.fond) : CouleursEgales(sp, colours.trace);
            if (!(marked || zoneIsBackground) || m[x] == 0)
                continue;
            const PixelRGB tp = p[x % tw];
            if (CouleursEgales(sp, white))
                out[x] = tp;
            else if (!EstRougePur(sp) && !VertEgalBleu(sp) && !CouleursEgales(sp, colours.fond))
                out[x] = MultiplierCouleurs(sp, tp);
        }
    }
}

bool PaverImage(Document& doc, int n, const QImage& tincture, const ColouringColours& colours, QString* error)
{
    if (!doc.isLayerIndex(n) || tincture.isNull()) {
        if (error)
            *error = QStringLiteral("nothing to colour");
        return false;
    }
    Insv& layer = doc.Images[std::size_t(n)];
    PaverImage(layer.Image, layer.ImageSv, layer.Masque, tincture, layer.Genre == QLatin1String("in"), colours);
    layer.ImageAt = layer.Image;
    for (const QString& name : {layer.FichierCl, layer.FichierAt})
        if (!pictures::writeBmp(joinPath(doc.DossierTravail, name), layer.Image, error))
            return false;
    return true;
}
