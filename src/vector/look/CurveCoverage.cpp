/*
 * Keeps, for every pixel of a surface, how many strokes of a set of shapes cover it, so a layer
 * can show the curves without redrawing them all. reset strokes all the shapes into a scratch
 * image whose additive painting turns red into a count, copies the counts out and clears the
 * scratch. update strokes only the shapes that left or arrived, subtracts or adds their counts
 * inside each shape's box and clears those pixels again. paint writes the ink where a count is
 * nonzero and the background elsewhere. Once a count may have saturated, update returns false and
 * only a new reset makes the counts exact.
 */
#include "vector/look/CurveCoverage.h"

#include "vector/model/TracePath.h"

#include "pictures/QtColours.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// The count a pixel of the scratch holds (its red), 255 when it may have been cut short.
constexpr int kFull = 255;

int countOf(QRgb pixel) { return int((pixel >> 16) & 0xFF); }

// The formats whose pixels are one QRgb each, so their scanlines can be read and written as QRgb
// arrays.
bool fourBytes(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// The rectangle a stroke of the shape stays in: its points' box (a Bézier
// stays in its control points' hull) grown past the pen.
QRect boundsOf(const CurveCoverage::Shape& shape, int penWidth)
{
    if (shape.empty())
        return {};
    int minX = shape[0].x(), maxX = minX, minY = shape[0].y(), maxY = minY;
    for (const QPoint p : shape) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // Two pixels past the pen width: for x from 10 to 20 and a pen of 3, the box runs from 5 to
    // 25.
    const int grow = penWidth + 2;
    return QRect(QPoint(minX - grow, minY - grow), QPoint(maxX + grow, maxY + grow));
}

} // namespace

// The ink as it looks in `format`: one pixel of that format is painted with the colour and read
// back, so paint can copy it straight into a layer of the same format.
QRgb curveInk(ColorRef colour, QImage::Format format)
{
    QImage one(1, 1, format);
    one.fill(Qt::transparent);
    {
        QPainter painter(&one);
        painter.fillRect(QRect(0, 0, 1, 1), toQColor(colour));
    }
    return *reinterpret_cast<const QRgb*>(one.constScanLine(0));
}

void CurveCoverage::clear()
{
    m_exact = false;
    m_counts.clear();
    m_counts.shrink_to_fit();
    m_scratch = QImage();
    m_size = QSize();
}

void CurveCoverage::reset(QSize size, QImage::Format format, int penWidth, const std::vector<Shape>& shapes)
{
    clear();
    // Any other format or an empty size leaves everything cleared with m_exact false, so update
    // refuses until a later reset succeeds.
    if (!fourBytes(format) || size.isEmpty())
        return;
    m_scratch = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (m_scratch.isNull())
        return;
    m_scratch.fill(0);
    m_size = size;
    m_penWidth = penWidth;
    // One byte of count per pixel, row by row, with the surface's width as the stride.
    m_counts.assign(std::size_t(size.width()) * std::size_t(size.height()), 0);
    std::vector<const Shape*> all;
    all.reserve(shapes.size());
    for (const Shape& s : shapes)
        if (!s.empty())
            all.push_back(&s);
    stroke(all);
    m_exact = true;
    const int width = size.width();
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_scratch.scanLine(y));
        std::uint8_t* counts = m_counts.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) {
            const int c = countOf(row[x]);
            counts[x] = std::uint8_t(c);
            // A single saturated pixel marks the whole coverage inexact.
            m_exact = m_exact && c < kFull;
        }
        // The scratch must be all zero before update, because take reads only pixels that a stroke
        // has just painted.
        std::memset(row, 0, std::size_t(width) * sizeof(QRgb));
    }
}

void CurveCoverage::stroke(const std::vector<const Shape*>& shapes)
{
    if (shapes.empty())
        return;
    QPainter painter(&m_scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // A red of one: each pass adds one to the red of the pixels it paints.
    painter.setPen(tracePen(ColorRef(1), m_penWidth));
    painter.setBrush(Qt::NoBrush);
    for (const Shape* s : shapes)
        painter.drawPath(tracePath(*s, int(s->size())));
}

void CurveCoverage::take(const std::vector<const Shape*>& shapes, int sign)
{
    const QRect all(QPoint(0, 0), m_size);
    const int width = m_size.width();
    for (const Shape* s : shapes) {
        const QRect r = boundsOf(*s, m_penWidth) & all;
        if (r.isEmpty())
            continue;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(m_scratch.scanLine(y));
            std::uint8_t* counts = m_counts.data() + std::size_t(y) * std::size_t(width);
            for (int x = r.left(); x <= r.right(); ++x) {
                // A zero pixel was not painted, or was already taken through an earlier shape
                // whose box overlaps this one, so each pass is counted once.
                if (!row[x])
                    continue;
                const int n = countOf(row[x]);
                const int c = int(counts[x]) + sign * n;
                // For example, a count of 2 minus a scratch of 3 gives -1, which is stored as 0
                // and marks the coverage inexact.
                if (n >= kFull || c < 0 || c >= kFull)
                    m_exact = false;
                counts[x] = std::uint8_t(std::clamp(c, 0, kFull));
                row[x] = 0;
            }
        }
    }
}

bool CurveCoverage::update(const std::vector<const Shape*>& removed, const std::vector<const Shape*>& added)
{
    if (!m_exact)
        return false;
    // Each set is stroked and taken before the next is stroked, since the scratch holds one set's
    // counts and take applies one sign to all of them.
    stroke(removed);
    take(removed, -1);
    stroke(added);
    take(added, 1);
    return m_exact;
}

void CurveCoverage::paint(QImage& layer, const QImage& background, QRgb ink, QRect rect) const
{
    rect &= QRect(QPoint(0, 0), m_size) & layer.rect() & background.rect();
    if (rect.isEmpty() || layer.depth() != 32 || background.format() != layer.format())
        return;
    const int width = m_size.width();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const auto* under = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        const std::uint8_t* counts = m_counts.data() + std::size_t(y) * std::size_t(width);
        for (int x = rect.left(); x <= rect.right(); ++x)
            out[x] = counts[x] ? ink : under[x];
    }
}
