// The filter pictures of filtres22/: light fields (whole shields, arms and one per
// shield shape), contour shapes, shape previews and textures, each with its
// thumbnail of the same file name in the "_aff" folder.
#include "Figures.h"
#include "PackParts.h"
#include "PackTree.h"
#include "ShieldShapes.h"

#include "pictures/Pixels.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <random>

namespace sample {

namespace {

const QString kRoot = QStringLiteral("filtres22/");
constexpr int kThumb = 74;
// Light fields are stretched to the picture they light: a half-size shield serves.
const QSize kFieldSize(420, 540);

// A light field: k in [-1, 1] at each point (1 the lightest). The light is the
// difference of red and green (red above green lightens, below darkens) about a
// middle grey; k is kept to 41 steps so the picture keeps an exact palette.
// Outside `inside` (when given) the field is white, which lights nothing.
QImage lightField(const std::function<double(double x, double y)>& k, const QPainterPath& inside = {})
{
    QImage field(kFieldSize, QImage::Format_RGB32);
    field.fill(Qt::white);
    QImage mask;
    if (!inside.isEmpty()) {
        mask = QImage(kFieldSize, QImage::Format_RGB32);
        mask.fill(Qt::black);
        QPainter p(&mask);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(fitTransform(shieldBox(), QRectF(QPointF(0, 0), QSizeF(kFieldSize))).map(inside));
    }
    const TRGB rows = rowTable(field);
    const ConstTRGB maskRows = mask.isNull() ? ConstTRGB{} : rowTable(std::as_const(mask));
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x) {
            if (!maskRows.empty() && maskRows[std::size_t(y)][x].r == 0)
                continue;
            double v = k(double(x) / field.width(), double(y) / field.height());
            v = std::clamp(std::round(v * 20) / 20, -1.0, 1.0);
            const int light = int(std::lround(v * 60));
            rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(190 + light), std::uint8_t(190 - light), 190);
        }
    return field;
}

double fromTop(double, double y) { return 1 - 2 * y; }
double diagonal(double x, double y) { return 1 - (x + y); }
double dome(double x, double y)
{
    const double d = std::hypot(x - 0.4, (y - 0.35) * 0.8);
    return 1 - 2.6 * d;
}

// A contour shape: white, and inside the shield's outline a grey band that
// darkens towards the edge, `band` pixels wide in `steps` steps.
QImage contourShape(const QPainterPath& outline, int band, int steps)
{
    const QSize size = shieldBox().size().toSize();
    QImage shape(size, QImage::Format_RGB32);
    shape.fill(Qt::white);
    QPainter painter(&shape);
    painter.setClipPath(outline);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < steps; ++i) {
        // From the widest, lightest band to the narrowest, darkest.
        const int width = 2 * band * (steps - i) / steps;
        const int grey = 235 - (235 - 120) * (i + 1) / steps;
        painter.setPen(QPen(QColor(grey, grey, grey), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(outline);
    }
    return shape;
}

// The small copy of a picture, stretched smoothly.
QImage thumbnail(const QImage& picture, int width, int height)
{
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Seeded value noise: random values on a grid `cell` pixels apart, smoothly
// interpolated, plus a fine grain. std::mt19937's output is fixed by the
// standard, so the same seed gives the same picture everywhere.
QImage noiseTexture(std::uint32_t seed, QColor base, int spread, int cell, int grain,
                    const std::function<double(int x, int y)>& pattern = {})
{
    std::mt19937 random(seed);
    const auto unit = [&random] { return double(random() % 10001) / 10000.0 * 2 - 1; };
    const int gw = kFieldSize.width() / cell + 2;
    const int gh = kFieldSize.height() / cell + 2;
    std::vector<double> grid(std::size_t(gw * gh));
    for (double& v : grid)
        v = unit();
    QImage texture(kFieldSize, QImage::Format_RGB32);
    const TRGB rows = rowTable(texture);
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            const double fx = double(x) / cell, fy = double(y) / cell;
            const int ix = int(fx), iy = int(fy);
            const double tx = fx - ix, ty = fy - iy;
            const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
            const auto at = [&](int i, int j) { return grid[std::size_t(j * gw + i)]; };
            const double smooth = (at(ix, iy) * (1 - sx) + at(ix + 1, iy) * sx) * (1 - sy) +
                                  (at(ix, iy + 1) * (1 - sx) + at(ix + 1, iy + 1) * sx) * sy;
            double v = smooth * spread + unit() * grain + (pattern ? pattern(x, y) : 0.0);
            const auto channel = [v](int c) { return std::uint8_t(std::clamp(int(std::lround(c + v)), 0, 255)); };
            rows[std::size_t(y)][x] = FaireRGB(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    return texture;
}

// A picture and its thumbnail of the same file name.
bool withThumbnail(const PackTree& tree, const QString& folder, const QString& name, const QImage& picture,
                   QString* error)
{
    return tree.gif(kRoot + folder + u'/' + name, picture, error) &&
           tree.gif(kRoot + folder + QStringLiteral("_aff/") + name, thumbnail(picture, kThumb, kThumb), error);
}

} // namespace

bool writeFilterPictures(const PackTree& sources, QString* error)
{
    // Light fields of shields and of arms.
    const struct {
        const char* name;
        double (*k)(double, double);
    } fields[] = {{"01-haut.gif", fromTop}, {"02-diagonale.gif", diagonal}, {"03-bombe.gif", dome}};
    for (const auto& f : fields)
        if (!withThumbnail(sources, QStringLiteral("champsec"), QStringLiteral("chsec") + QLatin1String(f.name),
                           lightField(f.k), error))
            return false;
    for (const auto& f : {fields[0], fields[1]})
        if (!withThumbnail(sources, QStringLiteral("champsar"), QStringLiteral("chsar") + QLatin1String(f.name),
                           lightField(f.k), error))
            return false;

    // Per shield shape: a light field within its outline, two contour shapes and
    // the preview the shape filters show.
    for (const ShieldShape& shape : shieldShapes()) {
        const QPainterPath outline = shieldOutline(shape.code);
        if (!withThumbnail(sources, QStringLiteral("champsecp"), shape.code + QStringLiteral("01-relief.gif"),
                           lightField(dome, outline), error) ||
            !withThumbnail(sources, QStringLiteral("formes"), shape.code + QStringLiteral("01-filet.gif"),
                           contourShape(outline, 16, 2), error) ||
            !withThumbnail(sources, QStringLiteral("formes"), shape.code + QStringLiteral("02-ombre.gif"),
                           contourShape(outline, 80, 6), error))
            return false;
        Figure figure;
        figure.box = shieldBox();
        figure.outline = outline;
        if (!sources.gif(kRoot + QStringLiteral("formes_pre/") + shape.code + QStringLiteral("000-f05.gif"),
                         rasterFigure(figure, QSize(120, 154), RasterStyle::Display, 4, 2), error))
            return false;
    }

    // Textures.
    const struct {
        const char* name;
        QImage picture;
    } textures[] = {
        {"parchemin.jpg", noiseTexture(11, QColor(226, 210, 176), 14, 48, 5)},
        {"pierre.jpg", noiseTexture(23, QColor(160, 156, 150), 26, 20, 10)},
        {"toile.jpg", noiseTexture(37, QColor(200, 192, 170), 6, 60, 6,
                                   [](int x, int y) { return 9 * std::sin(x * 1.3) * std::sin(y * 1.3); })},
    };
    for (const auto& t : textures) {
        const QString name = QLatin1String(t.name);
        if (!sources.jpeg(kRoot + QStringLiteral("textures/") + name, t.picture, 85, error) ||
            !sources.jpeg(kRoot + QStringLiteral("textures_aff/") + name, thumbnail(t.picture, 160, 58), 85, error))
            return false;
    }
    return true;
}

} // namespace sample
