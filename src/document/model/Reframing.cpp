/*
 * Finds the band of key-coloured background around a picture's content, cuts it away, and moves
 * pictures, masks and layer positions when the borders change. DetecterFrange scans rows first,
 * then only the content rows column by column, for pixels that differ from the key. Every
 * reshaping goes through decalerImage and decalerMasque, which fill a new picture and copy the
 * overlapping rectangle row by row. RecadrerCalque and RecadrerCalquesDocument build the new state
 * in a copy and assign it only after every picture and mask was made, so a refusal leaves the
 * input untouched.
 */
#include "document/model/Reframing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// True at the first pixel whose colour differs from the key; a row of width 0 has no content.
bool rowHasContent(const PixelRGB* row, int width, PixelRGB key)
{
    for (int x = 0; x < width; ++x)
        if (!CouleursEgales(row[x], key))
            return true;
    return false;
}

// The same test down column x, limited to the rows firstRow..lastRow inclusive.
bool columnHasContent(const ConstTRGB& rows, int x, int firstRow, int lastRow, PixelRGB key)
{
    for (int y = firstRow; y <= lastRow; ++y)
        if (!CouleursEgales(rows[y][x], key))
            return true;
    return false;
}

// Stores the reason when a place for it is given, so each failure is a single return of false.
bool refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

Frange DetecterFrange(const QImage& picture, PixelRGB key)
{
    Frange f;
    // Only RGB32 pictures are scanned; a null picture or another format gives the all-zero fringe,
    // so RognerFrange then keeps the whole picture.
    if (picture.isNull() || picture.format() != QImage::Format_RGB32)
        return f;
    const int H = picture.height();
    const int W = picture.width();
    const ConstTRGB rows = rowTable(picture);
    int first = 0;
    while (first < H && !rowHasContent(rows[first], W, key))
        ++first;
    if (first == H)
        return f; // no content at all
    // Once one row has content, the loops below need no bounds checks: some row from first on has
    // content, and within those rows some column does.
    int last = H - 1;
    while (!rowHasContent(rows[last], W, key))
        --last;
    // Columns only need the rows that hold content.
    int leftCol = 0;
    while (!columnHasContent(rows, leftCol, first, last, key))
        ++leftCol;
    int rightCol = W - 1;
    while (!columnHasContent(rows, rightCol, first, last, key))
        --rightCol;
    // Each count is the key lines less one, never below 0. With content first on row 3 of 10, top
    // is 2 and row 2 stays as one background row; with content ending on row 9, bottom is max(0,
    // 10-1-9-1) = 0.
    f.top = std::max(0, first - 1);
    f.bottom = std::max(0, H - 1 - last - 1);
    f.left = std::max(0, leftCol - 1);
    f.right = std::max(0, W - 1 - rightCol - 1);
    return f;
}

QImage RognerFrange(const QImage& picture, PixelRGB key, Frange* found)
{
    const Frange f = DetecterFrange(picture, key);
    if (found)
        *found = f;
    if (picture.isNull())
        return {};
    // Both fringes are removed on each axis, and the shift (-left, -top) brings the kept part to
    // (0, 0).
    const QSize size(picture.width() - (f.left + f.right), picture.height() - (f.top + f.bottom));
    return decalerImage(picture, size, -f.left, -f.top, key);
}

Bords bordsDepuisFrange(const Frange& fringe, int margin)
{
    // With a fringe top of 5 and a margin of 2, top is 3, removing three rows; a fringe bottom of
    // 5 gives bottom -3, also removing three rows.
    return Bords{fringe.top - margin, margin - fringe.bottom, fringe.left - margin, margin - fringe.right};
}

QSize tailleApresRecadrage(QSize size, const Bords& b)
{
    // Width grows by right and shrinks by left: 100 wide with left 3 and right -3 becomes 94.
    return QSize(size.width() + b.right - b.left, size.height() + b.bottom - b.top);
}

GuidesRecadrage guidesRecadrage(const QRect& frame, const Bords& b, double scale)
{
    // The sums are formed in 64 bits before scaling, and each guide truncates toward zero rather
    // than rounding.
    const auto at = [scale](qint64 value) { return int(std::trunc(double(value) * scale)); };
    const qint64 x = frame.x(), y = frame.y();
    // The bottom and right guides follow the last row and column, not the place one past them.
    const qint64 lastRow = y + frame.height() - 1;
    const qint64 lastColumn = x + frame.width() - 1;
    GuidesRecadrage g;
    g.top = at(y + b.top);
    g.bottom = at(lastRow + b.bottom);
    g.left = at(x + b.left);
    g.right = at(lastColumn + b.right);
    g.presentTop = at(y);
    g.presentBottom = at(lastRow);
    g.presentLeft = at(x);
    g.presentRight = at(lastColumn);
    return g;
}

QImage decalerImage(const QImage& picture, QSize size, int dx, int dy, PixelRGB fill)
{
    // Starts as the fill colour everywhere, so places the source does not reach keep it.
    QImage out = pixels::newPicture(size, fill);
    if (out.isNull() || picture.isNull())
        return out;
    // Other formats are converted first so that rows can be copied as PixelRGB.
    const QImage source = picture.format() == QImage::Format_RGB32 ? picture : pixels::toSystemPicture(picture);
    const ConstTRGB from = rowTable(source);
    const TRGB to = rowTable(out);
    // x0..x1 is the span of destination columns the shifted source covers, reading source column x
    // - dx. With dx -3, a source 10 wide and a width of 20, x0 is 0 and x1 is 7, copying source
    // columns 3..9.
    const int x0 = std::max(0, dx);
    const int x1 = std::min(size.width(), source.width() + dx);
    if (x1 <= x0)
        return out;
    // Rows are clipped the same way, to those whose source row y - dy lies inside the source.
    for (int y = std::max(0, dy); y < std::min(size.height(), source.height() + dy); ++y)
        std::memcpy(to[y] + x0, from[y - dy] + (x0 - dx), std::size_t(x1 - x0) * sizeof(PixelRGB));
    return out;
}

Trans decalerMasque(const Trans& mask, QSize size, int dx, int dy, std::uint8_t fill)
{
    // Unlike decalerImage, an empty or unacceptable size gives an empty mask, which the callers
    // treat as a failure.
    if (!pixels::isAcceptableSize(size.width(), size.height()) || size.isEmpty())
        return {};
    Trans out(size.width(), size.height(), fill);
    const int x0 = std::max(0, dx);
    const int x1 = std::min(size.width(), mask.width() + dx);
    if (x1 <= x0)
        return out;
    // A mask holds one byte per place, so the length is the column count.
    for (int y = std::max(0, dy); y < std::min(size.height(), mask.height() + dy); ++y)
        std::memcpy(out.row(y) + x0, mask.row(y - dy) + (x0 - dx), std::size_t(x1 - x0));
    return out;
}

bool RecadrerCalque(Insv& layer, const Bords& borders, bool opaque, QString* error)
{
    if (layer.Image.isNull())
        return refuse(error, QStringLiteral("no picture"));
    const QSize size = tailleApresRecadrage(layer.Image.size(), borders);
    if (size.width() < 1 || size.height() < 1 || !pixels::isAcceptableSize(size.width(), size.height()))
        return refuse(error, QStringLiteral("a picture of %1 x %2 pixels cannot be made")
                                 .arg(size.width()).arg(size.height()));
    const int dx = -borders.left;
    const int dy = -borders.top;
    const PixelRGB fill = opaque ? CouleursCles::white : kCleImage;
    Insv next = layer;
    next.Image = decalerImage(layer.Image, size, dx, dy, fill);
    if (!layer.ImageAt.isNull())
        next.ImageAt = decalerImage(layer.ImageAt, size, dx, dy, fill);
    if (!layer.ImageSv.isNull())
        next.ImageSv = decalerImage(layer.ImageSv, size, dx, dy, fill);
    // A mask whose size differs from the layer's is replaced by a fully opaque one (100) before it
    // is moved.
    const Trans mask = layer.Masque.width() == layer.width() && layer.Masque.height() == layer.height()
        ? layer.Masque
        : Trans(layer.width(), layer.height(), 100);
    // Added places are opaque (100) or transparent (0), matching the white or red fill.
    next.Masque = decalerMasque(mask, size, dx, dy, opaque ? 100 : 0);
    // Every picture the layer had must come back non-null; otherwise the copy is dropped and the
    // layer stays as it was.
    if (next.Image.isNull() || next.Masque.isEmpty()
        || (!layer.ImageAt.isNull() && next.ImageAt.isNull())
        || (!layer.ImageSv.isNull() && next.ImageSv.isNull()))
        return refuse(error, QStringLiteral("not enough memory for the reframed picture"));
    // The position moves back by the shift so the content keeps its place: removing 3 left columns
    // (dx -3) moves X by +3.
    next.X = layer.X - dx;
    next.Y = layer.Y - dy;
    layer = std::move(next);
    return true;
}

bool RecadrerCalqueAuto(Insv& layer, Frange* removed)
{
    if (layer.Image.isNull())
        return false;
    Frange f;
    QImage picture = RognerFrange(layer.Image, kCleImage, &f);
    if (picture.isNull())
        return false;
    const QSize size = picture.size();
    Insv next = layer;
    next.Image = picture;
    if (!layer.ImageAt.isNull())
        next.ImageAt = decalerImage(layer.ImageAt, size, -f.left, -f.top, kCleImage);
    if (!layer.ImageSv.isNull())
        next.ImageSv = decalerImage(layer.ImageSv, size, -f.left, -f.top, kCleImage);
    // A mismatched mask is not moved but replaced by full opacity at the new size.
    if (layer.Masque.width() == layer.width() && layer.Masque.height() == layer.height())
        next.Masque = decalerMasque(layer.Masque, size, -f.left, -f.top, 0);
    else
        next.Masque = Trans(size.width(), size.height(), 100);
    // The content now starts f.left columns further left in its picture, so the layer moves right
    // by as much.
    next.X = layer.X + f.left;
    next.Y = layer.Y + f.top;
    layer = std::move(next);
    if (removed)
        *removed = f;
    return true;
}

bool RecadrerCalquesDocument(TInsv& layers, QSize& documentSize, const Bords& borders, QString* error)
{
    const QSize size = tailleApresRecadrage(documentSize, borders);
    if (size.width() < 1 || size.height() < 1 || !pixels::isAcceptableSize(size.width(), size.height()))
        return refuse(error, QStringLiteral("a document of %1 x %2 pixels cannot be made")
                                 .arg(size.width()).arg(size.height()));
    const int dx = -borders.left;
    const int dy = -borders.top;
    TInsv next = layers;
    // Only the background at index 0 takes the new size, its added places red with a transparent
    // mask (0).
    if (!next.empty() && !next[0].Image.isNull()) {
        Insv& background = next[0];
        const Insv& old = layers[0];
        background.Image = decalerImage(old.Image, size, dx, dy, kCleImage);
        if (!old.ImageAt.isNull())
            background.ImageAt = decalerImage(old.ImageAt, size, dx, dy, kCleImage);
        if (!old.ImageSv.isNull())
            background.ImageSv = decalerImage(old.ImageSv, size, dx, dy, kCleImage);
        const Trans mask = old.Masque.width() == old.width() && old.Masque.height() == old.height()
            ? old.Masque
            : Trans(old.width(), old.height(), 100);
        background.Masque = decalerMasque(mask, size, dx, dy, 0);
        if (background.Image.isNull() || background.Masque.isEmpty())
            return refuse(error, QStringLiteral("not enough memory for the reframed document"));
        // The background stays anchored at the document's origin.
        background.X = 0;
        background.Y = 0;
    }
    // Other layers keep their size and move with the document's content.
    for (std::size_t i = 1; i < next.size(); ++i) {
        next[i].X += dx;
        next[i].Y += dy;
    }
    // Committed only after every check, so a refused reframe changes neither the layers nor the
    // size.
    layers = std::move(next);
    documentSize = size;
    return true;
}
