#pragma once

#include <optional>

namespace pellimar {

// Page navigation of the viewer: one shield at a time, a board of shields, a
// board of the postings of one glossary word. Counts may be 0.

// The shield before / after `current` (IMAGE page), kept within the library.
int previousShield(int current);
int nextShield(int current, int count);

// The first shield of the board before / after (PLANCHE page). The next board
// starts at most at the last shield, so the last page may show it alone.
int previousBoardStart(int first, int pageSize);
int nextBoardStart(int first, int pageSize, int count);

// The first posting of the next GLOSSAIRE page, or nothing on the last page.
std::optional<int> nextPostingStart(int first, int pageSize, int postings);
int previousPostingStart(int first, int pageSize);

// How many thumbnails a board starting at `first` shows.
int boardCount(int first, int capacity, int total);
// True when the shield lies outside the board that starts at `first`.
bool outsideBoard(int shield, int first, int capacity);

} // namespace pellimar
