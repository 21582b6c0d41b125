#pragma once
// The furnishing of one floor, as a plan the scene then builds: gates first (one or two,
// sides alternating from the left), then obstacles (two up to a level-dependent end, sides
// alternating from the left), each in a random free slot of its side; an obstacle may share
// a slot with a gate that stands at the other alignment. Above level 1 the first obstacle
// gets a ramp beside it half of the time. Draws come from the engine's seeded generator.
#include <optional>
#include <string>
#include <vector>

#include "games/Vozozi_Ruzazevu/SlopeEnums.h"

namespace Quorvel_VozoziRuzazevu {

struct TemplateInfo {
    Side side = Side::Left;
    ObstacleAlignment alignment = ObstacleAlignment::Edge;
};

struct Placement {
    int slot = 0;
    int templateIndex = 0;  // into the gate or the obstacle templates
    bool checkpoint = false;
    bool ramp = false;      // the ramp template goes in the same slot at rampX
    float rampX = 0;
};

struct FloorPlanResult {
    std::vector<Placement> placements;
    std::string error;  // set when the templates cannot furnish the floor
};

class FloorPlan {
public:
    // Checks that the templates hold gates and obstacles of both sides.
    static std::optional<std::string> CheckTemplates(const std::vector<TemplateInfo>& checkpoints,
                                                     const std::vector<TemplateInfo>& obstacles);
    static FloorPlanResult Furnish(int32_t level, const std::vector<Side>& slotSides,
                                   const std::vector<TemplateInfo>& checkpoints,
                                   const std::vector<TemplateInfo>& obstacles);
};

} // namespace Quorvel_VozoziRuzazevu
