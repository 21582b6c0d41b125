// Whole plays of the forest from the loading scene, with taps at the mushrooms' screen
// points on the frames that match the loaded sequence's times.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/games/Rhythm_Of_Forest/RotfHarness.h"

namespace qtest {
namespace {

using engine::Time;

class RhythmOfForestPlayTest : public RotfHarness {
protected:
    // Plays the trial now open: waits for the player's turn and taps the loaded sequence with
    // its later notes shifted, or one mushroom wrong.
    void playTrial(float shift, int wrongAt = -1) {
        ASSERT_TRUE(waitForTurn());
        tapSequence(played(level->_sequence, shift, wrongAt));
        EXPECT_TRUE(level->_completed);
    }
    // Waits through the finish of the trial just played (the verdict and, unless it was the
    // last, the transition to the next one).
    void finishTrial(int trialsDone) {
        ASSERT_TRUE(rt->stepUntil([&] { return manager->TrialCount() >= trialsDone; }, 200));
    }
};

TEST_F(RhythmOfForestPlayTest, MixedPlayScoresSavesAndEnds) {
    loadAt(1);
    EXPECT_EQ(manager->PlayerLevel, 1);

    // Trial 1 at level 1 (set 1, three notes): every tap on its frame: perfect.
    ASSERT_NO_FATAL_FAILURE(playTrial(0));
    EXPECT_EQ(level->_sequence.size(), 3u);
    EXPECT_TRUE(level->_success && level->_perfect);
    finishTrial(1);
    EXPECT_EQ(manager->PlayerLevel, 2);
    EXPECT_EQ(manager->_ui->trialCountText->text(), "1/3");

    // Trial 2 at level 2 (set 2, four notes): later notes 0.15 s late: correct.
    ASSERT_NO_FATAL_FAILURE(playTrial(0.15f));
    EXPECT_EQ(level->_sequence.size(), 4u);
    EXPECT_TRUE(level->_success);
    EXPECT_FALSE(level->_perfect);
    finishTrial(2);
    EXPECT_EQ(manager->PlayerLevel, 3);
    step(2);  // every trial but the last is followed by the "Transition" clip
    EXPECT_EQ(manager->_ui->_transition->currentStateName(), "Transition");

    // Trial 3 at level 3 (set 3, five notes): the second note on the wrong mushroom: failed.
    ASSERT_NO_FATAL_FAILURE(playTrial(0, 1));
    EXPECT_EQ(level->_sequence.size(), 5u);
    EXPECT_FALSE(level->_success);
    finishTrial(3);
    EXPECT_EQ(manager->PlayerLevel, 2);
    EXPECT_EQ(manager->_ui->trialCountText->text(), "3/3");
    step(2);
    EXPECT_EQ(manager->_ui->_transition->currentStateName(), "End");

    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, "Rhythm_Of_Forest");
    EXPECT_EQ(result->score, 500);  // ceil((3 x 1 + 2 x 1) x 100)
    EXPECT_EQ(result->level, 2);
    EXPECT_EQ(result->stat, 1);  // the correct trials
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    EXPECT_TRUE(manager->_ui->_endGamePanel->activeSelf());

    const auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), 1);
    EXPECT_EQ(stats[1].first, "numberOfPerfectAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), 1);
    EXPECT_EQ(stats[2].first, "numberOfWrongAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[2].second), 1);
    const auto descriptions = lastStatDescriptions(GameManager::kGameId);
    const IQRealtimeDB::StatDescriptions want = {{"0-numberOfCorrectAnswers", "Number of correct answers"},
                                                 {"1-numberOfPerfectAnswers", "Number of perfect answers"},
                                                 {"2-numberOfWrongAnswers", "Number of wrong answers"}};
    EXPECT_EQ(descriptions, want);

    const double submittedAt = Time::time;
    ASSERT_TRUE(stepUntilGameOver(5));
    EXPECT_NEAR(Time::time - submittedAt, 1 + 1.5, 0.6);  // the 1 s wait, then the unload
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

TEST_F(RhythmOfForestPlayTest, ThreePerfectTrialsWithTheNumberKeys) {
    loadAt(3);
    const int keys[] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4};
    for (int trial = 1; trial <= 3; ++trial) {
        ASSERT_TRUE(waitForTurn());
        const auto seq = level->_sequence;
        for (size_t i = 0; i < seq.size(); ++i) {
            if (i > 0) rt->stepUntil([&] { return level->_timer + Time::fixedDeltaTime * 0.5f >= seq[i].Time; }, 600);
            keyTap(keys[seq[i].Index]);
        }
        ASSERT_TRUE(level->_completed);
        EXPECT_TRUE(level->_success && level->_perfect);
        finishTrial(trial);
    }
    // Level 3 -> 4 -> 4 (held at _maxLevel) -> 4.
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, 900);
    EXPECT_EQ(result->level, 4);
    EXPECT_EQ(result->stat, 0);
    const auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(std::get<int32_t>(stats[1].second), 3);
    ASSERT_TRUE(stepUntilGameOver(5));
}

// Saved level 9: the first trial plays set 1; a failure takes the level to 4 (8 held at
// _maxLevel); from saved level 1 a failure gives 0, and the next trial loads level 1.
TEST_F(RhythmOfForestPlayTest, LevelPathFromTheSavedLevel) {
    const int before = logCount("Sequence loaded id: 1");
    loadAt(9);
    ASSERT_NO_FATAL_FAILURE(playTrial(0, 0));
    EXPECT_EQ(logCount("Sequence loaded id: 1"), before + 1);
    finishTrial(1);
    EXPECT_EQ(manager->PlayerLevel, 4);
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(level->_sequence.size(), 6u);  // level 4: set 0
}

TEST_F(RhythmOfForestPlayTest, FailingFromLevelOneEndsAtZero) {
    loadAt(1);
    for (int trial = 1; trial <= 3; ++trial) {
        ASSERT_NO_FATAL_FAILURE(playTrial(0, 0));
        EXPECT_EQ(level->_sequence.size(), 3u);  // level 0 loads as level 1: set 1
        finishTrial(trial);
        EXPECT_EQ(manager->PlayerLevel, 0);
    }
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->level, 0);
    EXPECT_EQ(result->score, 0);
}

} // namespace
} // namespace qtest
