#pragma once

#include <QByteArray>
#include <QString>

// The system's memory load in percent (0 to 100), from /proc/meminfo: the share
// of memory that is not available. -1 when it cannot be read.
int memoryLoadPercent();
// The same from the text of a meminfo file (for tests).
int memoryLoadFromMeminfo(const QByteArray& meminfo);

// The memory the machine has available now, in bytes (MemAvailable of
// /proc/meminfo, or free + buffers + cached on older kernels); -1 when unknown.
qint64 availableMemoryBytes();
// The same from the text of a meminfo file (for tests).
qint64 availableMemoryFromMeminfo(const QByteArray& meminfo);

// The memory the about page shows, in bytes: physical memory available of the
// total, and virtual memory (physical plus swap) available of the total; the
// load in percent. Negative amounts when /proc/meminfo cannot be read.
struct MemoryFigures {
    qint64 physicalAvailable = -1, physicalTotal = -1;
    qint64 virtualAvailable = -1, virtualTotal = -1;
    int loadPercent = -1;
};
MemoryFigures memoryFigures();
MemoryFigures memoryFiguresFromMeminfo(const QByteArray& meminfo);
// Bytes as megabytes with one decimal and a decimal comma ("1024,5").
QString megabytesText(qint64 bytes);
