#include "engine/core/Heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::heap {
namespace {

/// Blocks from this size up are mapped from the system each, and unmapped when freed.
constexpr int kLargeBlockBytes = 4 << 20;

}  // namespace

void Tune() {
#ifdef __GLIBC__
    // Left to itself the allocator raises this bound to the size of each large block freed, up to 32 MB. Then
    // the buffers of a load or a save land in the heaps, and what is freed around the few blocks that stay
    // cannot be given back: each trip from the menu to a large game and back left 9 MB more.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void ReleaseFree() {
#ifdef __GLIBC__
    // Each thread allocates from its own heap, and what it frees there is kept for it; once it has ended, or
    // its scene is gone, that would lie idle.
    malloc_trim(0);
#endif
}

}  // namespace engine::heap
