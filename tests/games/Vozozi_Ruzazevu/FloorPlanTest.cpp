// The furnishing of floors over many seeds and levels.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "games/Vozozi_Ruzazevu/FloorPlan.h"
#include "games/Vozozi_Ruzazevu/SlopeRules.h"

namespace {

using namespace Quorvel_VozoziRuzazevu;

// Six slots, three per side, as the floors have them.
const std::vector<Side> kSlots = {Side::Left, Side::Right, Side::Left, Side::Right, Side::Left, Side::Right};

// Gates stand at the aisle; obstacles of both alignments on both sides.
const std::vector<TemplateInfo> kGates = {{Side::Left, ObstacleAlignment::Aisle},
                                          {Side::Right, ObstacleAlignment::Aisle}};
// Placements point into these lists by templateIndex. Either side has one obstacle per alignment,
// so a slot already holding an aisle gate still has an edge obstacle that fits it.
const std::vector<TemplateInfo> kObstacles = {
    {Side::Left, ObstacleAlignment::Edge},  {Side::Left, ObstacleAlignment::Aisle},
    {Side::Right, ObstacleAlignment::Edge}, {Side::Right, ObstacleAlignment::Aisle}};

// Checks rules that must hold whatever is drawn, by walking the placements in the order Furnish
// returned them. The counters gates and obstacles also serve as the index of the current item
// within its kind, so the checks read them before the increment.
TEST(FloorPlanTest, CountsSidesSharingAndRampsOverManySeeds) {
    // The levels reach the different obstacle limits: 4 at levels 1 and 4, 5 at level 5, 6 at
    // level 8 and 7 at level 12.
    for (int32_t level : {1, 4, 5, 8, 12, 30}) {
        int ramps = 0;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            // Furnish takes no generator as an argument, so its draws are fixed through the shared
            // seed.
            engine::Random::seed(seed);
            const auto plan = FloorPlan::Furnish(level, kSlots, kGates, kObstacles);
            ASSERT_TRUE(plan.error.empty());
            int gates = 0, obstacles = 0, rampsHere = 0;
            std::map<int, std::vector<const Placement*>> bySlot;
            for (const auto& p : plan.placements) {
                const Side slotSide = kSlots[static_cast<size_t>(p.slot)];
                if (p.checkpoint) {
                    EXPECT_EQ(kGates[static_cast<size_t>(p.templateIndex)].side, slotSide);
                    // The first gate sees gates == 0 and must be on the left, the second sees 1
                    // and must be on the right.
                    EXPECT_EQ(slotSide, gates % 2 == 0 ? Side::Left : Side::Right);  // sides alternate
                    ++gates;
                } else {
                    const auto& tpl = kObstacles[static_cast<size_t>(p.templateIndex)];
                    EXPECT_EQ(tpl.side, slotSide);
                    EXPECT_EQ(slotSide, obstacles % 2 == 0 ? Side::Left : Side::Right);
                    if (p.ramp) {
                        ++rampsHere;
                        EXPECT_EQ(obstacles, 0) << "only the first obstacle gets the ramp";
                        // The first obstacle is on the left, so the offset here is -1.21 for an
                        // aisle obstacle and -2.78 for an edge one.
                        EXPECT_FLOAT_EQ(p.rampX, SlopeRules::RampOffsetFor(tpl.alignment, tpl.side));
                    }
                    ++obstacles;
                }
                // The pointers stay valid because plan is const and outlives the map. Pushing in
                // placement order makes list[0] the earlier of two things in a slot.
                bySlot[p.slot].push_back(&p);
            }
            EXPECT_GE(gates, 1);
            EXPECT_LE(gates, 2);
            // Three slots a side: the count drawn may be cut short only by full slots.
            EXPECT_GE(obstacles, 2);
            // The limit is exclusive: at level 12 it is 7, so at most six obstacles, one for each
            // slot.
            EXPECT_LT(obstacles, SlopeRules::ObstacleCountEndFor(level));
            EXPECT_LE(rampsHere, 1);
            ramps += rampsHere;
            for (const auto& [slot, list] : bySlot) {
                ASSERT_LE(list.size(), 2u) << "slot " << slot;
                if (list.size() == 2) {
                    // A shared slot: a gate first, then an obstacle at the other alignment.
                    ASSERT_TRUE(list[0]->checkpoint);
                    ASSERT_FALSE(list[1]->checkpoint);
                    // Both gates in kGates stand at the aisle, so an obstacle sharing their slot
                    // has to be an edge one.
                    EXPECT_NE(kGates[static_cast<size_t>(list[0]->templateIndex)].alignment,
                              kObstacles[static_cast<size_t>(list[1]->templateIndex)].alignment);
                }
            }
        }
        // Half of 300 floors would be 150; the bound of 90 leaves wide room for the draw.
        if (level == 1) EXPECT_EQ(ramps, 0);
        else EXPECT_GT(ramps, 90) << "about half of the floors above level 1";
    }
}

TEST(FloorPlanTest, SameSeedSameFloor) {
    engine::Random::seed(77);
    const auto a = FloorPlan::Furnish(12, kSlots, kGates, kObstacles);
    engine::Random::seed(77);
    const auto b = FloorPlan::Furnish(12, kSlots, kGates, kObstacles);
    // Asserted before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(a.placements.size(), b.placements.size());
    for (size_t i = 0; i < a.placements.size(); ++i) {
        EXPECT_EQ(a.placements[i].slot, b.placements[i].slot);
        EXPECT_EQ(a.placements[i].templateIndex, b.placements[i].templateIndex);
    }
}

TEST(FloorPlanTest, MissingTemplatesAreAnErrorNotAnOutOfRangeRead) {
    // Used below both as gates and as obstacles. The slots lie on both sides, so a list without a
    // right-hand template cannot furnish them.
    const std::vector<TemplateInfo> leftOnly = {{Side::Left, ObstacleAlignment::Edge}};
    EXPECT_FALSE(FloorPlan::Furnish(3, kSlots, {}, kObstacles).error.empty());
    EXPECT_FALSE(FloorPlan::Furnish(3, kSlots, leftOnly, kObstacles).error.empty());
    EXPECT_FALSE(FloorPlan::Furnish(3, kSlots, kGates, leftOnly).error.empty());
    // A failed plan carries no placements, not a half-furnished floor.
    EXPECT_TRUE(FloorPlan::Furnish(3, kSlots, kGates, leftOnly).placements.empty());
    // A floor with fewer slots simply gets fewer things.
    const auto few = FloorPlan::Furnish(12, {Side::Left}, kGates, kObstacles);
    EXPECT_TRUE(few.error.empty());
    // One slot holds at most a gate and an obstacle, hence two.
    EXPECT_LE(few.placements.size(), 2u);
}

} // namespace
