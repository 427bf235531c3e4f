#pragma once

#include "Colours.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class MaskRuns;

// Pictures in memory: every picture of the system is a QImage of Format_RGB32
// (24-bit colour; the fourth byte of each pixel stays 255). Image code works on
// them row by row through a row table, never pixel by pixel through the image.

// The row table of a picture: row i is the address of scan line i. A table is valid
// until the picture is resized, converted or detached (copied on write): rebuild it
// after any of these.
using TRGB = std::vector<PixelRGB*>;
using ConstTRGB = std::vector<const PixelRGB*>;

// The row table of the picture (detaches it first, so that writes through the
// table touch this picture only). The picture must be Format_RGB32.
TRGB rowTable(QImage& picture);
ConstTRGB rowTable(const QImage& picture);

// An opacity mask beside a picture, indexed by row and then column; each byte is an
// opacity percent, 0 transparent to 100 fully opaque.
//
// The mask keeps its runs (MaskRuns) once asked for them, until it is written:
// every access that may write (row, at and bytes on a mask that is not const)
// drops them. Write through what such an access gave before the runs are next
// asked for; a row address kept across a composition would leave them stale.
class Trans {
public:
    Trans() = default;
    Trans(int width, int height, std::uint8_t fill = 100);
    Trans(const Trans& other);
    Trans(Trans&& other) noexcept;
    Trans& operator=(const Trans& other);
    Trans& operator=(Trans&& other) noexcept;
    ~Trans();

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_bytes.empty(); }

    std::uint8_t* row(int y)
    {
        written();
        return m_bytes.data() + std::size_t(y) * std::size_t(m_width);
    }
    const std::uint8_t* row(int y) const
    {
        return m_bytes.data() + std::size_t(y) * std::size_t(m_width);
    }
    std::uint8_t& at(int y, int x) { return row(y)[x]; }
    std::uint8_t at(int y, int x) const { return row(y)[x]; }

    std::vector<std::uint8_t>& bytes()
    {
        written();
        return m_bytes;
    }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

    // The mask's runs as they are now (made when first asked for after a
    // write); null when the mask is walked byte by byte (see MaskRuns::of).
    // Safe to ask from several threads while nothing writes the mask.
    std::shared_ptr<const MaskRuns> runs() const;

    friend bool operator==(const Trans& a, const Trans& b)
    {
        return a.m_width == b.m_width && a.m_height == b.m_height && a.m_bytes == b.m_bytes;
    }

private:
    // The runs kept, when the mask was not written since they were made.
    std::shared_ptr<const MaskRuns> runsKept() const;
    // Threads may write different rows of one mask at once: the mark is atomic.
    void written() { m_written.store(true, std::memory_order_relaxed); }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bytes;
    // The runs made last, and whether the mask was written since.
    mutable std::shared_ptr<const MaskRuns> m_runs;
    mutable std::atomic<bool> m_written{true};
};

// A picture with its opacity mask of the same size: the record that layers are
// composited into. Rows are taken with rowTable() when a loop needs them.
struct Imfd {
    QImage Image;
    Trans Masque;

    int width() const { return Image.width(); }
    int height() const { return Image.height(); }
};

namespace pixels {

// The largest picture the system makes or reads: each side and the pixel count.
inline constexpr int kMaxSide = 32768;
inline constexpr qint64 kMaxPixels = qint64(256) * 1024 * 1024;

// True when a picture of that size may be allocated.
bool isAcceptableSize(qint64 width, qint64 height);

// A new picture filled with the colour; a null picture when the size is empty or
// beyond the limits above, or when memory runs out.
QImage newPicture(int width, int height, PixelRGB fill = CouleursCles::white);
QImage newPicture(QSize size, PixelRGB fill = CouleursCles::white);

// Any picture as a system picture (Format_RGB32); an alpha channel is flattened
// onto white. A null picture stays null.
QImage toSystemPicture(const QImage& picture);

// The alpha below which a pixel counts as transparent.
inline constexpr int kHalfOpaque = 128;

// A picture with transparency as the program holds it: the pixels less than half
// opaque take the key colour (which masks them), the others are flattened onto
// white as toSystemPicture does. A picture without alpha is toSystemPicture's.
QImage keyedOnAlpha(const QImage& picture, PixelRGB key);

// The picture scaled to the size: smooth (for previews and thumbnails) or
// nearest-neighbour (for layers, whose zones are found by exact colours).
QImage scaledSmooth(const QImage& picture, QSize size);
QImage scaledNearest(const QImage& picture, QSize size);

// A PNG the program carries (a resource), read as PNG alone: the readers of
// other formats are not asked whether they know it (Qt loads every picture
// plug-in of the system to ask them).
QImage readStockPng(const QString& path);

// Draws the source over the target at (0, 0), clipped to the target.
void drawOnto(QImage& target, const QImage& source);

// Fills the target with the source: drawn once at (0, 0) when the source is at
// least as large on both sides, otherwise repeated at every multiple of its own
// width and height.
void tileOnto(QImage& target, const QImage& source);

} // namespace pixels
