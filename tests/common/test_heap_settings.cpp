#include "common/HeapSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VORN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_OWN_ALLOCATOR 1
#endif
#endif

// A picture-sized block freed stays with the process for the next one, instead
// of being handed back to the system and taken again a page at a time.
TEST(HeapSettings, ABlockOfTwentyFourMegabytesComesFromTheHeapAndStaysThereWhenFreed)
{
#if !defined(__GLIBC__) || defined(VORN_OWN_ALLOCATOR)
    GTEST_SKIP() << "the allocator is not the system's";
#else
    settleHeapThresholds();
    const struct mallinfo2 before = mallinfo2();
    auto* volatile block = static_cast<char*>(std::malloc(24 << 20));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, 24 << 20);
    const struct mallinfo2 held = mallinfo2();
    EXPECT_EQ(held.hblkhd, before.hblkhd) << "the block was mapped on its own";
    std::free(block);
    EXPECT_GE(mallinfo2().arena, held.arena) << "the heap was handed back";
#endif
}
