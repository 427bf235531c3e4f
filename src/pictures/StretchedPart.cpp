/*
 * Copies a clipped rectangle of a nearest-neighbour stretch of one RGB32 picture into another,
 * mapping columns through a table built once and rows one by one, and copying the previous target
 * row whenever two target rows map to the same source row.
 */
#include "StretchedPart.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace pixels {

void drawStretchedPart(const QImage& source, QSize stretched, const QRect& part, QImage& target, QPoint at)
{
    if (source.isNull() || target.isNull() || stretched.isEmpty()
        || source.format() != QImage::Format_RGB32 || target.format() != QImage::Format_RGB32)
        return;
    // The part within the stretched picture, then within the target.
    QRect area = part & QRect(QPoint(0, 0), stretched);
    // The target's bounds, moved into stretched coordinates, so the area covers only pixels that
    // exist in both.
    area &= QRect(QPoint(0, 0), target.size()).translated(part.topLeft() - at);
    if (area.isEmpty())
        return;
    const QPoint shift = at - part.topLeft();

    const qint64 sw = source.width();
    const qint64 sh = source.height();
    std::vector<int> columns(std::size_t(area.width()));
    for (int i = 0; i < area.width(); ++i)
        columns[std::size_t(i)] = int(qint64(area.left() + i) * sw / stretched.width());

    const std::size_t rowBytes = std::size_t(area.width()) * sizeof(std::uint32_t);
    const int targetLeft = area.left() + shift.x();
    int previousSourceRow = -1;
    const std::uint32_t* previousRow = nullptr;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // With a source 100 high stretched to 250, target rows 0, 1 and 2 all map to source row 0,
        // so rows 1 and 2 take the memcpy path.
        const int sy = int(qint64(y) * sh / stretched.height());
        auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(y + shift.y())) + targetLeft;
        if (sy == previousSourceRow) {
            std::memcpy(out, previousRow, rowBytes);
        } else {
            const auto* in = reinterpret_cast<const std::uint32_t*>(source.constScanLine(sy));
            const int* column = columns.data();
            for (int i = 0, n = area.width(); i < n; ++i)
                out[i] = in[column[i]];
            previousSourceRow = sy;
        }
        // Set on both paths, so each copy is taken from the row written just before it.
        previousRow = out;
    }
}

} // namespace pixels
