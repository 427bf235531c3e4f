/*
 * Paints the program's stock pictures and loading emblem, either with QPainter or by writing
 * pixels directly. Each picture comes from its own parameterless function that returns a QImage.
 * The functions share canvas(), which makes an opaque RGB32 image, and shieldPath(), which several
 * of them fill, clip to or stroke. stockPictures() pairs each function with the name it is stored
 * under; the list is built once on first call, and callers iterate it in this order.
 */
#include "StockPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// A heater shield outline in a w x h box.
QPainterPath shieldPath(QRectF box)
{
    // The top edge is straight and the sides fall to 55% of the height, then two mirrored cubics
    // meet at the bottom centre; in a 120 x 160 box the sides end 88 below the top.
    QPainterPath path;
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    const double mid = (l + r) / 2;
    path.moveTo(l, t);
    path.lineTo(r, t);
    path.lineTo(r, t + box.height() * 0.55);
    path.cubicTo(r, t + box.height() * 0.8, mid + box.width() * 0.2, b - box.height() * 0.05, mid, b);
    path.cubicTo(mid - box.width() * 0.2, b - box.height() * 0.05, l, t + box.height() * 0.8, l,
                 t + box.height() * 0.55);
    path.closeSubpath();
    return path;
}

QImage canvas(int w, int h, QColor fill = Qt::white)
{
    // Format_RGB32 has no alpha, so every stock picture is fully opaque, the checker tile
    // included.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Shown in place of a picture that cannot be read.
QImage unreadablePicture()
{
    QImage image = canvas(83, 107, QColor(236, 236, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shieldPath(QRectF(12, 14, 59, 76)));
    p.setPen(QColor(120, 120, 120));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 20, 83, 60), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// Horizontal light profiles of the general filter: one profile per row, red 128
// is neutral, brighter towards the light side.
QImage generalFilterProfiles()
{
    const int width = 256, rows = 10;
    QImage image = canvas(width, rows);
    for (int r = 0; r < rows; ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int x = 0; x < width; ++x) {
            // t runs from 0 at the first column to exactly 1 at the last, so row 0 goes from 178
            // on the left to 78 on the right.
            const double t = double(x) / (width - 1);
            double v;
            switch (r % 5) {
            case 0: v = 128 + 100 * (0.5 - t); break;                   // light from the left
            case 1: v = 128 - 100 * (0.5 - t); break;                   // light from the right
            case 2: v = 128 + 110 * std::cos((t - 0.5) * M_PI) - 55; break; // lit centre
            case 3: v = 128 - 110 * std::cos((t - 0.5) * M_PI) + 55; break; // dark centre
            default: v = 128 + 60 * std::sin(t * 2 * M_PI); break;       // ripple
            }
            // Rows 5 to 9 repeat the five profiles with every value scaled by 0.92, so their
            // neutral drops from 128 to 118 and row 5 starts at lround(178 * 0.92) = 164; the
            // clamp keeps the result within a byte.
            const int red = std::clamp(int(std::lround(v * (1.0 - 0.08 * (r / 5)))), 0, 255);
            line[x] = qRgb(red, 128, 128);
        }
    }
    return image;
}

// The display background of a shield document: a light checker showing where
// the picture is transparent.
QImage transparencyTile()
{
    QImage image = canvas(16, 16);
    for (int y = 0; y < 16; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // A pixel is grey where exactly one of x < 8 and y < 8 holds, which makes the top-right
        // and bottom-left 8 x 8 quadrants grey and the other two white.
        for (int x = 0; x < 16; ++x)
            line[x] = ((x < 8) != (y < 8)) ? qRgb(204, 204, 204) : qRgb(255, 255, 255);
    }
    return image;
}

QImage exampleShield()
{
    QImage image = canvas(140, 180);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shield = shieldPath(QRectF(10, 10, 120, 160));
    p.fillPath(shield, QColor(0, 70, 160));
    // The band is clipped to the shield, and clipping is switched off again before the outline is
    // stroked so the outer half of the 2-pixel pen is not cut away.
    p.setClipPath(shield);
    p.fillRect(QRectF(10, 60, 120, 40), QColor(230, 190, 40));
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(shield);
    return image;
}

QImage exampleShieldSmall()
{
    // 140 x 180 shrinks to 83 x 107; both ratios are about 0.59, so ignoring the aspect ratio
    // hardly distorts the picture.
    return exampleShield().scaled(83, 107, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage blankCell() { return canvas(83, 107); }

QImage absentPicture()
{
    QImage image = canvas(83, 107);
    QPainter p(&image);
    p.setPen(QPen(QColor(200, 40, 40), 3));
    p.drawLine(15, 20, 68, 87);
    p.drawLine(68, 20, 15, 87);
    return image;
}

QImage paletteSwatches()
{
    QImage image = canvas(143, 45);
    QPainter p(&image);
    const QColor colours[] = {QColor(230, 190, 40), QColor(235, 235, 235), QColor(200, 20, 30),
                              QColor(0, 70, 160), QColor(20, 20, 20), QColor(0, 130, 60),
                              QColor(120, 40, 130), QColor(200, 90, 30), QColor(150, 30, 60),
                              QColor(120, 120, 120), QColor(240, 200, 170)};
    // Eleven 12-pixel swatches on a 13-pixel pitch leave 1-pixel white gaps; the last ends at x =
    // 142, inside the 143-pixel width, and the bottom row stays white.
    for (int i = 0; i < 11; ++i)
        p.fillRect(QRect(i * 13, 0, 12, 44), colours[i]);
    return image;
}

QImage documentBackground()
{
    QImage image = canvas(64, 64);
    QPainter p(&image);
    QLinearGradient g(0, 0, 64, 64);
    g.setColorAt(0, QColor(248, 248, 252));
    g.setColorAt(1, QColor(228, 232, 240));
    p.fillRect(image.rect(), g);
    return image;
}

QImage inkStroke()
{
    QImage image = canvas(83, 107);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(shieldPath(QRectF(10, 10, 63, 87)));
    return image;
}

QImage loadingEmblem()
{
    QImage image = canvas(96, 96, QColor(0, 0, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shield = shieldPath(QRectF(18, 10, 60, 76));
    p.fillPath(shield, QColor(200, 20, 30));
    p.setClipPath(shield);
    // The band runs from the top-left of the shield's box down past its lower right, and it is
    // drawn through the clip so only its part inside the shield shows.
    QPainterPath bend;
    bend.moveTo(18, 10);
    bend.lineTo(38, 10);
    bend.lineTo(78, 70);
    bend.lineTo(78, 90);
    bend.closeSubpath();
    p.fillPath(bend, QColor(230, 190, 40));
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(shield);
    return image;
}

} // namespace

const std::vector<StockPicture>& stockPictures()
{
    // Two names, "imabs" and "imDABS", share absentPicture, so they come out identical.
    static const std::vector<StockPicture> list = {
        {"ImREZEDI", unreadablePicture}, {"imgFiltre", generalFilterProfiles},
        {"bmGR", transparencyTile},      {"imExemple", exampleShield},
        {"imExemECU", exampleShieldSmall}, {"imbla", blankCell},
        {"imabs", absentPicture},        {"imDABS", absentPicture},
        {"imgm", paletteSwatches},       {"bm_Fd", documentBackground},
        {"imagencr", inkStroke},         {"chargement", loadingEmblem},
    };
    return list;
}
