/*
 * Computes a digest of each trace's screen points and matches the before and after digest lists in
 * order, to tell which traces a change touched. Equal prints are taken to mean an unchanged trace.
 * addChanged merges the touched indices into a sorted list with no repeats.
 */
#include "vector/model/TraceChanges.h"

#include <algorithm>
#include <cstring>

namespace tracechanges {

namespace {

// How far ahead the matching looks for a trace moved by an insertion or a removal.
constexpr int kWindow = 64;

} // namespace

std::uint64_t screenPrint(const Segm& trace)
{
    // Only the first NbPoints screen points count, and none when NbPoints is negative. A shorter
    // vector limits n instead.
    const std::size_t n = std::min(trace.PointsEcran.size(), std::size_t(std::max(trace.NbPoints, 0)));
    // Four lanes, so that the multiplications of successive points overlap.
    std::uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                              0x082EFA98EC4E6C89ull};
    const QPoint* p = trace.PointsEcran.data();
    std::size_t i = 0;
    const auto word = [](QPoint q) {
        return (std::uint64_t(std::uint32_t(q.x())) << 32) | std::uint32_t(q.y());
    };
    // Whole groups of four points go through the lanes. Up to three points are left over, and they
    // are mixed one by one into h after NbPoints and n.
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k)
            lanes[k] = (lanes[k] ^ word(p[i + std::size_t(k)])) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    std::uint64_t h = mix(std::uint64_t(std::uint32_t(trace.NbPoints)), n);
    for (; i < n; ++i)
        h = mix(h, word(p[i]));
    for (const std::uint64_t lane : lanes)
        h = mix(h, lane ^ (lane >> 29));
    return h;
}

Matching match(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after)
{
    Matching m;
    m.fromBefore.assign(after.size(), -1);
    const int nb = int(before.size()), na = int(after.size());
    int i = 0, j = 0;
    while (i < nb && j < na) {
        if (before[std::size_t(i)] == after[std::size_t(j)]) {
            m.fromBefore[std::size_t(j)] = i;
            ++i;
            ++j;
            continue;
        }
        // The nearest place ahead where either list finds the other's trace.
        int removed = -1, added = -1;
        for (int k = 1; k < kWindow && i + k < nb; ++k)
            if (before[std::size_t(i + k)] == after[std::size_t(j)]) {
                removed = k;
                break;
            }
        for (int k = 1; k < kWindow && j + k < na; ++k)
            if (after[std::size_t(j + k)] == before[std::size_t(i)]) {
                added = k;
                break;
            }
        // On a tie the removal wins. With before A B C and after B C, B is found one ahead in
        // before, so A is touched and the walk resumes at B.
        if (removed > 0 && (added < 0 || removed <= added)) {
            for (int k = 0; k < removed; ++k)
                m.touchedBefore.push_back(i + k);
            i += removed;
        } else if (added > 0) {
            for (int k = 0; k < added; ++k)
                m.touchedAfter.push_back(j + k);
            j += added;
        } else {
            // When neither trace is found within the window, both count as changed and the walk
            // moves one step in each list.
            m.touchedBefore.push_back(i++);
            m.touchedAfter.push_back(j++);
        }
    }
    // Whatever one list still holds after the other ends is touched.
    for (; i < nb; ++i)
        m.touchedBefore.push_back(i);
    for (; j < na; ++j)
        m.touchedAfter.push_back(j);
    return m;
}

void addChanged(std::vector<int>& changed, const std::vector<int>& traces)
{
    changed.insert(changed.end(), traces.begin(), traces.end());
    // Sorting and then unique keeps each index once, whatever order the traces were added in.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
}

} // namespace tracechanges
