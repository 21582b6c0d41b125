#include "services/database/PushIdGenerator.h"

#include <sodium.h>

namespace services {
namespace {
uint64_t systemSeed() {
    uint64_t s = 0;
    if (sodium_init() >= 0) randombytes_buf(&s, sizeof s);
    return s;
}
} // namespace

PushIdGenerator::PushIdGenerator(std::optional<uint64_t> seed) : rng_(seed ? *seed : systemSeed()) {}

std::string PushIdGenerator::next(int64_t nowMs) {
    bool sameOrBack = lastMs_ >= 0 && nowMs <= lastMs_;
    if (sameOrBack) {
        nowMs = lastMs_;
        // Increment the random part as a base-64 number; when every digit is at its top
        // (never in practice) move the time on by one instead.
        int i = 11;
        while (i >= 0 && rand_[static_cast<size_t>(i)] == 63) rand_[static_cast<size_t>(i--)] = 0;
        if (i >= 0) ++rand_[static_cast<size_t>(i)];
        else ++nowMs;
    } else {
        for (auto& r : rand_) r = rng_.range(0, 64);
        // Leave room above so that increments within a millisecond rarely carry into the time.
        rand_[0] = rng_.range(0, 32);
    }
    lastMs_ = nowMs;
    std::string id(20, '-');
    int64_t t = nowMs < 0 ? 0 : nowMs;
    for (int i = 7; i >= 0; --i) {
        id[static_cast<size_t>(i)] = kAlphabet[t % 64];
        t /= 64;
    }
    for (size_t i = 0; i < 12; ++i) id[8 + i] = kAlphabet[rand_[i]];
    return id;
}

} // namespace services
