// The shared controller code, through a small probe controller where no game shows a case.
#include <gtest/gtest.h>

#include "core/catalogue/QGamePresetManager.h"
#include "core/framework/tutorial/TutorialController.h"
#include "core/framework/tutorial/TutorialPopUpComponent.h"
#include "tests/games/common/controller/ControllerGameHarness.h"
#include "tests/games/common/controller/ProbeController.h"

using games::controller::ControllerOptions;
using games::controller::LevelChangeLog;
using games::controller::LevelTable;
using Probe::eProbeFxSoundStates;

namespace {

// Runs the probe controller through the harness. The options of a play travel through the static
// nextOptions, which a controller takes up when it is created, so they have to be set before a
// scene loads or a probe is constructed.
class ControllerGameTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        // nextOptions is static and would carry the options of the previous test over, so each
        // test begins with only the game id set.
        ProbeController::nextOptions = ControllerOptions{.gameId = ProbeController::kGameId};
        ProbeController::registerScene();
    }
    // Looks the controller up afresh and gives null once its scene is gone, where a pointer kept
    // from startProbe would dangle.
    static ProbeController* findProbe() { return game<ProbeController>(); }
    // Without a saved level the game loads as a first play. The result is null when the load fails
    // or play does not begin in time, so callers assert it before use.
    ProbeController* startProbe(ControllerOptions o, std::optional<int32_t> savedLevel = std::nullopt) {
        ProbeController::nextOptions = std::move(o);
        return startGame<ProbeController>(ProbeController::kGameId, savedLevel);
    }
};

// The level itself is clamped to 1 to 10 in every mode; only the log line differs. From 10 a step
// up makes 11: SumBeforeClamp logs 11, ClampedLevel logs 10, and both leave the level at 10.
TEST_F(ControllerGameTest, TheLevelStepClampsAtBothEndsAndLogsAsItsGameSays) {
    struct Case {
        LevelChangeLog log;
        int32_t from;
        eGameLevelChangeStatus step;
        int32_t level;
        const char* line;  // nullptr: no line
    } cases[] = {
        {LevelChangeLog::ClampedLevel, 10, eGameLevelChangeStatus::LEVELUP, 10, "Level changed to : 10"},
        {LevelChangeLog::ClampedLevel, 1, eGameLevelChangeStatus::LEVELDOWN, 1, "Level changed to : 1"},
        {LevelChangeLog::ClampedLevel, 4, eGameLevelChangeStatus::LEVELUP, 5, "Level changed to : 5"},
        {LevelChangeLog::SumBeforeClamp, 10, eGameLevelChangeStatus::LEVELUP, 10, "Level changed to : 11"},
        {LevelChangeLog::SumBeforeClamp, 1, eGameLevelChangeStatus::LEVELDOWN, 1, "Level changed to : 0"},
        {LevelChangeLog::SumBeforeClamp, 6, eGameLevelChangeStatus::LEVELDOWN, 5, "Level changed to : 5"},
        {LevelChangeLog::None, 10, eGameLevelChangeStatus::LEVELUP, 10, nullptr},
        {LevelChangeLog::None, 1, eGameLevelChangeStatus::LEVELDOWN, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " step " << static_cast<int>(c.step));
        // A controller with the case's options, off any scene.
        ProbeController::nextOptions = {.gameId = ProbeController::kGameId, .levelChangeLog = c.log};
        ProbeController stepping;
        stepping._level = c.from;
        // No step can lead to -5, so the check below proves that the result's level is written
        // along with the controller's, even when the clamp leaves the level unchanged.
        stepping.gameScoreViewModel.level = -5;
        // The lines of earlier cases would otherwise be counted in this one.
        engine::Log::clearCapture();
        stepping.ChangeLevelByAction(c.step);
        EXPECT_EQ(stepping._level, c.level);
        EXPECT_EQ(stepping.gameScoreViewModel.level, c.level);
        if (c.line) EXPECT_EQ(logCount(c.line), 1);
        else EXPECT_EQ(logCount("Level changed to"), 0);
    }
}

TEST_F(ControllerGameTest, TheLevelEventStepsTheLevelOfAPlayingController) {
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId}, 3);
    ASSERT_TRUE(game);
    EXPECT_EQ(levelOf(*game), 3);
    // From the saved level 3 the steps go to 4, 5 and back to 4, and each step plays the sound of
    // its direction.
    game->LevelUp(true);
    game->LevelUp(true);
    game->LevelUp(false);
    EXPECT_EQ(levelOf(*game), 4);
    EXPECT_EQ(game->gameScoreViewModel.level, 4);
    EXPECT_EQ(playedCount("Q3_LevelUp"), 2);
    EXPECT_EQ(playedCount("Q3_LevelDown"), 1);
}

TEST_F(ControllerGameTest, SoundsPlayTheirKeyAndLogTheStateAsDeclaredWhereTheGameLogs) {
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId, .logSoundStates = true});
    ASSERT_TRUE(game);
    // The log is expected to carry the enumerator exactly as it is spelled in the code, so
    // correcting the spelling there would change the line checked below.
    game->PlayFxBySoundState(eProbeFxSoundStates::QUESTOIN_ANSWER_SOUND);
    game->PlayEnvironmentSoundState(Probe::eProbeEnvironmentSoundStates::BACKGROUND, false, true, 0.5f);
    // A frame is stepped before the played sounds are checked.
    step();
    EXPECT_EQ(game->lastFxSoundState, eProbeFxSoundStates::QUESTOIN_ANSWER_SOUND);
    EXPECT_EQ(playedCount("Q3_AnswerButtonShowUpSound"), 1);
    EXPECT_EQ(playedCount("Q42_Background"), 1);
    EXPECT_TRUE(logged("Sound is played for state : QUESTOIN_ANSWER_SOUND"));
    EXPECT_TRUE(logged("environment Sound is played for state : BACKGROUND"));

    // A state outside its list logs and plays nothing.
    const int before = static_cast<int>(engine::Audio::playedClip("Q3_GoodScore").size());
    // The cast makes a value with no enumerator behind it, which must not be used as an index into
    // the sound list.
    game->PlayFxBySoundState(static_cast<eProbeFxSoundStates>(9));
    EXPECT_TRUE(logged("Sound state 9 is outside the effect list of ControllerProbe"));
    EXPECT_EQ(logCount("Sound is played for state : 9"), 0);
    EXPECT_EQ(playedCount("Q3_GoodScore"), before);
    // The state is remembered even though it was refused, so lastFxSoundState tells what was asked
    // for and not what was heard.
    EXPECT_EQ(game->lastFxSoundState, static_cast<eProbeFxSoundStates>(9));

    // The game's text keys come from its constants.
    ASSERT_EQ(game->LocalizationKeys.size(), 1u);
    EXPECT_EQ(game->LocalizationKeys[0], "getReady");
}

TEST_F(ControllerGameTest, SoundsWithoutTheLogSwitchWriteNoLine) {
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId, .logSoundStates = false});
    ASSERT_TRUE(game);
    game->PlayFxBySoundState(eProbeFxSoundStates::GO);
    game->PlayEnvironmentSoundState(Probe::eProbeEnvironmentSoundStates::BACKGROUND, false, true, 0.5f);
    step();
    EXPECT_EQ(playedCount("Q3_Go"), 1);
    // This text is part of both the effect line and the environment line, so one count covers the
    // two calls above.
    EXPECT_EQ(logCount("Sound is played for state"), 0);
}

TEST_F(ControllerGameTest, RecordStatsSavesThePairsInOrderAndTheHeadlineFromTheFirstDescriptionKey) {
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId});
    ASSERT_TRUE(game);
    game->numberOfCorrectAnswers = 0;
    game->numberOfIncorrectAnswers = 4;
    // The 77 must be overwritten: a headline counter of 0 is a valid result and not a reason to
    // keep the old value.
    game->gameScoreViewModel.stat = 77;
    game->RecordStats();
    EXPECT_EQ(game->gameScoreViewModel.stat, 0);  // the first key's counter, even at 0
    step();
    auto stats = lastStats(ProbeController::kGameId);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectAnswers");
    EXPECT_EQ(stats[1].first, "numberOfIncorrectAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), 4);
    // The descriptions are saved unchanged, with their number prefixes, while the statistics go
    // under the bare names.
    EXPECT_EQ(lastStatDescriptions(ProbeController::kGameId), game->statDescriptions);

    game->numberOfCorrectAnswers = 6;
    // The headline is worked out again on every call, so the stat follows the counter from 0 to 6.
    // That 6 also makes the zeros further down meaningful.
    game->RecordStats();
    EXPECT_EQ(game->gameScoreViewModel.stat, 6);

    // A float headline and a missing headline key give 0.
    game->statDescriptions = {{"0-averageTime", "Average time"}};
    // 2.5 has a fraction and so is no whole number; the headline is set to 0 and not cut to 2.
    game->storedStats = IQRealtimeDB::StatData{{"averageTime", 2.5f}};
    game->RecordStats();
    EXPECT_EQ(game->gameScoreViewModel.stat, 0);
    // The description still names averageTime, which these values no longer hold.
    game->storedStats = IQRealtimeDB::StatData{{"other", int32_t(3)}};
    game->RecordStats();
    EXPECT_EQ(game->gameScoreViewModel.stat, 0);
}

TEST_F(ControllerGameTest, TheEndRunsOnceInTheSharedOrder) {
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId}, 4);
    ASSERT_TRUE(game);
    game->numberOfCorrectAnswers = 3;
    // The first call returns true and starts the end; the second is refused and logged. The counts
    // of 1 below show that the refused call saved no second score or statistics and played no
    // second sound.
    EXPECT_TRUE(game->GameOverNow());
    EXPECT_FALSE(game->GameOverNow());
    ASSERT_TRUE(stepUntilGameOver(10));
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 4);
    // The probe scores 100 a level, so level 4 gives 400.
    EXPECT_EQ(r->score, 400);
    EXPECT_EQ(r->stat, 3);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    EXPECT_EQ(static_cast<int>(db().statHistory[ProbeController::kGameId].size()), 1);
    EXPECT_EQ(playedCount("Q3_GoodScore"), 1);
    EXPECT_TRUE(logged("The end of ControllerProbe runs once"));
}

TEST_F(ControllerGameTest, AnEndWithADelaySubmitsLaterAndNotAtAllOnceTheControllerIsGone) {
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId});
    ASSERT_TRUE(game);
    // The submit waits 1.5 seconds: after 1.0 there is no result yet, after 1.0 + 0.6 = 1.6 there
    // is.
    game->endWith({.level = 2, .score = 150, .status = eGameOverStatus::TIMESUP, .submitDelay = 1.5f});
    advance(1.0);
    EXPECT_FALSE(lastResult());
    advance(0.6);
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->score, 150);
    EXPECT_EQ(lastStatus(), eGameOverStatus::TIMESUP);
    // The first play is followed to its game-over view before the same address is loaded again.
    ASSERT_TRUE(stepUntilGameOver(10));

    // A second play, left before the delay has passed: nothing is submitted.
    ProbeController* again = startProbe({.gameId = ProbeController::kGameId});
    ASSERT_TRUE(again);
    // The first play has already saved a score, so the check compares with this count and not with
    // 0.
    const int scores = db().count("saveGameScore");
    again->endWith({.level = 1, .score = 10, .submitDelay = 2});
    // The controller goes while its 2 second delay is still running. The 3 seconds stepped next
    // pass the moment of the submit, which must neither happen nor touch the destroyed object.
    engine::GameObject::destroy(again->gameObject());
    advance(3);
    EXPECT_EQ(db().count("saveGameScore"), scores);
}

TEST_F(ControllerGameTest, ASavedLevelAboveTheTopLevelPlaysAndEndsAtTheTopLevel) {
    // The saved level 25 is brought down to maxLevel when play begins, so the table row, the level
    // handed over and the score of 1000 all belong to level 10.
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId, .maxLevel = 10}, 25);
    ASSERT_TRUE(game);
    EXPECT_EQ(levelOf(*game), 10);
    EXPECT_EQ(game->levels[levelOf(*game)].Count, 12);
    game->GameOverNow();
    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_EQ(lastResult()->level, 10);
    EXPECT_EQ(lastResult()->score, 1000);
}

TEST_F(ControllerGameTest, ReadsOfLevelTablesAndScoresStayInBounds) {
    LevelTable<Probe::Probe_Level> generated;
    // The empty entry takes index 0, so the rows added next become levels 1 and 2 and can be read
    // by their level number.
    generated.addEmptyEntry();
    generated.add({3, 1});
    generated.add({4, 2});
    EXPECT_EQ(generated[2].Count, 4);
    // A level past the end uses the last row, here level 2, and logs it; index 0 leads to the
    // first real level instead of the empty entry.
    EXPECT_EQ(generated[9].Count, 4);
    EXPECT_EQ(generated[0].Count, 3);  // entry 0 is not a level
    EXPECT_TRUE(logged("Level 9 is outside the level table; level 2 is used"));

    // The second argument is the level of the first row. With 1 the rows are levels 1 and 2 and
    // there is no level 0; with 0 the same rows are read at 0 and 1.
    auto fromOne = LevelTable<Probe::Probe_Level>::fromRows({{5, 1}, {6, 2}}, 1);
    EXPECT_EQ(fromOne[1].Count, 5);
    EXPECT_EQ(fromOne[2].Count, 6);
    EXPECT_FALSE(fromOne.hasLevel(0));
    auto fromZero = LevelTable<Probe::Probe_Level>::fromRows({{5, 1}, {6, 2}}, 0);
    EXPECT_EQ(fromZero[0].Count, 5);
    EXPECT_EQ(fromZero[1].Count, 6);
    // A table without rows has no nearest level to fall back on, so it gives an empty row with
    // Count 0.
    EXPECT_EQ(LevelTable<Probe::Probe_Level>{}[3].Count, 0);

    ProbeController probe;
    EXPECT_EQ(probe.levelScoreAt(10), 1000);
    // Levels above the top score as the top level does, while -1 scores 0. levelInRange differs at
    // the low end: it lifts 0 to level 1.
    EXPECT_EQ(probe.levelScoreAt(11), 1000);
    EXPECT_EQ(probe.levelScoreAt(-1), 0);
    EXPECT_EQ(probe.levelInRange(0), 1);
    EXPECT_EQ(probe.levelInRange(99), 10);
}

TEST_F(ControllerGameTest, TheTutorialStepNeedsAnInitialisedTutorialAndALiveController) {
    ProbeController* game = startProbe({.gameId = ProbeController::kGameId});
    ASSERT_TRUE(game);
    // No tutorial is listed for the probe at this point, so showing a step is refused at once, and
    // the delayed step does nothing when its 0.2 seconds are over.
    EXPECT_FALSE(game->isTutorialInitialized);
    EXPECT_FALSE(game->showTutorialStep({.IsContinueBtnVisible = true}, 0));
    game->showTutorialStepAfter(0.2f, {.IsContinueBtnVisible = true}, 0);
    advance(0.5);
    EXPECT_FALSE(game->IsTutorialComponentActive());
    // This play is ended first, so that the next one loads afresh and finds the tutorial added
    // below.
    game->GameOverNow();
    ASSERT_TRUE(stepUntilGameOver(10));

    // With a tutorial the user has not seen, the step shows; a delayed step left behind by a
    // scene that is gone does nothing.
    Tutorial::Model::GameTutorialModel model;
    model.GameId = ProbeController::kGameId;
    model.TutorialItemList = {{0, "First step", 0}, {1, "Second step", 1}};
    // The model has to be in the list before the game starts, since the controller is already
    // expected to have its tutorial initialised when startProbe returns.
    QManagers::QGPM->GameTutorials.push_back(model);
    ProbeController* tutored = startProbe({.gameId = ProbeController::kGameId});
    ASSERT_TRUE(tutored);
    ASSERT_TRUE(tutored->isTutorialInitialized);
    EXPECT_TRUE(tutored->showTutorialStep({.IsContinueBtnVisible = true}, 0));
    step();
    EXPECT_TRUE(tutored->IsTutorialComponentActive());
    EXPECT_EQ(tutored->gameTutorialController->currentTutorialComponentIndex, 0);
    tutored->showTutorialStepAfter(0.5f, {.IsContinueBtnVisible = true}, 1);
    // 0.6 seconds pass the delay of 0.5, so the second item, index 1, is now the current one.
    advance(0.6);
    EXPECT_EQ(tutored->gameTutorialController->currentTutorialComponentIndex, 1);
    // This step is still waiting when the play ends. By the time the game-over view shows, the
    // controller is gone, and the 1.5 seconds stepped after that outlast the 1.0 second delay, so
    // a step that still ran would leave a pop-up behind.
    tutored->showTutorialStepAfter(1.0f, {.IsContinueBtnVisible = true}, 0);
    tutored->GameOverNow();
    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_FALSE(findProbe());
    advance(1.5);
    EXPECT_FALSE(engine::Engine::findObjectOfType<Tutorial::TutorialPopUpComponent>());
}

} // namespace
