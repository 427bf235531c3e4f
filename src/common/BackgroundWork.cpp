/*
 * Computes progress in thousandths, and runs work either through a runner or directly on the
 * calling thread.
 */
#include "BackgroundWork.h"

#include <algorithm>

int WorkProgress::permille() const
{
    const qint64 total = m_total.load();
    // Done is clamped to total, so 3 of 8 gives 375 and an overshooting setDone stops at 1000.
    const qint64 done = std::min(m_done.load(), total);
    return int(done * 1000 / total);
}

bool runWork(BackgroundWork* runner, const QString& caption, bool cancellable,
             const std::function<void(WorkProgress&)>& work)
{
    if (runner)
        return runner->run(caption, cancellable, work);
    WorkProgress progress;
    work(progress);
    return progress.cancelled();
}
