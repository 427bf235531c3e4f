#include "vector/look/MarkerStamps.h"

#include "pictures/QtColours.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <vector>

namespace markerstamps {

namespace {

// Larger circles are rare (a frame's centre): they are drawn in place.
constexpr int kLargestStamped = 32;
// Room about the circle's square for the pen, which may reach past it.
constexpr int kMargin = 2;
// Looks kept at once; a repaint uses two or three.
constexpr std::size_t kKept = 16;

struct Stamp {
    ColorRef pen = 0;
    ColorRef fill = 0;
    bool filled = false;
    int radius = 0;
    QImage picture;  // the inked pixels' box only
    QPoint offset;   // of the box's corner from the circle's centre
};

void drawInPlace(QPainter& painter, QPoint at, int radius, ColorRef pen, const ColorRef* fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(pen), 1));
    if (fill)
        painter.setBrush(toQColor(*fill));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
    painter.restore();
}

Stamp makeStamp(int radius, ColorRef pen, const ColorRef* fill)
{
    Stamp stamp;
    stamp.pen = pen;
    stamp.filled = fill != nullptr;
    stamp.fill = fill ? *fill : 0;
    stamp.radius = radius;
    const int centre = radius + kMargin;
    QImage picture(2 * centre + 1, 2 * centre + 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        drawInPlace(painter, QPoint(centre, centre), radius, pen, fill);
    }
    QRect inked;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) != 0)
                inked |= QRect(x, y, 1, 1);
    }
    stamp.picture = inked.isEmpty() ? QImage() : picture.copy(inked);
    stamp.offset = inked.topLeft() - QPoint(centre, centre);
    return stamp;
}

// The stamps of the looks last used, on the thread that paints.
const Stamp& stampOf(int radius, ColorRef pen, const ColorRef* fill)
{
    thread_local std::vector<Stamp> kept;
    thread_local std::size_t last = 0;
    const auto fits = [&](const Stamp& s) {
        return s.radius == radius && s.pen == pen && s.filled == (fill != nullptr) && (!fill || s.fill == *fill);
    };
    if (last < kept.size() && fits(kept[last]))
        return kept[last];
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (fits(kept[k])) {
            last = k;
            return kept[k];
        }
    if (kept.size() >= kKept)
        kept.clear();
    kept.push_back(makeStamp(radius, pen, fill));
    last = kept.size() - 1;
    return kept.back();
}

} // namespace

void stampCircle(QPainter& painter, QPoint at, int radius, ColorRef pen, const ColorRef* fill)
{
    if (radius <= 0 || radius > kLargestStamped) {
        drawInPlace(painter, at, radius, pen, fill);
        return;
    }
    const Stamp& stamp = stampOf(radius, pen, fill);
    if (!stamp.picture.isNull())
        painter.drawImage(at + stamp.offset, stamp.picture);
}

} // namespace markerstamps
