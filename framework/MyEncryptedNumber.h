#pragma once
#include <cstdint>

namespace MyClasses {

// Keeps numbers from standing in memory and in the preference store as their plain values:
// bitwise NOT, then exclusive-or with the build's seed. The operation is its own inverse, so
// Encrypt and Decrypt are the same. Stored values decode only with the seed that wrote them.
class MyEncryptedNumber {
public:
    static int32_t EncryptInt(int32_t number) { return ~number ^ mSeed; }
    static int32_t DecryptInt(int32_t number) { return ~number ^ mSeed; }
    // Only the float's fraction bits go through the operation: a finite float stays a finite float of
    // the same sign and binade, which any store can hold, and comes back exactly.
    static float EncryptFloat(float number);
    static float DecryptFloat(float number);
    static void SetSeed(int32_t seed) { mSeed = seed; }

private:
    static int32_t mSeed;
};

} // namespace MyClasses
