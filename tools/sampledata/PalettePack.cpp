// Palette A and the furs.
#include "Figures.h"
#include "PackParts.h"
#include "PackTree.h"

#include "colouring/PaletteElements.h"
#include "pictures/QtColours.h"

#include <QPainter>
#include <QPainterPath>

namespace sample {

namespace {

// A fur tile: the field in the first key colour, the shapes in the second;
// nothing else, nothing antialiased.
QImage furTile(int width, int height, const QPainterPath& shapes)
{
    QImage tile(width, height, QImage::Format_RGB32);
    tile.fill(QColor(100, 255, 255));
    QPainter painter(&tile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 255, 255));
    // Drawn once more a tile away on every side, so that the tile repeats.
    for (int dx : {-width, 0, width})
        for (int dy : {-height, 0, height})
            painter.drawPath(shapes.translated(dx, dy));
    return tile;
}

// An ermine spot centred at (x, y): three dots above a spreading tail.
QPainterPath ermineSpot(double x, double y)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y - 22), 5, 5);
    p.addEllipse(QPointF(x - 9, y - 13), 5, 5);
    p.addEllipse(QPointF(x + 9, y - 13), 5, 5);
    p.moveTo(x, y - 8);
    p.cubicTo(x + 3, y + 6, x + 12, y + 16, x + 14, y + 24);
    p.lineTo(x + 5, y + 20);
    p.lineTo(x, y + 28);
    p.lineTo(x - 5, y + 20);
    p.lineTo(x - 14, y + 24);
    p.cubicTo(x - 12, y + 16, x - 3, y + 6, x, y - 8);
    p.closeSubpath();
    return p;
}

// A row 60 high of shapes 60 wide drawn in a cell from (0, 0) to (60, 60):
// `flipped` turns them upside down, `shifted` moves them by half a cell. The
// field between two shapes is the same shape turned the other way: the shapes
// of the row point one way, the field's the other.
QPainterPath shapeRow(const QPolygonF& shape, double top, bool flipped, bool shifted)
{
    QPainterPath p;
    for (int i = -1; i <= 2; ++i) {
        QPolygonF placed = shape;
        for (QPointF& pt : placed)
            pt = QPointF(pt.x() + i * 60 + (shifted ? 30 : 0), top + (flipped ? 60 - pt.y() : pt.y()));
        p.addPolygon(placed);
        p.closeSubpath();
    }
    return p;
}

// A vair bell, and a potent's crutch: a bar two thirds of the cell wide on a stem
// one third wide, each half the cell high, so that the field between two
// crutches is a crutch upside down.
const QPolygonF kBell = vairBell(QRectF(0, 0, 60, 60));
const QPolygonF kCrutch({QPointF(10, 0), QPointF(50, 0), QPointF(50, 30), QPointF(40, 30), QPointF(40, 60),
                         QPointF(20, 60), QPointF(20, 30), QPointF(10, 30)});

} // namespace

const QList<QColor>& paletteTinctures()
{
    // Acier, Argent, Azur, Carnation, Fer, Gueules, Or, Orange, Pourpre, Sable,
    // Sinople: none of them a key or marker colour, a pure red (green = blue = 0)
    // or a grey-blue (green = blue, red different), so that no zone test takes a
    // painted tincture for a mark.
    static const QList<QColor> colours = {
        QColor(138, 156, 176), QColor(238, 236, 228), QColor(28, 84, 170), QColor(238, 196, 168),
        QColor(96, 100, 108),  QColor(198, 28, 36),   QColor(232, 184, 30), QColor(232, 128, 34),
        QColor(120, 48, 128),  QColor(26, 24, 30),    QColor(30, 134, 64)};
    return colours;
}

QColor tincture(const QString& name)
{
    const qsizetype i = palettes::storedTinctureNames().indexOf(name);
    return i < 0 ? QColor(Qt::black) : paletteTinctures().at(i);
}

bool writePalette(const PackTree& sources, QString* error)
{
    // The files carry the tinctures' stored names, the same in every language.
    const QStringList& names = palettes::storedTinctureNames();
    const QString name = palettes::paletteName(u'A');
    const QString folder = sources.folder(QStringLiteral("plus/palettes/") + name);
    const QString display = sources.folder(QStringLiteral("plus_aff/palettes22/") + name);
    for (int i = 0; i < palettes::kElementCount; ++i) {
        const QImage element = palettes::plainElement(fromQColor(paletteTinctures().at(i)));
        if (!palettes::EnregistrerImagePalette(element, folder, display,
                                               palettes::elementBaseName(u'A', i + 1, names.at(i)),
                                               palettes::ElementFormat::Gif, error))
            return false;
    }
    return true;
}

bool writeFurs(const PackTree& sources, QString* error)
{
    QPainterPath ermine = ermineSpot(30, 36);
    ermine.addPath(ermineSpot(90, 111));
    // Vair: rows of bells, azure pointing up and argent down, each row shifted
    // by half a bell; counter-vair: the second row upside down and unshifted,
    // so that the bells of one tincture meet base to base.
    QPainterPath vair = shapeRow(kBell, 0, false, false);
    vair.addPath(shapeRow(kBell, 60, false, true));
    QPainterPath counterVair = shapeRow(kBell, 0, false, false);
    counterVair.addPath(shapeRow(kBell, 60, true, false));
    // Potent: rows of crutches laid as the bells of vair.
    QPainterPath potent = shapeRow(kCrutch, 0, false, false);
    potent.addPath(shapeRow(kCrutch, 60, false, true));

    const struct {
        const char* file;
        QImage tile;
    } furs[] = {
        {"f01-hermine.gif", furTile(120, 150, ermine)},
        {"f02-contre-hermine.gif", furTile(120, 150, ermine)},
        {"f03-vair.gif", furTile(120, 120, vair)},
        {"f04-contre-vair.gif", furTile(120, 120, counterVair)},
        {"f05-potence.gif", furTile(120, 120, potent)},
    };
    for (const auto& fur : furs)
        if (!sources.gif(QStringLiteral("fourrures/") + QLatin1String(fur.file), fur.tile, error))
            return false;
    return true;
}

} // namespace sample
