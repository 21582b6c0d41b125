/*
 * Plays a small test game through the harness and checks the shared level rules, manager, round,
 * end panel and effects against it. Settings go into testSetup() before the load, because the
 * scene and its manager read them while they are built. A typical play waits for CustomStart, ends
 * the intro by a call, a tap or the end of the clip, raises answers on AnswerSource, and then
 * reads counters, the last result, the log and the audio records. Tests that loop over cases bring
 * each play to its game over before they load the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "core/audio/QAudioManager.h"
#include "games/common/levelbehaviour/LevelRules.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"
#include "tests/games/common/levelbehaviour/LevelTestGame.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_LevelTestGame;
namespace lb = games::levelbehaviour;

// The declared length of the intro clip; the intro tests derive their expected load times from it.
constexpr double kClipSeconds = 4;
// Tolerances are given in frames, because a condition is seen only at the step after it becomes
// true.
constexpr double kFrame = 1.0 / 60;

class LevelBehaviourTest : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        // testSetup() hands out one static object, so without this reset the settings of one test
        // would reach the next.
        testSetup() = TestSetup{};
        declareClip(kClip, kClipSeconds);
        registerScene();
    }

    GameManager* manager() { return GameManager::Instance.get(); }
    LevelBehaviour* level() { return game<LevelBehaviour>(); }
    AnswerSource* answers() { return game<AnswerSource>(); }
    UIController* uiController() { return game<UIController>(); }

    // Loads the game and steps until its CustomStart ran (the count-down has closed).
    void startPlay() {
        ASSERT_TRUE(loadGame(kGameId));
        // The limit is counted in steps: 600 steps of 1/60 s are 10 seconds.
        ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->playStarted(); }, 600));
    }
    // Steps until the round is loaded.
    void untilRound(double maxSeconds = 30) {
        ASSERT_TRUE(rt->stepUntil([&] { return level() && level()->loads > 0; }, static_cast<int>(maxSeconds * 60)));
    }
    bool skipShown() {
        UIController* u = uiController();
        // Asks for the state in the hierarchy, so a button that is active itself but sits under a
        // hidden panel counts as not shown.
        return u && u->_skipButton && u->_skipButton->activeInHierarchy();
    }
    void answer(bool correct) {
        // Goes through the event and not into the round directly, so an answer counts only while
        // the round is subscribed.
        if (AnswerSource* a = answers()) a->AnswerGiven.raise(correct);
    }
};

// --- pure rules ---------------------------------------------------------------------------

TEST(LevelRulesTest, LevelStepsSaturateAtTheLimits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // A step that would overflow stays at the limit: kMax + 1 gives kMax. Zero is no limit, so 0 -
    // 1 gives -1.
    struct Case {
        int32_t level, delta, expected;
    } cases[] = {{1, 1, 2}, {1, -1, 0}, {0, -1, -1}, {kMax, 1, kMax}, {kMin, -1, kMin}, {kMax - 1, 1, kMax}, {kMin, 1, kMin + 1}};
    for (const auto& c : cases) EXPECT_EQ(lb::stepLevel(c.level, c.delta), c.expected) << c.level << " + " << c.delta;
}

TEST(LevelRulesTest, ScoresAreClampedAndRoundedUp) {
    // The default range runs from 0 to 1000: 12.2 is rounded up to 13, 1050 is cut to 1000 and -15
    // is lifted to 0. With the lower bound at 10, 0.2 gives 10 while 10.5 gives 11. A NaN gives
    // the lower bound of its range, 0 or 10.
    const lb::ScoreRange model;
    const lb::ScoreRange share{10, 1000, true};
    struct Case {
        float formula;
        lb::ScoreRange range;
        int32_t expected;
    } cases[] = {
        {225, model, 225},  {1050, model, 1000}, {-15, model, 0},   {12.2f, model, 13},
        {999.5f, model, 1000}, {0.2f, share, 10}, {9.01f, share, 10}, {10.5f, share, 11},
        {1e9f, share, 1000}, {std::numeric_limits<float>::quiet_NaN(), model, 0},
        {std::numeric_limits<float>::quiet_NaN(), share, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(lb::finalScore(c.formula, c.range), c.expected) << c.formula;
}

// --- wake and Instance ----------------------------------------------------------------------

TEST_F(LevelBehaviourTest, WakeShowsTheFirstFrameHidesTheTimerAndTakesTheSavedLevel) {
    setSavedLevel(kGameId, 7);
    ASSERT_TRUE(loadGame(kGameId));
    GameManager* m = manager();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->PlayerLevel, 7);
    ASSERT_TRUE(m->_videoPlayer);
    EXPECT_TRUE(m->_videoPlayer->isPaused());
    EXPECT_DOUBLE_EQ(m->_videoPlayer->time(), 0);
    EXPECT_TRUE(uiController()->_introPanel->activeSelf());
    EXPECT_FALSE(skipShown());
    ASSERT_GE(ui().count("SetInGameTopbarTimerStatus"), 1);
    // Each call overwrites the value, so the last one decides: the timer may have been shown
    // earlier, but must end up hidden.
    bool hidden = false;
    for (const auto& c : ui().calls)
        if (c.member == "SetInGameTopbarTimerStatus") hidden = !c.isActive;
    EXPECT_TRUE(hidden);
}

TEST_F(LevelBehaviourTest, TheSavedLevelIsTakenWhereTheGameSays) {
    setSavedLevel(kGameId, 5);
    testSetup().configure = [](lb::LevelGameOptions& o) { o.levelTakenAt = lb::LevelTakenAt::CustomStart; };
    ASSERT_TRUE(loadGame(kGameId));
    // Before CustomStart the manager still has its starting level of 1, not the saved 5.
    EXPECT_EQ(manager()->PlayerLevel, 1);
    ASSERT_TRUE(rt->stepUntil([&] { return manager()->playStarted(); }, 600));
    EXPECT_EQ(manager()->PlayerLevel, 5);
    // Ends the first play without a Finish call, so no answers or score are involved before the
    // second load.
    manager()->GameOver();
    ASSERT_TRUE(stepUntilGameOver(30));

    // A game whose level follows its own rule never takes the saved one.
    testSetup().configure = [](lb::LevelGameOptions& o) { o.levelTakenAt = lb::LevelTakenAt::Never; };
    startPlay();
    // The view model still carries the saved 5, which shows that a saved level was there and that
    // the manager left it alone.
    EXPECT_EQ(manager()->gameScoreViewModel.level, 5);
    EXPECT_EQ(manager()->PlayerLevel, 1);
}

// A manager whose audio controller plays its own sources and has no effect kinds: the base
// offers it no effect play, and the rest of it is the same.
class SoundsOnlyManager : public lb::GameManagerBase<SoundsOnlyManager, lb::AudioControllerCore> {};
// Holds for a manager type when this call compiles. It lets the absence of PlayAudioFx be tested,
// where a plain call would stop the build.
template <class M>
concept PlaysEffects = requires { M::PlayAudioFx(AudioFxType::Success, 0.0f); };
static_assert(PlaysEffects<GameManager>);
static_assert(!PlaysEffects<SoundsOnlyManager>);

TEST_F(LevelBehaviourTest, AManagerWithoutEffectKindsTakesItsInstance) {
    SceneManager::registerAddress("Sounds_Only_Game", [](Scene&) {
        // This manager has no constructor of its own that fills in the options, so the scene sets
        // the game id after adding it.
        GameObject::create("GameManager")->addComponent<SoundsOnlyManager>()->options.gameId = "Sounds_Only_Game";
    });
    ASSERT_TRUE(loadGame("Sounds_Only_Game"));
    ASSERT_TRUE(SoundsOnlyManager::Instance);
    EXPECT_EQ(SoundsOnlyManager::Instance->options.gameId, "Sounds_Only_Game");
}

TEST_F(LevelBehaviourTest, InstanceIsNoneOnceTheManagerIsGoneAndTheNextPlayTakesIt) {
    testSetup().levelTimer = 1;
    startPlay();
    Ref<GameManager> first(manager());
    ASSERT_TRUE(first);
    // Nothing is skipped or answered here: the 4 second clip runs out, then the 1 second round
    // ends by itself, well within the limit of 30.
    ASSERT_TRUE(stepUntilGameOver(30));
    // The reference reads as empty once its object is destroyed, so this proves that the manager
    // is gone and not merely replaced.
    EXPECT_FALSE(first);
    EXPECT_FALSE(GameManager::Instance);
    GameManager::PlayAudioFx(AudioFxType::Success, 0);  // no live manager: nothing

    ASSERT_TRUE(loadGame(kGameId));
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Instance.get(), game<GameManager>());
    // A new manager is live now, yet the old reference stays empty: it follows the object it was
    // made from, not the current Instance.
    EXPECT_FALSE(first);
}

TEST_F(LevelBehaviourTest, ASecondManagerTakesInstanceOnlyWhenEveryManagerTakesIt) {
    for (lb::InstancePolicy policy : {lb::InstancePolicy::TakenWhenNoneLive, lb::InstancePolicy::AlwaysTaken}) {
        testSetup().configure = [policy](lb::LevelGameOptions& o) { o.instance = policy; };
        ASSERT_TRUE(loadGame(kGameId));
        GameManager* first = manager();
        ASSERT_TRUE(first);
        // A second manager in the game's scene (it does not start a play of its own).
        GameObject* extra = GameObject::create("SecondManager");
        // The object stays inactive while the manager is added and placed, and is switched on only
        // once it has its parent and the game's scene is the active one. Instance is compared
        // after that.
        extra->setActive(false);
        auto* second = extra->addComponent<GameManager>();
        extra->setParent(first->gameObject());
        engine::SceneManager::setActiveScene(gameScene(kGameId));
        extra->setActive(true);
        EXPECT_EQ(GameManager::Instance.get(), policy == lb::InstancePolicy::AlwaysTaken ? second : first);
        // The first manager ends the play under both policies, also when Instance already points
        // to the second.
        first->GameOver();
        ASSERT_TRUE(stepUntilGameOver(30));
    }
}

// --- the shared intro -----------------------------------------------------------------------

TEST_F(LevelBehaviourTest, FirstPlayIntroHasNoSkipAndLoadsAfterTheClip) {
    for (lb::IntroForm form : {lb::IntroForm::Plain, lb::IntroForm::WithSound}) {
        // The first pass leaves this flag at 1, as checked below, so without the delete the second
        // pass would be a later play with a skip button.
        Prefs::deleteKey(kIntroFlag);
        testSetup().configure = [form](lb::LevelGameOptions& o) { o.intro = form; };
        startPlay();
        GameManager* m = manager();
        const double started = m->customStartAt;
        // With sound, the intro starts 0.05 s after CustomStart, which moves the load from 4 s to
        // 4.05 s.
        const double lead = form == lb::IntroForm::WithSound ? 0.05 : 0;
        bool everShown = false;
        // Looks at the button in every frame, so one that appears briefly is caught too. The time
        // limit ends the loop a second after the clip's length if the round never loads.
        while (level()->loads == 0 && Time::time - started < kClipSeconds + 1) {
            everShown |= skipShown();
            step();
        }
        EXPECT_FALSE(everShown);
        ASSERT_EQ(level()->loads, 1);
        // Two frames are about 0.033 s, less than the lead of 0.05 s, so a load at exactly 4 s
        // would fail for the form with sound.
        EXPECT_NEAR(level()->loadedAt - started, kClipSeconds + lead, 2 * kFrame);
        EXPECT_EQ(Prefs::getInt(kIntroFlag), 1);
        EXPECT_FALSE(uiController()->_introPanel->activeSelf());
        EXPECT_FALSE(m->_videoPlayer->isPlaying());
        const auto intro = Audio::playedClip("LevelTest_Intro");
        if (form == lb::IntroForm::WithSound) {
            ASSERT_EQ(intro.size(), 1u);
            EXPECT_NEAR(intro[0].time - started, 0.05, 2 * kFrame);
            EXPECT_TRUE(intro[0].ended());  // EndIntro stops the intro source
        } else {
            EXPECT_TRUE(intro.empty());
        }
        m->GameOver();
        ASSERT_TRUE(stepUntilGameOver(30));
    }
}

TEST_F(LevelBehaviourTest, LaterPlayShowsSkipAfterOneSecondAndASkipLoadsOnce) {
    // The flag set to 1 marks the intro as seen, which makes this a later play.
    Prefs::setInt(kIntroFlag, 1);
    startPlay();
    const double started = manager()->customStartAt;
    ASSERT_TRUE(rt->stepUntil([&] { return skipShown(); }, 180));
    EXPECT_NEAR(Time::time - started, 1.0, 2 * kFrame);
    EXPECT_EQ(level()->loads, 0);
    // The round has to be loaded as soon as the tap is done, because no further step is taken
    // before the checks.
    tap(screenPointOf(uiController()->_skipButton.get()));
    EXPECT_EQ(level()->loads, 1);
    EXPECT_FALSE(skipShown());
    EXPECT_FALSE(manager()->introRunning());
    manager()->EndIntro();  // a second press: nothing more
    // Runs past the point where the clip would have ended by itself, so a load still tied to that
    // end would show up as a second one.
    advance(kClipSeconds + 1);
    EXPECT_EQ(level()->loads, 1);
    // loads counts in the round and loadLevelCalls in the manager, so a repeated request would be
    // noticed even if the round ignored it.
    EXPECT_EQ(manager()->loadLevelCalls, 1);
}

TEST_F(LevelBehaviourTest, TheVideoStopsWithTheIntroUnlessTheGameKeepsItRunningBesideThePanel) {
    struct Case {
        bool stopVideo, besidePanel, playingAfterSkip;
    };
    const Case cases[] = {{true, false, false}, {true, true, false}, {false, true, true}};
    Prefs::setInt(kIntroFlag, 1);
    for (const Case& c : cases) {
        testSetup().configure = [c](lb::LevelGameOptions& o) { o.stopVideoOnEndIntro = c.stopVideo; };
        testSetup().videoBesidePanel = c.besidePanel;
        startPlay();
        ASSERT_TRUE(rt->stepUntil([&] { return skipShown(); }, 180));
        VideoPlayer* video = manager()->_videoPlayer.get();
        // The video must be playing before the tap, or the cases that expect it stopped would pass
        // without proving anything.
        ASSERT_TRUE(video && video->isPlaying());
        tap(screenPointOf(uiController()->_skipButton.get()));
        EXPECT_FALSE(uiController()->_introPanel->activeSelf());
        EXPECT_EQ(video->isPlaying(), c.playingAfterSkip) << c.stopVideo << c.besidePanel;
        answers()->AnswerGiven.raise(true);
        // Ends the round directly, without waiting for its timer.
        level()->Finish();
        ASSERT_TRUE(stepUntilGameOver(5));
        // The next case loads the same game again, so the transition has to be over first.
        ASSERT_TRUE(waitForTransition());
    }
}

TEST_F(LevelBehaviourTest, IntroWithSoundStartsTheThemeWhereTheGameSaysAndStopsOnlyTheIntro) {
    Prefs::setInt(kIntroFlag, 1);
    testSetup().introPlaysTheme = true;
    testSetup().configure = [](lb::LevelGameOptions& o) {
        o.intro = lb::IntroForm::WithSound;
        o.music = lb::LevelMusic::Ambient;
    };
    startPlay();
    ASSERT_TRUE(rt->stepUntil([&] { return skipShown(); }, 180));
    manager()->EndIntro();
    const auto theme = Audio::playedClip("LevelTest_Theme");
    // One record means that the theme was started once and not restarted when the intro ended; the
    // next check shows that it is still running.
    ASSERT_EQ(theme.size(), 1u);
    EXPECT_FALSE(theme[0].ended());
    EXPECT_TRUE(Audio::playedClip("LevelTest_Intro")[0].ended());
    EXPECT_EQ(Audio::playedClip("LevelTest_Ambient").size(), 1u);
}

// --- the round ------------------------------------------------------------------------------

TEST_F(LevelBehaviourTest, TheRoundEndsOnceBetweenTwoAnswersAndLateAnswersDoNotCount) {
    testSetup().levelTimer = 2;
    startPlay();
    // Ending the intro loads the round at once, so its timer of 2 seconds counts from here.
    manager()->EndIntro();
    LevelBehaviour* l = level();
    answer(true);
    answer(false);
    answer(true);
    ASSERT_TRUE(rt->stepUntil([&] { return l->_finished; }, 600));
    // The frame whose step takes the timer to 0 or below, or the next one.
    EXPECT_NEAR(Time::time - l->loadedAt, 2.0, 3 * kFrame);
    EXPECT_FLOAT_EQ(l->Timer(), 0);
    answer(true);
    answer(true);
    // Ten more frames give a second finish time to appear before the counters are read.
    step(10);
    EXPECT_EQ(l->finishes, 1);
    EXPECT_EQ(manager()->finishCalls, 1);
    EXPECT_EQ(l->CorrectAnswers, 2);
    EXPECT_EQ(l->_falseAnswers, 1);
    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->score, 30);
    // Two right answers and one wrong one were counted; the two raised after the end would have
    // made it four.
    EXPECT_EQ(lastResult()->stat, 2);  // the first description key: correct answers
    EXPECT_EQ(lastResult()->level, 1);  // +1 at the second right answer, -1 for the wrong one
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
}

TEST_F(LevelBehaviourTest, TheTimerFeedsItsFillAndLabel) {
    testSetup().levelTimer = 4;
    startPlay();
    manager()->EndIntro();
    LevelBehaviour* l = level();
    EXPECT_FLOAT_EQ(l->_timerFill->fillAmount(), 1);
    EXPECT_EQ(l->_timerText->text(), "Time: 4");
    advance(1.5);
    // After 1.5 of 4 seconds 2.5 are left, so the fill is 0.625. The label rounds up and shows 3.
    EXPECT_NEAR(l->_timerFill->fillAmount(), 2.5f / 4, 0.01f);
    EXPECT_EQ(l->_timerText->text(), "Time: 3");
    // Time below zero reads as 0, while the smallest rest above it still reads as 1, so the label
    // shows 0 only when the time is up.
    EXPECT_EQ(lb::LevelBehaviourBase::timeText(-0.2f), "Time: 0");
    EXPECT_EQ(lb::LevelBehaviourBase::timeText(0.01f), "Time: 1");
}

TEST_F(LevelBehaviourTest, ARoundMayStartItsTimerItselfAndShowTheTimeOnlyOnceItRuns) {
    testSetup().levelTimer = 4;
    testSetup().loadStartsTimer = false;
    testSetup().loadShowsTimer = false;
    startPlay();
    manager()->EndIntro();
    LevelBehaviour* l = level();
    EXPECT_FLOAT_EQ(l->Timer(), 4);
    EXPECT_FALSE(l->_timerRunning);
    EXPECT_EQ(l->_timerText->text(), "Time: 0");  // as built: Load does not write it
    advance(2);
    // Two seconds pass without a change, because the timer counts down only while _timerRunning is
    // set.
    EXPECT_FLOAT_EQ(l->Timer(), 4);
    EXPECT_FALSE(l->_finished);
    // From here the timer behaves as usual: 1.5 s later 2.5 are left, and the label is written for
    // the first time as 3.
    l->_timerRunning = true;
    advance(1.5);
    EXPECT_EQ(l->_timerText->text(), "Time: 3");
    ASSERT_TRUE(rt->stepUntil([&] { return l->_finished; }, 300));
    EXPECT_EQ(l->finishes, 1);
}

TEST_F(LevelBehaviourTest, TheResultCarriesTheClampedScoreAndTheUnclampedLevel) {
    // Every second right answer adds a level and each wrong one takes one away: 15 right give 15 /
    // 2 = 7, and 3 right with 4 wrong give 1 - 4 = -3. The scores before clamping are 225, -500,
    // 1201 and 10.25. A start at level 1 would thus store 8, then 5, 6 and 6.
    struct Case {
        int correct, wrong;
        std::function<float(int, int)> formula;
        int32_t score, levelStep;
    } cases[] = {
        {15, 0, [](int c, int) { return 15.0f * c; }, 225, 7},
        {3, 4, [](int c, int w) { return 100.0f * c - 200.0f * w; }, 0, -3},
        {2, 0, [](int c, int) { return 600.5f * c; }, 1000, 1},
        {1, 0, [](int c, int) { return 10.25f * c; }, 11, 0},
    };
    // Each play starts at the level the one before stored; below 1 the framework reads 1.
    for (const auto& c : cases) {
        testSetup().levelTimer = 1;
        testSetup().formula = c.formula;
        startPlay();
        // Has to be read before the answers, since they change PlayerLevel during the round.
        const int32_t startLevel = manager()->PlayerLevel;
        manager()->EndIntro();
        for (int i = 0; i < c.correct; ++i) answer(true);
        for (int i = 0; i < c.wrong; ++i) answer(false);
        ASSERT_TRUE(stepUntilGameOver(30));
        ASSERT_TRUE(lastResult());
        EXPECT_EQ(lastResult()->score, c.score);
        EXPECT_EQ(lastResult()->level, startLevel + c.levelStep);
        EXPECT_EQ(lastResult()->stat, c.correct);
        auto stats = lastStats(kGameId);
        ASSERT_EQ(stats.size(), 2u);
        EXPECT_EQ(stats[0].first, "numberOfCorrectAnswers");
        // The statistics carry the raw counts, also where the score was clamped: in the second
        // case 4 wrong answers stand beside a score of 0.
        EXPECT_EQ(std::get<int32_t>(stats[1].second), c.wrong);
        EXPECT_EQ(lastStatDescriptions(kGameId).front().first, "0-numberOfCorrectAnswers");
    }
}

TEST_F(LevelBehaviourTest, AWholeScoreOfTheGamesOwnIsHandedOverAsItIs) {
    // 12345 lies above the usual limit of 1000 and shows that no clamp is applied; 0 shows that a
    // zero counts as a score and not as a missing one.
    for (int32_t whole : {12345, 0, 999}) {
        testSetup().levelTimer = 1;
        testSetup().wholeScore = [whole](int, int) { return whole; };
        startPlay();
        manager()->EndIntro();
        answer(true);
        ASSERT_TRUE(stepUntilGameOver(30));
        ASSERT_TRUE(lastResult());
        EXPECT_EQ(lastResult()->score, whole);
        EXPECT_EQ(lastResult()->stat, 1);
    }
}

// --- end panel and game-over wait ---------------------------------------------------------

TEST_F(LevelBehaviourTest, TheGameOverWaitsAndAGuardedGameEndsOnce) {
    for (bool guarded : {false, true}) {
        // The pass without the guard leaves the message checked below in the log, so the guarded
        // pass must start with an empty one.
        Log::clearCapture();
        testSetup().levelTimer = 1;
        testSetup().configure = [guarded](lb::LevelGameOptions& o) {
            o.gameOverWait = 1.5f;
            o.guardGameOver = guarded;
        };
        startPlay();
        manager()->EndIntro();
        ASSERT_TRUE(rt->stepUntil([&] { return manager()->gameOverRoutineRunning(); }, 300));
        const double endedAt = Time::time;
        EXPECT_TRUE(uiController()->_endGamePanel->activeSelf());
        // Comes while the first game over is still waiting. Without the guard it leads to a second
        // GameOver, which is logged as ignored; with the guard no such message appears.
        manager()->Finish(0, 0);  // a second end of the play
        ASSERT_TRUE(rt->stepUntil([&] { return manager()->gameOverStarted(); }, 300));
        // Measured from the first end, so the second one neither shortens nor restarts the wait.
        EXPECT_NEAR(Time::time - endedAt, 1.5, 2 * kFrame);
        ASSERT_TRUE(stepUntilGameOver(30));
        EXPECT_EQ(logged("GameOver ignored"), !guarded);
    }
}

TEST_F(LevelBehaviourTest, AGameWithAnEndOfItsOwnRunsItInPlaceOfTheWait) {
    testSetup().levelTimer = 1;
    testSetup().ownEnd = true;
    testSetup().configure = [](lb::LevelGameOptions& o) {
        // The shared code leaves the panel alone here, and OwnEndRoutine opens it itself.
        o.endPanel = lb::EndPanelAt::ByGame;
        o.guardGameOver = true;
    };
    startPlay();
    manager()->EndIntro();
    ASSERT_TRUE(rt->stepUntil([&] { return manager()->scoreSubmitted(); }, 300));
    GameManager* m = manager();
    const double submittedAt = Time::time;
    // The routine starts in the same frame as the score is submitted, so both times are equal but
    // for rounding.
    EXPECT_NEAR(m->ownEndStartedAt, submittedAt, 1e-9);
    EXPECT_FALSE(uiController()->_endGamePanel->activeSelf());
    m->Finish(0, 0);  // a second end starts no second routine
    ASSERT_TRUE(rt->stepUntil([&] { return uiController()->_endGamePanel->activeSelf(); }, 120));
    EXPECT_NEAR(Time::time - submittedAt, 0.5, 2 * kFrame);
    ASSERT_TRUE(rt->stepUntil([&] { return m->gameOverStarted(); }, 120));
    // The game's own routine waits 0.5 s and then 0.25 s. Each wait can end a little late on a
    // frame boundary, hence one frame more of tolerance than above.
    EXPECT_NEAR(Time::time - submittedAt, 0.75, 3 * kFrame);
    ASSERT_TRUE(stepUntilGameOver(30));
    EXPECT_FALSE(logged("GameOver ignored"));
}

TEST_F(LevelBehaviourTest, TheBlurEndPanelShowsAfterItsFade) {
    testSetup().blurEndPanel = true;
    startPlay();
    UIController* u = uiController();
    // Called directly, so no round has to be finished to see the fade.
    u->ActivateEndGamePanel();
    EXPECT_TRUE(u->_blurImage->gameObject()->activeSelf());
    EXPECT_FALSE(u->_endGamePanel->activeSelf());
    advance(0.2);
    EXPECT_FALSE(u->_endGamePanel->activeSelf());
    // The panel is still hidden at 0.2 s and shown at 0.3 s, so the fade must end between the two.
    advance(0.1);
    EXPECT_TRUE(u->_endGamePanel->activeSelf());
    EXPECT_FLOAT_EQ(u->_blurImage->color().a, 1);
    // Brings back the state before the fade: both objects hidden and the blur fully transparent,
    // so a later fade starts from zero.
    u->Initialize();
    EXPECT_FALSE(u->_endGamePanel->activeSelf());
    EXPECT_FALSE(u->_blurImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(u->_blurImage->color().a, 0);
}

TEST_F(LevelBehaviourTest, EndPanelAfterSubmitShowsOnceTheResultIsHandedOver) {
    testSetup().levelTimer = 1;
    testSetup().configure = [](lb::LevelGameOptions& o) { o.endPanel = lb::EndPanelAt::AfterSubmit; };
    startPlay();
    manager()->EndIntro();
    ASSERT_TRUE(rt->stepUntil([&] { return manager()->scoreSubmitted(); }, 300));
    // Checked in the step in which the submit is first seen, so the panel may not come frames
    // later.
    EXPECT_TRUE(uiController()->_endGamePanel->activeSelf());
}

// --- effects --------------------------------------------------------------------------------

TEST_F(LevelBehaviourTest, EffectsPlayARandomOrTheFirstEntryOfTheirKind) {
    auto clip = [](const char* key) { return AudioClip::forKey(key); };
    for (lb::FxChoice choice : {lb::FxChoice::Random, lb::FxChoice::First}) {
        testSetup().fxChoice = choice;
        // The Fail entry stands first on purpose: First has to mean the first entry of the asked
        // kind, not of the whole list.
        testSetup().fx = {{AudioFxType::Fail, clip("LevelTest_Fail")},
                      {AudioFxType::Success, clip("LevelTest_SuccessA")},
                      {AudioFxType::Success, clip("LevelTest_SuccessB")},
                      {AudioFxType::Success, clip("LevelTest_SuccessC")}};
        ASSERT_TRUE(loadGame(kGameId));
        // A fixed seed makes the picks repeatable; 30 plays leave ample room for each of the three
        // clips to come up.
        Random::seed(26);
        std::set<std::string> played;
        // Only records added from here on are looked at, so sounds played during the load do not
        // count.
        const size_t before = Audio::played().size();
        for (int i = 0; i < 30; ++i) GameManager::PlayAudioFx(AudioFxType::Success, 0);
        const auto& records = Audio::played();
        for (size_t i = before; i < records.size(); ++i) played.insert(records[i].clip);
        if (choice == lb::FxChoice::First) {
            EXPECT_EQ(played, std::set<std::string>{clip("LevelTest_SuccessA")->name()});
        } else {
            EXPECT_EQ(played.size(), 3u);
            EXPECT_EQ(played.count(clip("LevelTest_Fail")->name()), 0u);
        }
        manager()->GameOver();
        ASSERT_TRUE(stepUntilGameOver(30));
    }
}

TEST_F(LevelBehaviourTest, TheSoundSwitchMutesTheGamesSourcesThroughTheListener) {
    testSetup().fx = {{AudioFxType::Success, AudioClip::forKey("LevelTest_Muted")}};
    ASSERT_TRUE(loadGame(kGameId));
    ASSERT_TRUE(QManagers::QAUM);
    QManagers::QAUM->setSoundIsEnable(false);
    GameManager::PlayAudioFx(AudioFxType::Success, 0);
    auto played = Audio::playedClip("LevelTest_Muted");
    // The effect is still played and recorded while the sound is off; only the listener's volume
    // is 0.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].listenerVolume, 0);
    // Switched back on so that the muted state does not outlast the test.
    QManagers::QAUM->setSoundIsEnable(true);
}

TEST_F(LevelBehaviourTest, TheInputAreaFeedsTheInputController) {
    startPlay();  // the count-down's panel is gone
    Canvas* canvas = games::scene::gameCanvas("InputCanvas");
    canvas->sortingOrder = 30;  // above the game's intro panel
    auto* controller = canvas->gameObject()->addComponent<Quorvel_InputController::InputController>();
    lb::LevelSceneKit::inputArea(canvas->gameObject(), controller);
    int pressed = 0, moved = 0, released = 0;
    controller->Pressed.add([&](const PointerEventData&) { ++pressed; });
    controller->Moved.add([&](const PointerEventData&) { ++moved; });
    controller->Released.add([&](const PointerEventData&) { ++released; });
    drag({100, 300}, {300, 300});
    EXPECT_EQ(pressed, 1);
    // The number of moves depends on how the drag is split into steps, so only press and release
    // have exact counts.
    EXPECT_GT(moved, 0);
    EXPECT_EQ(released, 1);
}

TEST_F(LevelBehaviourTest, AMissingKindIsLoggedByNameAndAMissingClipIsSilent) {
    // The kind Fail has an entry without a clip, while Miss has no entry at all. Only the second
    // is reported.
    testSetup().fx = {{AudioFxType::Fail, nullptr}};
    ASSERT_TRUE(loadGame(kGameId));
    const size_t before = Audio::played().size();
    GameManager::PlayAudioFx(AudioFxType::Miss, 0);
    EXPECT_TRUE(logged("audio fx type Miss could not be found in AudioController"));
    // Removes the message about Miss, so that the count below speaks for Fail alone.
    Log::clearCapture();
    GameManager::PlayAudioFx(AudioFxType::Fail, 0);
    EXPECT_EQ(Log::captured().size(), 0u);
    EXPECT_EQ(Audio::played().size(), before);
}

TEST_F(LevelBehaviourTest, ADelayedEffectPlaysLaterOrNotAtAllOnceTheSceneCloses) {
    testSetup().fx = {{AudioFxType::Success, AudioClip::forKey("LevelTest_Late")}};
    ASSERT_TRUE(loadGame(kGameId));
    GameManager::PlayAudioFx(AudioFxType::Success, 0.5f);
    // 0.4 s lies before the delay of 0.5 s, and the next 0.2 s bring the total to 0.6 s, just past
    // it.
    advance(0.4);
    EXPECT_EQ(playedCount("LevelTest_Late"), 0);
    advance(0.2);
    EXPECT_EQ(playedCount("LevelTest_Late"), 1);

    GameManager::PlayAudioFx(AudioFxType::Success, 3);
    manager()->GameOver();
    ASSERT_TRUE(stepUntilGameOver(30));
    // Goes beyond the 3 seconds of the pending effect, so one that had survived the scene would
    // have played by now.
    advance(4);
    EXPECT_EQ(playedCount("LevelTest_Late"), 1);
}

} // namespace
