#pragma once
// The count-down's sound keys, indexed by eControllerFxSoundStates.
#include <array>
#include <string>

enum class eControllerFxSoundStates : int { COUNT = 0, GO = 1 };

namespace Assets::Scripts::Controllers {

class ControllerConstants {
public:
    const std::array<std::string, 2> FxSoundList{"Controller_Count", "Controller_Go"};
};

} // namespace Assets::Scripts::Controllers
