#pragma once
// Push keys: 20 characters over "-0-9A-Z_a-z" (in ASCII order), 8 for the time in ms and
// 12 random. Within one millisecond, or when the clock goes back, the last time is kept
// and the random part incremented, so keys made by one generator strictly increase and
// their key order is the order of creation. Made on the client, so they work offline.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Random.h"

namespace services {

class PushIdGenerator {
public:
    // A seed makes the random part reproducible (tests); none draws one from the system.
    explicit PushIdGenerator(std::optional<uint64_t> seed = std::nullopt);
    std::string next(int64_t nowMs);

    static constexpr const char* kAlphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

private:
    engine::Rng rng_;
    int64_t lastMs_ = -1;
    std::array<int, 12> rand_{};
};

} // namespace services
