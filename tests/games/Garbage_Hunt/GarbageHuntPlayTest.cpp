// The play on the headless app: the count-down, level 1 whatever was saved, the clock in the
// top bar, the end when time runs out, the result and the statistics.
#include <gtest/gtest.h>

#include <variant>

#include "engine/core/Random.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/Garbage_Hunt/GarbageHuntScene.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_GarbageHunt;

class GarbageHuntPlay : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        GarbageHuntScene::registerScene();
        Random::seed(48);
    }
    static GameManager* manager() { return GameManager::Instance.get(); }
};

TEST_F(GarbageHuntPlay, APlayStartsAtLevelOneAndEndsWhenTheTimeRunsOut) {
    setSavedLevel(GameManager::kGameId, 7);
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->started(); }, 900));
    GameManager* m = manager();
    EXPECT_EQ(m->PlayerLevel, 1);
    EXPECT_EQ(ui().topbarTimerText, "60");
    EXPECT_EQ(logCount(GameManager::kNotLoadedError), 1);

    // Counts as the level's rules would leave them: 6 of 12 pieces brought up, 2 static, 1 fish.
    m->SetTotalGarbageCount(12);
    for (int i = 0; i < 6; ++i) m->IncrementGarbageCount();
    m->IncrementStaticGarbageCount();
    m->IncrementStaticGarbageCount();
    m->IncrementFishCount();
    for (int i = 0; i < 4; ++i) m->GainPlayerLevel();
    m->LosePlayerLevel();
    m->AddTime(10);  // capped at the maximum
    EXPECT_FLOAT_EQ(m->Timer(), 60);

    ASSERT_TRUE(rt->stepUntil([&] { return m->Timer() < 9.2f + 1e-3f; }, 60 * 60));
    EXPECT_EQ(ui().topbarTimerText, "10");
    ASSERT_TRUE(stepUntilGameOver(20));
    EXPECT_TRUE(m->finished());
    EXPECT_EQ(ui().topbarTimerText, "00");

    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, 500);
    EXPECT_EQ(result->level, 4);
    EXPECT_EQ(result->stat, 6);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    const auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0].first, "numberOfTotalGarbage");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), 6);
    EXPECT_EQ(std::get<int32_t>(stats[1].second), 2);
    EXPECT_EQ(std::get<int32_t>(stats[2].second), 1);
    EXPECT_FLOAT_EQ(std::get<float>(stats[3].second), 0.5f);
    const auto d = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[2].first, "2-numberOfFishCaught");
    EXPECT_EQ(d[2].second, "Number of fish caught");
}

TEST_F(GarbageHuntPlay, APlayWithNoGarbageScoresZero) {
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->started(); }, 900));
    ASSERT_TRUE(stepUntilGameOver(70));
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->level, 1);
    const auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_FLOAT_EQ(std::get<float>(stats[3].second), 0);
}

} // namespace
