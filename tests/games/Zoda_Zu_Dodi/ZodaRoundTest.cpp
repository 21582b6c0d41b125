// The round at the station, in the scene loaded from the loading scene: the queue rolling in
// before the time runs, the request time-out, submit and the level rule, the clamp at each
// question, the input routing through the 2D physics, the blur end panel and the guarded
// game-over, and a whole round played with scripted drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Zoda_Zu_Dodi/CircularServiceButton.h"
#include "games/common/levelbehaviour/LevelRules.h"
#include "games/Zoda_Zu_Dodi/HorizontalServiceButton.h"
#include "games/Zoda_Zu_Dodi/VerticalServiceButton.h"
#include "games/Zoda_Zu_Dodi/ZodaZuDodiSceneData.h"
#include "tests/games/Zoda_Zu_Dodi/ZodaSceneFixture.h"

namespace {

using namespace engine;
using namespace zoda_test;
using Data = ZodaZuDodiSceneData;

// One frame at 60 frames a second. Events fall on frame boundaries, so measured times are compared
// with a tolerance of a few frames; three of them are 0.05 s.
constexpr double kFrame = 1.0 / 60;

// The helpers read the round through the level object. Those that use the current question or its
// control need an open question: the current service is empty while the queue moves, so wait with
// untilQuestion first.
class ZodaRoundTest : public ZodaSceneFixture {
protected:
    // The open question's result and its control.
    static Fraction result() { return level()->_currentQuestionData->Result; }
    static ServiceButton* control() { return level()->_currentService->_serviceButton.get(); }
    // Sets the open question's control to the result (or one tick below it) and submits.
    static void answerNow(bool right) {
        // The wrong answer is a whole tick off, beyond the half tick that still counts as right:
        // for 3/4 the control is set to 2/4. The nominator is at least 1, so the value does not
        // fall below 0.
        const Fraction r = result();
        control()->setValue(static_cast<float>(right ? r.Nominator : r.Nominator - 1) / static_cast<float>(r.Denominator));
        // Judges directly, without the submit button or any finger input.
        level()->Evaluate();
    }
    // Takes hidden parents into account, so it tells whether the button is really on the screen.
    static bool submitShown() { return level()->_submitButton->activeInHierarchy(); }

    // Where a finger presses a control, and where it must go to set a value.
    static Vec2 grabPoint(ServiceButton* b) { return screenOf(b->transform()->position()); }
    // Reverses each control's own mapping from finger to value, so a drag to this point should
    // give the value back.
    static Vec2 pointFor(ServiceButton* b, float value) {
        if (auto* knob = dynamic_cast<CircularServiceButton*>(b)) {
            // The angle runs evenly from the least to the greatest and is measured clockwise from
            // straight up, hence sine for x and cosine for y. With ends at -135 and 135 degrees,
            // 0.5 points straight up and 10/12 points to the right.
            const float a = (knob->_minAngle + (knob->_maxAngle - knob->_minAngle) * value) * 3.14159265f / 180;
            return grabPoint(b) + Vec2{std::sin(a), std::cos(a)} * 110.0f;
        }
        // A slider's range is given in its parent's space. The handle's own transform would not
        // do, as it moves with the value.
        const Transform* parent = b->transform()->parent();
        if (auto* h = dynamic_cast<HorizontalServiceButton*>(b))
            return screenOf(parent->transformPoint({h->_minPos + value * (h->_maxPos - h->_minPos), 0, 0}));
        auto* v = dynamic_cast<VerticalServiceButton*>(b);
        return screenOf(parent->transformPoint({0, v->_minPos + value * (v->_maxPos - v->_minPos), 0}));
    }
    // A finger drags the control to the value.
    void dragTo(ServiceButton* b, float value) {
        // Both points are fixed before the press, because a slider's handle, and with it the grab
        // point, moves during the drag.
        const Vec2 from = grabPoint(b), to = pointFor(b, value);
        press(from);
        moveTo(from + (to - from) * 0.5f);
        moveTo(to);
        release(to);
    }
};

TEST_F(ZodaRoundTest, TheTimeStandsStillWhileTheFirstCarsRollIn) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(startRound());
    LevelBehaviour* l = level();
    const double loadedAt = Time::time;
    ASSERT_EQ(l->_cars.size(), 3u);
    EXPECT_FALSE(l->_timerRunning);
    EXPECT_EQ(manager()->State, GameManager::GameState::idle);
    EXPECT_FALSE(submitShown());
    // Each car already belongs to its slot and waits at the same distance from it, so rolling in
    // means bringing the local x to 0.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l->_cars[i]->transform()->parent(), l->_carSlots[i].get());
        EXPECT_FLOAT_EQ(l->_cars[i]->transform()->localPosition().x, LevelBehaviour::kRollInOffset);
    }
    // The starts are 0.8 / 3 s apart, at 0, 0.267 and 0.533 s. At 0.4 s the first car is halfway
    // through its move and the third has yet to start.
    advance(0.4);
    EXPECT_FLOAT_EQ(l->Timer(), 60);
    EXPECT_TRUE(l->_cars[0]->Moving());                          // the first car rolls from the start
    EXPECT_FALSE(l->_cars[2]->Moving());                         // the third one from 2/3 of a move
    EXPECT_LT(l->_cars[0]->_animator->speed(), 1.5f);
    EXPECT_EQ(l->_cars[2]->_animator->speed(), 0);
    ASSERT_TRUE(untilQuestion());
    // The last car starts at 0.8 / 3 x 2 and moves for 0.8 s.
    EXPECT_NEAR(Time::time - loadedAt, 0.8 + 0.8 * 2 / 3, 3 * kFrame);
    EXPECT_FLOAT_EQ(l->Timer(), 60);
    for (const auto& car : l->_cars) {
        EXPECT_NEAR(car->transform()->localPosition().x, 0, 1e-4);
        EXPECT_FALSE(car->Moving());
        EXPECT_EQ(car->_animator->speed(), 0);
    }
    EXPECT_TRUE(l->_timerRunning);
    EXPECT_EQ(manager()->State, GameManager::GameState::playing);
    EXPECT_TRUE(submitShown());
    EXPECT_TRUE(l->_mathTextController->gameObject()->activeSelf());
    // The clock began with the question and not with the loading, so one second later it reads 59.
    advance(1);
    EXPECT_NEAR(l->Timer(), 59, 2 * kFrame);
}

TEST_F(ZodaRoundTest, ARequestThatTimesOutIsWrongAndPlaysFailButNotSubmit) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(startRound());
    ASSERT_TRUE(untilQuestion());
    LevelBehaviour* l = level();
    const double askedAt = Time::time;
    // Held as a Ref so that the test can see the car destroyed later; a plain pointer could not
    // show it.
    const Ref<CarBehaviour> head = l->_cars.front();
    // Keeps hold of the service point, because the level clears its current service when the
    // request is judged.
    ServiceBehaviour* asked = l->_currentService.get();
    const float wait = GameManager::PrefabData()->GetQuestionTierData(0)->WaitTime;
    ASSERT_TRUE(rt->stepUntil([&] { return l->_failCount == 1; }, 60 * 20));
    EXPECT_NEAR(Time::time - askedAt, wait, 3 * kFrame);
    EXPECT_EQ(l->_correctCount, 0);
    EXPECT_EQ(manager()->PlayerLevel, 0);
    EXPECT_FALSE(l->_currentService);
    EXPECT_FALSE(asked->gameObject()->activeSelf());
    EXPECT_FALSE(asked->Interactable());
    EXPECT_FALSE(l->_mathTextController->gameObject()->activeSelf());
    EXPECT_TRUE(logged("False"));
    // The angry face, then the queue moves on without a submit button.
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->_feedbackSpriteRenderer->gameObject()->activeSelf());
    EXPECT_EQ(head->_feedbackSpriteRenderer->sprite, head->_angrySprite);
    EXPECT_FALSE(submitShown());
    EXPECT_EQ(playedCount("Zoda_Fail"), 0);  // 0.2 s later
    // Passes the 0.2 s delay of the sound. By then a new car has joined the queue while the judged
    // one is still in it, which makes four.
    advance(0.25);
    EXPECT_EQ(playedCount("Zoda_Fail"), 1);
    EXPECT_EQ(playedCount("Zoda_SubmitButton"), 0);
    EXPECT_EQ(l->_cars.size(), 4u);
    // Takes the 0.25 s just waited off again to get back to the moment of judging.
    const double judgedAt = Time::time - 0.25;
    ASSERT_TRUE(untilQuestion());
    // 0.2 s, then the last of four cars starts at 0.8 / 4 x 3 and moves for 0.8 s.
    EXPECT_NEAR(Time::time - judgedAt, 0.2 + 0.6 + 0.8, 3 * kFrame);
    // The car that left is gone one frame later, which empties the Ref, and the other cars have
    // each moved up to a slot.
    step();
    EXPECT_FALSE(head);
    EXPECT_EQ(l->_cars.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(l->_cars[i]->transform()->position().x, Data::kSlotX[i], 1e-3);
    EXPECT_TRUE(submitShown());
}

TEST_F(ZodaRoundTest, SubmitJudgesAndTwoRightAnswersRaiseTheLevelAcrossAWrongOne) {
    ASSERT_TRUE(open(5));
    ASSERT_TRUE(startRound());
    LevelBehaviour* l = level();
    ASSERT_TRUE(untilQuestion());
    EXPECT_EQ(manager()->PlayerLevel, 5);
    const Ref<CarBehaviour> first = l->_cars.front();
    // The first right answer of a pair: the count goes to 1 and the level stays at 5.
    answerNow(true);
    EXPECT_EQ(playedCount("Zoda_SubmitButton"), 1);
    EXPECT_EQ(first->_feedbackSpriteRenderer->sprite, first->_happySprite);
    EXPECT_EQ(manager()->PlayerLevel, 5);
    EXPECT_FALSE(submitShown());
    l->Evaluate();  // nothing is open while the queue moves
    EXPECT_EQ(playedCount("Zoda_SubmitButton"), 1);
    EXPECT_EQ(l->_correctCount + l->_failCount, 1);
    ASSERT_TRUE(untilQuestion());
    // The level drops at once, but the count of 1 survives, so the next right answer restores
    // level 5 and sets the count back to 0.
    answerNow(false);
    EXPECT_EQ(manager()->PlayerLevel, 4);
    EXPECT_EQ(l->_trueCount, 1);
    ASSERT_TRUE(untilQuestion());
    answerNow(true);
    EXPECT_EQ(manager()->PlayerLevel, 5);
    EXPECT_EQ(l->_trueCount, 0);
    EXPECT_EQ(l->_correctCount, 2);
    EXPECT_EQ(l->_failCount, 1);
    // Success and fail sounds follow the judging by 0.2 s, so the last one needs this wait before
    // the counts are complete.
    advance(0.3);
    EXPECT_EQ(playedCount("Zoda_SubmitButton"), 3);
    EXPECT_EQ(playedCount("Zoda_Success"), 2);
    EXPECT_EQ(playedCount("Zoda_Fail"), 1);
}

TEST_F(ZodaRoundTest, TheLevelIsClampedAtEachQuestionAndStoredAsTheRoundLeftIt) {
    ASSERT_TRUE(open(40));
    ASSERT_TRUE(startRound());
    LevelBehaviour* l = level();
    ASSERT_TRUE(untilQuestion());
    // The saved 40 is cut to the highest level when the question opens.
    EXPECT_EQ(manager()->PlayerLevel, GameManager::MaxLevel);
    answerNow(true);
    ASSERT_TRUE(untilQuestion());
    answerNow(true);
    EXPECT_EQ(manager()->PlayerLevel, GameManager::MaxLevel + 1);
    // The time runs out while the queue moves: no question clamps the level again.
    l->setTimer(0.1f);
    // The 0.1 s left is shorter than the pause before the queue moves, so the round ends before
    // another question can open.
    ASSERT_TRUE(rt->stepUntil([&] { return l->_finished; }, 60));
    EXPECT_FALSE(l->_currentService);
    ASSERT_TRUE(stepUntilGameOver(5));
    ASSERT_TRUE(lastResult());
    // The level above the maximum is passed on as it is; the next round's first question would
    // clamp it.
    EXPECT_EQ(lastResult()->level, GameManager::MaxLevel + 1);
    EXPECT_EQ(lastResult()->score, 67);  // 4 x 50 / 3 = 66.67, rounded up
}

TEST_F(ZodaRoundTest, APressPicksTheControlUnderTheFingerAndItsDragsMoveIt) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(startRound());
    ASSERT_TRUE(untilQuestion());
    LevelBehaviour* l = level();
    ServiceButton* knob = control();
    ASSERT_TRUE(dynamic_cast<CircularServiceButton*>(knob));  // level 1: petrol only
    const int ticks = knob->Ticks();
    const Fraction r = result();

    press(screenOf({0, Data::kConsoleTop - 0.3f, 0}));  // the console, away from the knob
    EXPECT_FALSE(l->_currentButton);
    release(screenOf({0, Data::kConsoleTop - 0.3f, 0}));

    const Vec2 centre = grabPoint(knob);
    // A little off the centre, to show that the whole knob takes the press and not just its
    // middle.
    press(centre + Vec2{20, 30});
    EXPECT_EQ(l->_currentButton.get(), knob);
    moveTo(pointFor(knob, 1));
    EXPECT_FLOAT_EQ(knob->Value(), 1);
    // The drag sets the value at once, but the change is reported during the next frame, so
    // display and sound need this step.
    step();
    // The reported change shows on the display and ticks.
    EXPECT_EQ(l->_mathTextController->_result->_nominator->text(), std::to_string(ticks));
    EXPECT_EQ(playedCount("Zoda_Tick"), 1);
    release(pointFor(knob, 1));
    EXPECT_FALSE(l->_currentButton);
    moveTo(pointFor(knob, 0));
    EXPECT_FLOAT_EQ(knob->Value(), 1);  // no control after the release

    // Sets the right answer by finger and submits through the real button, which covers the path
    // that answerNow leaves out.
    dragTo(knob, static_cast<float>(r.Nominator) / static_cast<float>(r.Denominator));
    EXPECT_TRUE(l->_currentService->Evaluate());
    tapControl(l->_submitButton.get());
    EXPECT_EQ(l->_correctCount, 1);
}

TEST_F(ZodaRoundTest, TheEndShowsTheBlurThenThePanelAndASecondEndStartsNoSecondGameOver) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(startRound());
    ASSERT_TRUE(untilQuestion());
    LevelBehaviour* l = level();
    UIController* ui = game<UIController>();
    EXPECT_FALSE(ui->_blurImage->gameObject()->activeSelf());
    l->setTimer(0);
    step(2);
    ASSERT_TRUE(l->_finished);
    EXPECT_EQ(manager()->State, GameManager::GameState::idle);
    EXPECT_FALSE(submitShown());
    EXPECT_TRUE(ui->_blurImage->gameObject()->activeSelf());
    EXPECT_FALSE(ui->_endGamePanel->activeSelf());
    EXPECT_TRUE(manager()->gameOverRoutineRunning());
    // The blur starts clear of the panel: the panel was still hidden two frames after the end and
    // appears by the time the blur is opaque.
    advance(0.3);
    EXPECT_FLOAT_EQ(ui->_blurImage->color().a, 1);
    EXPECT_TRUE(ui->_endGamePanel->activeSelf());
    manager()->Finish(3, 0);  // a second end
    ASSERT_TRUE(stepUntilGameOver(5));
    // Two more seconds of frames give a second game-over view time to appear before the count is
    // checked.
    step(120);
    EXPECT_EQ(GameHarness::ui().count("OnDisplayGameOverView"), 1);
}

TEST_F(ZodaRoundTest, AWholeRoundPlayedWithDragsRightWrongAndATimeOut) {
    constexpr int32_t kStartLevel = 6;
    // The saved level and the intro flag must be in place before the game loads.
    setSavedLevel(GameManager::kGameId, kStartLevel);
    Prefs::setInt(GameManager::kIntroFlag, 1);  // a later play: the intro can be skipped
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    UIController* gameUi = game<UIController>();
    ASSERT_TRUE(rt->stepUntil([&] { return gameUi->_skipButton->activeInHierarchy(); }, 900));
    tap(screenPointOf(gameUi->_skipButton.get()));
    ASSERT_TRUE(manager()->introEnded());
    // The theme came with the intro sound and stays; the round brings the ambient loop.
    auto* audio = game<AudioController>();
    EXPECT_TRUE(audio->_themeSource->isPlaying());
    EXPECT_TRUE(audio->_ambientSource->isPlaying());
    EXPECT_FALSE(audio->_introSource->isPlaying());

    // The test keeps its own tally, including its own count of right answers towards the next
    // level, and compares it with the game's.
    LevelBehaviour* l = level();
    int questions = 0, rights = 0, wrongs = 0, timeOuts = 0, trueCount = 0;
    int32_t expectedLevel = kStartLevel;
    std::set<ServiceType> services;
    bool handled = false;
    // Goes frame by frame. With no question open the flag is cleared, and once a question has been
    // handled it is not answered a second time.
    while (!l->_finished) {
        if (!l->_currentService) {
            handled = false;
            step();
            continue;
        }
        if (handled) {
            step();
            continue;
        }
        handled = true;
        ++questions;
        // Repeats the clamp the game makes when a question opens; between questions the expected
        // level may lie outside the range.
        expectedLevel = std::clamp(expectedLevel, 0, GameManager::MaxLevel);
        EXPECT_EQ(manager()->PlayerLevel, expectedLevel);
        const Fraction r = result();
        ServiceButton* b = control();
        services.insert(l->_currentService->Type());
        // The control counts the result's steps and aims at the result.
        EXPECT_EQ(b->Ticks(), r.Denominator);
        EXPECT_FLOAT_EQ(l->_currentService->_targetValue, static_cast<float>(r.Nominator) / static_cast<float>(r.Denominator));
        EXPECT_FLOAT_EQ(b->Value(), 0);
        const int before = l->_correctCount + l->_failCount;
        // The fourth question gets no answer. It counts as wrong and lowers the level like a wrong
        // submit, unless the round ends first.
        if (questions == 4) {
            // This one runs out of time.
            ASSERT_TRUE(rt->stepUntil([&] { return l->_correctCount + l->_failCount > before || l->_finished; }, 60 * 15));
            if (l->_finished) break;
            ++timeOuts;
            ++wrongs;
            expectedLevel = LevelBehaviour::NextLevel(expectedLevel, false, trueCount);
            continue;
        }
        // Every third question is answered one tick too low.
        const bool right = questions % 3 != 0;
        dragTo(b, static_cast<float>(right ? r.Nominator : r.Nominator - 1) / static_cast<float>(r.Denominator));
        // The drag and the tap can take up the last of the time. A round that ends there has not
        // judged this question, so the tally stays as it is.
        if (l->_finished) break;
        tapControl(l->_submitButton.get());
        if (l->_correctCount + l->_failCount == before) break;  // the time ran out first
        EXPECT_EQ(l->_correctCount - rights, right ? 1 : 0) << "question " << questions;
        // The conditional picks one of the two counters, and the increment applies to that one.
        ++(right ? rights : wrongs);
        expectedLevel = LevelBehaviour::NextLevel(expectedLevel, right, trueCount);
    }
    EXPECT_EQ(l->_correctCount, rights);
    EXPECT_EQ(l->_failCount, wrongs);
    EXPECT_EQ(timeOuts, 1);
    // Lower bounds that fail if the round breaks off early, when the comparisons above could still
    // agree.
    EXPECT_GT(rights, 12);
    EXPECT_GT(wrongs, 4);
    EXPECT_GE(services.size(), 3u);

    ASSERT_TRUE(stepUntilGameOver(10));
    auto result = lastResult();
    ASSERT_TRUE(result);
    // Works out the score apart from the game's formula: 15 right and 3 wrong give 27 x 50 / 3 =
    // 450. Negative totals become 0, fractions round up and 1000 is the limit.
    const int expectedScore = std::min(1000, static_cast<int>(std::ceil(std::max((2.0f * rights - wrongs) * 50.0f / 3.0f, 0.0f))));
    EXPECT_EQ(result->gameId, GameManager::kGameId);
    EXPECT_EQ(result->score, expectedScore);
    EXPECT_EQ(result->level, expectedLevel);
    EXPECT_EQ(result->stat, rights);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    const IQRealtimeDB::StatData stats{{"numberOfCorrectAnswers", int32_t(rights)}, {"numberOfWrongAnswers", int32_t(wrongs)}};
    EXPECT_EQ(lastStats(GameManager::kGameId), stats);
    const IQRealtimeDB::StatDescriptions descriptions{{"0-numberOfCorrectAnswers", "Number of correct answers"},
                                                      {"1-numberOfWrongAnswers", "Number of wrong answers"}};
    EXPECT_EQ(lastStatDescriptions(GameManager::kGameId), descriptions);
    // After the game-over the manager's instance is cleared and the scene is unloaded.
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

// One right answer is worth 33.33 and rounds up to 34, 30 reach exactly 1000, and the 31st adds
// nothing. With 10 right and 25 wrong the sum is negative and the score is 0.
TEST(ZodaScoreTest, TheScoreIsTwiceTheRightLessTheWrongInFiftyThirds) {
    struct Case {
        int right, wrong, score;
    } cases[] = {{30, 0, 1000}, {10, 25, 0}, {1, 0, 34}, {3, 0, 100}, {31, 0, 1000}, {0, 0, 0}, {2, 1, 50}, {0, 4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(games::levelbehaviour::finalScore(GameManager::ScoreFormula(c.right, c.wrong)), c.score) << c.right << "/" << c.wrong;
}

} // namespace
