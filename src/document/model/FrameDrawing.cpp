#include "document/model/FrameDrawing.h"

#include <QRect>

#include <algorithm>

namespace {

// Inverts the rectangle's pixels with the colour: each channel becomes
// not (colour xor pixel). Clipped to the picture.
void invertRect(QImage& picture, QRect rect, PixelRGB colour)
{
    const QRect r = rect.intersected(picture.rect());
    if (r.isEmpty())
        return;
    std::uint8_t* base = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(base + y * stride);
        for (int x = r.left(); x <= r.right(); ++x) {
            PixelRGB& p = row[x];
            p.r = std::uint8_t(~(colour.r ^ p.r));
            p.g = std::uint8_t(~(colour.g ^ p.g));
            p.b = std::uint8_t(~(colour.b ^ p.b));
        }
    }
}

} // namespace

void DessinerCadre(QImage& picture, const FramePoints& frame, ColorRef colour, int penWidth)
{
    if (picture.isNull() || picture.format() != QImage::Format_RGB32)
        return;
    const PixelRGB pen = CouleurVersRGB(colour);
    const int w = std::clamp(penWidth, 1, 10);
    const int half = w / 2;
    const auto& p = frame.P;
    // A side from a to b (b excluded, as a line is drawn), w pixels thick.
    const auto horizontal = [&](QPoint a, QPoint b) {
        invertRect(picture, QRect(a.x(), a.y() - half, b.x() - a.x(), w), pen);
    };
    const auto vertical = [&](QPoint a, QPoint b) {
        invertRect(picture, QRect(a.x() - half, a.y(), w, b.y() - a.y()), pen);
    };
    horizontal(p[0], p[2]);
    vertical(p[0], p[5]);
    vertical(p[2], p[7]);
    horizontal(p[5], p[7]);
    const PixelRGB blue = FaireRGB(0, 0, 255);
    for (const QPoint& point : p)
        invertRect(picture, QRect(point.x() - 4, point.y() - 4, 8, 8), blue);
}
