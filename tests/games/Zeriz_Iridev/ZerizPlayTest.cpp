// The play: the intro, the level steps and their clamps, the desktop keys, and a whole round
// from the loading scene to the game-over view with the buttons pressed at their screen
// points, right and wrong answers by plan.
#include <SDL2/SDL_keycode.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "tests/games/Zeriz_Iridev/ZerizHarness.h"

namespace zeriz_test {
namespace {

class ZerizPlay : public ZerizHarness {};

TEST_F(ZerizPlay, TheIntroRunsItsClipWithItsSoundsAndThenTheRoundLoadsWithTheLevelClamped) {
    startPlay(20);
    const double started = Time::time;
    EXPECT_EQ(manager()->PlayerLevel, 20);
    EXPECT_TRUE(level()->CanvasAnimator()->enabled());
    EXPECT_EQ(playedCount("Zeriz_IntroMusic"), 1);
    ASSERT_TRUE(rt->stepUntil([&] { return level()->_timerRunning; }, 900));
    EXPECT_NEAR(Time::time - started, 7.5 + kFrame, 2 * kFrame);
    EXPECT_FALSE(level()->CanvasAnimator()->enabled());
    EXPECT_EQ(manager()->PlayerLevel, GameManager::MaxLevel);
    // The clip's events played the door, the heels and the cart.
    EXPECT_EQ(playedCount("Zeriz_Door_Bell"), 1);
    EXPECT_EQ(playedCount("Zeriz_Heels_Tap"), 1);
    EXPECT_GE(playedCount("Zeriz_Cart_Roll"), 1);
    EXPECT_EQ(playedCount("Zeriz_Music"), 1);
    EXPECT_EQ(level()->Timer(), 60);
    EXPECT_FALSE(panel()->gameObject()->activeSelf());
    step();
    EXPECT_EQ(ui().topbarTimerText, "60");
}

TEST_F(ZerizPlay, LevelStepsPendingRightAnswersAndTheClampBeforeEachCake) {
    untilRound(7);
    ASSERT_TRUE(untilAsked());
    LevelBehaviour* l = level();
    int32_t& lv = manager()->PlayerLevel;
    // Level 7 needs three right answers; two are pending when a wrong one comes: down to 6,
    // whose step size 2 is reached at once, so back to 7 with nothing pending.
    l->_correctAnswers = 2;
    l->AnswerQuestion(!truth());
    EXPECT_EQ(lv, 7);
    EXPECT_EQ(l->_correctAnswers, 0);
    EXPECT_EQ(panel()->FalseScore(), 1);
    // At level 3 each right answer is a level.
    ASSERT_TRUE(untilAsked());
    lv = 3;
    l->AnswerQuestion(truth());
    EXPECT_EQ(lv, 4);
    EXPECT_EQ(panel()->TrueScore(), 1);
    EXPECT_FALSE(panel()->Asking());
    // Below 0 or above 15, the level is clamped before the next cake.
    lv = -3;
    advance(1.1);
    EXPECT_EQ(lv, 0);
    ASSERT_TRUE(untilAsked());
    lv = 99;
    l->AnswerQuestion(truth());
    advance(1.1);
    EXPECT_EQ(lv, GameManager::MaxLevel);
}

TEST_F(ZerizPlay, TheArrowAndLetterKeysAnswerOnlyWhileTheButtonsShow) {
    untilRound(2);
    keyTap(SDLK_RIGHT);  // nothing is asked yet
    EXPECT_EQ(panel()->TrueScore() + panel()->FalseScore(), 0);
    const std::pair<int, bool> keys[] = {{SDLK_RIGHT, true}, {SDLK_t, true}, {SDLK_LEFT, false}, {SDLK_f, false}};
    int answered = 0;
    for (auto [key, says] : keys) {
        ASSERT_TRUE(untilAsked());
        const bool right = says == truth();
        const int before = right ? panel()->TrueScore() : panel()->FalseScore();
        keyTap(key);
        ++answered;
        EXPECT_EQ(right ? panel()->TrueScore() : panel()->FalseScore(), before + 1);
        EXPECT_EQ(panel()->TrueScore() + panel()->FalseScore(), answered);
        keyTap(key);  // the buttons are hidden: a second press counts for nothing
        EXPECT_EQ(panel()->TrueScore() + panel()->FalseScore(), answered);
    }
}

TEST_F(ZerizPlay, AWholeRoundFromTheLoadingSceneToTheGameOverView) {
    Random::seed(4141);
    untilRound(3);
    int32_t expectedLevel = 3, pending = 0, right = 0, wrong = 0, asked = 0;
    level()->QuestionShown.add([&] { ++asked; });
    bool lastSecondAnswer = false;
    while (!level()->_finished) {
        if (!panel()->Asking()) {
            step();
            continue;
        }
        // Hold the statement that comes too late for another one until the last second.
        if (level()->Timer() < 4.5f && level()->Timer() > 0.9f) {
            step();
            continue;
        }
        const int n = right + wrong;
        const bool answerRight = n % 4 != 3;  // every fourth answer is wrong on purpose
        answer(answerRight == truth());
        if (level()->Timer() < 1) lastSecondAnswer = true;
        if (answerRight) {
            ++right;
            ++pending;
        } else {
            ++wrong;
            --expectedLevel;
        }
        const int32_t size = LevelBehaviour::StepSize(expectedLevel);
        if (pending >= size) {
            pending = 0;
            ++expectedLevel;
        }
        expectedLevel = std::clamp(expectedLevel, 0, 15);  // clamped again before the next cake
    }
    ASSERT_TRUE(lastSecondAnswer);
    EXPECT_GT(right, 8);
    EXPECT_GT(wrong, 2);
    EXPECT_EQ(level()->_totalCorrectAnswers, right);
    EXPECT_EQ(level()->_totalWrongAnswers, wrong);
    // The answer of the last second has its next cake built, never asked about.
    Cake* before = cart()->GetCake();
    const int askedAtEnd = asked;
    advance(1.2);
    EXPECT_NE(cart()->GetCake(), before);
    EXPECT_FALSE(panel()->gameObject()->activeSelf());
    EXPECT_TRUE(level()->_endPanel->activeSelf());
    EXPECT_FALSE(lastResult());  // handed over 1.5 s after the end
    ASSERT_TRUE(stepUntilGameOver(30));
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, GameManager::Score(right, wrong));
    EXPECT_EQ(result->level, expectedLevel);
    EXPECT_EQ(result->stat, right);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    const IQRealtimeDB::StatData stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectAnswers");
    EXPECT_EQ(stats[1].first, "numberOfWrongAnswers");
    EXPECT_EQ(stats[0].second, IQRealtimeDB::StatValue(int32_t(right)));
    EXPECT_EQ(stats[1].second, IQRealtimeDB::StatValue(int32_t(wrong)));
    const IQRealtimeDB::StatDescriptions descriptions = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCorrectAnswers", "Number of correct answers"}));
    EXPECT_EQ(descriptions[1], (std::pair<std::string, std::string>{"1-numberOfWrongAnswers", "Number of wrong answers"}));
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);
    EXPECT_EQ(asked, askedAtEnd);
}

} // namespace
} // namespace zeriz_test
