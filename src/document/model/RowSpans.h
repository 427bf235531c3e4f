#pragma once

#include <QRect>

#include <algorithm>
#include <vector>

// Places of a picture of width x height, as one run of columns [from, to) a
// row (from >= to: none in that row). Internal to the document module.
class RowSpans {
public:
    RowSpans(int width, int height)
        : m_width(std::max(0, width)), m_from(std::size_t(std::max(0, height)), m_width),
          m_to(std::size_t(std::max(0, height)), 0)
    {
    }

    int width() const { return m_width; }
    int height() const { return int(m_from.size()); }
    int from(int y) const { return m_from[std::size_t(y)]; }
    int to(int y) const { return m_to[std::size_t(y)]; }

    // Widens row y's run to take in the columns [x0, x1), held within the width.
    void add(int y, int x0, int x1)
    {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, m_width);
        if (y < 0 || y >= height() || x0 >= x1)
            return;
        m_from[std::size_t(y)] = std::min(m_from[std::size_t(y)], x0);
        m_to[std::size_t(y)] = std::max(m_to[std::size_t(y)], x1);
    }

    // The rectangle that holds every run (empty when there is none).
    QRect bounds() const
    {
        int left = m_width, right = 0, top = -1, bottom = -1;
        for (int y = 0; y < height(); ++y) {
            if (from(y) >= to(y))
                continue;
            if (top < 0)
                top = y;
            bottom = y;
            left = std::min(left, from(y));
            right = std::max(right, to(y));
        }
        return top < 0 ? QRect() : QRect(left, top, right - left, bottom - top + 1);
    }

    // The places within `reach` columns and rows of these (each row's run takes
    // in the runs of the rows around it, widened by the reach).
    RowSpans grown(int reach) const
    {
        if (reach <= 0)
            return *this;
        RowSpans out(m_width, height());
        for (int y = 0; y < height(); ++y) {
            if (from(y) >= to(y))
                continue;
            for (int row = std::max(0, y - reach); row <= std::min(height() - 1, y + reach); ++row)
                out.add(row, from(y) - reach, to(y) + reach);
        }
        return out;
    }

private:
    int m_width = 0;
    std::vector<int> m_from, m_to;
};
