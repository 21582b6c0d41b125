// Q58's pure rules and its lanes: what a press and release make the penguin do, the camera's
// field of view, the lanes of every level (speeds of neighbours at least 2 apart, spacing,
// directions, the finish on the last lane) and floes that stay evenly spaced as they wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Time.h"
#include "games/Icy_Road/Q58_LevelConfigs.h"
#include "tests/games/Icy_Road/Q58Fixture.h"

namespace {

using engine::Vec2;
using Swipe = Q58_GameController::Swipe;
using Q58::FLOW;

TEST(Q58Swipes, PressAndReleaseGiveTheMove) {
    struct Case {
        const char* what;
        Vec2 down, up;
        Swipe move;
    };
    const Vec2 c{270, 480};
    const Case cases[] = {
        {"a tap", c, c, Swipe::Forward},
        {"up", c, c + Vec2{0, 151}, Swipe::Forward},
        {"down", c, c + Vec2{0, -151}, Swipe::Backwards},
        {"right", c, c + Vec2{151, 0}, Swipe::Right},
        {"left", c, c + Vec2{-151, 0}, Swipe::Left},
        {"exactly the threshold up is short", c, c + Vec2{0, 150}, Swipe::Forward},
        {"exactly the threshold down is short", c, c + Vec2{0, -150}, Swipe::Forward},
        {"exactly the threshold left is short", c, c + Vec2{-150, 0}, Swipe::Forward},
        {"short both ways", c, c + Vec2{-120, -140}, Swipe::Forward},
        {"a long diagonal goes by its vertical part", c, c + Vec2{-400, -160}, Swipe::Backwards},
        {"a long diagonal up and right", c, c + Vec2{390, 155}, Swipe::Forward},
        {"mostly sideways but long vertically", c, c + Vec2{300, -151}, Swipe::Backwards},
        {"sideways with a short vertical part", c, c + Vec2{300, -150}, Swipe::Right},
    };
    for (const Case& k : cases) EXPECT_EQ(Q58_GameController::swipeOf(k.down, k.up, 150), k.move) << k.what;
}

TEST(Q58Camera, NarrowerScreensSeeWider) {
    struct Case {
        float w, h, fov;
    };
    const Case cases[] = {
        {1080, 1920, 60},   // the design screen
        {540, 960, 60},     // its shape at half the pixels
        {1440, 2560, 60},
        {1080, 2400, 75},   // narrower
        {1200, 1600, 45},   // wider
        {200, 1920, 120},   // held at 120
    };
    for (const Case& c : cases) EXPECT_NEAR(Q58_GameController::fieldOfViewFor(c.w, c.h, 60, 1080), c.fov, 0.01f) << c.w << "x" << c.h;
}

class Q58LanesTest : public qtest::Q58Fixture {};

TEST_F(Q58LanesTest, EveryLevelBuildsItsLanes) {
    Q58_GameController* g = load(3, false);
    ASSERT_TRUE(g);
    const auto& rows = Q58_LevelConfigs::levelConfigs();
    ASSERT_EQ(rows.size(), 10u);
    ASSERT_GE(g->lanes.size(), 8u);
    std::set<FLOW> directions;
    for (int32_t level = 0; level <= 9; ++level) {
        const Q58_LevelConfig& row = rows[static_cast<size_t>(level)];
        EXPECT_EQ(row.levelIndex, level);
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            reseed(seed * 31 + static_cast<uint64_t>(level));
            g->level = level;
            g->SetLanes();
            int shown = 0;
            for (size_t i = 0; i < g->lanes.size(); ++i) {
                const Q58_FloeLane& l = *g->lanes[i];
                const bool active = l.gameObject()->activeSelf();
                EXPECT_EQ(active, static_cast<int>(i) < row.numberOfLanes) << level << " lane " << i;
                if (!active) continue;
                ++shown;
                EXPECT_GE(l.laneSpeed, row.flowSpeedMin);
                EXPECT_LE(l.laneSpeed, row.flowSpeedMax);
                EXPECT_GE(l.floeDistance, row.floeDistanceMin);
                EXPECT_LE(l.floeDistance, row.floeDistanceMax);
                directions.insert(l.flowDirection);
                if (i > 0) {
                    EXPECT_GE(std::fabs(l.laneSpeed - g->lanes[i - 1]->laneSpeed), 2.0f) << level << " lane " << i;
                }
                // The floes line up from the lane's own x, floeDistance apart.
                for (size_t k = 1; k < l.floes.size(); ++k)
                    EXPECT_NEAR(l.floes[k - 1]->transform()->position().x - l.floes[k]->transform()->position().x, l.floeDistance,
                                1e-3f);
            }
            EXPECT_EQ(shown, row.numberOfLanes);
            EXPECT_FLOAT_EQ(g->finishCollider->transform()->position().z,
                            g->lanes[static_cast<size_t>(row.numberOfLanes - 1)]->transform()->position().z);
        }
    }
    // Every lane draws its own direction.
    EXPECT_EQ(directions.size(), 2u);
}

TEST_F(Q58LanesTest, FloesStayEvenlySpacedAsTheyWrap) {
    Q58_GameController* g = load(3, false);
    ASSERT_TRUE(g);
    for (FLOW dir : {FLOW::RIGHT, FLOW::LEFT}) {
        Q58_FloeLane& l = lane(g, 0);
        l.InitFloes(16, 20, dir);
        std::vector<int> wraps(l.floes.size(), 0);
        std::vector<float> last(l.floes.size());
        for (size_t k = 0; k < l.floes.size(); ++k) last[k] = l.floes[k]->transform()->position().x;
        for (int frame = 0; frame < 60 * 16; ++frame) {
            step();
            std::vector<float> xs;
            for (size_t k = 0; k < l.floes.size(); ++k) {
                const float x = l.floes[k]->transform()->position().x;
                if ((x - last[k]) * static_cast<float>(dir) < 0) ++wraps[k];  // jumped back
                last[k] = x;
                xs.push_back(x);
                // Within the boundaries' reach: never past the one ahead by more than a frame's drift.
                if (dir == FLOW::RIGHT) EXPECT_LE(x, l.rightBoundary->position().x + 16.0f / 60 + 1e-3f);
                else EXPECT_GE(x, l.leftBoundary->position().x - 16.0f / 60 - 1e-3f);
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 1; k < xs.size(); ++k) EXPECT_NEAR(xs[k] - xs[k - 1], 20, 16.0f / 60 + 1e-3f) << "frame " << frame;
        }
        // Sixteen seconds at 16 a second send every floe round at least twice.
        for (int w : wraps) EXPECT_GE(w, 2);
    }
}

} // namespace
