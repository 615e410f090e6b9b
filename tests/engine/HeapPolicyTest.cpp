#include "support/EngineTest.h"

#include "engine/HeapPolicy.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

long ResidentAnonymousKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stol(line.substr(8));
    return -1;
}

// Written through, so that neither the block nor its pages can be left out.
char* Touched(size_t bytes)
{
    auto* block = static_cast<char*>(std::malloc(bytes));
    std::memset(block, 1, bytes);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

} // namespace

using HeapPolicyTest = EngineTest;

// Freeing a first large block is what used to move the threshold above the size of the next ones.
TEST_F(HeapPolicyTest, LargeBlocksHandTheirPagesBackOnceFreedEvenAfterOthersWere)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only glibc's own allocator is tuned";
#endif
    constexpr size_t FRAME_BYTES = 1280 * 720 * 4;
    std::free(Touched(FRAME_BYTES * 2));
    for (int i = 0; i < 3; ++i) {
        char* frame = Touched(FRAME_BYTES);
        char* pinned = Touched(64); // above the block, were it carved from the heap's top
        const long before = ResidentAnonymousKb();
        std::free(frame);
        EXPECT_LT(ResidentAnonymousKb(), before - static_cast<long>(FRAME_BYTES / 1024) * 3 / 4) << i;
        std::free(pinned);
    }
}
