#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Trans;

// The runs of a mask, row by row: where its bytes are fully opaque (100) and
// where partly (neither 0 nor 100), transparent runs left out. A display
// composed again and again walks these instead of the mask's bytes (a shape's
// rows hold a few runs where the mask holds hundreds of bytes).
class MaskRuns {
public:
    struct Run {
        std::int32_t start = 0; // columns [start, end)
        std::int32_t end = 0;
        bool whole = false; // fully opaque, else partly
    };

    // The runs of the mask; null when they would take more than a quarter of
    // the mask's bytes (a mask of scattered bytes is walked as it is).
    static std::shared_ptr<const MaskRuns> of(const Trans& mask);

    int height() const { return int(m_rowStart.size()) - 1; }
    // Row y's runs, left to right.
    std::span<const Run> row(int y) const
    {
        return {m_runs.data() + m_rowStart[std::size_t(y)], m_runs.data() + m_rowStart[std::size_t(y) + 1]};
    }

    // Calls whole(s, e) and partial(s, e) for the runs of row y inside the
    // columns [from, to), clipped to them, as maskscan::forEachSpan does over
    // the mask's row.
    template <class Whole, class Partial>
    void forEachSpan(int y, int from, int to, Whole whole, Partial partial) const
    {
        const std::span<const Run> runs = row(y);
        const auto first =
            std::partition_point(runs.begin(), runs.end(), [&](const Run& run) { return run.end <= from; });
        for (auto run = first; run != runs.end(); ++run) {
            if (run->start >= to)
                break;
            const int s = std::max<int>(run->start, from), e = std::min<int>(run->end, to);
            if (run->whole)
                whole(s, e);
            else
                partial(s, e);
        }
    }

private:
    std::vector<std::uint32_t> m_rowStart; // row y's runs are [m_rowStart[y], m_rowStart[y + 1])
    std::vector<Run> m_runs;
};
