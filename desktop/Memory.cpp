/*
 * Sets glibc's malloc to keep large freed blocks in one arena.
 */
#include "desktop/Memory.h"

#include <malloc.h>

void keepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 16 * kMebibyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMebibyte);
}
