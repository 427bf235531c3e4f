/*
 * Tracks which slice of the search results is on show and whether each page button applies.
 * afterSearch goes back to the first page, and next or previous move by one page while staying
 * within the result count. perPage turns the "every result" choice (0) into the whole count.
 */
#include "RegisterPaging.h"

#include <algorithm>

namespace registers {

// Never 0, even with no results, so the page arithmetic in next and previous always has a positive
// page size.
int RegisterPaging::perPage() const { return perPageChoice > 0 ? perPageChoice : std::max(count, 1); }

void RegisterPaging::afterSearch(int n)
{
    count = std::max(n, 0);
    page = 0;
    first = 0;
    previousEnabled = false;
    if (count == 0) {
        last = -1;
        nextEnabled = false;
        return;
    }
    // For example, with 30 results and 12 per page, results 0 to 11 are shown and next is enabled.
    last = std::min(perPage(), count) - 1;
    nextEnabled = last < count - 1;
}

void RegisterPaging::choosePerPage(int choice)
{
    perPageChoice = std::max(choice, 0);
    afterSearch(count);
}

void RegisterPaging::next()
{
    if (count == 0)
        return;
    const int p = perPage();
    ++page;
    previousEnabled = true;
    nextEnabled = true;
    // With 30 results, 12 per page and page 2, last is 35, which is clipped to 29, so next is
    // disabled and first is 24.
    last = (page + 1) * p - 1;
    if (count - 1 <= last) {
        last = count - 1;
        nextEnabled = false;
    }
    first = page * p;
    // This happens when next is called from the last page. With 30 results and 12 per page, page 3
    // gives first 36 beyond last 29, so first becomes 18 and page becomes 1.
    if (first > last) {
        // Past the end: the last full page.
        first = last - p + 1;
        page = first / p;
    }
    // With fewer results than one page (for example 5 results, 12 per page), first would go
    // negative, so the first page stays.
    if (first < 0) {
        first = 0;
        page = 0;
        previousEnabled = false;
    }
}

void RegisterPaging::previous()
{
    if (count == 0)
        return;
    const int p = perPage();
    page = std::max(page - 1, 0);
    // With 30 results, 12 per page and page 1, next is enabled because 30 > 24.
    nextEnabled = count > (page + 1) * p;
    previousEnabled = page != 0;
    first = page * p;
    last = std::min((page + 1) * p, count) - 1;
}

} // namespace registers
