#include "MemoryStatus.h"

#include "text/Numbers.h"

#include <QFile>
#include <QList>

namespace {

struct Meminfo {
    qint64 total = -1;
    qint64 available = -1; // kB
};

Meminfo parseMeminfo(const QByteArray& meminfo)
{
    qint64 total = -1, available = -1, freeMem = -1, buffers = 0, cached = 0;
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
    }
    if (available < 0 && freeMem >= 0)
        available = freeMem + buffers + cached;
    return Meminfo{total, available};
}

} // namespace

int memoryLoadFromMeminfo(const QByteArray& meminfo)
{
    const Meminfo info = parseMeminfo(meminfo);
    const qint64 total = info.total;
    const qint64 available = info.available;
    if (total <= 0 || available < 0)
        return -1;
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
