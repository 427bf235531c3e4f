/*
 * Paints the two programs' icons in code at whatever size is asked for. paintPicture draws either
 * the shield or the book onto a transparent square pixmap, and PaintedIcon is the QIcon engine
 * that calls it. The engine keeps one pixmap per side length, so each engine paints a size at most
 * once. icon() wraps a new engine in a QIcon, which takes ownership of it.
 */
#include "ProgramIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace programicon {

namespace {

// A heater shield in the square `box`: straight top, sides down to mid-height,
// then two arcs meeting at the point.
QPainterPath shieldPath(const QRectF& box)
{
    QPainterPath path;
    const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    // The straight sides stop at 45% of the height, and each arc bends through a control point 12%
    // above the bottom on its own side, so the two curves meet in a point at the bottom centre.
    const qreal mid = t + box.height() * 0.45, cx = box.center().x();
    path.moveTo(l, t);
    path.lineTo(r, t);
    path.lineTo(r, mid);
    path.quadTo(r, b - box.height() * 0.12, cx, b);
    path.quadTo(l, b - box.height() * 0.12, l, mid);
    path.closeSubpath();
    return path;
}

void paintShield(QPainter& p, const QRectF& box, qreal pen)
{
    const QPainterPath shield = shieldPath(box);
    p.save();
    // Clipping to the shield lets both tinctures be filled as a plain rectangle and triangle
    // without spilling past the curved edges.
    p.setClipPath(shield);
    p.fillRect(box, QColor(0x1f, 0x4e, 0xa8)); // azure
    // The triangle top-left, top-right, bottom-right covers the half above the diagonal, so the
    // field is split corner to corner.
    QPainterPath bend;
    bend.moveTo(box.topLeft());
    bend.lineTo(box.topRight());
    bend.lineTo(box.bottomRight());
    bend.closeSubpath();
    p.fillPath(bend, QColor(0xe8, 0xb9, 0x2a)); // or
    // The clip is dropped before stroking so the outline shows its full pen width; clipped, the
    // outer half of the stroke would be cut away.
    p.restore();
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), pen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
}

void paintBook(QPainter& p, int size)
{
    const qreal s = size;
    p.setPen(QPen(QColor(0x4a, 0x2c, 0x12), s / 32));
    p.setBrush(QColor(0xf4, 0xec, 0xd6));
    QPolygonF left{{s * 0.06, s * 0.22}, {s * 0.5, s * 0.30}, {s * 0.5, s * 0.92}, {s * 0.06, s * 0.84}};
    QPolygonF right{{s * 0.94, s * 0.22}, {s * 0.5, s * 0.30}, {s * 0.5, s * 0.92}, {s * 0.94, s * 0.84}};
    p.drawPolygon(left);
    p.drawPolygon(right);
    p.setPen(QPen(QColor(0x9a, 0x8a, 0x6a), s / 64));
    for (int line = 0; line < 4; ++line) {
        const qreal y = s * (0.42 + line * 0.1);
        p.drawLine(QPointF(s * 0.12, y), QPointF(s * 0.42, y + s * 0.05));
    }
    paintShield(p, QRectF(s * 0.56, s * 0.36, s * 0.32, s * 0.42), s / 48);
}

QPixmap paintPicture(Program program, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (program == Program::Vorn)
        paintShield(p, QRectF(size * 0.1, size * 0.04, size * 0.8, size * 0.92), size / 24.0);
    else
        paintBook(p, size);
    return pixmap;
}

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Paints each size when it is first asked for (a start shows one or two of
// them, if any), then keeps it.
class PaintedIcon final : public QIconEngine {
public:
    explicit PaintedIcon(Program program) : m_program(program) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        // The side is the smaller of width and height, held to 1..1024: a 32 x 24 request paints
        // and caches a 24 x 24 picture.
        const int side = std::clamp(std::min(size.width(), size.height()), 1, 1024);
        auto kept = m_painted.find(side);
        if (kept == m_painted.end())
            kept = m_painted.insert(side, paintPicture(m_program, side));
        // QApplication::style() needs a widgets application; under a plain QGuiApplication every
        // mode gets the unaltered picture.
        const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (mode == QIcon::Normal || mode == QIcon::Active || !widgets)
            return *kept;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, *kept, &option);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (int side : kSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QIconEngine* clone() const override { return new PaintedIcon(*this); }
    QString key() const override { return QStringLiteral("painted"); }

private:
    Program m_program;
    QHash<int, QPixmap> m_painted;
};

} // namespace

QIcon icon(Program program)
{
    return QIcon(new PaintedIcon(program));
}

} // namespace programicon
