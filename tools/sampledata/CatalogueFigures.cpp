/*
 * Builds the vector figures of the sample catalogue and drawings. Each is a Figure with a frame
 * box, an outline, optional hole points and, for figures on a shield, a clip path and inner lines.
 * Small path helpers make polygons, circles, rotations, scalings and patterned lines; charge() and
 * onShield() wrap paths into Figures, and makers() maps each key to a lambda that builds its
 * figure afresh. catalogueFigure() is the entry point: it handles the "shield:" prefix itself and
 * otherwise looks the key up in that table. Shield figures draw lines past the shield's edges and
 * rely on the clip to trim them.
 */
#include "CatalogueFigures.h"

#include "ShieldShapes.h"

#include <QHash>
#include <QTransform>

#include <cmath>
#include <functional>
#include <numbers>

namespace sample {

namespace {

// Used only by the rays of "bordure-componee".
constexpr double kPi = std::numbers::pi;

// ---- building blocks -------------------------------------------------------

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    // The first point starts the subpath and closeSubpath joins the last back to it, so callers
    // list each corner once.
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    p.closeSubpath();
    return p;
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath p;
    p.addEllipse(centre, radius, radius);
    return p;
}

// The path turned by the angle (degrees) about the point.
QPainterPath turned(const QPainterPath& path, QPointF about, double degrees)
{
    QTransform t;
    // The map applies these steps in reverse: it moves `about` to the origin, rotates, and moves
    // it back, so the turn is about `about`. With Qt's downward y, positive degrees turn clockwise
    // on screen.
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

// A closed path made of one quarter (a list of cubic segments from `start`)
// repeated four times about the centre: the crosses.
QPainterPath fourfold(QPointF centre, QPointF start,
                      const std::vector<std::array<QPointF, 3>>& quarter)
{
    QPainterPath p;
    p.moveTo(start);
    // Each copy of the quarter is rotated a further 90 degrees, so a quarter must end where
    // `start` lands after one turn. For "croisette", (350, 0) about (500, 500) becomes (1000,
    // 350), the quarter's last point.
    for (int k = 0; k < 4; ++k) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(90.0 * k);
        t.translate(-centre.x(), -centre.y());
        for (const auto& c : quarter)
            p.cubicTo(t.map(c[0]), t.map(c[1]), t.map(c[2]));
    }
    p.closeSubpath();
    return p;
}

// A straight piece of a fourfold quarter.
std::array<QPointF, 3> line(QPointF from, QPointF to) { return {from, to, to}; }

// A horizontal wavy line from x0 to x1 about y: `waves` full waves.
QPainterPath wavyLine(double x0, double x1, double y, double amplitude, int waves)
{
    QPainterPath p;
    p.moveTo(x0, y);
    // step is half a wave, and the half-waves alternate above (negative y) and below the line.
    // Both control points sit at 1.33 times the amplitude because a cubic with equal control
    // heights peaks at three quarters of them, so each crest reaches about the amplitude. For
    // "coupe-onde", -50 to 890 in 4 waves gives a step of 117.5.
    const double step = (x1 - x0) / (2 * waves);
    for (int i = 0; i < 2 * waves; ++i) {
        const double a = i % 2 == 0 ? -amplitude : amplitude;
        const double x = x0 + i * step;
        p.cubicTo(x + step * 0.33, y + a * 1.33, x + step * 0.67, y + a * 1.33, x + step, y);
    }
    return p;
}

// A horizontal battlement line (crenellations of `count` merlons).
QPainterPath battlementLine(double x0, double x1, double y, double height, int count)
{
    QPainterPath p;
    p.moveTo(x0, y);
    const double step = (x1 - x0) / (2 * count);
    // Each pass rises or drops vertically at x0 + i * step to the upper level (even i) or the
    // lower level (odd i), then runs one step along it; the final lineTo drops back to the centre
    // line at x1. For "coupe-crenele", -50 to 890 with 5 merlons gives a step of 94.
    for (int i = 0; i < 2 * count; ++i) {
        const double x = x0 + (i + 1) * step;
        const double level = i % 2 == 0 ? y - height / 2 : y + height / 2;
        p.lineTo(x0 + i * step, level);
        p.lineTo(x, level);
    }
    p.lineTo(x1, y);
    return p;
}

// A horizontal zigzag line.
QPainterPath zigzagLine(double x0, double x1, double y, double height, int teeth)
{
    QPainterPath p;
    p.moveTo(x0, y);
    const double step = (x1 - x0) / (2 * teeth);
    // Odd vertices lie above the line and even ones below, so the line ends at x1 half the height
    // below y rather than on it.
    for (int i = 1; i <= 2 * teeth; ++i)
        p.lineTo(x0 + i * step, i % 2 == 1 ? y - height / 2 : y + height / 2);
    return p;
}

QPainterPath segment(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

QPainterPath vertical(const QPainterPath& horizontalLine, QPointF centre)
{
    // For "parti-onde", a point (x, 540) turned about (420, 540) goes to (420, x + 120), so the
    // wave from -170 to 1010 runs from y = -50 to y = 1130, the same span as "parti".
    return turned(horizontalLine, centre, 90);
}

// The outline scaled about a point.
QPainterPath shrunk(const QPainterPath& path, QPointF about, double scale)
{
    // This uses the same translate, apply, translate-back pattern as turned(), so `about` stays
    // fixed and a scale below 1 draws a smaller copy around it.
    QTransform t;
    t.translate(about.x(), about.y());
    t.scale(scale, scale);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

// ---- figures ---------------------------------------------------------------

Figure charge(const QRectF& box, const QPainterPath& outline, QList<QPointF> holes = {})
{
    // A charge gets no clip and no inner lines; its box is its own drawing frame, 1000 x 1000 for
    // most.
    Figure f;
    f.box = box;
    f.outline = outline;
    f.holes = std::move(holes);
    return f;
}

const QRectF kSquare(0, 0, 1000, 1000);
const QPointF kMid(500, 500);

Figure crescent(double degrees)
{
    // The outer arc runs along the bottom and the inner arc comes back through y = 700, with the
    // horns at (120, 230) and (880, 230). Turning by 180 puts the horns at the bottom, and turning
    // by 90 moves them to (770, 120) and (770, 880).
    QPainterPath p;
    p.moveTo(120, 230);
    p.cubicTo(20, 720, 330, 970, 500, 970);
    p.cubicTo(670, 970, 980, 720, 880, 230);
    p.cubicTo(840, 560, 680, 700, 500, 700);
    p.cubicTo(320, 700, 160, 560, 120, 230);
    p.closeSubpath();
    return charge(kSquare, turned(p, kMid, degrees));
}

// Petals (circles or ellipses) about the centre, united, with a heart.
Figure flower(int petals, double distance, double rx, double ry, double heart)
{
    QPainterPath body;
    // Each petal is an ellipse centred `distance` above the middle and turned by 360 * i / petals
    // degrees, which for five petals is 0, 72, 144, 216 and 288. united() merges the overlaps into
    // one outline, while the heart is added with addPath and so remains a separate subpath.
    for (int i = 0; i < petals; ++i) {
        QPainterPath petal;
        petal.addEllipse(QPointF(500, 500 - distance), rx, ry);
        body = body.united(turned(petal, kMid, 360.0 * i / petals));
    }
    QPainterPath outline = body;
    outline.addPath(circle(kMid, heart));
    return charge(kSquare, outline);
}

// A figure on the shield: the shield's outline and lines kept inside it.
Figure onShield(const QPainterPath& inner, QList<QPointF> holes = {})
{
    Figure f;
    f.box = shieldBox();
    f.outline = shieldOutline(QStringLiteral("ecfrm"));
    // The clip is the same shield outline, so inner lines that run past the shield, as most here
    // do, are trimmed to it.
    f.clip = f.outline;
    f.inner = inner;
    f.holes = std::move(holes);
    return f;
}

// The centre of the shield's field, a little above the middle.
const QPointF kFessPoint(420, 480);

// The shield outline scaled about the fess point; "bordure" and "orle" add such rings inside the
// full outline.
QPainterPath shieldRing(double scale) { return shrunk(shieldOutline(QStringLiteral("ecfrm")), kFessPoint, scale); }

using Maker = std::function<Figure()>;

const QHash<QString, Maker>& makers()
{
    // Built once on first use; each value is a lambda, so a Figure is built afresh on every lookup
    // rather than cached.
    static const QHash<QString, Maker> table = {
        // Charges.
        {"besant", [] { return charge(kSquare, circle(kMid, 480)); }},
        {"losange",
         [] { return charge(QRectF(0, 0, 700, 1000), polygon({{350, 0}, {700, 500}, {350, 1000}, {0, 500}})); }},
        {"macle",
         [] {
             QPainterPath p = polygon({{350, 0}, {700, 500}, {350, 1000}, {0, 500}});
             p.addPath(polygon({{350, 250}, {525, 500}, {350, 750}, {175, 500}}));
             // The inner lozenge is the outer one at half size about the same centre; the hole
             // point (350, 500) lies inside it, just as kMid lies inside the annelet's inner
             // circle.
             return charge(QRectF(0, 0, 700, 1000), p, {{350, 500}});
         }},
        {"annelet",
         [] {
             QPainterPath p = circle(kMid, 480);
             p.addPath(circle(kMid, 300));
             return charge(kSquare, p, {kMid});
         }},
        {"billette", [] { return charge(QRectF(0, 0, 600, 1000), polygon({{0, 0}, {600, 0}, {600, 1000}, {0, 1000}})); }},
        {"fusee",
         [] { return charge(QRectF(0, 0, 420, 1000), polygon({{210, 0}, {420, 500}, {210, 1000}, {0, 500}})); }},
        {"croisette",
         [] {
             return charge(kSquare, fourfold(kMid, {350, 0},
                                             {line({350, 0}, {650, 0}), line({650, 0}, {650, 350}),
                                              line({650, 350}, {1000, 350})}));
         }},
        {"croix-pattee",
         [] {
             return charge(kSquare, fourfold(kMid, {280, 0},
                                             {line({280, 0}, {720, 0}),
                                              {QPointF(600, 180), QPointF(570, 330), QPointF(570, 430)},
                                              {QPointF(670, 430), QPointF(820, 400), QPointF(1000, 280)}}));
         }},
        {"croix-potencee",
         [] {
             return charge(kSquare, fourfold(kMid, {250, 0},
                                             {line({250, 0}, {750, 0}), line({750, 0}, {750, 160}),
                                              line({750, 160}, {600, 160}), line({600, 160}, {600, 400}),
                                              line({600, 400}, {840, 400}), line({840, 400}, {840, 250}),
                                              line({840, 250}, {1000, 250})}));
         }},
        {"etoile", [] { return charge(kSquare, starPath(5, QPointF(500, 525), 500, 200)); }},
        {"etoile-six", [] { return charge(kSquare, starPath(6, kMid, 500, 250)); }},
        {"molette",
         [] {
             QPainterPath p = starPath(6, kMid, 500, 270);
             p.addPath(circle(kMid, 110));
             return charge(kSquare, p, {kMid});
         }},
        {"croissant", [] { return crescent(0); }},
        {"croissant-verse", [] { return crescent(180); }},
        {"croissant-contourne", [] { return crescent(90); }},
        {"trefle",
         [] {
             // The three leaves, the heart and the stem are all united into one outline, so no
             // edges remain where they overlap.
             QPainterPath body = circle({500, 270}, 200).united(circle({290, 560}, 200)).united(circle({710, 560}, 200));
             body = body.united(circle({500, 470}, 160)); // the heart where the leaves meet
             body = body.united(polygon({{460, 600}, {540, 600}, {600, 990}, {520, 990}}));
             return charge(kSquare, body);
         }},
        {"quintefeuille", [] { return flower(5, 280, 140, 210, 110); }},
        {"rose", [] { return flower(5, 270, 210, 210, 120); }},
        {"feuille",
         [] {
             QPainterPath p;
             p.moveTo(500, 0);
             p.cubicTo(900, 260, 820, 760, 500, 1000);
             p.cubicTo(180, 760, 100, 260, 500, 0);
             p.closeSubpath();
             // The midrib is an open segment added beside the leaf outline, not united with it.
             p.addPath(segment({500, 120}, {500, 880}));
             return charge(QRectF(0, 0, 1000, 1000), p);
         }},

        // Partitions.
        {"coupe", [] { return onShield(segment({-50, 540}, {900, 540})); }},
        {"coupe-onde", [] { return onShield(wavyLine(-50, 890, 540, 40, 4)); }},
        {"coupe-crenele", [] { return onShield(battlementLine(-50, 890, 540, 90, 5)); }},
        {"parti", [] { return onShield(segment({420, -50}, {420, 1130})); }},
        {"parti-onde", [] { return onShield(vertical(wavyLine(-170, 1010, 540, 40, 5), {420, 540})); }},
        {"parti-denche", [] { return onShield(vertical(zigzagLine(-170, 1010, 540, 70, 8), {420, 540})); }},
        {"ecartele",
         [] {
             QPainterPath p = segment({-50, 480}, {900, 480});
             p.addPath(segment({420, -50}, {420, 1130}));
             return onShield(p);
         }},
        {"ecartele-sautoir",
         [] {
             QPainterPath p = segment({-100, -100}, {940, 1060});
             p.addPath(segment({940, -100}, {-100, 1060}));
             return onShield(p);
         }},

        // Pieces.
        {"chef", [] { return onShield(segment({-50, 320}, {900, 320})); }},
        {"chef-onde", [] { return onShield(wavyLine(-50, 890, 320, 35, 4)); }},
        {"bande",
         [] {
             // The two diagonals lie on y = x + 140 and y = x - 140, and both run past the shield
             // so the clip cuts them.
             QPainterPath p = segment({-60, 80}, {860, 1000});
             p.addPath(segment({80, -60}, {1000, 860}));
             return onShield(p);
         }},
        {"barre",
         [] {
             QPainterPath p = segment({900, 80}, {-20, 1000});
             p.addPath(segment({760, -60}, {-160, 860}));
             return onShield(p);
         }},
        {"croix",
         [] {
             return onShield(polygon({{330, -50}, {510, -50}, {510, 390}, {900, 390}, {900, 570}, {510, 570},
                                      {510, 1130}, {330, 1130}, {330, 570}, {-50, 570}, {-50, 390}, {330, 390}}));
         }},
        {"sautoir",
         [] {
             return onShield(polygon({{-60, 30}, {30, -60}, {420, 390}, {810, -60}, {900, 30}, {510, 480},
                                      {900, 930}, {810, 1020}, {420, 570}, {30, 1020}, {-60, 930}, {330, 480}}));
         }},
        {"bordure",
         [] {
             Figure f = onShield({});
             f.outline.addPath(shieldRing(0.82));
             return f;
         }},
        {"bordure-componee",
         [] {
             // The ring between the two outlines, cut by rays from the fess point.
             Figure f = onShield({});
             f.outline.addPath(shieldRing(0.82));
             // The clip is the band between the full outline and the 0.82 ring, so the rays show
             // only across the border. Sixteen rays, 22.5 degrees apart and offset by half that,
             // run 900 units out from the fess point.
             f.clip = f.outline.subtracted(shieldRing(0.82));
             for (int i = 0; i < 16; ++i) {
                 const double a = 2 * kPi * i / 16 + kPi / 16;
                 f.inner.addPath(segment(kFessPoint, kFessPoint + QPointF(900 * std::cos(a), 900 * std::sin(a))));
             }
             return f;
         }},
        {"orle",
         [] {
             Figure f = onShield({});
             f.outline.addPath(shieldRing(0.86));
             // The two rings, at 0.86 and 0.74 of the outline, are added as two more subpaths
             // inside the full shield.
             f.outline.addPath(shieldRing(0.74));
             return f;
         }},

        // Positions.
        {"pos-chef", [] { return onShield(segment({-50, 320}, {900, 320})); }},
        {"pos-pointe", [] { return onShield(segment({-50, 800}, {900, 800})); }},
        {"pos-flanc-dextre", [] { return onShield(segment({250, -50}, {250, 1130})); }},
        {"pos-flanc-senestre", [] { return onShield(segment({590, -50}, {590, 1130})); }},
        {"pos-coeur", [] { return onShield(circle(kFessPoint, 110)); }},

        // Ornaments.
        {"couronne",
         [] {
             QPainterPath p = polygon({{60, 380}, {940, 380}, {940, 560}, {60, 560}});
             // Each fleuron is left open: it starts and ends on the band's top edge at y = 380,
             // 180 units apart.
             for (const double x : {150.0, 500.0, 850.0}) {
                 QPainterPath fleuron;
                 fleuron.moveTo(x - 90, 380);
                 fleuron.cubicTo(x - 110, 250, x - 60, 180, x, 60);
                 fleuron.cubicTo(x + 60, 180, x + 110, 250, x + 90, 380);
                 p.addPath(fleuron);
             }
             for (const double x : {325.0, 675.0})
                 p.addPath(circle({x, 300}, 55));
             return charge(QRectF(0, 0, 1000, 600), p);
         }},
        {"couronne-murale",
         [] {
             QPainterPath p;
             p.moveTo(60, 560);
             p.lineTo(60, 120);
             for (int i = 0; i < 5; ++i) {
                 // Five merlons 176 wide from x = 60 end at 940. For i = 4 the path visits (852,
                 // 120), (852, 220) and (940, 220) and then skips its rise, so the lineTo after
                 // the loop climbs the right edge instead.
                 const double x = 60 + i * 176;
                 p.lineTo(x + 88, 120);
                 p.lineTo(x + 88, 220);
                 p.lineTo(x + 176, 220);
                 if (i < 4)
                     p.lineTo(x + 176, 120);
             }
             p.lineTo(940, 120);
             p.lineTo(940, 560);
             p.closeSubpath();
             p.addPath(segment({60, 400}, {940, 400}));
             return charge(QRectF(0, 0, 1000, 600), p);
         }},
        {"tortil",
         [] {
             QPainterPath p;
             p.moveTo(40, 260);
             p.cubicTo(300, 140, 700, 140, 960, 260);
             p.lineTo(960, 380);
             p.cubicTo(700, 260, 300, 260, 40, 380);
             p.closeSubpath();
             for (int i = 0; i < 6; ++i)
                 p.addPath(circle({140.0 + i * 144, 460}, 50));
             return charge(QRectF(0, 0, 1000, 600), p);
         }},

        // Drawings made to lie on a shield.
        {"vtg-chef", [] { return charge(QRectF(0, 0, 800, 300), polygon({{0, 0}, {800, 0}, {800, 300}, {0, 300}})); }},
        {"vtg-fasce", [] { return charge(QRectF(0, 0, 800, 260), polygon({{0, 0}, {800, 0}, {800, 260}, {0, 260}})); }},
        {"vtg-pal", [] { return charge(QRectF(0, 0, 260, 900), polygon({{0, 0}, {260, 0}, {260, 900}, {0, 900}})); }},
        {"vtg-bande",
         [] {
             return charge(QRectF(0, 0, 800, 1000),
                           polygon({{0, 0}, {220, 0}, {800, 780}, {800, 1000}, {580, 1000}, {0, 220}}));
         }},
        {"vtg-chevron",
         [] {
             return charge(QRectF(0, 0, 800, 800),
                           polygon({{400, 0}, {800, 520}, {800, 800}, {400, 280}, {0, 800}, {0, 520}}));
         }},
        {"vtg-croix",
         [] {
             return charge(QRectF(0, 0, 800, 1000),
                           polygon({{300, 0}, {500, 0}, {500, 300}, {800, 300}, {800, 500}, {500, 500},
                                    {500, 1000}, {300, 1000}, {300, 500}, {0, 500}, {0, 300}, {300, 300}}));
         }},
        {"vtg-sautoir",
         [] {
             return charge(QRectF(0, 0, 800, 1000),
                           polygon({{0, 0}, {140, 0}, {400, 325}, {660, 0}, {800, 0}, {800, 175}, {540, 500},
                                    {800, 825}, {800, 1000}, {660, 1000}, {400, 675}, {140, 1000}, {0, 1000},
                                    {0, 825}, {260, 500}, {0, 175}}));
         }},
        {"vtg-bordure",
         [] {
             const QRectF box(0, 0, 820, 1060);
             QPainterPath p = shieldOutline(QStringLiteral("ecfrm"), box);
             const QPointF fess(410, 470);
             // The outline scaled by 0.82 about (410, 470) is added inside the first, and that
             // point is given as the hole.
             p.addPath(shrunk(p, fess, 0.82));
             return charge(box, p, {fess});
         }},
        {"vtg-champ",
         [] {
             const QRectF box(0, 0, 820, 1060);
             return charge(box, shieldOutline(QStringLiteral("ecfrm"), box));
         }},
    };
    return table;
}

} // namespace

Figure catalogueFigure(const QString& key)
{
    // The seven characters of "shield:" are skipped and the rest is passed to shieldOutline as the
    // shape code; this figure has no clip or inner lines.
    if (key.startsWith(QStringLiteral("shield:"))) {
        Figure f;
        f.box = shieldBox();
        f.outline = shieldOutline(key.mid(7));
        return f;
    }
    const auto it = makers().constFind(key);
    // An unknown key yields a default-constructed Figure. makers() returns the same static table
    // on each call, so comparing its iterators is valid.
    return it == makers().constEnd() ? Figure{} : (*it)();
}

} // namespace sample
