// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/memory_use.h"

#include <malloc.h>

namespace platform {
namespace {

// A block this large is a picture or a buffer for one, seldom made: a
// mapping of its own costs little next to what is drawn into it. Every
// cell's picture (73 x 73 pixels, 21 kB) stays in the heaps.
constexpr int ownMappingFrom = 128 * 1024;
// What a heap keeps at its top for the next blocks before it gives the
// rest back.
constexpr int heapReserve = 16 * 1024;

} // namespace

void keepHeapsSmall() {
    // Setting these fixes them: the C library no longer raises them as
    // large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    mallopt(M_TRIM_THRESHOLD, 2 * heapReserve);
    mallopt(M_TOP_PAD, heapReserve);
}

void returnFreedMemory() {
    malloc_trim(heapReserve);
}

} // namespace platform
