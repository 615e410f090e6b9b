#pragma once
#include <cstddef>

namespace engine {

// Large pixel buffers come and go (pictures decoded while a screen loads, copies made for a single
// frame). Left to itself, glibc's allocator raises its threshold for giving a block its own mapping
// to the size of each such block freed, so that later ones are carved from the heap, where their
// pages stay resident after they are freed. Without glibc this does nothing.
class HeapPolicy {
public:
    // Blocks from this size get their own mapping, so that freeing one hands its pages back.
    static constexpr size_t MAPPED_FROM_BYTES = size_t(1) << 20;

    // At start, before anything large is allocated.
    static void Apply();
};

} // namespace engine
