#include "HeapSettings.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void settleHeapThresholds()
{
#if defined(__GLIBC__)
    // The highest the allocator raises its own thresholds to on a 64-bit system.
    constexpr int kMapThreshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, 2 * kMapThreshold);
#endif
}
