/*
 * Builds the sample shield shapes from one fixed table of codes, eight language names and outline
 * builders, and derives from it the public shape list, the numbered titles of the "E" lines and
 * the outlines. Each outline is a lambda that traces a closed path in fractions of a unit box, and
 * a Frame scales those fractions into the requested box, so one definition serves any size. Two
 * shared base curves, pointed and rounded, finish the outlines that trace their top edge first and
 * leave the current point at the top right. The table is built once on first use, and its order is
 * the shapes' numbering.
 */
#include "ShieldShapes.h"

#include "text/Names.h"

#include <array>
#include <functional>

namespace sample {

namespace {

// Points given as fractions of the box.
struct Frame {
    QRectF box;
    // Maps a fraction pair into the box: in the 840 by 1080 shield box, (0.5, 1) gives (420,
    // 1080), the bottom centre.
    QPointF operator()(double x, double y) const
    {
        return {box.left() + x * box.width(), box.top() + y * box.height()};
    }
};

// A base that narrows from the sides (at height `side`) to a point at the
// bottom centre, the curves bulging by `round` (0 straight, 1 full).
void pointedBase(QPainterPath& p, const Frame& f, double side, double round)
{
    // Height of the side handles, which moves toward the bottom as round grows: side 0.6 with
    // round 0.7 gives 0.88. With round 0 it equals side, the handles sit on the end points and
    // both curves become straight lines.
    const double mid = side + (1 - side) * round;
    // Expects the current point at the top right, left there by the caller's top edge, and runs
    // the right side down to the start of the base.
    p.lineTo(f(1, side));
    // Right half of the base: side 0.6 with round 0.7 gives handles (1, 0.88) and (0.675, 0.965),
    // ending at the bottom centre (0.5, 1).
    p.cubicTo(f(1, mid), f(0.5 + 0.25 * round, 1 - 0.05 * round), f(0.5, 1));
    // Mirror of the right half about x = 0.5, rising back to the left side at the same height.
    p.cubicTo(f(0.5 - 0.25 * round, 1 - 0.05 * round), f(0, mid), f(0, side));
    // Closes to the path's first point, which is the left end of the top edge for every caller.
    p.closeSubpath();
}

// A base rounded into a half ellipse from the sides at height `side`.
void roundBase(QPainterPath& p, const Frame& f, double side)
{
    const double k = 0.5523; // the handle length of a quarter ellipse
    // Vertical radius of the half ellipse; the horizontal radius is half the width, hence the 0.5
    // * k handle along x. The Spanish shield's side 0.58 gives depth 0.42 and handles (1, 0.812)
    // and (0.776, 1).
    const double depth = 1 - side;
    p.lineTo(f(1, side));
    p.cubicTo(f(1, side + k * depth), f(0.5 + 0.5 * k, 1), f(0.5, 1));
    p.cubicTo(f(0.5 - 0.5 * k, 1), f(0, side + k * depth), f(0, side));
    p.closeSubpath();
}

using Outline = std::function<void(QPainterPath&, const Frame&)>;

// One shape as stored: its UTF-16 code, its eight names and the lambda that traces it into a
// Frame.
struct ShapeDefinition {
    const char16_t* code;
    std::array<const char16_t*, 8> names; // French first, in the language table's order
    Outline outline;
};

// Built on the first call and kept for the program's lifetime. Vector order is the order of
// shieldShapes(), so ecfrm becomes shape 1.
const std::vector<ShapeDefinition>& definitions()
{
    static const std::vector<ShapeDefinition> shapes = {
        {u"ecfrm",
         {u"Ecu français moderne", u"Modern French shield", u"Scudo francese moderno", u"Moderner französischer Schild",
          u"Escudo francés moderno", u"Modern Frans schild", u"Escudo francês moderno", u"Escudo francês moderno"},
         [](QPainterPath& p, const Frame& f) {
             // Straight top, straight sides down to 72% of the height, then two curves meeting at
             // the bottom centre.
             p.moveTo(f(0, 0));
             p.lineTo(f(1, 0));
             p.lineTo(f(1, 0.72));
             p.cubicTo(f(1, 0.9), f(0.62, 0.92), f(0.5, 1));
             p.cubicTo(f(0.38, 0.92), f(0, 0.9), f(0, 0.72));
             p.closeSubpath();
         }},
        {u"ecfra",
         {u"Ecu français ancien", u"Old French shield", u"Scudo francese antico", u"Alter französischer Schild",
          u"Escudo francés antiguo", u"Oud Frans schild", u"Escudo francês antigo", u"Escudo francês antigo"},
         [](QPainterPath& p, const Frame& f) {
             p.moveTo(f(0, 0));
             p.lineTo(f(1, 0));
             // Has no straight sides: each curve leaves a top corner and reaches the bottom
             // centre, and its handles (1, 0.55) and (0.8, 0.82) set the bulge.
             p.cubicTo(f(1, 0.55), f(0.8, 0.82), f(0.5, 1));
             p.cubicTo(f(0.2, 0.82), f(0, 0.55), f(0, 0));
             p.closeSubpath();
         }},
        {u"ecesp",
         {u"Ecu espagnol", u"Spanish shield", u"Scudo spagnolo", u"Spanischer Schild",
          u"Escudo español", u"Spaans schild", u"Escudo espanhol", u"Escudo espanhol"},
         [](QPainterPath& p, const Frame& f) {
             p.moveTo(f(0, 0));
             p.lineTo(f(1, 0));
             roundBase(p, f, 0.58);
         }},
        {u"ecita",
         {u"Ecu italien", u"Italian shield", u"Scudo italiano", u"Italienischer Schild",
          u"Escudo italiano", u"Italiaans schild", u"Escudo italiano", u"Escudo italiano"},
         [](QPainterPath& p, const Frame& f) {
             // Four curves that start and end at the top centre. They touch the box sides at 40%
             // of the height.
             p.moveTo(f(0.5, 0));
             p.cubicTo(f(0.8, 0.02), f(1, 0.12), f(1, 0.4));
             p.cubicTo(f(1, 0.7), f(0.75, 0.9), f(0.5, 1));
             p.cubicTo(f(0.25, 0.9), f(0, 0.7), f(0, 0.4));
             p.cubicTo(f(0, 0.12), f(0.2, 0.02), f(0.5, 0));
             p.closeSubpath();
         }},
        {u"ecall",
         {u"Ecu allemand", u"German shield", u"Scudo tedesco", u"Deutscher Schild",
          u"Escudo alemán", u"Duits schild", u"Escudo alemão", u"Escudo alemão"},
         [](QPainterPath& p, const Frame& f) {
             // The top arches between corners at 6%: at its midpoint the curve reaches y = 0.06/8
             // + 0.06/8 = 0.015.
             p.moveTo(f(0, 0.06));
             p.cubicTo(f(0.3, 0), f(0.7, 0), f(1, 0.06));
             roundBase(p, f, 0.62);
         }},
        {u"ecang",
         {u"Ecu anglais", u"English shield", u"Scudo inglese", u"Englischer Schild",
          u"Escudo inglés", u"Engels schild", u"Escudo inglês", u"Escudo inglês"},
         [](QPainterPath& p, const Frame& f) {
             // The top is two shallow downward curves meeting at (0.5, 0.02). The base then starts
             // at 60% with round 0.7, which puts the side handles at 0.88.
             p.moveTo(f(0, 0));
             p.cubicTo(f(0.15, 0.06), f(0.35, 0.06), f(0.5, 0.02));
             p.cubicTo(f(0.65, 0.06), f(0.85, 0.06), f(1, 0));
             pointedBase(p, f, 0.6, 0.7);
         }},
        {u"ecsui",
         {u"Ecu suisse", u"Swiss shield", u"Scudo svizzero", u"Schweizer Schild",
          u"Escudo suizo", u"Zwitsers schild", u"Escudo suíço", u"Escudo suíço"},
         [](QPainterPath& p, const Frame& f) {
             // The top rises from corners at 7% to a peak at the centre. The base uses side 0.66
             // and round 0.5, so its handles sit at 0.83.
             p.moveTo(f(0, 0.07));
             p.cubicTo(f(0.25, 0.07), f(0.42, 0.05), f(0.5, 0));
             p.cubicTo(f(0.58, 0.05), f(0.75, 0.07), f(1, 0.07));
             pointedBase(p, f, 0.66, 0.5);
         }},
        {u"ecpol",
         {u"Ecu polonais", u"Polish shield", u"Scudo polacco", u"Polnischer Schild",
          u"Escudo polaco", u"Pools schild", u"Escudo polaco", u"Escudo polonês"},
         [](QPainterPath& p, const Frame& f) {
             p.moveTo(f(0, 0));
             p.cubicTo(f(0.2, 0.1), f(0.8, 0.1), f(1, 0));
             p.cubicTo(f(0.9, 0.2), f(0.92, 0.4), f(0.95, 0.55));
             p.cubicTo(f(1, 0.85), f(0.75, 1), f(0.5, 1));
             p.cubicTo(f(0.25, 1), f(0, 0.85), f(0.05, 0.55));
             p.cubicTo(f(0.08, 0.4), f(0.1, 0.2), f(0, 0));
             p.closeSubpath();
         }},
        {u"ecova",
         {u"Ecu ovale", u"Oval shield", u"Scudo ovale", u"Ovaler Schild",
          u"Escudo oval", u"Ovaal schild", u"Escudo oval", u"Escudo oval"},
         [](QPainterPath& p, const Frame& f) { p.addEllipse(QRectF(f(0, 0), f(1, 1))); }},
        {u"ecron",
         {u"Ecu rond", u"Round shield", u"Scudo rotondo", u"Runder Schild",
          u"Escudo redondo", u"Rond schild", u"Escudo redondo", u"Escudo redondo"},
         [](QPainterPath& p, const Frame& f) {
             // Diameter is taken from the width alone and the circle is centred. In the 840 by
             // 1080 box it spans y 120 to 960, so bands of the box above and below stay outside
             // the outline.
             const double d = f.box.width();
             QRectF circle(0, 0, d, d);
             circle.moveCenter(f(0.5, 0.5));
             p.addEllipse(circle);
         }},
        {u"eccar",
         {u"Ecu carré", u"Square shield", u"Scudo quadrato", u"Quadratischer Schild",
          u"Escudo cuadrado", u"Vierkant schild", u"Escudo quadrado", u"Escudo quadrado"},
         [](QPainterPath& p, const Frame& f) {
             // Straight sides down to 86% of the height, then two straight lines to the bottom
             // centre.
             p.moveTo(f(0, 0));
             p.lineTo(f(1, 0));
             p.lineTo(f(1, 0.86));
             p.lineTo(f(0.5, 1));
             p.lineTo(f(0, 0.86));
             p.closeSubpath();
         }},
        {u"eclos",
         {u"Ecu en losange", u"Lozenge shield", u"Scudo a losanga", u"Rautenschild",
          u"Escudo en rombo", u"Ruitvormig schild", u"Escudo em losango", u"Escudo em losango"},
         [](QPainterPath& p, const Frame& f) {
             p.moveTo(f(0.5, 0));
             p.lineTo(f(1, 0.5));
             p.lineTo(f(0.5, 1));
             p.lineTo(f(0, 0.5));
             p.closeSubpath();
         }},
    };
    return shapes;
}

} // namespace

const QList<ShieldShape>& shieldShapes()
{
    // Converted once from the definitions. The name field takes the first (French) entry and names
    // then receives all eight, so names.at(0) equals name.
    static const QList<ShieldShape> shapes = [] {
        QList<ShieldShape> list;
        for (const ShapeDefinition& d : definitions()) {
            ShieldShape shape{QString::fromUtf16(d.code), QString::fromUtf16(d.names.front()), {}};
            for (const char16_t* name : d.names)
                shape.names.append(QString::fromUtf16(name));
            list.append(shape);
        }
        return list;
    }();
    return shapes;
}

QString shieldShapeTitle(int index, int language)
{
    // index is zero-based and must lie within the list. The printed number is index + 1, so index
    // 0 is shape 01.
    const ShieldShape& shape = shieldShapes().at(index);
    // language counts from 1. A value outside 1..8 finds no entry, and value() falls back to the
    // French name.
    return NombreAvecZeros(index + 1, 2) + u' ' + shape.names.value(language - 1, shape.name);
}

QPainterPath shieldOutline(const QString& code, const QRectF& box)
{
    QPainterPath path;
    // Linear search by code. The twelve codes are distinct, so at most one outline is traced, and
    // an unknown code yields an empty path.
    for (const ShapeDefinition& d : definitions())
        if (QString::fromUtf16(d.code) == code)
            d.outline(path, Frame{box});
    return path;
}

} // namespace sample
