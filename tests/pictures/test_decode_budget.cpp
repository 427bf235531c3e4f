// Pictures decoded on many threads at once stay within one budget together.
#include "pictures/DecodeBudget.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// Eight threads each load the same 600 × 500 BMP three times, 24 loads in all. The budget's
// high-water mark shows how many decodes held memory at the same moment.
TEST(DecodeBudget, ThreadsDecodingTogetherStayWithinTheBudgetAndALargePictureStillLoads)
{
    QByteArray bmp;
    ASSERT_TRUE(pictures::encodeBmp(pixels::newPicture(600, 500, FaireRGB(10, 20, 30)), bmp));
    // 600 × 500 pixels × 4 bytes × 2 pictures = 2,400,000 bytes per decode.
    const qint64 perDecode = 2 * 4 * 600 * 500; // the decoder's picture and the system picture

    struct Case {
        qint64 budget;
        qint64 mostAtOnce; // decodes
    };
    // The third case gives a quarter of one decode as the whole budget. All 24 loads must still
    // succeed and the high-water mark must reach one full decode, so a picture larger than the
    // budget is decoded on its own instead of being refused.
    for (const Case& c : {Case{perDecode, 1}, Case{3 * perDecode, 3}, Case{perDecode / 4, 1}}) {
        pictures::setDecodeBudget(c.budget);
        // The high-water mark is cleared for each case so that one case's peak does not carry into
        // the next case's bounds.
        pictures::resetDecodeBudgetHighWater();
        std::atomic<int> loaded{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                for (int n = 0; n < 3; ++n)
                    if (pictures::loadPictureData(bmp, QStringLiteral("a.bmp")).ok())
                        ++loaded;
            });
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(loaded, 24) << c.budget;
        EXPECT_LE(pictures::decodeBudgetHighWater(), c.mostAtOnce * perDecode) << c.budget;
        EXPECT_GE(pictures::decodeBudgetHighWater(), perDecode) << c.budget;
    }
    // A budget of 0 brings back the default, which the next test derives from the machine's
    // memory; here only its 1 GiB floor is checked.
    pictures::setDecodeBudget(0);
    EXPECT_GE(pictures::decodeBudget(), qint64(1024) * 1024 * 1024);
}

TEST(DecodeBudget, DefaultIsAQuarterOfTheMachinesMemory)
{
    // MemTotal in /proc/meminfo is given in kB; the loop stops at the first matching line.
    std::ifstream meminfo("/proc/meminfo");
    qint64 totalKb = 0;
    for (std::string line; std::getline(meminfo, line) && totalKb == 0;)
        if (line.rfind("MemTotal:", 0) == 0)
            totalKb = std::stoll(line.substr(9));
    if (totalKb == 0)
        GTEST_SKIP() << "no /proc/meminfo here";
    constexpr qint64 kGiB = qint64(1024) * 1024 * 1024;
    pictures::setDecodeBudget(0);
    // A quarter of memory, clamped to the range 1 to 8 GiB. A 16 GiB machine gives 4 GiB, a 2 GiB
    // machine gives 1 GiB, and a 64 GiB machine gives 8 GiB.
    EXPECT_EQ(pictures::decodeBudget(), std::clamp(totalKb * 1024 / 4, kGiB, 8 * kGiB));
}
