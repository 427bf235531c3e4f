#pragma once

#include <functional>

// Runs work(0) .. work(count - 1), each once, on the calling thread and on up to
// `threads` - 1 helper threads of a pool of its own (0: one per core), and
// returns when all are done. The items are taken in order, one at a time, so a
// long item never holds others back. `work` must be safe to call on any thread.
void forEachInParallel(int count, const std::function<void(int)>& work, int threads = 0);
