#pragma once

#include <QString>

#include <atomic>
#include <functional>

// How far work run away from the interface thread has come, and whether its
// user asked to stop it. Read and written from any thread.
class WorkProgress {
public:
    void setTotal(qint64 total) { m_total.store(total > 0 ? total : 1); }
    void advance(qint64 steps = 1) { m_done.fetch_add(steps); }
    void setDone(qint64 done) { m_done.store(done); }
    // Work over so many items (files): each advance() is one, and the progress
    // window shows "n / N" besides its bar.
    void countItems(qint64 count)
    {
        setTotal(count);
        m_counted.store(true);
    }
    bool countsItems() const { return m_counted.load(); }
    qint64 done() const { return m_done.load(); }
    qint64 total() const { return m_total.load(); }
    // 0 .. 1000.
    int permille() const;
    void cancel() { m_cancelled.store(true); }
    bool cancelled() const { return m_cancelled.load(); }

private:
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{1};
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_counted{false};
};

// Runs long work (saving and reading documents) off the interface thread while
// a progress window shows it moving; the interface takes no input meanwhile,
// and run() returns once the work has ended. The work touches no model and no
// widget: it gets what it needs beforehand and hands its results back.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    // `caption` says what runs (in the user's language); `cancellable` offers
    // the user a way to stop it (the work then sees cancelled() and ends early).
    // True when the user asked to stop, even once the work had ended: a caller
    // that goes on to further work hears it there.
    virtual bool run(const QString& caption, bool cancellable, const std::function<void(WorkProgress&)>& work) = 0;
};

// Runs the work through the runner when there is one, else on the calling
// thread (tests, benchmarks, batch runs without a window). True when its user
// asked to stop.
bool runWork(BackgroundWork* runner, const QString& caption, bool cancellable,
             const std::function<void(WorkProgress&)>& work);
