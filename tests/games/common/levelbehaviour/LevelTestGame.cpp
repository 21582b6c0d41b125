/*
 * Builds a small level game in code and adds counters and time stamps to the shared classes, so
 * that tests can see what these call and when. An answer travels from AnswerSource to
 * LevelBehaviour, which counts it and moves the manager's level; at the end of the round
 * ReportFinish hands the counts to GameManager::Finish, which turns them into a score and
 * statistics. TestSetup steers this at three points: the scene builder and the manager's
 * constructor read it during the load, while Finish and GameOverRoutine read it at the end of the
 * play.
 */
#include "tests/games/common/levelbehaviour/LevelTestGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/common/levelbehaviour/LevelRules.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;

namespace Quorvel_LevelTestGame {

TestSetup& testSetup() {
    // Created at the first call and then shared; callers get a reference, so their changes are
    // seen by the scene and the manager.
    static TestSetup s;
    return s;
}

void LevelBehaviour::Subscribe() {
    // The handle is kept because Unsubscribe needs it to remove this one handler.
    if (AnswerSource* a = _answers.get()) _answerHandle = a->AnswerGiven.add(this, [this](bool c) { OnAnswerGiven(c); });
}

void LevelBehaviour::Unsubscribe() {
    // The source may be gone already, and a handle of 0 means that nothing is subscribed, so a
    // repeated call does nothing.
    if (AnswerSource* a = _answers.get(); a && _answerHandle) a->AnswerGiven.remove(_answerHandle);
    _answerHandle = 0;
}

void LevelBehaviour::OnLoad() {
    ++loads;
    loadedAt = Time::time;
    // Both counters restart with each load, while loads itself keeps counting so that a second
    // load can be noticed.
    CorrectAnswers = 0;
    _falseAnswers = 0;
}

void LevelBehaviour::OnAnswerGiven(bool correct) {
    GameManager* m = GameManager::Instance.get();
    if (correct) {
        ++CorrectAnswers;
        // The check follows the increment, so the 2nd, 4th and 6th right answers each add a level:
        // five right answers add 2.
        if (m && CorrectAnswers % 2 == 0) m->PlayerLevel = lb::stepLevel(m->PlayerLevel, 1);
    } else {
        ++_falseAnswers;
        // No lower limit is applied here, so a wrong answer at level 1 gives 0 and the next one
        // -1.
        if (m) m->PlayerLevel = lb::stepLevel(m->PlayerLevel, -1);
    }
}

void LevelBehaviour::ReportFinish() {
    ++finishes;
    if (GameManager* m = GameManager::Instance.get()) m->Finish(CorrectAnswers, _falseAnswers);
}

GameManager::GameManager() {
    options.gameId = kGameId;
    options.introFlagKey = kIntroFlag;
    options.introClip = kClip;
    // Runs after the defaults above, so a test can replace them. It is read once per manager, so a
    // change during a play waits for the next load.
    if (testSetup().configure) testSetup().configure(options);
    statDescriptions = {{"0-numberOfCorrectAnswers", "Number of correct answers"},
                        {"1-numberOfWrongAnswers", "Number of wrong answers"}};
}

void GameManager::CustomStart() {
    customStartAt = Time::time;
    GameManagerBase::CustomStart();
}

void GameManager::LoadLevel() {
    ++loadLevelCalls;
    GameManagerBase::LoadLevel();
}

void GameManager::Finish(int correctCount, int falseCount) {
    ++finishCalls;
    const IQRealtimeDB::StatData values{{"numberOfCorrectAnswers", int32_t(correctCount)},
                                        {"numberOfWrongAnswers", int32_t(falseCount)}};
    // A whole score takes precedence over the formula and goes to its own finish call; the
    // formula's float goes to FinishPlay.
    if (testSetup().wholeScore) FinishPlayWithScore(testSetup().wholeScore(correctCount, falseCount), values);
    else FinishPlay(testSetup().formula(correctCount, falseCount), values);
}

Routine GameManager::GameOverRoutine() {
    // Decided when the game over begins; the game's own routine replaces the shared one
    // completely, including its wait.
    return testSetup().ownEnd ? OwnEndRoutine() : GameManagerBase::GameOverRoutine();
}

Routine GameManager::OwnEndRoutine() {
    ownEndStartedAt = Time::time;
    // The panel opens 0.5 s after the start and GameOver follows at 0.75 s.
    co_await seconds(0.5);
    if (lb::UIControllerBase* ui = _uiController.get()) ui->ActivateEndGamePanel();
    co_await seconds(0.25);
    GameOver();
}

void registerScene() {
    SceneManager::registerAddress(kGameId, [](Scene&) {
        // The builder runs at each load and not at registration, so settings made after
        // registerScene() still count.
        const TestSetup& s = testSetup();
        Canvas* canvas = games::scene::gameCanvas("LevelTestCanvas");
        GameObject* root = canvas->gameObject();

        GameObject* audioObject = GameObject::create("Audio");
        auto* audio = audioObject->addComponent<AudioController>();
        auto source = [&](const char* name) {
            GameObject* go = GameObject::create(name, audioObject);
            return go->addComponent<AudioSource>();
        };
        audio->_themeSource = source("Theme");
        audio->_introSource = source("Intro");
        audio->_fxSource = source("Fx");
        audio->_ambientSource = source("Ambient");
        audio->_themeSource->setClip(AudioClip::forKey("LevelTest_Theme"));
        audio->_introSource->setClip(AudioClip::forKey("LevelTest_Intro"));
        audio->_ambientSource->setClip(AudioClip::forKey("LevelTest_Ambient"));
        audio->introPlaysTheme = s.introPlaysTheme;
        audio->fxChoice = s.fxChoice;
        audio->_audioFxData = s.fx;

        Image* timerFill = lb::LevelSceneKit::timerFillBar(root, {0, 700}, {800, 40}, Color::rgba8(90, 200, 120));
        Text* timerText = lb::LevelSceneKit::timerLabel(root, {0, 620});

        lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, "Well done", "Round over");
        auto* ui = root->addComponent<UIController>();
        ui->_endGamePanel = end.panel;
        if (s.blurEndPanel) {
            // Starts transparent and inactive, so nothing is seen of it until the end panel is
            // activated. Without this setting _blurImage is not assigned.
            Image* blur = UI::image(root, "Blur", Color{1, 1, 1, 0});
            blur->rectTransform()->stretchToParent();
            blur->gameObject()->setActive(false);
            ui->_blurImage = blur;
        }
        lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(root, kClip, "Level test", Color::rgba8(90, 110, 255), "", s.videoBesidePanel);

        GameObject* levelObject = GameObject::create("Level");
        auto* answers = levelObject->addComponent<AnswerSource>();
        auto* level = levelObject->addComponent<LevelBehaviour>();
        level->_answers = answers;
        level->_levelTimer = s.levelTimer;
        level->loadStartsTimer = s.loadStartsTimer;
        level->loadShowsTimer = s.loadShowsTimer;
        level->_timerFill = timerFill;
        level->_timerText = timerText;

        auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
        // Comes last, because it joins the manager to the round, panels, audio and intro, which
        // must exist by then.
        lb::LevelSceneKit::connect(manager, level, ui, audio, intro);
    });
}

} // namespace Quorvel_LevelTestGame
