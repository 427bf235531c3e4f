/*
 * Finds the rows and columns of pixels that differ from a background colour, and copies that
 * region with a margin onto a white picture. Both public functions convert to RGB32 first and
 * share boundsOf, which trims empty rows from the top and bottom before narrowing left and right.
 * RognerBitmap uses those bounds to size the output, then copies the overlapping part row by row
 * with memcpy.
 */
#include "vector/model/BitmapBounds.h"

#include <QColor>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The colour as the low 24 bits of an RGB32 pixel (0xRRGGBB): a Windows colour
// holds red in its low byte.
quint32 pixelKey(ColorRef colour)
{
    // Example: colour 0x0000FF (red in a Windows colour) gives key 0xFF0000, the RGB32 value of
    // pure red.
    const quint32 r = colour & 0xFF;
    const quint32 g = (colour >> 8) & 0xFF;
    const quint32 b = (colour >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

// Masks off the alpha byte, so only red, green and blue take part in a comparison.
constexpr quint32 kColourBits = 0x00FFFFFF;

QImage asRgb32(const QImage& picture)
{
    // A picture already in RGB32 is shared rather than converted.
    return picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
}

bool rowHasContent(const quint32* row, int width, quint32 key)
{
    for (int x = 0; x < width; ++x)
        if ((row[x] & kColourBits) != key)
            return true;
    return false;
}

ContentBounds boundsOf(const QImage& image, ColorRef colour)
{
    ContentBounds bounds;
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return bounds;
    const quint32 key = pixelKey(colour);
    // Each scan line is read as 32-bit pixels, which holds because the image is RGB32 here.
    auto row = [&image](int y) { return reinterpret_cast<const quint32*>(image.constScanLine(y)); };

    int top = 0;
    while (top < height && !rowHasContent(row(top), width, key))
        ++top;
    // The default bounds are returned, with found false.
    if (top == height)
        return bounds; // no content
    int bottom = height - 1;
    // The loop stops at top, which holds content, so bottom never passes it.
    while (bottom > top && !rowHasContent(row(bottom), width, key))
        --bottom;

    // Each row is read only up to the nearest content found so far.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const quint32* line = row(y);
        // Only columns left of the best left so far can improve it; once content is found at
        // column 0, later rows skip this loop.
        for (int x = 0; x < left; ++x) {
            if ((line[x] & kColourBits) != key) {
                left = x;
                break;
            }
        }
        // The mirror of the left scan: only columns beyond the best right so far are read.
        for (int x = width - 1; x > right; --x) {
            if ((line[x] & kColourBits) != key) {
                right = x;
                break;
            }
        }
    }

    return ContentBounds{top, bottom, left, right, true};
}

QImage whitePicture(int width, int height)
{
    QImage out(width, height, QImage::Format_RGB32);
    if (!out.isNull())
        out.fill(QColor(Qt::white));
    return out;
}

} // namespace

ContentBounds BornesContenuBitmap(const QImage& picture, ColorRef colour)
{
    return boundsOf(asRgb32(picture), colour);
}

QImage RognerBitmap(const QImage& picture, ColorRef colour, int margin)
{
    const QImage source = asRgb32(picture);
    const ContentBounds b = boundsOf(source, colour);
    if (!b.found)
        return whitePicture(1, 1);

    // Example: content in columns 5 to 14 with margin 3 gives width 9 + 6 = 15, and source column
    // 5 lands at column 3.
    const qint64 width = std::max<qint64>(1, qint64(b.right) - b.left + 2 * qint64(margin));
    const qint64 height = std::max<qint64>(1, qint64(b.bottom) - b.top + 2 * qint64(margin));
    // Sizes are computed in 64 bits, so a large margin cannot overflow int before this check.
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return QImage();
    QImage out = whitePicture(int(width), int(height));
    if (out.isNull())
        return out;

    // Source pixel (x, y) goes to (x + dx, y + dy); copy the rows and columns
    // that land inside the new picture.
    const qint64 dx = qint64(margin) - b.left;
    const qint64 dy = qint64(margin) - b.top;
    // A negative margin makes dx negative; the leading content columns are then skipped rather
    // than written before column 0.
    const qint64 firstColumn = std::max<qint64>(0, -dx);
    // The last column is clipped both to the source width and to the output width.
    const qint64 lastColumn = std::min<qint64>(source.width(), width - dx); // exclusive
    const qint64 firstRow = std::max<qint64>(0, -dy);
    const qint64 lastRow = std::min<qint64>(source.height(), height - dy);
    // When nothing overlaps, the output stays plain white.
    if (firstColumn >= lastColumn)
        return out;
    const std::size_t bytes = std::size_t(lastColumn - firstColumn) * sizeof(quint32);
    for (qint64 y = firstRow; y < lastRow; ++y) {
        const quint32* from = reinterpret_cast<const quint32*>(source.constScanLine(int(y))) + firstColumn;
        quint32* to = reinterpret_cast<quint32*>(out.scanLine(int(y + dy))) + (firstColumn + dx);
        std::memcpy(to, from, bytes);
    }
    return out;
}
