#include "ParallelWork.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

void forEachInParallel(int count, const std::function<void(int)>& work, int threads)
{
    if (count <= 0)
        return;
    if (threads <= 0)
        threads = std::max(1, QThread::idealThreadCount());
    const int helpers = std::min(threads, count) - 1;
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            work(i);
    };
    if (helpers <= 0) {
        drain();
        return;
    }
    // A pool of its own: the caller may itself run on a shared pool's thread.
    QThreadPool pool;
    pool.setMaxThreadCount(helpers);
    for (int h = 0; h < helpers; ++h)
        pool.start(drain);
    drain();
    pool.waitForDone();
}
