/*
 * Builds the zoning pictures of a drawing and keeps them in step with its clicks. preparer renders
 * the traces into the untouched picture, copies it into the fill picture and derives the click
 * mask from that copy. cliquer turns a pixel into drawing units from the picture centre, records
 * the click, fills and recomputes the mask. V_RejouerZonage restores the fill picture from the
 * untouched one and replays the stored clicks through the same fill. The mask is recomputed after
 * every change to the fill picture.
 */
#include "vector/model/Zoning.h"

#include "vector/model/TracePath.h"

#include "pictures/FloodFill.h"
#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "pictures/TraceColour.h"
#include "text/Numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zoning {

namespace {

constexpr PixelRGB kWhite = FaireRGB(255, 255, 255);
constexpr PixelRGB kRed = FaireRGB(255, 0, 0);
constexpr std::uint8_t kClickable = 100;

} // namespace

Disposition disposer(QSize panel, const CadreZonage& frame)
{
    const double w = std::max(1.0, double(frame.largeur));
    const double h = std::max(1.0, double(frame.hauteur));
    const double dw = w + 2 * kMarge;
    const double dh = h + 2 * kMarge;
    const int availableW = std::max(1, panel.width() - 100);
    const int availableH = std::max(1, panel.height() - 100);
    Disposition d;
    // The axis whose drawing-to-room ratio is larger takes all the room. Panel 600×400 and frame
    // 190×90 give dw 200, dh 100, room 500×300; 0.4 ≥ 0.333, so the image is 500×250 at top 75,
    // and the scale is min(240/90, 490/190) ≈ 2.579.
    if (dw / availableW >= dh / availableH) {
        const int height = std::max(1, numbers::roundToInt(availableW * dh / dw));
        d.image = QRect(50, std::max(0, (panel.height() - height) / 2), availableW, height);
    } else {
        const int width = std::max(1, numbers::roundToInt(availableH * dw / dh));
        d.image = QRect(std::max(0, (panel.width() - width) / 2), 50, width, availableH);
    }
    // The scale that fits both sides: for a flat drawing the height alone
    // (one unit) would blow the line past the picture's sides.
    d.echelle = float(std::min(std::max(1.0, d.image.height() - 2.0 * kMarge) / h,
                               std::max(1.0, d.image.width() - 2.0 * kMarge) / w));
    return d;
}

ColorRef couleurTraits(ColorRef plainViewColour) { return couleurTraceSure(plainViewColour); }

Zonage preparer(const Tracet& traces, const CadreZonage& frame, QSize size, float scale, ColorRef lineColour)
{
    Zonage z;
    // A scale that is not positive becomes 1, so the divisions by echelle in clicks stay finite.
    z.echelle = scale > 0 ? scale : 1.0f;
    z.couleurTrait = couleurTraits(lineColour);
    z.vierge = pixels::newPicture(size);
    // A refused size leaves both pictures null, so isNull makes cliquer and V_RejouerZonage do
    // nothing.
    if (z.vierge.isNull())
        return z;
    {
        QPainter painter(&z.vierge);
        // Without antialiasing every line pixel has exactly the line colour, which calculerMasque
        // tests for equality.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(tracePen(z.couleurTrait, 1));
        painter.setBrush(Qt::NoBrush);
        const double cx = size.width() / 2.0, cy = size.height() / 2.0;
        std::vector<QPoint> points;
        for (const Segm& trace : traces) {
            if (!trace.aUneCourbe())
                continue;
            points.clear();
            for (const PointS& p : trace.Points)
                points.push_back(QPoint(numbers::roundToInt((double(p.x) - frame.centre.x) * z.echelle + cx),
                                        numbers::roundToInt((double(p.y) - frame.centre.y) * z.echelle + cy)));
            painter.drawPath(tracePath(points, trace.NbPoints));
        }
    }
    // The fill picture is a separate copy so that the untouched rendering can be restored on
    // replay.
    z.remplissage = z.vierge.copy();
    calculerMasque(z);
    return z;
}

void calculerMasque(Zonage& z)
{
    const int w = z.largeur(), h = z.hauteur();
    z.masque.assign(std::size_t(w) * std::size_t(std::max(h, 0)), kClickable);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const PixelRGB*>(z.remplissage.constScanLine(y));
        std::uint8_t* out = z.masque.data() + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x)
            if (PixelEgalCouleur(row + x, z.couleurTrait))
                out[x] = 0;
    }
}

UnClic clicInitial(const Zonage& z)
{
    UnClic c;
    c.kind = clickkinds::kOpaque;
    // The click is stored in drawing units from the centre: a picture 400 pixels wide at scale 2
    // gives x = -100 + 7 = -93.
    c.x = -(float(z.largeur()) / z.echelle) / 2 + 7;
    c.y = -(float(z.hauteur()) / z.echelle) / 2 + 7;
    return c;
}

namespace {

void apply(Zonage& z, int kind, QPoint at)
{
    if (kind == clickkinds::kTransparent)
        floodfill::fill(z.remplissage, at.x(), at.y(), kWhite, kRed);
    else if (kind == clickkinds::kOpaque)
        floodfill::fill(z.remplissage, at.x(), at.y(), kRed, kWhite);
}

} // namespace

bool cliquer(Zonage& z, LesClics& clicks, QPoint at, int mode)
{
    if (z.isNull() || (mode != kModeTransparence && mode != kModeOpacite))
        return false;
    if (at.x() < 0 || at.y() < 0 || at.x() >= z.largeur() || at.y() >= z.hauteur())
        return false;
    // A mask value of 0 marks a line pixel; a click there is refused and nothing is recorded.
    if (z.masque[std::size_t(at.y()) * std::size_t(z.largeur()) + std::size_t(at.x())] == 0)
        return false;
    UnClic c;
    c.kind = mode == kModeTransparence ? clickkinds::kTransparent : clickkinds::kOpaque;
    // Pixel 300 in a picture 400 wide at scale 2 gives (300 - 200) / 2 = 50 units right of the
    // centre.
    c.x = (float(at.x()) - float(z.largeur()) / 2) / z.echelle;
    c.y = (float(at.y()) - float(z.hauteur()) / 2) / z.echelle;
    clicks.push_back(c);
    apply(z, c.kind, at);
    calculerMasque(z);
    return true;
}

void V_RejouerZonage(Zonage& z, const LesClics& clicks)
{
    if (z.isNull())
        return;
    // Starting again from the untouched rendering makes the result depend only on the click list.
    z.remplissage = z.vierge.copy();
    for (const UnClic& c : clicks) {
        // This is the inverse of cliquer's conversion, so a click lands on its own pixel while the
        // picture size and scale are unchanged.
        const QPoint at(numbers::roundToInt(double(c.x) * z.echelle + z.largeur() / 2.0),
                        numbers::roundToInt(double(c.y) * z.echelle + z.hauteur() / 2.0));
        apply(z, c.kind, at);
    }
    calculerMasque(z);
}

} // namespace zoning
