/*
 * Turns the kilobyte figures of /proc/meminfo into a load percentage, the available bytes and the
 * about page's figures. Each reading function opens the file itself and hands its text to the
 * matching …FromMeminfo function, and all of these share one parser, so tests can pass text
 * directly. A file that cannot be opened, or lacks the total or the available figure, gives -1 or
 * figures left at -1.
 */
#include "MemoryStatus.h"

#include "text/Numbers.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <QList>

namespace {

// Kilobytes as the file gives them; -1 marks a total or available figure the file lacked, while
// missing swap lines read as no swap.
struct Meminfo {
    qint64 total = -1;
    qint64 available = -1; // kB
    qint64 swapTotal = 0;
    qint64 swapFree = 0;
};

Meminfo parseMeminfo(const QByteArray& meminfo)
{
    qint64 total = -1, available = -1, freeMem = -1, buffers = 0, cached = 0, swapTotal = 0, swapFree = 0;
    for (const QByteArray& line : meminfo.split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        bool ok = false;
        const qint64 value = parts[1].toLongLong(&ok);
        if (!ok)
            continue;
        if (parts[0] == "MemTotal:") total = value;
        else if (parts[0] == "MemAvailable:") available = value;
        else if (parts[0] == "MemFree:") freeMem = value;
        else if (parts[0] == "Buffers:") buffers = value;
        else if (parts[0] == "Cached:") cached = value;
        else if (parts[0] == "SwapTotal:") swapTotal = value;
        else if (parts[0] == "SwapFree:") swapFree = value;
    }
    // Without a MemAvailable line, free plus buffers plus cached stands in: MemFree 1000, Buffers
    // 200 and Cached 800 give 2000 kB.
    if (available < 0 && freeMem >= 0)
        available = freeMem + buffers + cached;
    return Meminfo{total, available, swapTotal, swapFree};
}

} // namespace

int memoryLoadFromMeminfo(const QByteArray& meminfo)
{
    const Meminfo info = parseMeminfo(meminfo);
    const qint64 total = info.total;
    const qint64 available = info.available;
    if (total <= 0 || available < 0)
        return -1;
    // Available is capped at total so the load never drops below 0: total 8000 kB and available
    // 2000 kB give 6000 × 100 / 8000 = 75.
    const double used = double(total - std::min(available, total)) * 100.0 / double(total);
    return numbers::roundToInt(used);
}

int memoryLoadPercent()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return memoryLoadFromMeminfo(file.readAll());
}

qint64 availableMemoryFromMeminfo(const QByteArray& meminfo)
{
    const Meminfo info = parseMeminfo(meminfo);
    return info.available < 0 ? -1 : info.available * 1024;
}

qint64 availableMemoryBytes()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return availableMemoryFromMeminfo(file.readAll());
}

MemoryFigures memoryFiguresFromMeminfo(const QByteArray& meminfo)
{
    const Meminfo m = parseMeminfo(meminfo);
    MemoryFigures f;
    if (m.total < 0 || m.available < 0)
        return f;
    constexpr qint64 kKilobyte = 1024;
    f.physicalAvailable = m.available * kKilobyte;
    f.physicalTotal = m.total * kKilobyte;
    // Virtual memory adds swap to physical memory; a negative swap figure counts as none.
    f.virtualAvailable = (m.available + std::max<qint64>(0, m.swapFree)) * kKilobyte;
    f.virtualTotal = (m.total + std::max<qint64>(0, m.swapTotal)) * kKilobyte;
    f.loadPercent = memoryLoadFromMeminfo(meminfo);
    return f;
}

MemoryFigures memoryFigures()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Unlike the other two readers, this one reads at most 64 KiB of the file.
    return memoryFiguresFromMeminfo(file.read(1 << 16));
}

QString megabytesText(qint64 bytes)
{
    // One megabyte here is 1048576 bytes: 1074266112 bytes give 1024.5, written "1024,5".
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1).replace(u'.', u',');
}
