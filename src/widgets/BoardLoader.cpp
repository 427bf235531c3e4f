/*
 * Hands a board's cells to pool workers one at a time and collects their pictures. Cells in view
 * are taken first, then the rest in board order, and again puts a dropped cell back in the queue.
 * Every worker lambda holds a shared pointer to the loader. The loader must therefore be owned by
 * a shared_ptr, and it lives until its last worker ends.
 */
#include "BoardLoader.h"

#include "CellPictureStore.h"
#include "pictures/DecodeStop.h"

#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>

BoardLoader::BoardLoader(Source source, QVector<QString> paths, std::vector<bool> skip)
    : m_source(std::move(source))
    , m_paths(std::move(paths))
    , m_taken(std::move(skip))
{
    // If the skip list is shorter than the paths, the extra cells are marked as not to be made; a
    // longer list is cut.
    m_taken.resize(std::size_t(m_paths.size()), true);
    m_toMake = int(std::count(m_taken.begin(), m_taken.end(), false));
}

void BoardLoader::setView(int first, int last)
{
    QMutexLocker lock(&m_mutex);
    m_viewFirst = std::max(0, first);
    m_viewLast = std::min(last, int(m_taken.size()) - 1);
    m_viewCursor = m_viewFirst;
}

void BoardLoader::start(QThreadPool& pool, int workers, Notify notify)
{
    m_notify = std::move(notify);
    m_pool = &pool;
    m_maxWorkers = std::max(1, workers);
    // Never more workers than cells to make; with nothing to make, none start.
    const int count = std::min(workers, m_toMake);
    {
        QMutexLocker lock(&m_mutex);
        // Counted before any worker starts, so a worker that ends at once cannot take m_working
        // below zero.
        m_working = count;
    }
    for (int w = 0; w < count; ++w)
        pool.start([loader = shared_from_this()] { loader->work(); });
}

void BoardLoader::again(int n)
{
    if (m_cancelled || !m_pool)
        return;
    QMutexLocker lock(&m_mutex);
    // Only a cell already taken and with a path can be made again; a cell still waiting is left as
    // it is.
    if (n < 0 || n >= int(m_taken.size()) || !m_taken[std::size_t(n)] || m_paths[n].isEmpty())
        return;
    m_taken[std::size_t(n)] = false;
    // Moving both cursors back keeps their rule that no untaken cell lies before them.
    m_cursor = std::min(m_cursor, n);
    if (n >= m_viewFirst && n <= m_viewLast)
        m_viewCursor = std::min(m_viewCursor, n);
    if (m_working < m_maxWorkers) {
        ++m_working;
        m_pool->start([loader = shared_from_this()] { loader->work(); });
    }
}

int BoardLoader::next()
{
    QMutexLocker lock(&m_mutex);
    const int n = nextTaken();
    // A worker that finds nothing ends: counted here, under the lock, so that a
    // cell made again meanwhile starts one.
    if (n < 0)
        --m_working;
    return n;
}

int BoardLoader::nextTaken()
{
    if (m_cancelled)
        return -1;
    // The view cursor is tried first, so a cell in view always goes before the rest; cursors step
    // only past taken cells.
    for (; m_viewCursor <= m_viewLast; ++m_viewCursor)
        if (!m_taken[std::size_t(m_viewCursor)]) {
            m_taken[std::size_t(m_viewCursor)] = true;
            return m_viewCursor++;
        }
    const int count = int(m_taken.size());
    for (; m_cursor < count; ++m_cursor)
        if (!m_taken[std::size_t(m_cursor)]) {
            m_taken[std::size_t(m_cursor)] = true;
            return m_cursor++;
        }
    return -1;
}

void BoardLoader::work()
{
    // A stopped loader ends the decoder helpers its workers wait on.
    const pictures::DecodeStopScope stop(m_cancelled);
    for (int n = next(); n >= 0; n = next()) {
        // A loader without a source yields null pictures, which keep returns unchanged.
        Result result{n, m_source ? cellstore::keep(m_source(m_paths[n])) : QImage()};
        bool tell = false;
        {
            QMutexLocker lock(&m_mutex);
            m_results.push_back(std::move(result));
            // Only the first result since the board last took the results calls notify.
            tell = !m_told;
            m_told = true;
        }
        if (tell && m_notify && !m_cancelled)
            m_notify();
    }
}

std::vector<BoardLoader::Result> BoardLoader::takeResults()
{
    QMutexLocker lock(&m_mutex);
    std::vector<Result> taken;
    taken.swap(m_results);
    // Reset under the lock, so the next result after this call tells the board again.
    m_told = false;
    return taken;
}
