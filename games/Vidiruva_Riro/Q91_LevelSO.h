#pragma once
// One level of the gear-mirror game: grid size, mirror lines, highlighted gear count, the
// L-shape variant, sprite keys and the grid layout. Read from the game's level list file.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/GridLayoutGroup.h"

namespace Q91_VidiruvaRiro {

enum class LshapePosition : int { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

struct Q91_LevelSO {
    int rowCount = 3;
    int columnCount = 3;
    int unchangeableGearCount = 1;
    int mirrorXPos = 0;
    int mirrorYPos = 0;
    bool randomizeMirrorOnX = false;
    bool randomizeMirrorOnY = false;
    int minRandomMirrorX = 0;
    int maxRandomMirrorX = 0;
    int minRandomMirrorY = 0;
    int maxRandomMirrorY = 0;
    bool Lshape = false;
    bool randomizeLshapePosition = false;
    Q91_VidiruvaRiro::LshapePosition LshapePosition = Q91_VidiruvaRiro::LshapePosition::TopRight;
    // Sprite keys: the drawn art that the game's art code makes for each.
    std::string unselected = "gear_plain";
    std::string selected = "gear_orange";
    std::string gearOnBottomUp = "bottom_up_0";
    std::string gearOnBottomDown = "bottom_down_0";
    bool autoFill = true;
    float cellsize = 0.5f;
    engine::GridConstraint constraint = engine::GridConstraint::FixedRowCount;
    int constraintCount = 3;

    // Missing keys keep the defaults; values of the wrong type are logged and keep them too.
    static Q91_LevelSO fromJson(const nlohmann::json& j);
    // The level list: a JSON array of levels. Text that is not such an array logs and gives
    // an empty list.
    static std::vector<Q91_LevelSO> listFromJson(std::string_view text);
};

} // namespace Q91_VidiruvaRiro
