#pragma once
// The engine's one seedable generator. Integer ranges exclude the maximum; float ranges
// include both ends. Same seed, same sequence, on every platform.
#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint64_t s);
    static uint64_t nextU64();
    static int range(int minInclusive, int maxExclusive);   // returns min when max <= min
    static float range(float minInclusive, float maxInclusive);
    static float value();                                   // [0, 1]
    // A fresh seed for a general-purpose generator, drawn from the engine's stream.
    static uint64_t freshSeed() { return nextU64(); }
};

// A small deterministic generator for code that wants its own stream.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next();
    int range(int minInclusive, int maxExclusive);
    float range(float a, float b);
private:
    uint64_t s_;
};

} // namespace engine
