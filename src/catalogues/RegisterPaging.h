#pragma once

// The pages of register results: which results the page shows and which page
// buttons are enabled. Results are counted from 0; `last` < `first` when the
// page shows nothing.
namespace registers {

struct RegisterPaging {
    int count = 0;       // results of the current search
    int perPageChoice = 12; // results per page; 0 for "Tous" (every result)
    int page = 0;
    int first = 0;
    int last = -1;
    bool previousEnabled = false;
    bool nextEnabled = false;

    // Results per page: the choice, or every result of the current search.
    int perPage() const;
    bool empty() const { return last < first; }

    // A search gave n results: its first page.
    void afterSearch(int n);
    // A new number per page (0 for every result): the first page again.
    void choosePerPage(int choice);
    void next();
    void previous();
};

} // namespace registers
