// Palette A and the furs.
#include "PackParts.h"
#include "PackTree.h"

#include "colouring/PaletteElements.h"
#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "pictures/QtColours.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace sample {

namespace {

// The French names of the tinctures, from the language table.
bool tinctureNames(QStringList& names, QString* error)
{
    LanguageState french;
    if (!readLanguageTable(french.TableLangues, error))
        return false;
    ConstruireTextesLangue(french, 1, QDir::tempPath() + QStringLiteral("/no-program-folder"));
    names = palettes::NomsEmaux(french);
    return true;
}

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

// Vair bells: rows 60 high of bells 60 wide; `flipped` rows hang their bells
// from the top; `shifted` rows move them by half a bell.
QPainterPath vairRow(double top, bool flipped, bool shifted)
{
    QPainterPath p;
    for (int i = -1; i <= 2; ++i) {
        const double x = i * 60 + (shifted ? 30 : 0);
        QPolygonF bell({QPointF(x + 6, 60), QPointF(x + 6, 30), QPointF(x + 30, 6), QPointF(x + 54, 30),
                        QPointF(x + 54, 60)});
        if (flipped)
            for (QPointF& pt : bell)
                pt.setY(60 - pt.y());
        bell.translate(0, top);
        p.addPolygon(bell);
        p.closeSubpath();
    }
    return p;
}

// Potent: crutch shapes (a bar on a stem), upright in one row and upside down
// in the next, shifted by half.
QPainterPath potentRow(double top, bool flipped, bool shifted)
{
    QPainterPath p;
    for (int i = -1; i <= 2; ++i) {
        const double x = i * 60 + (shifted ? 30 : 0);
        QPolygonF crutch({QPointF(x + 2, 0), QPointF(x + 58, 0), QPointF(x + 58, 20), QPointF(x + 40, 20),
                          QPointF(x + 40, 60), QPointF(x + 20, 60), QPointF(x + 20, 20), QPointF(x + 2, 20)});
        if (flipped)
            for (QPointF& pt : crutch)
                pt.setY(60 - pt.y());
        crutch.translate(0, top);
        p.addPolygon(crutch);
        p.closeSubpath();
    }
    return p;
}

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
    static const QStringList names = {"Acier", "Argent", "Azur", "Carnation", "Fer", "Gueules",
                                      "Or",    "Orange", "Pourpre", "Sable",   "Sinople"};
    const qsizetype i = names.indexOf(name);
    return i < 0 ? QColor(Qt::black) : paletteTinctures().at(i);
}

bool writePalette(const PackTree& sources, QString* error)
{
    QStringList names;
    if (!tinctureNames(names, error))
        return false;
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
    QPainterPath vair = vairRow(0, false, false);
    vair.addPath(vairRow(60, false, true));
    QPainterPath counterVair = vairRow(0, false, false);
    counterVair.addPath(vairRow(60, true, false));
    QPainterPath potent = potentRow(0, false, false);
    potent.addPath(potentRow(60, true, true));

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
