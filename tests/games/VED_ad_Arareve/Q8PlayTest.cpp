// Whole plays of Q8 on the simulated clock: the lane buttons pressed (by their keys and by
// the mouse) to dodge some obstacles and meet others, through the finish gate and the finish
// camera to the hand-over; and a frame of play drawn.
#include <SDL_keycode.h>

#include <cmath>

#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "tests/games/VED_ad_Arareve/Q8Fixture.h"

namespace {

using engine::Vec3;
using q8test::kId;

class Q8PlayTest : public q8test::Q8Fixture {
protected:
    // The lane of a world x on the road near the vehicle.
    static int laneOf(const Q8_ForegroundManager& g, float x) {
        const float l = g.leftLaneDestination.x, r = g.rightLaneDestination.x;
        if (x < l * 0.5f) return 0;
        if (x > r * 0.5f) return 2;
        return 1;
    }
    // The nearest obstacle ahead in the vehicle's lane within `ahead` units: its lane, or -1.
    struct Threat {
        int lane = -1;
        const void* id = nullptr;
    };
    Threat threatAhead(const Q8_ForegroundManager& g, float ahead) {
        const Vec3 at = g.player->transform()->position();
        Threat best;
        float nearest = ahead;
        auto consider = [&](const engine::Component* c, float x) {
            const float dz = c->transform()->position().z - at.z;
            if (dz < 0 || dz > nearest) return;
            if (laneOf(g, x) != g.player->desiredLane) return;
            nearest = dz;
            best = {laneOf(g, x), c};
        };
        for (Q8_Enemies* e : all<Q8_Enemies>()) consider(e, e->roadObstacleDestination.x);
        for (Q8_DynamicEnemies* e : all<Q8_DynamicEnemies>()) consider(e, e->roadObstacleDestination.x);
        return best;
    }
};

TEST_F(Q8PlayTest, AWholePlayDodgingSomeObstaclesAndHittingOthers) {
    reseed(2024);
    Q8_ForegroundManager* g = startPlaying(6);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 6);
    EXPECT_EQ(g->level, 6);
    // More to meet than the defaults give in a minute.
    g->obstacleSpawnProbabilityInThousand = 150;
    g->dynamicObstacleSpawnProbabilityInThousand = 40;

    // Odd threats are dodged (the keys for the first ones, the mouse later), even ones met.
    int threats = 0, dodges = 0;
    const void* handled = nullptr;
    bool finishGateSeen = false;
    IQRealtimeDB::StatData atEnd;
    for (int f = 0; f < 60 * 120 && !g->playEnded(); ++f) {
        const Threat t = threatAhead(*g, 14);
        if (t.id && t.id != handled && !g->player->isSpinning) {
            handled = t.id;
            ++threats;
            if (threats % 2 == 1) {
                const bool goLeft = g->player->desiredLane > 0;
                if (dodges < 3) {
                    keyTap(goLeft ? SDLK_LEFT : SDLK_RIGHT);
                } else {
                    engine::GameObject* b = engine::GameObject::find(goLeft ? "LeftButton" : "RightButton");
                    ASSERT_TRUE(b);
                    tapControl(b);
                }
                ++dodges;
            }
        }
        if (g->finishGateSpawned && !finishGateSeen) {
            finishGateSeen = true;
            int finishGates = 0;
            for (Q8_Gate* gate : all<Q8_Gate>()) finishGates += gate->isFinishGate ? 1 : 0;
            EXPECT_EQ(finishGates, 1);
            EXPECT_LT(g->time, 1);
        }
        atEnd = g->statValues();
        step();
    }
    ASSERT_TRUE(g->playEnded());
    EXPECT_TRUE(finishGateSeen);
    EXPECT_TRUE(g->averageSpeedSampled);
    EXPECT_GE(threats, 6);
    EXPECT_GE(dodges, 4);
    EXPECT_GE(g->numberOfEnemiesCollidedTotal, 1);
    EXPECT_GT(g->numberOfStaticEnemiesTotal, 0);
    EXPECT_GT(g->numberOfDynamicEnemiesTotal, 0);
    EXPECT_EQ(g->time, 0);
    // The finish turned the camera away and the vehicle stopped turning.
    EXPECT_TRUE(g->player->isSpinning);
    EXPECT_NEAR(gameCamera()->transform()->eulerAngles().y, 330, 1);
    // 60 samples summed over the minute, divided by 120.
    EXPECT_GT(g->averageSpeed, 15.0f * 60 / 120);
    EXPECT_LT(g->averageSpeed, 101.0f * 61 / 120);
    const int32_t expectedScore = g->calculateAverageScoreIndex();
    atEnd = g->statValues();
    const int32_t total = g->numberOfEnemiesTotal, collided = g->numberOfEnemiesCollidedTotal,
                  dynamic = g->numberOfDynamicEnemiesTotal;
    const IQRealtimeDB::StatData expectedStats{{"numberOfEnemiesTotal", total},
                                               {"numberOfStaticEnemiesTotal", g->numberOfStaticEnemiesTotal},
                                               {"numberOfDynamicEnemiesTotal", dynamic},
                                               {"numberOfEnemiesCollidedTotal", collided}};
    // The game (and its scene) goes with the hand-over: only the copies above are read on.
    g = nullptr;

    ASSERT_TRUE(stepUntilGameOver(10));
    advance(2);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    EXPECT_EQ(lastStatus(), eGameOverStatus::TIMESUP);
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 6);
    EXPECT_EQ(r->score, expectedScore);
    EXPECT_EQ(r->stat, total);
    EXPECT_EQ(atEnd, expectedStats);
    EXPECT_EQ(lastStats(kId), expectedStats);
    const IQRealtimeDB::StatDescriptions descriptions{
        {"0-numberOfEnemiesTotal", "Total number of obstacles passed "},
        {"1-numberOfStaticEnemiesTotal", "Total number of static obstacles passed "},
        {"2-numberOfDynamicEnemiesTotal", "Total number of moving obstacles passed "},
        {"3-numberOfEnemiesCollidedTotal", "Total number of enemies collided "}};
    EXPECT_EQ(lastStatDescriptions(kId), descriptions);
    EXPECT_EQ(playedCount("Q8_FirstRev"), 1);
    EXPECT_GE(playedCount("Q8_CrashSound"), collided);
    // One warning before each moving obstacle (the last may still be running at the end).
    EXPECT_GE(playedCount("Q8_WarningSound"), dynamic);
    EXPECT_LE(playedCount("Q8_WarningSound"), dynamic + 1);
}

TEST_F(Q8PlayTest, AnUntouchedPlayReachesTheTopSpeedAndScoresFromItsSamples) {
    Q8_ForegroundManager* g = startPlaying(20);  // a saved level outside the range
    ASSERT_TRUE(g);
    EXPECT_EQ(g->level, 10);
    g->obstacleSpawnProbabilityInThousand = g->dynamicObstacleSpawnProbabilityInThousand = 0;
    engine::Ref<Q8_ForegroundManager> live(g);
    rt->stepUntil([&] { return live && live->averageSpeedSampled; }, 60 * 80);
    ASSERT_TRUE(live);
    // 61 samples: 20, 27, ..., 97, then 100 (one frame's excess at most): about 5600 / 120.
    EXPECT_NEAR(live->averageSpeed, 46.7f, 0.5f);
    ASSERT_TRUE(stepUntilGameOver(30));
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->score, 100);  // nearer 50 than 0 or 60
    EXPECT_EQ(r->level, 10);
    EXPECT_EQ(r->stat, 0);
}

TEST_F(Q8PlayTest, AFrameOfPlayShowsTheRoadItsLinesAndTheVehicle) {
    Q8_ForegroundManager* g = startPlaying();
    ASSERT_TRUE(g);
    g->obstacleSpawnProbabilityInThousand = g->dynamicObstacleSpawnProbabilityInThousand = g->roadSideSpawnProbabilityInThousand = 0;
    advance(1);
    for (auto& dust : g->player->wheelDustParticleSystems) dust->stop(true);
    auto img = engine::RenderPipeline::capture();
    ASSERT_TRUE(img);
    auto colourAt = [&](Vec3 world) {
        const engine::Vec2 s = screenPointOfWorld(*gameCamera(), world);
        return img->colorAtScreenPoint(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const auto& d = Q8_SceneBuilder::sceneData();
    auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.12f && std::fabs(a.g - b.g) < 0.12f && std::fabs(a.b - b.b) < 0.12f;
    };
    // The road between the lines, a few segments ahead of the vehicle.
    const Q8_RoadSegment* s = g->road_segments[static_cast<size_t>((g->currentlyFirstRoadSegment->roadID + 12) % 59)].get();
    const Vec3 lane0 = s->laneCurrentPos(0);
    const engine::Color road = colourAt(lane0);
    EXPECT_TRUE(near(road, d.roadA) || near(road, d.roadB)) << road.r << " " << road.g << " " << road.b;
    // A divider line (yellow) and an edge line (white).
    const engine::Color divider = colourAt(s->leftDottedPos->position());
    EXPECT_GT(divider.r, 0.8f);
    EXPECT_LT(divider.b, 0.6f);
    const engine::Color edge = colourAt(s->rightStraightPos->position());
    EXPECT_GT(edge.r + edge.g + edge.b, 2.5f);
    // The vehicle's red body round its screen point.
    const engine::Vec2 v = screenPointOfWorld(*gameCamera(), g->player->transform()->position());
    int red = 0;
    for (int dy = -80; dy <= 80; dy += 4)
        for (int dx = -80; dx <= 80; dx += 4) {
            const engine::Color c = img->colorAtScreenPoint(static_cast<int>(v.x) + dx, static_cast<int>(v.y) + dy);
            if (c.r > 0.6f && c.g < 0.35f && c.b < 0.35f) ++red;
        }
    EXPECT_GT(red, 40);
}

} // namespace
