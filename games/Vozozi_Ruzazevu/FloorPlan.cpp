/*
 * Plans a floor as indices instead of scene objects: each placement names a slot and a template.
 * Furnish checks the templates, then places gates and after them obstacles over one shared list of
 * slot states, so the gates decide which slots are still open to obstacles. The order of the
 * random draws is part of the result: adding, removing or moving one shifts the picks that follow
 * it for the same seed.
 */
#include "games/Vozozi_Ruzazevu/FloorPlan.h"

#include "engine/core/Random.h"
#include "games/Vozozi_Ruzazevu/SlopeRules.h"

namespace Quorvel_VozoziRuzazevu {

namespace {

struct SlotState {
    Side side;
    bool occupied = false;
    bool holdsCheckpoint = false;
    ObstacleAlignment alignment = ObstacleAlignment::Edge;
};

// Returns indices into the full template list, not positions within the side, so a pick can go
// straight into a placement's templateIndex.
std::vector<int> ofSide(const std::vector<TemplateInfo>& templates, Side side) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(templates.size()); ++i)
        if (templates[static_cast<size_t>(i)].side == side) out.push_back(i);
    return out;
}

bool hasBothSides(const std::vector<TemplateInfo>& templates) {
    return !ofSide(templates, Side::Left).empty() && !ofSide(templates, Side::Right).empty();
}

Side sideFor(int i) { return i % 2 == 0 ? Side::Left : Side::Right; }

} // namespace

std::optional<std::string> FloorPlan::CheckTemplates(const std::vector<TemplateInfo>& checkpoints,
                                                     const std::vector<TemplateInfo>& obstacles) {
    if (!hasBothSides(checkpoints)) return "checkpoint templates of both sides are missing";
    if (!hasBothSides(obstacles)) return "obstacle templates of both sides are missing";
    return std::nullopt;
}

FloorPlanResult FloorPlan::Furnish(int32_t level, const std::vector<Side>& slotSides,
                                   const std::vector<TemplateInfo>& checkpoints,
                                   const std::vector<TemplateInfo>& obstacles) {
    FloorPlanResult result;
    // Once this passes, the pools drawn from below hold at least one template, so range(0, size)
    // has a valid index to return.
    if (auto err = CheckTemplates(checkpoints, obstacles)) {
        result.error = *err;
        return result;
    }
    std::vector<SlotState> slots;
    for (Side s : slotSides) slots.push_back(SlotState{s});

    const int gateCount = engine::Random::range(1, 3);
    for (int c = 0; c < gateCount; ++c) {
        const auto pool = ofSide(checkpoints, sideFor(c));
        const int pick = pool[static_cast<size_t>(engine::Random::range(0, static_cast<int>(pool.size())))];
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i)
            if (slots[static_cast<size_t>(i)].side == sideFor(c) && !slots[static_cast<size_t>(i)].occupied)
                candidates.push_back(i);
        // A side without a free slot ends the whole gate loop, even if the other side has room.
        // With no left slots, for example, no gate is placed at all, and result.error stays empty.
        if (candidates.empty()) break;
        const int slot = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
        auto& st = slots[static_cast<size_t>(slot)];
        st.occupied = true;
        st.holdsCheckpoint = true;
        st.alignment = checkpoints[static_cast<size_t>(pick)].alignment;
        result.placements.push_back({slot, pick, true, false, 0});
    }

    // The upper end is excluded: level 5 gives range(2, 5), so 2 to 4 obstacles.
    const int obstacleCount = engine::Random::range(2, SlopeRules::ObstacleCountEndFor(level));
    // At level 1 or below the short circuit skips the draw as well as the ramp, so the generator
    // is one step behind compared with a higher level.
    bool rampWanted = level > 1 && engine::Random::value() < 0.5f;
    for (int o = 0; o < obstacleCount; ++o) {
        const auto pool = ofSide(obstacles, sideFor(o));
        const int pick = pool[static_cast<size_t>(engine::Random::range(0, static_cast<int>(pool.size())))];
        const auto& tpl = obstacles[static_cast<size_t>(pick)];
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            const auto& st = slots[static_cast<size_t>(i)];
            if (st.side != sideFor(o)) continue;
            // A gate's slot is still open when the alignments differ: an Edge gate admits an Aisle
            // obstacle but not another Edge one.
            if (!st.occupied || (st.holdsCheckpoint && st.alignment != tpl.alignment)) candidates.push_back(i);
        }
        if (candidates.empty()) break;
        const int slot = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
        auto& st = slots[static_cast<size_t>(slot)];
        st.occupied = true;
        // Clearing the flag closes the slot: occupied without a checkpoint fails both tests above,
        // so a slot takes at most one obstacle.
        st.holdsCheckpoint = false;
        st.alignment = tpl.alignment;
        Placement p{slot, pick, false, false, 0};
        if (rampWanted) {
            p.ramp = true;
            p.rampX = SlopeRules::RampOffsetFor(tpl.alignment, tpl.side);
            rampWanted = false;
        }
        result.placements.push_back(p);
    }
    return result;
}

} // namespace Quorvel_VozoziRuzazevu
