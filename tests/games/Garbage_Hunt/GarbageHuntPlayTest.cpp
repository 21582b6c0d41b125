// The play on the headless app: the count-down, level 1 whatever was saved, the clock in the
// top bar, the end when time runs out, the result and the statistics.
#include <gtest/gtest.h>

#include <variant>

#include "engine/core/Random.h"
#include <SDL2/SDL_keycode.h>

#include "engine/core/Transform.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"
#include "games/Garbage_Hunt/LevelBehaviour.h"
#include "games/Garbage_Hunt/GarbageHuntScene.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_GarbageHunt;

// Registers the scene before a test loads it, and seeds the random draws so that every run of a
// test starts from the same sequence. manager() is null until the scene has set its instance, so
// the waits check it before they ask started().
class GarbageHuntPlay : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        GarbageHuntScene::registerScene();
        Random::seed(48);
    }
    static GameManager* manager() { return GameManager::Instance.get(); }
};

TEST_F(GarbageHuntPlay, AWholePlayWithTheKeysBringsUpAStaticPiece) {
    // Level 7 is saved before the load so that the PlayerLevel of 1 below can't be the saved level
    // carried over.
    setSavedLevel(GameManager::kGameId, 7);
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->started(); }, 900));
    GameManager* m = manager();
    EXPECT_EQ(m->PlayerLevel, 1);
    EXPECT_EQ(m->TotalGarbageCount(), 4);
    rt->step(1);
    EXPECT_EQ(ui().topbarTimerText, "60");
    LevelBehaviour* level = m->_levelObject.get();
    ASSERT_TRUE(level);
    BoatBehaviour* boat = level->_boat.get();
    ASSERT_TRUE(boat && boat->Active);

    // Right to the static piece at x 0.8, then the hook down until it has caught.
    keyDown(SDLK_RIGHT);
    // The waits have a step limit, so a boat or hook that gets stuck fails the test instead of
    // hanging it.
    ASSERT_TRUE(rt->stepUntil([&] { return boat->transform()->localPosition().x >= 0.8f; }, 300));
    keyUp(SDLK_RIGHT);
    keyDown(SDLK_SPACE);
    ASSERT_TRUE(rt->stepUntil([&] { return !boat->Hook()->CaughtItems().empty(); }, 400));
    keyUp(SDLK_SPACE);
    // The catch and the count are waited for apart, since the count may follow some steps later. A
    // static piece raises both counts, so GarbageCount is 1 as well.
    ASSERT_TRUE(rt->stepUntil([&] { return m->StaticGarbageCount() == 1; }, 600));
    EXPECT_EQ(m->GarbageCount(), 1);
    EXPECT_LE(m->Timer(), 60);

    // Without more hauls the play ends (the clock, or the water full of garbage).
    // The scene closes at the game-over view: read the manager when the play ends.
    ASSERT_TRUE(rt->stepUntil([&] { return m->finished(); }, 60 * 90));
    EXPECT_EQ(ui().topbarTimerText, GarbageHuntRules::TimerText(m->Timer()));
    const int32_t garbageCount = m->GarbageCount(), total = m->TotalGarbageCount(), levelReached = m->PlayerLevel;
    ASSERT_TRUE(stepUntilGameOver(5));

    auto result = lastResult();
    ASSERT_TRUE(result);
    // Either ending can come first, so the expected score is worked out from the counts read at
    // the end of the play.
    const int32_t expected = GarbageHuntRules::Score(garbageCount, total);
    EXPECT_EQ(result->score, expected);
    EXPECT_EQ(result->level, levelReached);
    EXPECT_EQ(result->stat, garbageCount);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    const auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0].first, "numberOfTotalGarbage");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), garbageCount);
    // The values are read by position: 1 is the static pieces, 3 the share. std::get throws if the
    // variant holds another type, so the types are checked too.
    EXPECT_EQ(std::get<int32_t>(stats[1].second), 1);
    EXPECT_FLOAT_EQ(std::get<float>(stats[3].second), GarbageHuntRules::GarbagePercentage(garbageCount, total));
    const auto d = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[2].first, "2-numberOfFishCaught");
    EXPECT_EQ(d[2].second, "Number of fish caught");
}

TEST_F(GarbageHuntPlay, WithoutHaulsTheWaterFillsAndTheNextPieceToSinkEndsThePlay) {
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->started(); }, 900));
    GameManager* m = manager();
    // The maximum goes up before the time is added, as a clamp to the old maximum would swallow
    // the 440 seconds.
    m->_maxTimer = 500;
    m->AddTime(440);
    LevelBehaviour* level = m->_levelObject.get();
    ASSERT_TRUE(level);
    GarbageController* garbage = level->_garbageController.get();
    ASSERT_TRUE(rt->stepUntil([&] { return garbage->GarbageCount() == GarbageController::MaxGarbage; }, 60 * 120));
    EXPECT_FLOAT_EQ(m->BlurAmount(), 1);
    // Reaching MaxGarbage blurs the view fully but leaves the play running. The end comes later,
    // within 1200 steps and with time still on the clock.
    EXPECT_FALSE(m->finished());
    ASSERT_TRUE(rt->stepUntil([&] { return m->finished(); }, 60 * 20));
    EXPECT_GT(m->Timer(), 0);
    EXPECT_EQ(m->TotalGarbageCount(), 24);
    ASSERT_TRUE(stepUntilGameOver(5));
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->level, 1);
}

} // namespace
