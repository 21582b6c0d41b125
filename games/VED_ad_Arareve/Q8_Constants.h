#pragma once
// Game Q8's sound keys and the enumerations that index them. The game has no environment
// sound and no texts to translate.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q8 {

enum class eQ8FxSoundStates : int {
    FIRST_REV = 0,
    ENGINE_SOUND = 1,
    WARNING_SOUND = 2,
    CRASH_SOUND = 3,
};

enum class eQ8EnvironmentSoundStates : int {};

class Q8_Constants {
public:
    const std::array<std::string, 4> FxSoundList{"Q8_FirstRev", "Q8_EngineSound", "Q8_WarningSound", "Q8_CrashSound"};
    const std::array<std::string, 0> EnvironmentSoundList{};
};

} // namespace Q8

template <>
struct EnumNames<Q8::eQ8FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q8::eQ8FxSoundStates::FIRST_REV, std::string_view{"FIRST_REV"}},
        std::pair{Q8::eQ8FxSoundStates::ENGINE_SOUND, std::string_view{"ENGINE_SOUND"}},
        std::pair{Q8::eQ8FxSoundStates::WARNING_SOUND, std::string_view{"WARNING_SOUND"}},
        std::pair{Q8::eQ8FxSoundStates::CRASH_SOUND, std::string_view{"CRASH_SOUND"}},
    };
};

template <>
struct EnumNames<Q8::eQ8EnvironmentSoundStates> {
    static constexpr std::array<std::pair<Q8::eQ8EnvironmentSoundStates, std::string_view>, 0> entries{};
};
