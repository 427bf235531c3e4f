#pragma once

#include <QByteArray>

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
