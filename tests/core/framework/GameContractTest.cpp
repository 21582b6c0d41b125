// The game contract end to end on the demo game: load by id, count-down, start of play,
// score hand-over, game-over view, restart and home.
#include <cmath>
#include <string>
#include <vector>

#include "core/audio/QAudioManager.h"
#include "core/boot/QUtils.h"
#include "core/framework/CountDownController.h"
#include "core/framework/GameOverController.h"
#include "core/framework/GameTimeController.h"
#include "core/framework/QScoreManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// One frame at 60 steps a second, the unit for the time tolerances below.
constexpr double kFrame = 1.0 / 60.0;

// Drives the demo game through the real loading, count-down and game-over flow, one frame at a
// time. The scene is registered and the tutorial marked as visited before a test loads anything,
// as both matter at load time.
class GameContractTest : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        DemoTapGame::registerScene();
        // These tests play without the tutorial (its own tests are elsewhere).
        QManagers::QUTILS->setGameTutorialVisited(DemoTapGame::kGameId, true);
    }

    CountDownController* countDown() { return ui().countDownController.get(); }
    GameOverController* gameOver() { return QManagers::QSCRM->gameOverController.get(); }
    // Null while the scene is not loaded, and a different object after a restart, so tests ask
    // again instead of keeping the pointer.
    DemoTapGame* demo() { return game<DemoTapGame>(); }

    // Loads the demo and steps until play has started; returns the engine time at which the
    // count-down started.
    double loadAndStart() {
        // Gives up after 600 frames, about 10 s. The result stays -1 when no count-down was seen,
        // which callers catch by asserting that it is not negative.
        scenes()->LoadSceneAdditiveAddressable(DemoTapGame::kGameId);
        double started = -1;
        for (int i = 0; i < 600 && !(demo() && demo()->playing); ++i) {
            step();
            // Keeps only the first frame in which the count-down runs; later frames must not move
            // the reference time.
            if (started < 0 && countDown()->isCountingDown()) started = Time::time;
        }
        return started;
    }

    // Taps the target n times, a few frames apart.
    void hitTarget(int n) {
        for (int i = 0; i < n; ++i) {
            // The target jumps after each hit, so its screen point is worked out anew for every
            // tap; the frames in between let the tap take effect.
            tap(screenPointOf(demo()->target->gameObject()));
            step(3);
        }
    }

    // Plays to the end with n hits; steps until the game-over view is on screen.
    void playToGameOver(int n) {
        // The count is read before the play, so the wait also works for a second play in one test,
        // when the view has been shown before.
        const int shown = ui().count("OnDisplayGameOverView");
        hitTarget(n);
        // 20 s leave room for the 10 s of play, the unload and the pause before the view. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnDisplayGameOverView") > shown; }, 60 * 20));
        // The loading scene's cover has gone by the frame the view is shown in.
        ASSERT_EQ(SceneManager::getSceneByBuildIndex(1), nullptr);
    }

    // The case panel on screen.
    size_t shownCase() {
        // The three panels are alternatives with buttons of their own, so a tap has to go to the
        // one on screen. With no panel active the result is 0 as well.
        for (size_t i = 0; i < 3; ++i)
            if (gameOver()->GameOverSubCasesParent[i]->activeSelf()) return i;
        return 0;
    }

    std::vector<AudioPlayRecord> played(const std::string& clip) { return Audio::playedClip(clip); }
};

TEST_F(GameContractTest, CountDownSoundsAndStartOfPlayFollowTheTimeline) {
    const double t0 = loadAndStart();
    ASSERT_GE(t0, 0);
    EXPECT_TRUE(logged("Start countdown"));
    ASSERT_NE(demo(), nullptr);

    auto counts = played("Controller_Count");
    auto go = played("Controller_Go");
    ASSERT_EQ(counts.size(), 3u);
    ASSERT_EQ(go.size(), 1u);
    // About 0.042 s, which allows for the frame in which a sound starts and the one in which the
    // count-down was noticed.
    const double tol = 2.5 * kFrame;
    for (int i = 0; i < 3; ++i) {
        // The counts are due 0.5, 1.5 and 2.5 s after the start, and the go sound one second after
        // the last of them.
        EXPECT_NEAR(counts[i].time - t0, 0.5 + i, tol) << "count " << i;
        EXPECT_FLOAT_EQ(counts[i].volume, 0.2f);
    }
    EXPECT_NEAR(go[0].time - t0, 3.5, tol);
    EXPECT_FLOAT_EQ(go[0].volume, 0.2f);

    // The close starts L/3 after the panel is in and takes 0.3 s. Each step starts when the
    // one before ends, so the hand-over comes neither a frame early nor late (every length
    // here is a whole number of 1/60 s frames).
    const double expected = 0.5 + QGameFrameworkBuilder::kCountDownClipSeconds / 3.0 + 0.3;
    // Two checks with different slack: the start may come early by rounding error only, and may be
    // off by at most half a frame, about 0.008 s.
    EXPECT_GE(demo()->startedAt - t0, expected - 1e-4);
    EXPECT_NEAR(demo()->startedAt - t0, expected, 0.5 * kFrame);
    EXPECT_EQ(demo()->customStarts, 1);
    EXPECT_TRUE(logged("OnComplete for Countdown"));
    EXPECT_FALSE(countDown()->_countDownParentPanel->activeSelf());
    // Two more seconds show that the end of the count-down does not start the play a second time.
    step(120);
    EXPECT_EQ(demo()->customStarts, 1);
}

TEST_F(GameContractTest, StartUpReadsTheSavedLevelClampedAndSendsTheStartEvents) {
    struct Case {
        int stored;
        int expected;
    };
    // Levels below 1 are raised to 1, so 0 and -5 both give 1, while 7 comes through unchanged.
    for (Case c : {Case{0, 1}, Case{-5, 1}, Case{7, 7}}) {
        // Without this the results stored for earlier cases would still be there when the next
        // level is read.
        db().gameScores.clear();
        GameScoreViewModel stored;
        stored.gameId = DemoTapGame::kGameId;
        stored.level = c.stored;
        db().addStoredResult(stored);
        ASSERT_TRUE(loadGame(DemoTapGame::kGameId));
        EXPECT_EQ(demo()->gameScoreViewModel.level, c.expected) << "stored " << c.stored;
        EXPECT_EQ(demo()->gameScoreViewModel.gameId, DemoTapGame::kGameId);
        // Each case needs a load of its own, because the saved level is read at start-up. This is
        // also why every start event is expected three times below, once per case.
        scenes()->UnloadAddressable(nullptr);
        ASSERT_TRUE(waitForTransition());
    }
    EXPECT_EQ(events().count("FireGameEvent:2:DemoTapGame"), 3);
    EXPECT_EQ(events().count("FireAggregatedEvent:0"), 3);
    EXPECT_EQ(events().count("TrackAttributionEvent:game_started"), 3);
}

TEST_F(GameContractTest, PlayTimeIsReportedEveryFiveSecondsAndNotAtZero) {
    auto* go = GameObject::create("Reporter");
    auto* timer = go->addComponent<Controllers::GameTimeController>();
    timer->initGameTimer(5, 1, "SomeGame");
    // 16 s reach past the third report at 15 s and stop short of a fourth at 20 s; the exact list
    // also rules out a report at zero.
    advance(16.0);
    std::vector<std::string> reports;
    for (const auto& c : events().calls)
        if (c.rfind("FireGameDuration", 0) == 0) reports.push_back(c);
    EXPECT_EQ(reports, (std::vector<std::string>{"FireGameDuration:5:SomeGame", "FireGameDuration:10:SomeGame",
                                                 "FireGameDuration:15:SomeGame"}));
}

TEST_F(GameContractTest, GameOverCaseComesFromTheCachedHighScore) {
    struct Case {
        int highScore;  // -1: none stored
        int score;
        eGameOverCase expected;
    };
    // Without a stored high score even 900 is a first try. Otherwise only a strictly higher score
    // is a record: 101 beats 100, while an equal 100 is a nice try.
    const std::vector<Case> cases{{-1, 0, eGameOverCase::FIRST_TRY},
                                  {-1, 900, eGameOverCase::FIRST_TRY},
                                  {100, 100, eGameOverCase::NICE_TRY},
                                  {100, 101, eGameOverCase::NEW_RECORD},
                                  {100, 40, eGameOverCase::NICE_TRY}};
    QScoreManager* scores = QManagers::QSCRM.get();
    std::vector<std::string> order;
    eGameOverCase seen{};
    int32_t seenHigh = 0;
    // The view's data must go out before the completion signal, so both handlers write to one list
    // and the test compares the order.
    scores->LoadGameScoreModelToController.add(
        [&](std::shared_ptr<GameScoreViewModel>, int32_t high, QScoreManager::BestStat, double, eGameOverCase c,
            std::string) {
            order.push_back("view");
            seen = c;
            seenHigh = high;
        });
    scores->OnGameComplete.add([&] { order.push_back("complete"); });
    for (const Case& c : cases) {
        // Emptied for each case, so that a score submitted by an earlier one cannot serve as the
        // stored best.
        db().highScores.clear();
        if (c.highScore >= 0) db().highScores["G"] = c.highScore;
        GameScoreViewModel r;
        r.gameId = "G";
        r.score = c.score;
        order.clear();
        // The checks follow without a step in between, so both handlers have to run inside this
        // call.
        scores->SubmitScore(r, {}, eGameOverStatus::TIMESUP);
        EXPECT_EQ(seen, c.expected) << c.highScore << " vs " << c.score;
        // With nothing stored the handlers receive -1, the same marker the case table uses.
        EXPECT_EQ(seenHigh, c.highScore);
        EXPECT_EQ(order, (std::vector<std::string>{"view", "complete"}));
    }
}

TEST_F(GameContractTest, SubmissionStartsEverySaveAndRecordsThePlayTime) {
    // A fixed clock makes the play time and the time stamp exact, whatever the speed of the test
    // run.
    DeviceClock::setFixedUtcMs(1'700'000'000'000);
    QScoreManager* scores = QManagers::QSCRM.get();
    scores->saveGameStartDateTime();
    DeviceClock::advanceMs(90'000);
    GameScoreViewModel r;
    r.gameId = "Math";
    r.score = 420;
    scores->SubmitScore(r, {}, eGameOverStatus::GAMEOVER);
    for (const char* member : {"saveQPS", "saveGameScore", "saveCalculatedComparisionScore", "saveGameLengthAsync",
                               "saveCognitiveLengthAsync"})
        EXPECT_EQ(db().count(member), 1) << member;
    for (const auto& c : db().calls)
        if (c.member == "saveGameLengthAsync") {
            // The play time is saved in minutes: 90 000 ms are 1.5.
            EXPECT_DOUBLE_EQ(c.value, 1.5);
        }
    // The saves land later: the shared record gets its time stamp, the game scene need not live.
    ASSERT_TRUE(scores->lastSubmittedResult);
    // Still 0 right after the call, as the saves have only been started; two frames later the
    // stamp is there. It can be compared for equality because the clock stands still.
    EXPECT_EQ(scores->lastSubmittedResult->timestamp, 0);
    step(2);
    EXPECT_EQ(scores->lastSubmittedResult->timestamp, DeviceClock::utcNowMs());
    EXPECT_EQ(db().retrieveHighScore("Math"), 420);
    // The clock is shared, so it is released again and does not stay frozen for the tests that
    // follow.
    DeviceClock::useRealClock();
}

TEST_F(GameContractTest, AFullPlayEndsInTheGameOverViewAfterTheSceneIsGone) {
    // An earlier play: high score 100 and a best of 3 hits.
    GameScoreViewModel earlier;
    earlier.gameId = DemoTapGame::kGameId;
    earlier.score = 100;
    db().addStoredResult(earlier);
    db().statDescriptions[DemoTapGame::kGameId] = {{"0-numberOfHits", "Targets hit"}};
    db().statBests[DemoTapGame::kGameId]["numberOfHits"] = 3;
    db().percentiles[DemoTapGame::kGameId] = 73.6;

    ASSERT_GE(loadAndStart(), 0);
    // Four hits without a miss score 200, above the stored 100, and beat the earlier best of 3
    // hits; the expectations below rest on these numbers.
    hitTarget(4);
    // Wait for the end of play, then watch the unload frame by frame.
    ASSERT_TRUE(rt->stepUntil([&] { return demo() && demo()->gameOverStarted(); }, 60 * 15));
    ASSERT_TRUE(QManagers::QAUM->gameObject()->getComponent<AudioSource>() != nullptr);
    double sceneGoneAt = -1, viewAt = -1;
    // Each time is recorded at its first occurrence, and the loop runs until the view appears, so
    // the gap between scene and view can be measured.
    for (int i = 0; i < 600 && viewAt < 0; ++i) {
        step();
        if (sceneGoneAt < 0 && !gameScene(DemoTapGame::kGameId)) sceneGoneAt = Time::time;
        if (ui().count("OnDisplayGameOverView") > 0) viewAt = Time::time;
    }
    ASSERT_GE(sceneGoneAt, 0);
    ASSERT_GE(viewAt, 0);
    // The view waits 1.5 s after the scene has gone; one frame of slack covers reading both times
    // at frame ends.
    EXPECT_GE(viewAt - sceneGoneAt, 1.5 - kFrame);
    EXPECT_TRUE(ui().GameOverParentView->activeSelf());
    EXPECT_EQ(SceneManager::activeScene(), SceneManager::getSceneByName("Main"));

    GameOverController* view = gameOver();
    const int score = DemoTapGame::scoreFor(4, 0);
    ASSERT_EQ(score, 200);
    EXPECT_TRUE(view->GameOverSubCasesParent[2]->activeSelf());  // a new record
    EXPECT_FALSE(view->GameOverSubCasesParent[0]->activeSelf());
    EXPECT_EQ(view->tmCurrentScores[2]->text(), "200");
    // The view shows the best from before this play, 100 and 3 hits, beside the new 200 and 4
    // hits, although the new values are being saved.
    EXPECT_EQ(view->tmBestScores.back()->text(), "100");
    EXPECT_EQ(view->tmBestStatDescriptions[2]->text(), "Targets hit");
    EXPECT_EQ(view->tmBestStatValues[2]->text(), "3");
    EXPECT_EQ(view->tmCurrentStats[2]->text(), "4");
    EXPECT_EQ(view->tmGameOverMessages[2]->text(), "Time's Up!");
    // Gives the percentile bar time to run to its end before its final values are read.
    advance(3.0);
    // The caption drops the fraction, so 73.6 reads as 73 %, while the fill and the marker keep
    // the exact 0.736.
    EXPECT_EQ(view->percentileMarkers[2]->getComponentInChildren<Text>(true)->text(), "73 %");
    EXPECT_NEAR(view->percentileImageFill[2]->fillAmount(), 0.736f, 1e-4f);
    EXPECT_NEAR(RectTransform::of(view->percentileMarkers[2].get())->anchorMin().x, 0.736f, 1e-4f);
    EXPECT_EQ(badges().earned.count(IQBadgeManager::CONDITION::COMPLETEDFIRSTGAME), 1u);
    EXPECT_EQ(events().count("FireGameOverEvent:0:DemoTapGame"), 1);
    EXPECT_EQ(events().count("FireGameEvent:3:DemoTapGame"), 1);
    EXPECT_EQ(events().count("TrackAttributionEvent:game_completed"), 1);
    // The statistics and the result were saved once.
    EXPECT_EQ(db().count("saveStat"), 1);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    // The stored best has moved from 3 to 4 by now, unlike the value shown in the view.
    EXPECT_EQ(db().statBests[DemoTapGame::kGameId]["numberOfHits"], 4);
}

TEST_F(GameContractTest, RestartReloadsTheSameGameAndHomeReturnsToTheTab) {
    ASSERT_GE(loadAndStart(), 0);
    playToGameOver(2);
    GameOverController* view = gameOver();
    // Outside a workout only home, restart and the Lab show.
    EXPECT_TRUE(view->GameOverRestartButtons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->GameOverContinueWorkoutButtons[0]->gameObject()->activeSelf());

    // Log lines add up over the whole test, so the restart is judged by the increase and not by
    // the total.
    const int firstRunLoads = logCount("Start countdown");
    Button* restart = view->GameOverRestartButtons[shownCase()].get();
    tap(screenPointOf(restart->gameObject()));
    EXPECT_FALSE(ui().GameOverParentView->activeSelf());
    EXPECT_EQ(events().count("FireGameOverEvent:1:DemoTapGame"), 1);
    ASSERT_TRUE(waitForGame(DemoTapGame::kGameId));
    // The old scene goes and a new one comes, so demo() may be null for a while and is tested
    // before its flag.
    ASSERT_TRUE(rt->stepUntil([&] { return demo() && demo()->playing; }, 600));
    EXPECT_EQ(logCount("Start countdown"), firstRunLoads + 1);
    // The counter belongs to the manager: 1 means a new one was started once, whereas a reused
    // manager would show 2.
    EXPECT_EQ(demo()->customStarts, 1);
    EXPECT_EQ(demo()->hits, 0);  // a fresh scene with a fresh manager

    playToGameOver(1);
    tap(screenPointOf(view->GameOverReturnHomeButtons[shownCase()]->gameObject()));
    EXPECT_EQ(ui().count("OnReturnToHomeScreen"), 1);
    EXPECT_FALSE(ui().GameOverParentView->activeSelf());
    // The way back to the tab takes some frames, so the main interface is checked only after them.
    step(40);
    EXPECT_TRUE(ui().MainUIParent->activeSelf());
    EXPECT_EQ(events().count("FireGameOverEvent:2:DemoTapGame"), 1);
}

TEST_F(GameContractTest, InAWorkoutOnlyTheContinueButtonsShow) {
    // Set before loading, so that the whole play, game over included, runs as part of a workout.
    workout().isWorkoutModeActive = true;
    ASSERT_GE(loadAndStart(), 0);
    playToGameOver(3);
    GameOverController* view = gameOver();
    // All three case panels are checked, not just the visible one, because each has its own set of
    // buttons.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(view->GameOverContinueWorkoutButtons[i]->gameObject()->activeSelf());
        EXPECT_FALSE(view->GameOverReturnHomeButtons[i]->gameObject()->activeSelf());
        EXPECT_FALSE(view->GameOverRestartButtons[i]->gameObject()->activeSelf());
        EXPECT_FALSE(view->GameOverCheckOutLabButtons[i]->gameObject()->activeSelf());
    }
    tap(screenPointOf(view->GameOverContinueWorkoutButtons[shownCase()]->gameObject()));
    // Continuing hands the score of this play to the workout once: 3 hits without a miss give 150.
    EXPECT_EQ(ui().workoutScores, std::vector<int>{DemoTapGame::scoreFor(3, 0)});
}

TEST_F(GameContractTest, LeavingDuringTheCountDownStartsNothingLater) {
    scenes()->LoadSceneAdditiveAddressable(DemoTapGame::kGameId);
    ASSERT_TRUE(waitForGame(DemoTapGame::kGameId));
    advance(1.2);  // the count is running
    ASSERT_TRUE(countDown()->isCountingDown());
    // Remembered because one more count may still sound while the transition runs; the check below
    // allows for exactly that one.
    const size_t countsBefore = played("Controller_Count").size();
    scenes()->UnloadAddressable(nullptr);
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(countDown()->isCountingDown());
    EXPECT_FALSE(countDown()->_countDownParentPanel->activeSelf());
    // Long enough to pass the moment, 3.5 s into a count-down, at which the go sound would have
    // played.
    advance(6);
    EXPECT_EQ(played("Controller_Go").size(), 0u);
    EXPECT_LE(played("Controller_Count").size(), countsBefore + 1);
    EXPECT_FALSE(logged("OnComplete for Countdown"));

    // The next game's count-down starts only that game, once.
    ASSERT_GE(loadAndStart(), 0);
    step(240);
    EXPECT_EQ(demo()->customStarts, 1);
    // The records cover the whole test, so a single go sound also proves that the abandoned
    // count-down never reached its own.
    EXPECT_EQ(played("Controller_Go").size(), 1u);
}

// Every count-down has a run number, and a cancel must name the current one. This keeps a late
// cancel for an old run from stopping the count-down that replaced it.
TEST_F(GameContractTest, ANewCountDownCancelsTheRunningOne) {
    CountDownController* cd = countDown();
    int ends = 0;
    ui().OnFinishCountDownIntro.add([&] { ++ends; });
    cd->fireCountDown();
    const unsigned first = cd->runNumber();
    // Two seconds in, the first run has not reached its go sound at 3.5 s, so the one heard later
    // must belong to the second run.
    advance(2.0);
    cd->fireCountDown();
    EXPECT_NE(cd->runNumber(), first);
    cd->cancelCountDown(first);  // a stale run: nothing happens
    EXPECT_TRUE(cd->isCountingDown());
    advance(6.0);
    // Two ends here would mean that the replaced run went on in the background.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(logCount("OnComplete for Countdown"), 1);
    EXPECT_EQ(played("Controller_Go").size(), 1u);
    EXPECT_FALSE(cd->_countDownParentPanel->activeSelf());
}

// Submitting, starting and ending are each called again on the same manager; the repeats must have
// no effect beyond their log line.
TEST_F(GameContractTest, SubmitAndGameOverActOncePerPlay) {
    ASSERT_GE(loadAndStart(), 0);
    DemoTapGame* g = demo();
    g->SubmitScore(g->gameScoreViewModel, g->gameScoreConfigModel, eGameOverStatus::GAMEOVER);
    g->SubmitScore(g->gameScoreViewModel, g->gameScoreConfigModel, eGameOverStatus::GAMEOVER);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    EXPECT_TRUE(logged("SubmitScore ignored: this play's result was submitted already"));
    // Play has started already, so finishing the count-down again must not run CustomStart a
    // second time.
    g->FinishCountDownIntro();
    EXPECT_EQ(g->customStarts, 1);
    g->GameOver();
    g->GameOver();
    EXPECT_TRUE(logged("GameOver ignored: this play has ended already"));
    ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnDisplayGameOverView") > 0; }, 600));
    // Two more seconds would bring up a second view if the repeated GameOver had started another
    // unload; a refused transition in the log would betray one as well.
    step(120);
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);
    EXPECT_FALSE(logged("Scene transition refused"));
}

// The top bar belongs to the shell and outlives the game, so a timer hidden by one game has to
// come back when its scene unloads, or the next game would start without it.
TEST_F(GameContractTest, TheTopBarTimerShowsAgainAfterAnyGameScene) {
    ASSERT_GE(loadAndStart(), 0);
    demo()->SetInGameTopbarTimerStatus(false);
    EXPECT_FALSE(ui().topbarTimerVisible);
    EXPECT_FALSE(ui().topbarTimerText.empty());
    scenes()->UnloadAddressable(nullptr);
    ASSERT_TRUE(waitForTransition());
    EXPECT_TRUE(ui().topbarTimerVisible);
    // The manager's handlers left the shell with it.
    EXPECT_TRUE(ui().OnFinishCountDownIntro.empty());
}

TEST_F(GameContractTest, AGameThatNeverInitialisesKeepsTheDefaults) {
    // It has no awake and never calls initBaseOperations, so it shows the base class before any
    // set-up.
    struct Bare : BaseGameManager {
        int starts = 0;
        void CustomStart() override { ++starts; }
    };
    auto* plain = GameObject::create("Plain")->addComponent<Bare>();
    EXPECT_EQ(plain->gameScoreViewModel.level, 1);
    EXPECT_TRUE(plain->gameScoreViewModel.gameId.empty());
    EXPECT_EQ(plain->gameScoreConfigModel, GameScoreConfigModel{});
    EXPECT_TRUE(plain->LocalizationData.empty());
    EXPECT_FALSE(plain->isTutorialInitialized);
    // The signal that starts other games must pass this one by: without initialisation it is not
    // listening, so CustomStart is not called.
    ui().finishCountDown();
    step();
    EXPECT_EQ(plain->starts, 0);
    EXPECT_EQ(plain->getComponent<Controllers::GameTimeController>(), nullptr);
}

} // namespace
