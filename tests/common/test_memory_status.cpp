/*
 * Checks how memory figures are drawn from /proc/meminfo text and printed in megabytes with one
 * decimal and a comma. Only the totals, MemAvailable and SwapFree are used.
 */
#include "common/MemoryStatus.h"

#include <gtest/gtest.h>

TEST(MemoryFigures, PhysicalAndVirtualInMegabytesWithAComma)
{
    const QByteArray meminfo = "MemTotal:        8192000 kB\n"
                               "MemFree:          100000 kB\n"
                               "MemAvailable:    2048512 kB\n"
                               "SwapTotal:       1048576 kB\n"
                               "SwapFree:         524288 kB\n";
    const MemoryFigures f = memoryFiguresFromMeminfo(meminfo);
    // 2048512 kB / 1024 = 2000.5. Virtual available adds SwapFree: (2048512 + 524288) / 1024 =
    // 2512.5. Virtual total is (8192000 + 1048576) / 1024 = 9024.0. The load is the share in use,
    // 100 − 25.006 → 75.
    EXPECT_EQ(megabytesText(f.physicalAvailable), "2000,5");
    EXPECT_EQ(megabytesText(f.physicalTotal), "8000,0");
    EXPECT_EQ(megabytesText(f.virtualAvailable), "2512,5");
    EXPECT_EQ(megabytesText(f.virtualTotal), "9024,0");
    EXPECT_EQ(f.loadPercent, 75);

    // Without the totals nothing is known.
    EXPECT_LT(memoryFiguresFromMeminfo("SwapTotal: 5 kB\n").physicalTotal, 0);
}
