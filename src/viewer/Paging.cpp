/*
 * Computes page positions for the viewer's three paging modes, clamping results so a count of zero
 * still yields index 0.
 */
#include "Paging.h"

#include <algorithm>

namespace pellimar {

int previousShield(int current) { return std::max(current - 1, 0); }

int nextShield(int current, int count) { return std::max(std::min(current + 1, count - 1), 0); }

int previousBoardStart(int first, int pageSize) { return std::max(first - pageSize, 0); }

int nextBoardStart(int first, int pageSize, int count)
{
    return std::max(std::min(first + pageSize, count - 1), 0);
}

// Example: with 10 postings and pages of 4, from 4 the next start is 8; from 8, d is 10, not below
// 10, so nothing.
std::optional<int> nextPostingStart(int first, int pageSize, int postings)
{
    const int d = std::min(first + pageSize, postings);
    if (d < postings)
        return d;
    return std::nullopt;
}

int previousPostingStart(int first, int pageSize) { return std::max(first - pageSize, 0); }

// Example: with 10 shields and a board of 4, a board at 8 shows 2; at 12 the negative count clamps
// to 0.
int boardCount(int first, int capacity, int total) { return std::clamp(total - first, 0, capacity); }

bool outsideBoard(int shield, int first, int capacity)
{
    return shield < first || shield >= first + capacity;
}

} // namespace pellimar
