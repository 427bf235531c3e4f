#pragma once

// Sets the process's allocator where it would settle anyway after the program
// frees its first large picture: blocks below 32 MB come from the heap, and up
// to 64 MB freed at its top are kept for the next ones. Left to itself, the
// allocator starts far lower and only rises as large blocks are freed, so that
// until then every read of a drawing or building of a page hands its memory
// back to the system and takes it again, a page fault at a time. Called once,
// first thing in main.
void settleHeapThresholds();
