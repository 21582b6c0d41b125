// Q8's rules on the loaded game: the speed model, the score from the sampled speed, the road
// ring's arrivals, curves and lines, the gates, spawning and collisions.
#include <cmath>
#include <set>

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/games/VED_ad_Arareve/Q8Fixture.h"

namespace {

using engine::Vec3;
using q8test::kId;

class Q8RulesTest : public q8test::Q8Fixture {};

TEST_F(Q8RulesTest, SpeedGrowsToTheTopAndEveryHitCutsSpeedAndTopSpeed) {
    Q8_ForegroundManager* g = startPlaying();
    ASSERT_TRUE(g);
    // From 20 at 7 per second: the top speed after about 11.4 s, passed by one frame at most.
    EXPECT_NEAR(g->moving_speed, 20, 0.5f);
    advance(11.0);
    EXPECT_LT(g->moving_speed, 100);
    advance(0.6);
    EXPECT_GE(g->moving_speed, 100);
    EXPECT_LE(g->moving_speed, 100 + 7 * engine::Time::deltaTime + 1e-3f);
    advance(1);
    EXPECT_LE(g->moving_speed, 100 + 7 * engine::Time::deltaTime + 1e-3f);
    EXPECT_EQ(g->speedometerText->text(), std::to_string(static_cast<int>(g->moving_speed)));

    // A hit at speed 20 leaves the minimum 15, not 9.
    g->moving_speed = 20;
    g->decreaseSpeed();
    EXPECT_FLOAT_EQ(g->moving_speed, 15);
    // The top speed's cuts stop just under 70 (the first cut was the hit above).
    const float expected[] = {95, 90.25f, 85.7375f, 81.450625f, 77.37809f, 73.50919f, 69.83373f, 69.83373f, 69.83373f};
    EXPECT_FLOAT_EQ(g->top_speed, expected[0]);
    for (size_t i = 1; i < std::size(expected); ++i) {
        g->moving_speed = 60;
        g->decreaseSpeed();
        EXPECT_NEAR(g->top_speed, expected[i], 1e-3f) << "cut " << i + 1;
        EXPECT_FLOAT_EQ(g->moving_speed, 27);
    }
    // A hit never lifts speed above the top speed.
    g->moving_speed = 500;
    g->decreaseSpeed();
    EXPECT_NEAR(g->moving_speed, 69.83373f, 1e-3f);
}

TEST_F(Q8RulesTest, TheScoreIsTheEntryNearestTheAverageFirstEntryWinningTies) {
    Q8_ForegroundManager* g = startGame<Q8_ForegroundManager>(kId, 3);
    ASSERT_TRUE(g);
    const struct {
        float average;
        int32_t score;
    } cases[] = {{0, 0}, {25, 0}, {49, 100}, {55, 100}, {56, 170}, {64, 170}, {65, 170}, {101, 550},
                 {122.5f, 750}, {124, 860}, {200, 860}, {2000, 1000}, {3000, 0}, {-5, 0}};
    for (const auto& c : cases) {
        g->averageSpeed = c.average;
        EXPECT_EQ(g->calculateAverageScoreIndex(), c.score) << "average " << c.average;
    }
    // A longer list set by the scene: only its first 11 entries count.
    g->averageSpeedIntervals = {0, 50, 60, 70, 80, 90, 100, 110, 120, 125, 1300, 40, 40};
    g->averageSpeed = 40;
    EXPECT_EQ(g->calculateAverageScoreIndex(), 100);
    // A shorter one picks among its own entries.
    g->averageSpeedIntervals = {0, 50};
    g->averageSpeed = 90;
    EXPECT_EQ(g->calculateAverageScoreIndex(), 100);
}

TEST_F(Q8RulesTest, TheCountDownShowsTheBuiltRoadWithTheVehicleAndInterfaceHidden) {
    ASSERT_TRUE(loadGame(kId));
    step(10);
    Q8_ForegroundManager* g = game<Q8_ForegroundManager>();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->playStarted());
    EXPECT_FALSE(g->player->gameObject()->activeSelf());
    EXPECT_FALSE(g->canvas->activeSelf());
    EXPECT_FLOAT_EQ(g->time, 60);
    EXPECT_EQ(all<Q8_RoadSegment>().size(), 59u);
    EXPECT_EQ(g->roadSideObjectPool.size(), 20u);
    EXPECT_EQ(activeWarnings(*g), 0);
    // The segments stand end to end from z -20, the lane destinations come from segment 0.
    EXPECT_NEAR(g->road_segments[0]->transform()->position().z, -20, 1e-4f);
    EXPECT_NEAR(g->road_segments[58]->transform()->position().z, -20 + 58 * 2, 1e-3f);
    EXPECT_NEAR(g->leftLaneDestination.x, -(4 + 1.33f) / 2, 1e-3f);
    EXPECT_NEAR(g->rightLaneDestination.x, (4 + 1.33f) / 2, 1e-3f);
    EXPECT_EQ(g->leftLaneDestination.z, -24);
    ASSERT_EQ(all<Q8_Gate>().size(), 1u);
    EXPECT_FALSE(all<Q8_Gate>()[0]->isFinishGate);
    EXPECT_EQ(all<Q8_Gate>()[0]->roadSegment.get(), g->road_segments[10].get());
}

TEST_F(Q8RulesTest, ArrivalsAttachAtTheFarEndTurnTheVehicleAndKeepTheLineCounts) {
    Q8_ForegroundManager* g = startPlaying();
    ASSERT_TRUE(g);
    // Segment 0 was joined behind segment 58 when the intro began.
    EXPECT_EQ(g->leftStraightLineRenderer->positionCount(), 59);
    EXPECT_EQ(g->leftDottedLineRenderer->positionCount(), 19);

    // Nothing spawns: only the attachment and the heading are looked at here.
    g->roadSideSpawnProbabilityInThousand = g->obstacleSpawnProbabilityInThousand = g->dynamicObstacleSpawnProbabilityInThousand = 0;
    std::set<int> arrived;
    bool startGatePassed = false;
    int framesChecked = 0;
    while (arrived.size() < 59 && framesChecked < 60 * 20) {
        const int before = g->currentlyFirstRoadSegment->roadID;
        const Vec3 headingBefore = g->playerDeltaRotation;
        step();
        ++framesChecked;
        EXPECT_EQ(g->leftStraightLineRenderer->positionCount(), 59);
        EXPECT_EQ(g->rightStraightLineRenderer->positionCount(), 59);
        EXPECT_EQ(g->leftDottedLineRenderer->positionCount(), 19);
        EXPECT_EQ(g->rightDottedLineRenderer->positionCount(), 19);
        EXPECT_EQ(g->leftStraightPoints.size(), 59u);
        EXPECT_EQ(g->leftDottedPoints.size(), 20u);
        const int now = g->currentlyFirstRoadSegment->roadID;
        if (now == before) continue;
        arrived.insert(now);
        const Q8_RoadSegment* s = g->road_segments[static_cast<size_t>(now)].get();
        const Q8_RoadSegment* prev = g->road_segments[static_cast<size_t>(now == 0 ? 58 : now - 1)].get();
        const Vec3 at = s->transform()->position(), cube = prev->cube->position();
        // Attached at the previous segment's far end, shifted by a curve's step; segment 0's
        // predecessor (58) moves on later in the same frame.
        EXPECT_NEAR(at.z, cube.z, now == 0 ? 2.0f : 1e-3f) << "segment " << now;
        const float dx = std::fabs(at.x - cube.x);
        EXPECT_TRUE(now == 0 || dx < 1e-3f || std::fabs(dx - 0.5f) < 1e-3f) << "segment " << now << " shift " << dx;
        if (now < 7 && now > 0) {
            EXPECT_EQ(g->playerDeltaRotation.x, headingBefore.x);
        }
        if (now == 10) startGatePassed = all<Q8_Gate>().empty();
    }
    EXPECT_EQ(arrived.size(), 59u);
    EXPECT_TRUE(startGatePassed);
    EXPECT_EQ(g->numberOfEnemiesTotal, 0);
}

TEST_F(Q8RulesTest, CurvesAndHillsFollowTheTurningPoint) {
    Q8_ForegroundManager* g = startGame<Q8_ForegroundManager>(kId, 1);
    ASSERT_TRUE(g);
    Q8_RoadSegment* s = g->road_segments[30].get();
    const struct {
        Vec3 at;
        engine::Vec2 turningPoint;
        float rotation, elevation;
        bool draws;  // dx < 1: a new point is drawn
    } cases[] = {
        {{-5, 0, 0}, {10, 20}, 0.5f, 1, false},   {{15, 25, 0}, {10, 20}, -0.5f, -1, false},
        {{10.05f, 20.1f, 0}, {10, 20}, 0, 0, true}, {{9.5f, 19, 0}, {10, 20}, 0.5f, 1, true},
        {{10.5f, 21, 0}, {10, 20}, -0.5f, -1, true},
    };
    for (const auto& c : cases) {
        s->transform()->setPosition(c.at);
        g->turningPoint = c.turningPoint;
        g->controlCurvatureAndElevation(s);
        EXPECT_FLOAT_EQ(g->elevationAmount, c.elevation) << c.at.x;
        if (!c.draws) {
            EXPECT_FLOAT_EQ(g->rotationAmount, c.rotation) << c.at.x;
            EXPECT_EQ(g->turningPoint.x, c.turningPoint.x);
        } else {
            // Either back to the centre line (no shift), or a new point within range.
            const bool centre = g->turningPoint.x == 0 && g->turningPoint.y == 0 && g->rotationAmount == 0;
            const bool fresh = g->rotationAmount == c.rotation && std::fabs(g->turningPoint.x) <= 20 && std::fabs(g->turningPoint.y) <= 50;
            EXPECT_TRUE(centre || fresh) << c.at.x;
        }
    }
    // On the centre line a new curve starts about once in 24 arrivals.
    engine::Random::seed(5);
    int curves = 0;
    for (int i = 0; i < 2400; ++i) {
        s->transform()->setPosition({0, 0, 0});
        g->turningPoint = {0, 0};
        g->controlCurvatureAndElevation(s);
        if (g->turningPoint.x != 0 || g->turningPoint.y != 0) ++curves;
    }
    EXPECT_GT(curves, 60);
    EXPECT_LT(curves, 145);
}

TEST_F(Q8RulesTest, SpawningKeepsStaticObstaclesApartAndOneWarningAtATime) {
    Q8_ForegroundManager* g = startPlaying();
    ASSERT_TRUE(g);
    engine::Random::seed(11);
    g->obstacleSpawnProbabilityInThousand = 1000;  // every far segment asks
    g->dynamicObstacleSpawnProbabilityInThousand = 300;
    int lastIndex = g->lastSpawnedRoadObstacleIndex, placed = 0, maxWarnings = 0, dynamicBefore = g->numberOfDynamicEnemiesTotal;
    for (int f = 0; f < 60 * 20; ++f) {
        step();
        if (g->lastSpawnedRoadObstacleIndex != lastIndex) {
            EXPECT_GT(std::abs(g->lastSpawnedRoadObstacleIndex - lastIndex), 15);
            lastIndex = g->lastSpawnedRoadObstacleIndex;
            ++placed;
        }
        maxWarnings = std::max(maxWarnings, activeWarnings(*g));
    }
    EXPECT_GE(placed, 4);
    EXPECT_EQ(maxWarnings, 1);
    EXPECT_GT(g->numberOfDynamicEnemiesTotal, dynamicBefore);
    EXPECT_EQ(g->numberOfEnemiesTotal, g->numberOfStaticEnemiesTotal + g->numberOfDynamicEnemiesTotal);
    // Plain index distance: 58 and 0 count as 58 apart.
    g->lastSpawnedRoadObstacleIndex = 58;
    const int before = g->numberOfStaticEnemiesTotal;
    g->spawnRandomizedElements(0);
    EXPECT_EQ(g->numberOfStaticEnemiesTotal, before + 1);
    EXPECT_EQ(g->lastSpawnedRoadObstacleIndex, 0);
    g->spawnRandomizedElements(15);
    EXPECT_EQ(g->numberOfStaticEnemiesTotal, before + 1);

    // A full road-side pool places nothing.
    for (auto& o : g->roadSideObjectPool) o->gameObject()->setActive(true);
    EXPECT_FALSE(g->placeRoadSideObject(g->road_segments[5].get()));
    g->roadSideObjectPool[7]->gameObject()->setActive(false);
    EXPECT_TRUE(g->placeRoadSideObject(g->road_segments[5].get()));
    EXPECT_TRUE(g->roadSideObjectPool[7]->gameObject()->activeSelf());
}

TEST_F(Q8RulesTest, HitsDuringACrashCutSpeedButStartNoAnimation) {
    Q8_ForegroundManager* g = startPlaying();
    ASSERT_TRUE(g);
    g->obstacleSpawnProbabilityInThousand = g->dynamicObstacleSpawnProbabilityInThousand = 0;
    Q8_Player* p = g->player.get();
    // Two obstacles hit at once: two cuts, one animation, one collision.
    Q8_Enemies* a = g->spawnRoadObstacle(g->road_segments[40].get());
    Q8_Enemies* b = g->spawnRoadObstacle(g->road_segments[41].get());
    step();
    g->moving_speed = 80;
    a->hitPlayer();
    b->hitPlayer();
    a->hitPlayer();  // once per obstacle
    EXPECT_NEAR(g->moving_speed, 80 * 0.45f * 0.45f, 1e-3f);
    EXPECT_EQ(g->numberOfEnemiesCollidedTotal, 1);
    EXPECT_EQ(p->crashesPlayed, 1);
    EXPECT_TRUE(p->isSpinning);
    step(2);
    EXPECT_EQ(playedCount("Q8_CrashSound"), 2);
    // Lane buttons do nothing while spinning.
    const int lane = p->desiredLane;
    p->LeftButtonClicked();
    p->RightButtonClicked();
    EXPECT_EQ(p->desiredLane, lane);
    // The animation ends (at most 1.1 s), the dust runs again and the next hit counts.
    advance(1.5);
    EXPECT_FALSE(p->isSpinning);
    EXPECT_TRUE(p->wheelDustParticleSystems[0]->isPlaying());
    p->playerCollided(4);
    EXPECT_EQ(g->numberOfEnemiesCollidedTotal, 2);
    advance(1.5);
    EXPECT_FALSE(p->isSpinning);
    p->LeftButtonClicked();
    EXPECT_EQ(p->desiredLane, lane - 1);
}

TEST_F(Q8RulesTest, TheEngineLoopStartsOnlyWithTheAppsSoundOn) {
    Q8_ForegroundManager* g = startPlaying();
    ASSERT_TRUE(g);
    Q8_Player* p = g->player.get();
    engine::AudioSource* engine = p->engineSoundSource.get();
    ASSERT_TRUE(engine);
    EXPECT_TRUE(engine->enabled());
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_TRUE(p->wheelDustParticleSystems[1]->isPlaying());
    p->stopWheelDust();
    EXPECT_FALSE(engine->enabled());
    EXPECT_FALSE(p->wheelDustParticleSystems[1]->isPlaying());
    QManagers::QAUM.get()->setSoundIsEnable(false);
    p->startWheelDust();
    EXPECT_TRUE(engine->enabled());
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_TRUE(p->wheelDustParticleSystems[1]->isPlaying());
}

} // namespace
