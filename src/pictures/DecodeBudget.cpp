#include "DecodeBudget.h"

#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace pictures {
namespace {

constexpr qint64 kGiB = qint64(1024) * 1024 * 1024;

// The memory of the machine, from /proc/meminfo; 0 when it cannot be read.
qint64 machineMemory()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // A file of /proc gives its size as 0: it is read to its end, never
    // asked whether it is at its end.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("MemTotal:"))
            return line.mid(9).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

struct Budget {
    std::mutex mutex;
    std::condition_variable freed;
    qint64 total = 0; // 0: not yet computed
    qint64 inUse = 0;
    int holders = 0;
    qint64 highWater = 0;
    // Reservations are admitted in the order they ask, so a large one is not
    // passed for ever by small ones.
    quint64 nextTicket = 0;
    quint64 serving = 0;
};

Budget& budget()
{
    static Budget b;
    return b;
}

qint64 defaultBudget() { return std::clamp(machineMemory() / 4, kGiB, 8 * kGiB); }

qint64 totalLocked(Budget& b)
{
    if (b.total == 0)
        b.total = defaultBudget();
    return b.total;
}

} // namespace

qint64 decodeBudget()
{
    Budget& b = budget();
    std::lock_guard lock(b.mutex);
    return totalLocked(b);
}

void setDecodeBudget(qint64 bytes)
{
    Budget& b = budget();
    std::lock_guard lock(b.mutex);
    b.total = bytes > 0 ? bytes : defaultBudget();
    b.freed.notify_all();
}

qint64 decodeBudgetHighWater()
{
    Budget& b = budget();
    std::lock_guard lock(b.mutex);
    return b.highWater;
}

void resetDecodeBudgetHighWater()
{
    Budget& b = budget();
    std::lock_guard lock(b.mutex);
    b.highWater = b.inUse;
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

DecodeReservation::DecodeReservation(qint64 bytes) : m_bytes(std::max<qint64>(0, bytes))
{
    Budget& b = budget();
    std::unique_lock lock(b.mutex);
    const quint64 ticket = b.nextTicket++;
    b.freed.wait(lock, [&] {
        return ticket == b.serving && (b.holders == 0 || b.inUse + m_bytes <= totalLocked(b));
    });
    ++b.serving;
    b.inUse += m_bytes;
    ++b.holders;
    b.highWater = std::max(b.highWater, b.inUse);
    lock.unlock();
    b.freed.notify_all(); // the next in line may fit too
}

DecodeReservation::~DecodeReservation()
{
    Budget& b = budget();
    {
        std::lock_guard lock(b.mutex);
        b.inUse -= m_bytes;
        --b.holders;
    }
    b.freed.notify_all();
}

} // namespace pictures
