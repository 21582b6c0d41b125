/*
 * Produces pseudo-random numbers with the SplitMix64 step. Random advances one state shared by the
 * whole program and Rng advances its own, and both shape the raw 64 bits through rangeFrom and
 * floatFrom, so equal states give equal results.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t g_state = 0x2545F4914F6CDD1Dull;
uint64_t splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
int rangeFrom(uint64_t r, int a, int b) {
    if (b <= a) return a;
    // Widened first, since a span such as -2000000000 to 2000000000 overflows int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}
float floatFrom(uint64_t r, float a, float b) {
    // 24 random bits over [0, 1] inclusive.
    float t = static_cast<float>(r >> 40) / static_cast<float>((1u << 24) - 1);
    return a + (b - a) * t;
}
} // namespace

void Random::seed(uint64_t s) { g_state = s; }
uint64_t Random::nextU64() { return splitmix(g_state); }
// An empty range still uses up one draw.
int Random::range(int a, int b) { return rangeFrom(nextU64(), a, b); }
float Random::range(float a, float b) { return floatFrom(nextU64(), a, b); }
float Random::value() { return range(0.0f, 1.0f); }

uint64_t Rng::next() { return splitmix(s_); }
int Rng::range(int a, int b) { return rangeFrom(next(), a, b); }
float Rng::range(float a, float b) { return floatFrom(next(), a, b); }

} // namespace engine
