/*
 * Builds and converts the system's Format_RGB32 pictures and keeps opacity masks beside them. Row
 * tables hand out scan-line addresses directly. Trans holds a mask's bytes and caches its
 * MaskRuns: each mutable access marks the mask written, and runs() rebuilds the runs lazily under
 * one shared mutex. The pixels functions create pictures within the size limits and flatten alpha
 * onto white or a key colour. They also scale, draw and tile, returning Format_RGB32 through
 * toSystemPicture.
 */
#include "Pixels.h"

#include "MaskRuns.h"

#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <mutex>

TRGB rowTable(QImage& picture)
{
    TRGB rows(std::size_t(std::max(0, picture.height())));
    if (rows.empty())
        return rows;
    // After this detach the picture is no longer shared, so the scanLine calls below all return
    // addresses in this one buffer.
    picture.bits(); // detach once, before the row addresses are taken
    for (int y = 0; y < picture.height(); ++y)
        rows[std::size_t(y)] = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
    return rows;
}

ConstTRGB rowTable(const QImage& picture)
{
    ConstTRGB rows(std::size_t(std::max(0, picture.height())));
    // constScanLine never detaches, so a shared picture is read in place.
    for (int y = 0; y < picture.height(); ++y)
        rows[std::size_t(y)] = reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
    return rows;
}

Trans::Trans(int width, int height, std::uint8_t fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_bytes(std::size_t(m_width) * std::size_t(m_height), fill)
{
}

// A copy takes the source's runs only while they are current (runsKept). When it has none it
// starts marked written, so its first runs() call builds them.
Trans::Trans(const Trans& other)
    : m_width(other.m_width), m_height(other.m_height), m_bytes(other.m_bytes), m_runs(other.runsKept()),
      m_written(m_runs == nullptr)
{
}

Trans::Trans(Trans&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_bytes(std::move(other.m_bytes)),
      m_runs(std::move(other.m_runs)), m_written(other.m_written.load(std::memory_order_relaxed))
{
    // The source is left empty and marked written, so a later runs() on it rebuilds from its empty
    // bytes instead of relying on runs moved away.
    other.m_width = other.m_height = 0;
    other.m_bytes.clear();
    other.written();
}

Trans& Trans::operator=(const Trans& other)
{
    if (this != &other) {
        // Copy, then move: the source's runs are read under the lock through the copy constructor,
        // and the move assignment installs them.
        Trans copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Trans& Trans::operator=(Trans&& other) noexcept
{
    if (this != &other) {
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_bytes = std::move(other.m_bytes);
        other.m_bytes.clear();
        m_runs = std::move(other.m_runs);
        m_written.store(other.m_written.load(std::memory_order_relaxed), std::memory_order_relaxed);
        other.written();
    }
    return *this;
}

Trans::~Trans() = default;

namespace {
// Guards the runs kept by every mask: asked for by the threads of one
// composition at once, made by the first.
std::mutex runsLock;
} // namespace

std::shared_ptr<const MaskRuns> Trans::runs() const
{
    // A single lock serves every mask. Threads asking at once get runs built by the first, and the
    // later callers find m_written false and share the same pointer.
    const std::lock_guard lock(runsLock);
    if (m_written.load(std::memory_order_relaxed)) {
        m_runs = MaskRuns::of(*this);
        m_written.store(false, std::memory_order_relaxed);
    }
    return m_runs;
}

std::shared_ptr<const MaskRuns> Trans::runsKept() const
{
    const std::lock_guard lock(runsLock);
    return m_written.load(std::memory_order_relaxed) ? nullptr : m_runs;
}

namespace pixels {

bool isAcceptableSize(qint64 width, qint64 height)
{
    // Each side is bounded before the product, so the multiplication cannot overflow. For example,
    // 32768 x 8192 is exactly kMaxPixels and passes, while 32768 x 8193 fails.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide
        && width * height <= kMaxPixels;
}

QImage newPicture(int width, int height, PixelRGB fill)
{
    if (!isAcceptableSize(width, height))
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    // Allocation can still fail for lack of memory within the limits, and that gives a null
    // picture too.
    if (picture.isNull())
        return {};
    picture.fill(QColor(fill.r, fill.g, fill.b));
    return picture;
}

QImage newPicture(QSize size, PixelRGB fill) { return newPicture(size.width(), size.height(), fill); }

namespace {

// Each pixel laid onto white by its straight (not premultiplied) alpha:
// c' = rounded((c x a + 255 x (255 - a)) / 255); with a key, the pixels less
// than half opaque take the key instead.
QImage flattenAlpha(const QImage& picture, const PixelRGB* key)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {};
    QImage out(argb.size(), QImage::Format_RGB32);
    if (out.isNull())
        return {};
    // Adding 127 rounds to the nearest value. With a = 0 the result is 255 (white) and with a =
    // 255 it is c. With c = 0 and a = 128, (0 + 32385 + 127) / 255 gives 127.
    const auto blend = [](int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; };
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        PixelRGB* dst = reinterpret_cast<PixelRGB*>(out.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb s = src[x];
            const int a = qAlpha(s);
            // With a key, alpha 0 to 127 takes the key unblended; alpha 128 and above is blended,
            // so alpha 128 lands about halfway to white.
            if (key && a < kHalfOpaque)
                dst[x] = *key;
            else
                dst[x] = FaireRGB(std::uint8_t(blend(qRed(s), a)), std::uint8_t(blend(qGreen(s), a)),
                                  std::uint8_t(blend(qBlue(s), a)));
        }
    }
    return out;
}

} // namespace

QImage toSystemPicture(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // Returned as is, sharing its data with the argument.
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    // Without alpha there is nothing to flatten, and a plain conversion is enough.
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    return flattenAlpha(picture, nullptr);
}

QImage keyedOnAlpha(const QImage& picture, PixelRGB key)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return toSystemPicture(picture);
    return flattenAlpha(picture, &key);
}

QImage scaledSmooth(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Qt's scaled result goes through toSystemPicture so the caller always gets Format_RGB32.
    return toSystemPicture(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage scaledNearest(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    return toSystemPicture(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void drawOnto(QImage& target, const QImage& source)
{
    const QImage src = toSystemPicture(source);
    if (target.isNull() || src.isNull())
        return;
    // Only the overlap is copied. A larger source is clipped, and a smaller one leaves the rest of
    // the target unchanged.
    const int h = std::min(target.height(), src.height());
    const std::size_t bytes = std::size_t(std::min(target.width(), src.width())) * sizeof(PixelRGB);
    // Detaching once up front makes the row copies below write into the target's own buffer.
    target.bits();
    for (int y = 0; y < h; ++y)
        std::memcpy(target.scanLine(y), src.constScanLine(y), bytes);
}

void tileOnto(QImage& target, const QImage& source)
{
    if (target.isNull() || source.isNull())
        return;
    // Tiling from (0, 0) covers both cases: a source at least as large as the
    // target is simply drawn once.
    const QImage src = toSystemPicture(source);
    const int tw = target.width();
    const int th = target.height();
    const int sw = src.width();
    const int sh = src.height();
    target.bits();
    // The first band of rows is tiled across; every later row repeats the row one
    // source height above it.
    const std::size_t rowBytes = std::size_t(tw) * sizeof(PixelRGB);
    for (int y = 0; y < th; ++y) {
        auto* dstRow = reinterpret_cast<PixelRGB*>(target.scanLine(y));
        // Rows past the first band copy the row one source height above. For example, with sh =
        // 10, row 25 copies row 15, which copied row 5, so every row equals source row y mod sh.
        if (y >= sh) {
            std::memcpy(dstRow, target.constScanLine(y - sh), rowBytes);
            continue;
        }
        const auto* srcRow = reinterpret_cast<const PixelRGB*>(src.constScanLine(y));
        // The last tile is cut to tw - x pixels; with tw = 25 and sw = 10 the copies are 10, 10
        // and then 5 pixels.
        for (int x = 0; x < tw; x += sw)
            std::memcpy(dstRow + x, srcRow, std::size_t(std::min(sw, tw - x)) * sizeof(PixelRGB));
    }
}

QImage readStockPng(const QString& path)
{
    QImageReader reader(path, "png");
    // With detection off, the reader asks the PNG handler alone.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace pixels
