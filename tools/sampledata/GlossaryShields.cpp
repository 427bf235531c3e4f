/*
 * Draws the glossary viewer's sample shields and supplies their names, blazons and glossary words.
 * Each entry pairs a shield's name and blazon with a drawing function. drawSampleShield builds a
 * ShieldPainter on a white image, runs the entry's function, and lets the painter's destructor
 * stroke the shield outline before the image is brought down to a fixed palette. The drawing
 * functions work in fractions of the shield box through ShieldPainter, and all their fills are
 * clipped to the outline that the painter sets when it is built. sampleShields and
 * drawSampleShield follow the same entry order, so an index into one matches the other.
 */
#include "GlossaryShields.h"

#include "Figures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <functional>

namespace samplelibrary {
namespace {

// Picture size in pixels. The shield box sits 7 pixels inside each edge, which leaves a 169×221
// box.
constexpr int kWidth = 183;
constexpr int kHeight = 235;

// The tinctures.
const QColor Or(232, 188, 24);
const QColor Argent(255, 255, 255);
const QColor Gueules(206, 28, 36);
const QColor Azur(30, 78, 176);
const QColor Sinople(24, 136, 60);
const QColor Sable(20, 20, 20);
const QColor Pourpre(120, 44, 130);
// This is not a tincture but the colour of the shield's edge stroke. It still joins the palette
// because the edge is drawn on the picture.
const QColor Outline(40, 40, 40);

// The colours a drawing is brought down to: the tinctures, the outline, and three
// steps between any two of them for the antialiased edges. Fewer than 256 colours,
// so the picture is stored with its exact palette.
QList<QRgb> drawingPalette()
{
    const QColor base[] = {Or, Argent, Gueules, Azur, Sinople, Sable, Pourpre, Outline};
    QList<QRgb> palette;
    for (const QColor& c : base)
        palette.append(c.rgb());
    // Every unordered pair of the eight base colours gets three blends: 28 pairs × 3 = 84, plus
    // the 8 bases, makes 92 colours, well under the 256 an indexed image can hold.
    for (size_t i = 0; i < std::size(base); ++i)
        for (size_t j = i + 1; j < std::size(base); ++j)
            for (const double t : {0.25, 0.5, 0.75})
                palette.append(qRgb(int(base[i].red() * (1 - t) + base[j].red() * t),
                                    int(base[i].green() * (1 - t) + base[j].green() * t),
                                    int(base[i].blue() * (1 - t) + base[j].blue() * t)));
    return palette;
}

// Draws on one shield: coordinates are fractions of the shield's bounding box,
// (0, 0) at the top left as the viewer sees it, (1, 1) at the bottom right; every
// shape is clipped to the shield's outline.
class ShieldPainter {
public:
    // The QPainter stays active on the image for the whole life of this object, so the image must
    // outlive it and stay untouched by other painters until it is destroyed.
    explicit ShieldPainter(QImage& image)
        : m_painter(&image)
        , m_box(7, 7, kWidth - 14, kHeight - 14)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_outline = outline(m_box);
        // The clip is set once here, so every later fill, band and stroke is cut to the shield
        // outline.
        m_painter.setClipPath(m_outline);
        // Fills carry no stroke. band and strokeOutline put NoPen back after they use a pen.
        m_painter.setPen(Qt::NoPen);
    }

    // Runs when drawSampleShield's painter goes out of scope. Clipping is turned off first so the
    // whole 2.5-pixel outline shows on both sides of the edge, drawn over every charge.
    ~ShieldPainter()
    {
        m_painter.setClipping(false);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(Outline, 2.5));
        m_painter.drawPath(m_outline);
    }

    QPointF at(double x, double y) const
    {
        // In the 169×221 box at (7, 7), at(0.5, 0.5) gives (7 + 84.5, 7 + 110.5) = (91.5, 117.5).
        return {m_box.left() + x * m_box.width(), m_box.top() + y * m_box.height()};
    }
    // Lengths scale with the shield's width only, so radii and band widths do not stretch with its
    // height.
    double w(double fraction) const { return fraction * m_box.width(); }

    // The fill reaches 2 pixels past the box on every side, and the clip trims it to the outline.
    void field(const QColor& t) { m_painter.fillRect(m_box.adjusted(-2, -2, 2, 2), t); }

    void rect(double x, double y, double rw, double rh, const QColor& t)
    {
        m_painter.fillRect(QRectF(at(x, y), at(x + rw, y + rh)), t);
    }

    void polygon(std::initializer_list<QPointF> fractions, const QColor& t) { polygon(QPolygonF(fractions), t); }
    // Maps each fraction point to pixels before filling with the given tincture.
    void polygon(const QPolygonF& fractions, const QColor& t)
    {
        QPolygonF p;
        for (const QPointF& f : fractions)
            p << at(f.x(), f.y());
        // The brush stays set after the call; every drawing helper sets its own brush before
        // filling.
        m_painter.setBrush(t);
        m_painter.drawPolygon(p);
    }

    // A straight band of the given width (fraction of the shield's width) along the
    // polyline, reaching past the outline at open ends.
    void band(std::initializer_list<QPointF> fractions, double width, const QColor& t)
    {
        QPolygonF p;
        for (const QPointF& f : fractions)
            p << at(f.x(), f.y());
        m_painter.setBrush(Qt::NoBrush);
        // Band ends are flat and stop exactly at the polyline's ends. Miter joins keep a sharp
        // apex where the chevron and the pall bend.
        m_painter.setPen(QPen(t, w(width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        m_painter.drawPolyline(p);
        m_painter.setPen(Qt::NoPen);
    }

    void path(const QPainterPath& p, const QColor& t)
    {
        m_painter.setBrush(t);
        m_painter.drawPath(p);
    }

    // The outline of the shield shrunk about its centre.
    QPainterPath shrunkOutline(double scale, double centreY = 0.5) const
    {
        // The shrunk box keeps the shield's proportions and is centred on (0.5, centreY). With
        // scale 1 and centre 0.5 it is the shield box itself, so Tarvenel strokes the shield's own
        // outline.
        const QPointF c = at(0.5, centreY);
        QRectF box(0, 0, m_box.width() * scale, m_box.height() * scale);
        box.moveCenter(c);
        return outline(box);
    }

    void strokeOutline(const QPainterPath& p, double width, const QColor& t)
    {
        m_painter.setBrush(Qt::NoBrush);
        // The width is a fraction of the shield's width. The clip removes the outer half of any
        // stroke that runs along the shield's edge.
        m_painter.setPen(QPen(t, w(width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        m_painter.drawPath(p);
        m_painter.setPen(Qt::NoPen);
    }

    // Charges drawn straight on the painter leave their brush set afterwards.
    QPainter& painter() { return m_painter; }

    // The outline of a shield in a box: straight sides down to about three fifths
    // of its height, then two curves meeting in a point at the bottom.
    static QPainterPath outline(const QRectF& b)
    {
        QPainterPath p;
        // The straight sides end at 58% of the height.
        const double side = b.top() + 0.58 * b.height();
        p.moveTo(b.topLeft());
        p.lineTo(b.topRight());
        p.lineTo(b.right(), side);
        // Two cubics, mirrored about the vertical centre line, meet in the point at the bottom
        // centre.
        p.cubicTo(b.right(), b.top() + 0.84 * b.height(), b.center().x() + 0.18 * b.width(), b.bottom() - 0.04 * b.height(),
                  b.center().x(), b.bottom());
        p.cubicTo(b.center().x() - 0.18 * b.width(), b.bottom() - 0.04 * b.height(), b.left(),
                  b.top() + 0.84 * b.height(), b.left(), side);
        p.closeSubpath();
        return p;
    }

private:
    QPainter m_painter;
    QRectF m_box;
    QPainterPath m_outline;
};

// --- Charges ---------------------------------------------------------------

void disc(ShieldPainter& s, QPointF c, double r, const QColor& t)
{
    s.painter().setBrush(t);
    s.painter().drawEllipse(s.at(c.x(), c.y()), s.w(r), s.w(r));
}

void annelet(ShieldPainter& s, QPointF c, double r, const QColor& t)
{
    QPainterPath ring;
    // The two concentric circles fill with QPainterPath's default odd-even rule, so the inner
    // circle, 0.62 of the radius, stays empty.
    ring.addEllipse(s.at(c.x(), c.y()), s.w(r), s.w(r));
    ring.addEllipse(s.at(c.x(), c.y()), s.w(r * 0.62), s.w(r * 0.62));
    s.path(ring, t);
}

// A star of n points; pierced (a round hole) for a mullet.
void star(ShieldPainter& s, QPointF c, double r, int points, bool pierced, const QColor& t)
{
    const QPointF centre = s.at(c.x(), c.y());
    const double outer = s.w(r);
    // Five-pointed stars get deeper notches, at 0.40 of the ray, than stars with other counts, at
    // 0.45.
    const double inner = outer * (points == 5 ? 0.40 : 0.45);
    QPainterPath p = sample::starPath(points, centre, outer, inner);
    if (pierced)
        p.addEllipse(centre, outer * 0.2, outer * 0.2);
    // Odd-even filling leaves the pierced hole, a fifth of the ray in radius, unfilled.
    p.setFillRule(Qt::OddEvenFill);
    s.path(p, t);
}

// A lozenge of the given half-width and half-height; voided for a mascle.
void lozenge(ShieldPainter& s, QPointF c, double hw, double hh, bool voided, const QColor& t)
{
    const QPointF m = s.at(c.x(), c.y());
    const double x = s.w(hw);
    const double y = s.w(hh);
    QPainterPath p;
    // Vertices go top, right, bottom, left about the centre.
    p.addPolygon(QPolygonF({{m.x(), m.y() - y}, {m.x() + x, m.y()}, {m.x(), m.y() + y}, {m.x() - x, m.y()}}));
    p.closeSubpath();
    if (voided) {
        // The inner lozenge is half the size and stays empty under odd-even filling.
        p.addPolygon(QPolygonF({{m.x(), m.y() - y * 0.5}, {m.x() + x * 0.5, m.y()}, {m.x(), m.y() + y * 0.5},
                                {m.x() - x * 0.5, m.y()}}));
        p.closeSubpath();
        p.setFillRule(Qt::OddEvenFill);
    }
    s.path(p, t);
}

void billette(ShieldPainter& s, QPointF c, double hw, const QColor& t)
{
    const QPointF m = s.at(c.x(), c.y());
    const double x = s.w(hw);
    // The billette is 3.6 half-widths tall, so 1.8 times as tall as it is wide.
    s.painter().fillRect(QRectF(m.x() - x, m.y() - 1.8 * x, 2 * x, 3.6 * x), t);
}

void croisette(ShieldPainter& s, QPointF c, double half, const QColor& t)
{
    const QPointF m = s.at(c.x(), c.y());
    const double a = s.w(half);
    // Each arm is 0.32 of the half-length thick. The two rectangles overlap at the centre.
    const double b = a * 0.32;
    s.painter().fillRect(QRectF(m.x() - b, m.y() - a, 2 * b, 2 * a), t);
    s.painter().fillRect(QRectF(m.x() - a, m.y() - b, 2 * a, 2 * b), t);
}

void ermineSpot(ShieldPainter& s, QPointF c, double size)
{
    const QPointF m = s.at(c.x(), c.y());
    const double a = s.w(size);
    QPainter& p = s.painter();
    // Three dots above a tail polygon. The brush stays Sable on the shared painter after the spot.
    p.setBrush(Sable);
    p.drawEllipse(QPointF(m.x(), m.y() - a * 0.9), a * 0.22, a * 0.22);
    p.drawEllipse(QPointF(m.x() - a * 0.45, m.y() - a * 0.55), a * 0.2, a * 0.2);
    p.drawEllipse(QPointF(m.x() + a * 0.45, m.y() - a * 0.55), a * 0.2, a * 0.2);
    p.drawPolygon(QPolygonF({{m.x(), m.y() - a * 0.6}, {m.x() + a * 0.5, m.y() + a}, {m.x(), m.y() + a * 0.7},
                             {m.x() - a * 0.5, m.y() + a}}));
}

// --- Fields ----------------------------------------------------------------

void horizontalStripes(ShieldPainter& s, int n, const QColor& a, const QColor& b)
{
    for (int i = 0; i < n; ++i)
        s.rect(-0.05, double(i) / n, 1.1, 1.0 / n + 0.002, i % 2 == 0 ? a : b);
}

void verticalStripes(ShieldPainter& s, int n, const QColor& a, const QColor& b)
{
    for (int i = 0; i < n; ++i)
        s.rect(double(i) / n, -0.05, 1.0 / n + 0.002, 1.1, i % 2 == 0 ? a : b);
}

// Bends of equal width across the shield, running from the top left down to the
// bottom right, the first tincture in the top right corner.
void bendy(ShieldPainter& s, int n, const QColor& a, const QColor& b)
{
    QPainter& p = s.painter();
    const QPointF centre = s.at(0.5, 0.5);
    const QPointF topLeft = s.at(0, 0);
    // Half the shield's extent across a 45° line.
    const double half = (centre.x() - topLeft.x() + centre.y() - topLeft.y()) * M_SQRT1_2;
    p.save();
    p.translate(centre);
    p.rotate(45); // the rotated y axis points down to the left
    // Across the rotated axis the strips split 2·half into n equal widths, each 0.5 pixel wider to
    // close seams. Each strip runs 4·half along its length to cover the corners.
    for (int i = 0; i < n; ++i)
        p.fillRect(QRectF(-2 * half, -half + 2 * half * i / n, 4 * half, 2 * half / n + 0.5),
                   i % 2 == 0 ? a : b);
    p.restore();
}

void chequy(ShieldPainter& s, int columns, int rows, const QColor& a, const QColor& b)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            s.rect(double(c) / columns, double(r) / rows, 1.0 / columns + 0.002, 1.0 / rows + 0.002,
                   (r + c) % 2 == 0 ? a : b);
}

// Eight gyrons about the fess point, the first (of the first tincture) between
// the upper half of the vertical line and the diagonal to the top left.
void gyronny(ShieldPainter& s, const QColor& a, const QColor& b)
{
    QPainter& p = s.painter();
    // The gyrons meet at 45% of the height, not at the box centre.
    const QPointF c = s.at(0.5, 0.45);
    // A reach of three shield widths puts every triangle's far corners well outside the clip.
    const double reach = s.w(3.0);
    for (int k = 0; k < 8; ++k) {
        // Angles start straight up and step 45° clockwise with y downward. k = 7 spans 225° to
        // 270°, from the top-left diagonal to straight up, and being odd it takes the first
        // tincture, as every odd k does.
        const double a0 = (-90.0 + 45.0 * k) * M_PI / 180.0;
        const double a1 = a0 + M_PI / 4;
        p.setBrush(k % 2 == 1 ? a : b);
        p.drawPolygon(QPolygonF({c, c + reach * QPointF(std::cos(a0), std::sin(a0)),
                                 c + reach * QPointF(std::cos(a1), std::sin(a1))}));
    }
}

// Lozenges in horizontal rows of one tincture each, the first at the top.
void lozengy(ShieldPainter& s, const QColor& a, const QColor& b)
{
    // The field takes the second tincture, and the lozenges of the first are laid on top of it.
    s.field(b);
    const double hw = 0.125;
    const double hh = 0.12;
    // Only even grid steps get a lozenge. Centres 0.25 apart across and 0.24 apart down make
    // neighbours touch at their tips. The diamonds left uncovered between them show the field in
    // rows offset by half a lozenge.
    for (int j = 0; j * hh < 1.2; j += 2)
        for (int i = 0; i * hw < 1.2; i += 2)
            s.polygon({{i * hw, j * hh - hh}, {i * hw + hw, j * hh}, {i * hw, j * hh + hh}, {i * hw - hw, j * hh}},
                      a);
}

void fretty(ShieldPainter& s, const QColor& t)
{
    // Six positions 0.34 apart each give a band down to the right and its mirror about x = 0.5
    // down to the left, crossing into a trellis. Starting at i = -2 catches bands that enter
    // through the sides.
    for (int i = -2; i <= 3; ++i) {
        const double x = i * 0.34;
        s.band({{x - 0.1, -0.1}, {x + 1.1, 1.1}}, 0.07, t);
        s.band({{1.0 - x + 0.1, -0.1}, {-0.1 - x, 1.1}}, 0.07, t);
    }
}

void vair(ShieldPainter& s)
{
    s.field(Argent);
    const int rows = 5;
    const int columns = 4;
    for (int r = 0; r < rows; ++r) {
        // Odd rows shift half a column. Columns from -1 to 4 cover the cells cut off at both sides
        // of shifted and unshifted rows.
        const double offset = r % 2 == 0 ? 0.0 : 0.5;
        for (int c = -1; c <= columns; ++c) {
            const double x0 = (c + offset) / columns;
            const double x1 = (c + offset + 1) / columns;
            const double y0 = double(r) / rows;
            const double y1 = double(r + 1) / rows;
            // A bell of azure: the argent between two makes the same bell upside down.
            s.polygon(sample::vairBell(QRectF(x0, y0, x1 - x0, y1 - y0)), Azur);
        }
    }
}

void wavyFess(ShieldPainter& s, double top, double height, const QColor& t)
{
    QPainterPath p;
    // Three sine waves span the unit width with an amplitude of 0.025 of the shield's height,
    // sampled in 60 steps.
    const int waves = 3;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const double x = -0.05 + 1.1 * i / steps;
        const double y = top + 0.025 * std::sin(2 * M_PI * waves * x);
        const QPointF q = s.at(x, y);
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    // The lower edge is walked back from right to left, so the outline closes without crossing
    // itself.
    for (int i = steps; i >= 0; --i) {
        const double x = -0.05 + 1.1 * i / steps;
        p.lineTo(s.at(x, top + height + 0.025 * std::sin(2 * M_PI * waves * x)));
    }
    p.closeSubpath();
    s.path(p, t);
}

// --- Pieces ----------------------------------------------------------------

void fess(ShieldPainter& s, const QColor& t) { s.rect(-0.05, 0.34, 1.1, 0.22, t); }
void pale(ShieldPainter& s, const QColor& t) { s.rect(0.34, -0.05, 0.32, 1.1, t); }
void bend(ShieldPainter& s, const QColor& t) { s.band({{-0.05, -0.05}, {1.05, 1.0}}, 0.3, t); }
void bendSinister(ShieldPainter& s, const QColor& t) { s.band({{1.05, -0.05}, {-0.05, 1.0}}, 0.3, t); }
void chief(ShieldPainter& s, const QColor& t) { s.rect(-0.05, -0.05, 1.1, 0.33, t); }
void cross(ShieldPainter& s, const QColor& t)
{
    s.rect(0.39, -0.05, 0.22, 1.1, t);
    // The bar is 0.17 high, against the upright's 0.22 width, and it crosses above the middle.
    s.rect(-0.05, 0.33, 1.1, 0.17, t);
}
void saltire(ShieldPainter& s, const QColor& t)
{
    s.band({{-0.05, -0.05}, {1.05, 1.0}}, 0.24, t);
    s.band({{1.05, -0.05}, {-0.05, 1.0}}, 0.24, t);
}
void chevron(ShieldPainter& s, const QColor& t)
{
    // The apex is at (0.5, 0.32), and the arms leave past both sides at 0.92 of the height.
    s.band({{-0.08, 0.92}, {0.5, 0.32}, {1.08, 0.92}}, 0.22, t);
}
void pall(ShieldPainter& s, const QColor& t)
{
    // A V from both top corners to (0.5, 0.45), then a stem from there down past the base.
    s.band({{-0.05, -0.05}, {0.5, 0.45}, {1.05, -0.05}}, 0.2, t);
    s.band({{0.5, 0.45}, {0.5, 1.1}}, 0.2, t);
}

using Draw = std::function<void(ShieldPainter&)>;

struct Entry {
    SampleShield shield;
    Draw draw;
};

QPointF pt(double x, double y) { return {x, y}; }

const QList<Entry>& entries()
{
    // Built once on the first call. The list's order is the index used by sampleShields,
    // drawSampleShield and the library writer.
    static const QList<Entry> list = {
        {{"Aurvel", "D'hermine plain."},
         [](ShieldPainter& s) {
             s.field(Argent);
             for (int r = 0; r < 5; ++r)
                 for (int c = 0; c < 4; ++c)
                     ermineSpot(s, pt((c + (r % 2 ? 0.0 : 0.5)) / 3.5 + 0.06, 0.1 + r * 0.19), 0.06);
         }},
        {{"Barsenac", "Parti d'or et d'azur, au pairle de gueules brochant sur le tout."},
         [](ShieldPainter& s) {
             s.rect(-0.05, -0.05, 0.55, 1.1, Or);
             // The first half ends at 0.5, where the second begins, and the pall is drawn over
             // both.
             s.rect(0.5, -0.05, 0.55, 1.1, Azur);
             pall(s, Gueules);
         }},
        {{"Castelvieil", "Coupé de gueules et d'argent, à la fasce de sable brochant sur le tout."},
         [](ShieldPainter& s) {
             s.rect(-0.05, -0.05, 1.1, 0.5, Gueules);
             // Argent overlaps the gueules from 0.45 to 0.5, and the fess from 0.34 to 0.56 covers
             // that join.
             s.rect(-0.05, 0.45, 1.1, 0.6, Argent);
             fess(s, Sable);
         }},
        {{"Dormelin", "Tranché de sinople et d'or."},
         [](ShieldPainter& s) {
             s.field(Or);
             // This triangle covers the part above the diagonal from the top left to the bottom
             // right, leaving or below it.
             s.polygon({{-0.05, -0.05}, {1.05, -0.05}, {1.05, 1.0}}, Sinople);
         }},
        {{"Escoubet", "Taillé d'azur et d'argent."},
         [](ShieldPainter& s) {
             s.field(Argent);
             s.polygon({{-0.05, -0.05}, {1.05, -0.05}, {-0.05, 1.0}}, Azur);
         }},
        {{"Ferrandin", "Écartelé d'or et de gueules."},
         [](ShieldPainter& s) {
             s.field(Gueules);
             s.rect(-0.05, -0.05, 0.55, 0.5, Or);
             // Over a gueules field, or fills the top-left and bottom-right quarters.
             s.rect(0.5, 0.45, 0.55, 0.6, Or);
         }},
        {{"Galvérac", "Gironné d'argent et de sable de huit pièces."},
         [](ShieldPainter& s) { gyronny(s, Argent, Sable); }},
        {{"Hautmoraine", "Fascé d'or et d'azur de six pièces."},
         [](ShieldPainter& s) { horizontalStripes(s, 6, Or, Azur); }},
        {{"Isarnel", "Palé d'argent et de gueules de six pièces."},
         [](ShieldPainter& s) { verticalStripes(s, 6, Argent, Gueules); }},
        {{"Jonquerolle", "Bandé d'or et de sinople de six pièces."},
         [](ShieldPainter& s) { bendy(s, 6, Or, Sinople); }},
        {{"Kervallic", "Échiqueté d'argent et d'azur, à l'écusson de gueules brochant sur le tout."},
         [](ShieldPainter& s) {
             chequy(s, 6, 7, Argent, Azur);
             s.path(s.shrunkOutline(0.36, 0.42), Gueules);
             // The escutcheon is the shield outline at 0.36 of its size, centred at 42% of the
             // height, filled and then given a thin edge.
             s.strokeOutline(s.shrunkOutline(0.36, 0.42), 0.012, Outline);
         }},
        {{"Lormeval", "D'azur à la fasce ondée d'or."},
         [](ShieldPainter& s) {
             s.field(Azur);
             wavyFess(s, 0.34, 0.2, Or);
         }},
        {{"Montbrenoux", "De gueules au pal d'argent chargé de trois losanges d'azur."},
         [](ShieldPainter& s) {
             s.field(Gueules);
             pale(s, Argent);
             for (double y : {0.2, 0.45, 0.7})
                 lozenge(s, pt(0.5, y), 0.1, 0.1, false, Azur);
         }},
        {{"Noirefontaine", "D'argent à la bande de sable accompagnée de deux croisettes du même."},
         [](ShieldPainter& s) {
             s.field(Argent);
             bend(s, Sable);
             croisette(s, pt(0.74, 0.22), 0.1, Sable);
             croisette(s, pt(0.28, 0.68), 0.1, Sable);
         }},
        {{"Orvaillac", "D'or à la barre de gueules, au franc-quartier d'azur."},
         [](ShieldPainter& s) {
             s.field(Or);
             bendSinister(s, Gueules);
             // Drawn after the bar so the quarter covers it.
             s.rect(-0.05, -0.05, 0.45, 0.38, Azur);
         }},
        {{"Pradelune",
          "D'azur au chevron d'or accompagné de trois étoiles du même, deux en chef et une en pointe."},
         [](ShieldPainter& s) {
             s.field(Azur);
             chevron(s, Or);
             star(s, pt(0.24, 0.18), 0.11, 5, false, Or);
             star(s, pt(0.76, 0.18), 0.11, 5, false, Or);
             star(s, pt(0.5, 0.76), 0.11, 5, false, Or);
         }},
        {{"Quéribeau", "De pourpre à la croix alésée d'argent."},
         [](ShieldPainter& s) {
             s.field(Pourpre);
             // The arms stop inside the shield instead of reaching its edges.
             s.rect(0.4, 0.1, 0.2, 0.72, Argent);
             s.rect(0.12, 0.33, 0.76, 0.16, Argent);
         }},
        {{"Rocheclaire", "De gueules au sautoir d'or."}, [](ShieldPainter& s) {
             s.field(Gueules);
             saltire(s, Or);
         }},
        {{"Saint-Olvan", "D'argent à la champagne de sinople, au chef de gueules."},
         [](ShieldPainter& s) {
             s.field(Argent);
             s.rect(-0.05, 0.74, 1.1, 0.3, Sinople);
             chief(s, Gueules);
         }},
        {{"Tarvenel", "De vair à la bordure de gueules."},
         [](ShieldPainter& s) {
             vair(s);
             s.strokeOutline(s.shrunkOutline(1.0), 0.24, Gueules);
         }},
        {{"Urbecourt", "Losangé d'or et d'azur."}, [](ShieldPainter& s) { lozengy(s, Or, Azur); }},
        {{"Valmorte", "D'argent à trois tourteaux de gueules, à l'orle du même."},
         [](ShieldPainter& s) {
             s.field(Argent);
             // Stroking the outline shrunk to 0.8 gives a band that follows the shield's shape
             // inside its edge.
             s.strokeOutline(s.shrunkOutline(0.8, 0.48), 0.07, Gueules);
             disc(s, pt(0.3, 0.3), 0.1, Gueules);
             disc(s, pt(0.7, 0.3), 0.1, Gueules);
             disc(s, pt(0.5, 0.62), 0.1, Gueules);
         }},
        {{"Verdelan", "D'argent fretté de gueules."},
         [](ShieldPainter& s) {
             s.field(Argent);
             fretty(s, Gueules);
         }},
        {{"Ysarde", "De gueules à trois étoiles d'or rangées en fasce."},
         [](ShieldPainter& s) {
             s.field(Gueules);
             for (double x : {0.2, 0.5, 0.8})
                 star(s, pt(x, 0.44), 0.13, 5, false, Or);
         }},
        {{"Ambrevieux", "D'or à la fasce d'azur accompagnée de trois annelets de gueules."},
         [](ShieldPainter& s) {
             s.field(Or);
             fess(s, Azur);
             annelet(s, pt(0.27, 0.17), 0.1, Gueules);
             annelet(s, pt(0.73, 0.17), 0.1, Gueules);
             annelet(s, pt(0.5, 0.74), 0.1, Gueules);
         }},
        {{"Belcastin", "D'azur au chef d'or chargé de trois molettes de sable."},
         [](ShieldPainter& s) {
             s.field(Azur);
             chief(s, Or);
             for (double x : {0.2, 0.5, 0.8})
                 star(s, pt(x, 0.14), 0.1, 6, true, Sable);
         }},
        {{"Corvennes", "D'argent à la croix de gueules cantonnée de quatre billettes d'azur."},
         [](ShieldPainter& s) {
             s.field(Argent);
             cross(s, Gueules);
             for (const QPointF& c : {pt(0.2, 0.15), pt(0.8, 0.15), pt(0.2, 0.66), pt(0.8, 0.66)})
                 billette(s, c, 0.05, Azur);
         }},
        {{"Dauphinel", "De gueules à trois macles d'or."},
         [](ShieldPainter& s) {
             s.field(Gueules);
             lozenge(s, pt(0.28, 0.28), 0.13, 0.16, true, Or);
             lozenge(s, pt(0.72, 0.28), 0.13, 0.16, true, Or);
             lozenge(s, pt(0.5, 0.64), 0.13, 0.16, true, Or);
         }},
        {{"Étanville", "Écartelé en sautoir d'or et d'azur."},
         [](ShieldPainter& s) {
             s.field(Azur);
             s.polygon({{-0.05, -0.05}, {1.05, -0.05}, {0.5, 0.5}}, Or);
             // Or triangles at the top and bottom meet at the centre, leaving azur at the sides.
             s.polygon({{-0.05, 1.05}, {1.05, 1.05}, {0.5, 0.5}}, Or);
         }},
        {{"Fontcombe", "D'azur à six besants d'or posés trois, deux et un."},
         [](ShieldPainter& s) {
             s.field(Azur);
             for (const QPointF& c : {pt(0.2, 0.2), pt(0.5, 0.2), pt(0.8, 0.2), pt(0.35, 0.43), pt(0.65, 0.43),
                                      pt(0.5, 0.66)})
                 disc(s, c, 0.1, Or);
         }},
    };
    return list;
}

} // namespace

const QList<SampleShield>& sampleShields()
{
    // Copied once from the entries, keeping their order so indices match drawSampleShield.
    static const QList<SampleShield> shields = [] {
        QList<SampleShield> out;
        for (const Entry& e : entries())
            out.append(e.shield);
        return out;
    }();
    return shields;
}

QImage drawSampleShield(int i)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An index out of range builds no ShieldPainter, so the picture stays plain white without even
    // an outline.
    if (i >= 0 && i < entries().size()) {
        // This block scope matters: the destructor ends painting and strokes the outline before
        // the palette conversion reads the image.
        ShieldPainter painter(image);
        entries().at(i).draw(painter);
    }
    static const QList<QRgb> palette = drawingPalette();
    // Each pixel is mapped to a palette colour without dither patterns, and converting back to
    // RGB32 keeps only those reduced colours.
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither)
        .convertToFormat(QImage::Format_RGB32);
}

QStringList sampleGlossaryWords()
{
    // Grouped by kind, not in word order; the library writer sorts them before saving.
    return {
        // Tinctures and furs.
        "or", "argent", "gueules", "azur", "sinople", "sable", "pourpre", "hermine", "vair",
        // Partitions and divided fields.
        "parti", "coupé", "tranché", "taillé", "écartelé", "gironné", "fascé", "palé", "bandé",
        "échiqueté", "losangé", "fretté",
        // Pieces.
        "chef", "fasce", "pal", "bande", "barre", "chevron", "croix", "sautoir", "pairle", "bordure",
        "orle", "champagne", "franc-quartier", "écusson",
        // Charges.
        "besant", "tourteau", "annelet", "étoile", "molette", "losange", "macle", "billette",
        "croisette",
        // How pieces and charges are shown and placed.
        "plain", "pièce", "ondé", "alésé", "chargé", "accompagné", "cantonné", "brochant", "rangé",
        "posé", "pointe", "même",
    };
}

} // namespace samplelibrary
