// The semé and pattern motifs of the semé editor: tileable pictures of black
// outlines around zones of saturated colours.
#include "PackParts.h"
#include "PackTree.h"
#include "SampleCatalogue.h"

#include "pictures/PictureWriters.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace sample {

namespace {

constexpr int kTile = 120;

// The zone colours. The semé editor finds a zone by the channels that are not
// zero, so each colour keeps its other channels at zero; none is a key colour
// of the program (pure red, green and blue are). Each is flat in the editor's
// sense (two channels both 0 or both 255), so a tincture replaces it: a shaded
// colour would be multiplied, and an argent zone would keep its hue.
const QColor kRed(210, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 165, 0);
const QColor kBlue(0, 0, 200);

// One layer of a motif: shapes filled with a colour and outlined in black.
struct Shapes {
    QPainterPath path;
    QColor colour;
};

// The tile: the field's colour, then each layer, every shape also drawn a tile
// away on every side so that the picture repeats seamlessly. Nothing antialiased.
QImage motifTile(const QColor& field, const std::vector<Shapes>& layers)
{
    QImage tile(kTile, kTile, QImage::Format_RGB32);
    tile.fill(field);
    QPainter painter(&tile);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const Shapes& layer : layers) {
        painter.setBrush(layer.colour);
        for (int dx : {-kTile, 0, kTile})
            for (int dy : {-kTile, 0, kTile})
                painter.drawPath(layer.path.translated(dx, dy));
    }
    return tile;
}

// Two shapes per tile in a staggered pattern: at (30, 30) and (90, 90).
QPainterPath staggered(const std::function<QPainterPath(QPointF)>& shape)
{
    QPainterPath p = shape(QPointF(30, 30));
    p.addPath(shape(QPointF(90, 90)));
    return p;
}

QPainterPath lozenge(QPointF c, double w, double h)
{
    QPainterPath p;
    p.moveTo(c.x(), c.y() - h / 2);
    p.lineTo(c.x() + w / 2, c.y());
    p.lineTo(c.x(), c.y() + h / 2);
    p.lineTo(c.x() - w / 2, c.y());
    p.closeSubpath();
    return p;
}

QImage checky()
{
    QPainterPath squares;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r + c) % 2 == 0)
                squares.addRect(c * 30, r * 30, 30, 30);
    QPainterPath grid;
    for (int i = 0; i <= 4; ++i) {
        grid.moveTo(i * 30, 0);
        grid.lineTo(i * 30, kTile);
        grid.moveTo(0, i * 30);
        grid.lineTo(kTile, i * 30);
    }
    return motifTile(kYellow, {{squares, kBlue}, {grid, Qt::transparent}});
}

QImage lozengy(double width, const QColor& field, const QColor& shapes)
{
    QPainterPath p;
    const int columns = int(kTile / width);
    for (int c = 0; c < columns; ++c) {
        p.addPath(lozenge(QPointF(width / 2 + c * width, 30), width, 60));
        p.addPath(lozenge(QPointF(c * width, 90), width, 60));
    }
    return motifTile(field, {{p, shapes}});
}

QImage papelonny()
{
    // Rows of half-disc scales, each row shifted by half a scale.
    QPainterPath scales;
    for (int row = 0; row < 4; ++row)
        for (int i = -1; i <= 2; ++i) {
            const double x = i * 60 + (row % 2 ? 30 : 0);
            const double y = row * 30;
            QPainterPath s;
            s.moveTo(x, y);
            s.arcTo(QRectF(x, y - 30, 60, 60), 180, 180);
            s.closeSubpath();
            scales.addPath(s);
        }
    return motifTile(kYellow, {{scales, kRed}});
}

QImage annulets()
{
    QPainterPath rings = staggered([](QPointF c) {
        QPainterPath p;
        p.addEllipse(c, 20, 20);
        return p;
    });
    QPainterPath holes = staggered([](QPointF c) {
        QPainterPath p;
        p.addEllipse(c, 11, 11);
        return p;
    });
    return motifTile(kBlue, {{rings, kYellow}, {holes, kBlue}});
}

QImage bezants()
{
    return motifTile(kBlue, {{staggered([](QPointF c) {
                                  QPainterPath p;
                                  p.addEllipse(c, 18, 18);
                                  return p;
                              }),
                              kYellow}});
}

QImage billets()
{
    return motifTile(kRed, {{staggered([](QPointF c) {
                                 QPainterPath p;
                                 p.addRect(c.x() - 10, c.y() - 17, 20, 34);
                                 return p;
                             }),
                             kYellow}});
}

QImage crosslets()
{
    return motifTile(kGreen, {{staggered([](QPointF c) {
                                   QPainterPath p;
                                   p.addPolygon(QPolygonF({c + QPointF(-6, -20), c + QPointF(6, -20), c + QPointF(6, -6),
                                                           c + QPointF(20, -6), c + QPointF(20, 6), c + QPointF(6, 6),
                                                           c + QPointF(6, 20), c + QPointF(-6, 20), c + QPointF(-6, 6),
                                                           c + QPointF(-20, 6), c + QPointF(-20, -6),
                                                           c + QPointF(-6, -6)}));
                                   p.closeSubpath();
                                   return p;
                               }),
                               kYellow}});
}

QImage motif(const QString& name)
{
    static const QHash<QString, std::function<QImage()>> pictures = {
        {QStringLiteral("échiqueté"), checky},
        {QStringLiteral("fuselé"), [] { return lozengy(30, kYellow, kRed); }},
        {QStringLiteral("losangé"), [] { return lozengy(60, kYellow, kGreen); }},
        {QStringLiteral("papelonné"), papelonny},
        {QStringLiteral("annelets"), annulets},
        {QStringLiteral("besants"), bezants},
        {QStringLiteral("billettes"), billets},
        {QStringLiteral("croisettes"), crosslets},
    };
    const auto it = pictures.constFind(name);
    return it == pictures.constEnd() ? QImage() : (*it)();
}

} // namespace

bool writeMotifs(const PackTree& sources, QString* error)
{
    for (const MotifArchive& archive : motifArchives()) {
        QList<QPair<QString, QByteArray>> members;
        for (const QString& name : archive.names) {
            const QImage picture = motif(name);
            QByteArray gif;
            if (picture.isNull() || !pictures::encodeGif(picture, gif, error)) {
                if (error && picture.isNull())
                    *error = QStringLiteral("no motif ") + name;
                return false;
            }
            members.append({archive.code + u'_' + name + QStringLiteral(".gif"), gif});
        }
        if (!zipMembers(sources.file(QStringLiteral("motifs/") + archive.code + QStringLiteral(".zip")), members,
                        error))
            return false;
    }
    return true;
}

} // namespace sample
