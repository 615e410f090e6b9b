#include "engine/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapPolicy::Apply()
{
#if defined(__GLIBC__)
    // A threshold set by hand also keeps the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(MAPPED_FROM_BYTES));
#endif
}

} // namespace engine
