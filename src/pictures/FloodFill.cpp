#include "FloodFill.h"

#include <algorithm>
#include <vector>

namespace floodfill {

namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// A pixel as stored in a Format_RGB32 row: blue in the low byte.
constexpr std::uint32_t packed(PixelRGB p)
{
    return std::uint32_t(p.b) | (std::uint32_t(p.g) << 8) | (std::uint32_t(p.r) << 16);
}

// A run of filled pixels of row y, reached from row y - dy; the row to look at
// next is y + dy.
struct Span {
    int x1;
    int x2;
    int y;
    int dy;
};

class Filler {
public:
    Filler(QImage& picture, PixelRGB target, PixelRGB fillColour)
        : m_width(picture.width()), m_height(picture.height()), m_target(packed(target)),
          m_fill(packed(fillColour) | 0xFF000000u)
    {
        m_rows.resize(std::size_t(m_height));
        for (int y = 0; y < m_height; ++y)
            m_rows[std::size_t(y)] = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
    }

    bool inside(const std::uint32_t* row, int x) const
    {
        return x >= 0 && x < m_width && (row[x] & kColourBits) == m_target;
    }

    Result run(int x, int y)
    {
        m_top = m_bottom = y;
        m_left = m_right = x;
        m_stack.push_back({x, x, y, 1});
        m_stack.push_back({x, x, y - 1, -1});
        while (!m_stack.empty()) {
            const Span s = m_stack.back();
            m_stack.pop_back();
            scan(s);
        }
        Result r;
        r.filled = m_filled;
        if (m_filled > 0)
            r.bounds = QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
        return r;
    }

private:
    // Fills row s.y from x1 (extended left) to the end of each run found under
    // the span, and pushes the rows that may hold more.
    void scan(Span s)
    {
        if (s.y < 0 || s.y >= m_height)
            return;
        std::uint32_t* row = m_rows[std::size_t(s.y)];
        int x1 = s.x1;
        int x = x1;
        if (inside(row, x)) {
            while (inside(row, x - 1))
                row[--x] = m_fill;
            if (x < x1)
                push(x, x1 - 1, s.y - s.dy, -s.dy);
        }
        while (x1 <= s.x2) {
            while (inside(row, x1))
                row[x1++] = m_fill;
            if (x1 > x) {
                note(x, x1 - 1, s.y);
                push(x, x1 - 1, s.y + s.dy, s.dy);
            }
            if (x1 - 1 > s.x2)
                push(s.x2 + 1, x1 - 1, s.y - s.dy, -s.dy);
            ++x1;
            while (x1 < s.x2 && !inside(row, x1))
                ++x1;
            x = x1;
        }
    }

    void push(int x1, int x2, int y, int dy)
    {
        if (y >= 0 && y < m_height)
            m_stack.push_back({x1, x2, y, dy});
    }

    // Counts a filled run [x1, x2] of row y.
    void note(int x1, int x2, int y)
    {
        m_filled += x2 - x1 + 1;
        m_left = std::min(m_left, x1);
        m_right = std::max(m_right, x2);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y);
    }

    const int m_width;
    const int m_height;
    const std::uint32_t m_target;
    const std::uint32_t m_fill;
    std::vector<std::uint32_t*> m_rows;
    std::vector<Span> m_stack;
    std::int64_t m_filled = 0;
    int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
};

} // namespace

Result fill(QImage& picture, int x, int y, PixelRGB target, PixelRGB fillColour)
{
    if (picture.format() != QImage::Format_RGB32 || CouleursEgales(target, fillColour))
        return {};
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return {};
    Filler filler(picture, target, fillColour);
    if (!filler.inside(reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)), x))
        return {};
    return filler.run(x, y);
}

} // namespace floodfill
