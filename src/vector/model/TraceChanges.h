#pragma once

#include "records/DrawingRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// What a change of the drawing touched, found by comparing the traces as they
// are with prints kept of them before: a print is a 64-bit digest of what a
// reader of the traces looks at (the kept picture, the hover index), and the
// two lists of prints are matched in order, so that a trace added or removed
// does not count every trace after it as touched.
namespace tracechanges {

// A digest of the screen points a trace is painted with (its first NbPoints
// screen points and NbPoints itself).
std::uint64_t screenPrint(const Segm& trace);

// Mixes a value into a digest.
inline std::uint64_t mix(std::uint64_t print, std::uint64_t value)
{
    const std::uint64_t h = (print ^ value) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 31);
}

// Asks for the screen points of a trace ahead of its print: a pass over
// every trace waits on memory more than it computes, so each trace's points
// are called in a few traces before their turn.
inline void prefetchScreenPoints(const Segm& trace)
{
    const char* at = reinterpret_cast<const char*>(trace.PointsEcran.data());
    const std::size_t bytes = std::min<std::size_t>(trace.PointsEcran.size() * sizeof(QPoint), 1024);
    for (std::size_t offset = 0; offset < bytes; offset += 64)
        __builtin_prefetch(at + offset);
}
// How many traces ahead a pass asks for their points.
inline constexpr std::size_t kPrefetchAhead = 6;

// Two lists of prints matched in order. Each trace of `after` is either the
// match of one trace of `before` (equal prints, the matches in the same order
// in both lists) or touched (added or changed); each trace of `before` not
// matched is touched (removed or changed).
struct Matching {
    std::vector<int> fromBefore;   // for each trace of after: its match in before, -1 when touched
    std::vector<int> touchedBefore; // the traces of before not matched, in order
    std::vector<int> touchedAfter;  // the traces of after not matched, in order
};
Matching match(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after);

// Adds traces to a sorted list of traces said changed, each kept once.
void addChanged(std::vector<int>& changed, const std::vector<int>& traces);

} // namespace tracechanges
