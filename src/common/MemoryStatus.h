#pragma once

#include <QByteArray>

// The system's memory load in percent (0 to 100), from /proc/meminfo: the share
// of memory that is not available. -1 when it cannot be read.
int memoryLoadPercent();
// The same from the text of a meminfo file (for tests).
int memoryLoadFromMeminfo(const QByteArray& meminfo);
