#pragma once

#include <QImage>
#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThreadPool;

// The making of the thumbnails of one set of a board's cells, on worker
// threads. The workers take cells one at a time: a cell in view when it is
// taken goes before any other, the rest follow in board order, so the first
// screen is made before anything below it and a scroll brings the newly shown
// cells to the front of what is left. Results wait in the loader until the
// board takes them, many at once; the board is told once per batch. No widget
// here: the loader knows cells only by number.
class BoardLoader : public std::enable_shared_from_this<BoardLoader> {
public:
    using Source = std::function<QImage(const QString& path)>;
    // Called on a worker thread when results wait and the board has not been
    // told since it last took them.
    using Notify = std::function<void()>;

    struct Result {
        int cell = -1;
        QImage picture;
    };

    // `paths[n]` is what the source makes cell n from; cells marked in `skip`
    // (blank, or already known) are never made.
    BoardLoader(Source source, QVector<QString> paths, std::vector<bool> skip);

    int toMake() const { return m_toMake; }
    // The cells in view, first and last (last < first: none).
    void setView(int first, int last);
    // Starts up to `workers` workers on the pool.
    void start(QThreadPool& pool, int workers, Notify notify);
    // Makes cell n again (its picture was dropped): it goes back among the cells
    // to make, and a worker is started when fewer than `workers` work.
    void again(int n);
    // Stops handing out cells: a worker ends after the cell it makes, and a
    // picture it waits on from the decoder helper is given up at once.
    void cancel() { m_cancelled = true; }
    // The results made since the last call, in the order they were made.
    std::vector<Result> takeResults();

private:
    void work();
    // The next cell to make, or -1 when none is left or the loader is cancelled.
    int next();
    // The same, with the mutex held; marks the cell taken.
    int nextTaken();

    const Source m_source;
    const QVector<QString> m_paths;
    Notify m_notify;
    QThreadPool* m_pool = nullptr;
    int m_maxWorkers = 0;
    std::atomic<bool> m_cancelled{false};
    int m_toMake = 0;

    QMutex m_mutex; // guards everything below
    std::vector<bool> m_taken;
    int m_viewFirst = 0;
    int m_viewLast = -1;
    int m_viewCursor = 0; // no untaken cell in view before it
    int m_cursor = 0;     // no untaken cell at all before it
    std::vector<Result> m_results;
    bool m_told = false;
    int m_working = 0; // workers started and not yet ended
};
