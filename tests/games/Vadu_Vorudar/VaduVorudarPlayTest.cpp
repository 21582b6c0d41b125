// Whole plays of "Vadu_Vorudar" from the loading scene, and the round's and the clock's
// behaviour in the game's own scene: the spin, the hidden date label, the day wheel's bound
// across rounds, the wheels' buttons and drags, the hands' ticks and lit numerals, the comic
// intro and what the interface leaves running when the game closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "tests/games/Vadu_Vorudar/VaduHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_VaduVorudar;

class VaduPlay : public qtest::VaduHarness {
protected:
    // Sets the clock to the round's target the way a player does: month and day with the
    // buttons, the year with a drag, the hands with drags.
    void answerRight() {
        const DateTime target = level->TargetDateTime();
        // The wheels' buttons, once there and back, then to the target.
        tap(screenOf(clock->_monthDigit->_incrementButton->transform()));
        tap(screenOf(clock->_monthDigit->_decrementButton->transform()));
        tapWheelTo(clock->_yearDigit.get(), target.Year());  // the year first: it bounds the day
        tapWheelTo(clock->_monthDigit.get(), target.Month());
        tapWheelTo(clock->_dayDigit.get(), target.Day());
        // A drag away and back on the year wheel.
        dragWheel(clock->_yearDigit.get(), 3);
        EXPECT_EQ(clock->_yearDigit->Digit(), target.Year() + 3);
        dragWheel(clock->_yearDigit.get(), -3);
        EXPECT_EQ(clock->_yearDigit->Digit(), target.Year());
        setHands(target.Hour(), target.Minute());
        ASSERT_TRUE(clock->Evaluate(target)) << target.ToString();
        tapReady();
    }
};

TEST_F(VaduPlay, AWholePlayOfThreeRoundsTwoRightAndOneTimedOut) {
    constexpr int32_t kStartLevel = 11;  // days, hours and minutes
    loadAt(kStartLevel);
    EXPECT_EQ(manager->PlayerLevel, kStartLevel);
    EXPECT_FALSE(ui().topbarTimerVisible);
    int completed = 0;
    panels->IntroCompleted.add([&] { ++completed; });

    // The first play's intro: no skip button, the pictures slide away, then the first round.
    bool skipShown = false;
    ASSERT_TRUE(rt->stepUntil([&] {
        skipShown = skipShown || panels->_skipButton->activeSelf();
        return panels->introEnded();
    }, 60 * 30));
    EXPECT_FALSE(skipShown);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Prefs::getInt(GameManager::kIntroFlag, 0), 1);
    EXPECT_GE(playedCount("Vadu_SlidePhoto"), 2);

    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(waitForAnswering()) << round;
        EXPECT_FALSE(ui().topbarTimerVisible);
        EXPECT_EQ(clock->getDateTime(), level->InitDateTime());
        EXPECT_TRUE(level->_readyButton->gameObject()->activeSelf());
        if (round < 3) {
            answerRight();
            EXPECT_EQ(level->CorrectCount(), round);
            EXPECT_EQ(level->_feedbackText->text().rfind("the correct time is:\n", 0), 0u);
            // The end panel, its replay button after 1 s.
            EXPECT_TRUE(panels->_endGamePanel->activeSelf());
            EXPECT_EQ(panels->_endGameText->text(), "well done");
            EXPECT_FALSE(panels->_replayButton->activeSelf());
            advance(0.9);
            EXPECT_FALSE(panels->_replayButton->activeSelf());
            advance(0.2);
            ASSERT_TRUE(panels->_replayButton->activeSelf());
            tapControl(panels->_replayButton.get());
            EXPECT_FALSE(panels->_endGamePanel->activeSelf());
        }
    }
    // The third round runs out of time: a wrong round, not a wrong answer.
    const double answeringFrom = Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 60 * 40));
    EXPECT_NEAR(Time::time - answeringFrom, 30, 0.1);
    EXPECT_EQ(level->FailCount(), 0);
    EXPECT_EQ(level->_feedbackText->text().rfind("the correct time was:\n", 0), 0u);
    EXPECT_EQ(panels->_endGameText->text(), "try again");
    auto result = lastResult();
    ASSERT_TRUE(result);
    const double submittedAt = Time::time;
    EXPECT_EQ(result->level, kStartLevel + 1);
    const float used = level->GamePlayTimer();
    EXPECT_GT(used, 30.0f);
    EXPECT_EQ(result->score, static_cast<int>(std::floor(20.0f * 2 * (kStartLevel + 1) - used)));
    EXPECT_EQ(result->stat, 2);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), 2);
    EXPECT_EQ(stats[1].first, "numberOfWrongAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), 0);
    auto descriptions = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCorrectAnswers", "Number of correct answers"}));
    EXPECT_EQ(descriptions[1], (std::pair<std::string, std::string>{"1-numberOfFailedAnswers", "Number of failed answers"}));

    // No replay button after the third round; the game is over 2 s after the submit, and
    // the framework's game-over view follows.
    bool replayShown = false;
    ASSERT_TRUE(rt->stepUntil([&] {
        replayShown = replayShown || panels->_replayButton->activeSelf();
        return manager->gameOverStarted();
    }, 60 * 5));
    EXPECT_FALSE(replayShown);
    EXPECT_NEAR(Time::time - submittedAt, 2, 0.05);
    ASSERT_TRUE(stepUntilGameOver(5));
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

TEST_F(VaduPlay, AtLevelOneWrongAndTimedOutRoundsGiveLevelZeroAndScoreZero) {
    loadAt(1);
    level->_levelTimer = 2;
    skipIntro();
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(waitForAnswering()) << round;
        if (round == 2) {
            clock->_minuteHand->setValue(static_cast<float>((level->TargetDateTime().Minute() + 1) % 60));
            tapReady();
        } else {
            ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 60 * 5));
        }
        if (round < 3) {
            ASSERT_TRUE(rt->stepUntil([&] { return panels->_replayButton->activeSelf(); }, 120));
            tapControl(panels->_replayButton.get());
        }
    }
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->level, 0);
    EXPECT_EQ(result->score, 0);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(std::get<int32_t>(stats[0].second), 0);
    EXPECT_EQ(std::get<int32_t>(stats[1].second), 1);
    ASSERT_TRUE(stepUntilGameOver(5));
}

TEST_F(VaduPlay, StoredLevelsOutsideTheRangeArePlayedClampedAndStoredStepped) {
    loadAt(30);
    skipIntro();
    ASSERT_TRUE(waitForAnswering());
    EXPECT_EQ(manager->PlayerLevel, LevelData::MaxLevel);
    EXPECT_TRUE(level->HideText());
}

// --- the round ---------------------------------------------------------------------------

TEST_F(VaduPlay, TheSpinRunsFromTwentyDaysInTheFixedStepThenShowsTheStartExactly) {
    loadAt(5);
    skipIntro();
    ASSERT_TRUE(level->ClockRunning());
    EXPECT_TRUE(level->_bgAnimator->enabled());
    // Run the spin by hand from 20 days before the start, one step at a time.
    const DateTime start = level->InitDateTime();
    clock->setDateTime(start.AddDays(-20));
    int moves = 0;
    int64_t lastGap = 0;
    while (level->ClockRunning() && moves < 1000) {
        lastGap = start.SecondsSince(clock->getDateTime());
        level->SpinStep();
        if (level->ClockRunning()) ++moves;
    }
    EXPECT_EQ(moves, 263);
    EXPECT_EQ(lastGap, 54);
    EXPECT_EQ(clock->getDateTime(), start);
    EXPECT_FALSE(level->_bgAnimator->enabled());
    EXPECT_FLOAT_EQ(level->_bgAnimator->speed(), 1.0f);
    EXPECT_EQ(level->_botTextTime->text(), RoundTimes::clockText(start));
    // The panels slide in and answering starts.
    ASSERT_TRUE(waitForAnswering(2));
    EXPECT_TRUE(level->_topText->gameObject()->activeSelf());
    EXPECT_EQ(level->_topText->text(), RoundTimes::topText(level->Times().journey.forward));
    EXPECT_EQ(level->_topTextTime->text(), RoundTimes::journeyText(level->Times().journey));
    EXPECT_TRUE(clock->Interactable());

    // In the engine's own fixed step: a spin from 20 days ends in 264 steps of 0.02 s.
    level->_clock->setDateTime(start.AddDays(-20));
    level->setClockRunning(true);
    const double from = Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return !level->ClockRunning(); }, 60 * 10));
    EXPECT_NEAR(Time::time - from, 264 * 0.02, 0.05);
    // Backwards, and the animation's speed from a small gap.
    clock->setDateTime(start.AddSeconds(-15));
    level->setClockRunning(true);
    level->SpinStep();
    EXPECT_FLOAT_EQ(level->_bgAnimator->speed(), 0.5f);
    EXPECT_EQ(clock->getDateTime(), start);
    clock->setDateTime(start.AddSeconds(3000));
    level->setClockRunning(true);
    level->SpinStep();
    EXPECT_EQ(start.SecondsSince(clock->getDateTime()), -2900);
}

TEST_F(VaduPlay, HideTextHidesTheDateLabelTwoSecondsIntoAnswering) {
    loadAt(23);
    skipIntro();
    ASSERT_TRUE(waitForAnswering());
    EXPECT_TRUE(clock->TextVisible());
    advance(1.9);
    EXPECT_TRUE(clock->TextVisible());
    advance(0.2);
    EXPECT_FALSE(clock->TextVisible());
    EXPECT_LT(level->Timer(), 28.0f);
}

TEST_F(VaduPlay, AfterAShortMonthEveryDayOfALongMonthCanBeReached) {
    loadAt(5);
    skipIntro();
    ASSERT_TRUE(waitForAnswering());
    // A round that ended on February: the day wheel bounded to 28.
    clock->_yearDigit->setDigit(2021);
    clock->_monthDigit->setDigit(2);
    EXPECT_EQ(clock->_dayDigit->MaxDigit(), 28);
    clock->setInteractable(false);
    // The next spin lands on 31 March, set without the clamp.
    clock->setDateTime(DateTime::of(2021, 3, 31, 10, 0));
    EXPECT_EQ(clock->_dayDigit->Digit(), 31);
    clock->setInteractable(true);
    EXPECT_EQ(clock->_dayDigit->MaxDigit(), 31);
    tapWheelTo(clock->_dayDigit.get(), 30);
    EXPECT_EQ(clock->_dayDigit->Digit(), 30);
    tap(screenOf(clock->_dayDigit->_incrementButton->transform()));
    EXPECT_EQ(clock->_dayDigit->Digit(), 31);
    tap(screenOf(clock->_dayDigit->_incrementButton->transform()));
    EXPECT_EQ(clock->_dayDigit->Digit(), 1);
    // While answering a change of month pulls the day back.
    clock->_dayDigit->setDigit(31);
    tapWheelTo(clock->_monthDigit.get(), 4);
    EXPECT_EQ(clock->_dayDigit->Digit(), 30);
}

// --- the clock ---------------------------------------------------------------------------

TEST_F(VaduPlay, AButtonHeldDownChangesItsWheelOnceAndHandsTickOnlyOnAChange) {
    loadAt(5);
    skipIntro();
    ASSERT_TRUE(waitForAnswering());
    ClockDigit* month = clock->_monthDigit.get();
    const int before = month->Digit();
    const Vec2 up = screenOf(month->_incrementButton->transform());
    press(up);
    advance(1);
    moveTo({up.x + 4, up.y + 4});
    release({up.x + 4, up.y + 4});
    EXPECT_EQ(month->Digit(), before % 12 + 1);
    EXPECT_EQ(clock->currentDigit(), nullptr);

    // The minute hand: a tick when its value changes, the lit numeral only at a numeral.
    ClockHand* minute = clock->_minuteHand.get();
    dragHand(minute, 20);  // park it away from the hour hand's numerals test below
    const int ticksBefore = playedCount("Vadu_MinutesTick");
    const float startDeg = minute->Value() * 6;
    press(screenOf(dialPoint(startDeg, 2.15f)));
    EXPECT_EQ(clock->currentHand(), minute);
    moveTo(screenOf(dialPoint(25 * 6, 2.0f)));
    EXPECT_EQ(minute->Value(), 25);
    EXPECT_TRUE(minute->_tickMask->activeSelf());
    EXPECT_TRUE(minute->_numberMask->activeSelf());
    EXPECT_EQ(playedCount("Vadu_MinutesTick"), ticksBefore + 1);
    moveTo(screenOf(dialPoint(25 * 6 + 1, 2.0f)));  // the same step
    EXPECT_EQ(playedCount("Vadu_MinutesTick"), ticksBefore + 1);
    moveTo(screenOf(dialPoint(27 * 6, 2.0f)));
    EXPECT_EQ(minute->Value(), 27);
    EXPECT_FALSE(minute->_numberMask->activeSelf());
    EXPECT_EQ(playedCount("Vadu_MinutesTick"), ticksBefore + 2);
    release(screenOf(dialPoint(27 * 6, 2.0f)));
    EXPECT_FALSE(minute->_tickMask->activeSelf());
    EXPECT_FALSE(minute->_numberMask->activeSelf());
    EXPECT_EQ(clock->currentHand(), nullptr);
    // The hour hand lights a numeral at every hour and leaves the minute hand alone.
    setHands(15, 27);
    EXPECT_EQ(clock->_hourHand->Value(), 3);
    EXPECT_EQ(minute->Value(), 27);
    DateTime t = DateTime::of(clock->_yearDigit->Digit(), clock->_monthDigit->Digit(), clock->_dayDigit->Digit(), 15, 27);
    EXPECT_TRUE(clock->Evaluate(t));
    EXPECT_TRUE(clock->Evaluate(t.AddHours(-12)));
    EXPECT_FALSE(clock->Evaluate(t.AddMinutes(1)));
    EXPECT_FALSE(clock->Evaluate(t.AddDays(1)));
}

// --- the intro ---------------------------------------------------------------------------

TEST_F(VaduPlay, TheTypedTextKeepsItsLineBreaksAndALaterPlayOffersTheSkipAfterItsTime) {
    Prefs::setInt(GameManager::kIntroFlag, 1);
    loadAt(3);
    const double from = Time::time;
    const std::string final0 = panels->_comicData[0].Text;
    const int breaks = static_cast<int>(std::count(final0.begin(), final0.end(), '\n'));
    const int length = UIController::typedLength(final0);
    int samples = 0;
    double skipAt = -1;
    ASSERT_TRUE(rt->stepUntil([&] {
        const std::string& now = panels->_comicText->text();
        if (!now.empty() && now != final0 && Time::time - from < 2) {
            ++samples;
            EXPECT_EQ(std::count(now.begin(), now.end(), '\n'), breaks);
            EXPECT_EQ(UIController::typedLength(now), length);
        }
        if (skipAt < 0 && panels->_skipButton->activeSelf()) skipAt = Time::time - from;
        return skipAt >= 0;
    }, 60 * 5));
    EXPECT_GT(samples, 10);
    EXPECT_NEAR(skipAt, 1.5, 0.05);
    EXPECT_GE(playedCount("Vadu_IntroTyping"), 1);
    int completed = 0;
    panels->IntroCompleted.add([&] { ++completed; });
    tapControl(panels->_skipButton.get());
    panels->SkipButtonOnPressed();  // a second press does nothing
    step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(playedCount("Vadu_SkipButton"), 1);
    EXPECT_FALSE(panels->introPlaying());
    for (const auto& p : panels->_comicImages) EXPECT_FALSE(p->gameObject()->activeSelf());
    advance(0.85);
    EXPECT_FALSE(panels->_introPanel->activeSelf());
    ASSERT_TRUE(waitForAnswering());
}

TEST_F(VaduPlay, ClosingTheGameLeavesTheShellsTweensAndTheCapacityAsTheyWere) {
    const int tweensBefore = Tweens::tweenCapacity();
    const int sequencesBefore = Tweens::sequenceCapacity();
    GameObject* shellObject = GameObject::create("ShellFade");
    ASSERT_EQ(shellObject->scene(), SceneManager::activeScene());
    Tween shellTween = tweenLocalMoveX(shellObject->transform(), 5, 200);
    loadAt(3);
    EXPECT_EQ(Tweens::tweenCapacity(), UIController::kIntroTweenCapacity);
    level->_levelTimer = 1;
    skipIntro();
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 60 * 12)) << round;
        if (round < 3) {
            ASSERT_TRUE(rt->stepUntil([&] { return panels->_replayButton->activeSelf(); }, 120));
            tapControl(panels->_replayButton.get());
        }
    }
    ASSERT_TRUE(stepUntilGameOver(5));
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(GameManager::kGameId));
    EXPECT_TRUE(shellTween.isActive());
    EXPECT_EQ(Tweens::tweenCapacity(), tweensBefore);
    EXPECT_EQ(Tweens::sequenceCapacity(), sequencesBefore);
}

} // namespace
