#pragma once
// The scene of "A_Way_To_Home", registered under its game id: the meadow, the tilted
// top-down camera, the seven level templates (one per grid size, square tiles sized to fit
// the portrait view, each with its fox), the obstacle, selection, cub and footprint
// templates, the sounds, the full-screen input area and the interface.
#include "games/A_Way_To_Home/GridSize.h"

namespace Quorvel_awaytohome {

class AWayToHomeScene {
public:
    static void registerScene();
    // The edge of a square tile of the grid size, in world units.
    static float tileSize(GridSize size);
};

} // namespace Quorvel_awaytohome
