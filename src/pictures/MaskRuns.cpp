/*
 * Builds the runs of a Trans mask row by row through maskscan::forEachSpan, recording where each
 * row's runs begin, and gives up when the runs outgrow their budget.
 */
#include "MaskRuns.h"

#include "MaskScan.h"
#include "Pixels.h"

std::shared_ptr<const MaskRuns> MaskRuns::of(const Trans& mask)
{
    // The budget is a quarter of the mask's bytes, counted in Runs. Reaching it ends the scan
    // after the current row, and the result is null.
    const std::size_t budget = mask.bytes().size() / 4 / sizeof(Run);
    auto runs = std::make_shared<MaskRuns>();
    runs->m_rowStart.reserve(std::size_t(mask.height()) + 1);
    runs->m_rowStart.push_back(0);
    bool tooMany = false;
    for (int y = 0; y < mask.height() && !tooMany; ++y) {
        const auto add = [&](int s, int e, bool whole) {
            if (runs->m_runs.size() == budget)
                tooMany = true;
            else
                runs->m_runs.push_back({s, e, whole});
        };
        maskscan::forEachSpan(
            mask.row(y), 0, mask.width(), [&](int s, int e) { add(s, e, true); },
            [&](int s, int e) { add(s, e, false); });
        runs->m_rowStart.push_back(std::uint32_t(runs->m_runs.size()));
    }
    if (tooMany)
        return nullptr;
    runs->m_runs.shrink_to_fit();
    return runs;
}
