/*
 * Runs a play as a loop of trials. Load slides the old level out and a new one in, FinishLevel
 * books the result, and then either Load is scheduled again or EndGame reports the totals.
 * PlayerLevel and _lastLevelSuccess carry over from one trial to the next, choosing the difficulty
 * and the slide direction.
 */
#include "games/A_Way_To_Home/GameManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvel_awaytohome {

using namespace engine;
namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::None;
    options.topBarAtWake = lb::TopBarTimer::Hide;
    options.levelTakenAt = lb::LevelTakenAt::CustomStart;
    options.endPanel = lb::EndPanelAt::ByGame;
    options.gameOverWait = 1;
    options.guardGameOver = true;
    // After their number prefix these names match the keys that EndGame reports, so a rename has
    // to be made in both places.
    statDescriptions = {{"0-trialCount", "Number of questions"},
                        {"1-numberOfCorrectAnswers", "Number of correct answers given"},
                        {"2-numberOfWrongAnswers", "Number of wrong answers given"},
                        {"3-levelTime", "Time to complete the level"}};
}

void GameManager::setScore(int32_t score) {
    _score = score;
    if (UIController* u = ui()) u->SetScore(score);
}

void GameManager::setTrialCount(int32_t count) {
    _trialCount = count;
    if (UIController* u = ui()) u->SetTrial(count, _maxTries);
}

LevelBehaviour* GameManager::currentLevel() const { return dynamic_cast<LevelBehaviour*>(_level.get()); }
UIController* GameManager::ui() const { return dynamic_cast<UIController*>(_uiController.get()); }

void GameManager::ResetData() {
    _winCount = 0;
    _loseCount = 0;
    setScore(0);
    setTrialCount(0);
}

void GameManager::PlayIntro() {
    ResetData();
    if (AudioController* audio = AudioController::Instance.get()) audio->Play(SoundType::Ambient);
    Load();
}

void GameManager::Load() { startRoutine(LoadRoutine()); }

Routine GameManager::LoadRoutine() {
    // A play that has used up its trials starts again from zero when a level is loaded.
    if (_trialCount >= _maxTries) ResetData();
    if (UIController* u = ui()) u->ResetUI();
    // FinishLevel may step the level past either end, so it is brought back into 1 to 20 before a
    // template is looked up.
    PlayerLevel = std::clamp(PlayerLevel, kMinLevel, kMaxLevel);

    // After a success the old level leaves toward -15 and the new one enters from +15; after a
    // failure both directions are reversed.
    const float side = _lastLevelSuccess ? 1.0f : -1.0f;
    if (LevelBehaviour* old = currentLevel()) {
        GameObject* go = old->gameObject();
        Ref<GameObject> oldRef(go);
        tweenLocalMoveX(go->transform(), -side * kSlideDistance, kSlideSeconds)
            .setEase(Ease::InQuad)
            .bindTo(go)
            .onComplete([oldRef] {
                if (GameObject* g = oldRef.get()) GameObject::destroy(g);
            });
        // Dropping the reference now makes currentLevel return null during the slide. The tween
        // holds its own reference and destroys the old object when it ends.
        _level = {};
        auto wait = seconds(kSlideSeconds);
        co_await wait;
    }

    if (UIController* u = ui()) u->SetLevel(PlayerLevel);
    DifficultyData difficulty;
    GameObject* templ = _levelData ? _levelData->GetLevel(PlayerLevel, difficulty) : nullptr;
    if (!templ) co_return;
    GameObject* go = GameObject::instantiate(*templ, _levelParent.get());
    go->setActive(true);
    auto* level = go->getComponent<LevelBehaviour>();
    if (!level) co_return;
    _level = level;
    level->LoadLevel(difficulty);
    Transform* t = go->transform();
    t->setLocalPosition({side * kSlideDistance, 0, 0});
    // The level starts only once it has come to rest, and the Ref covers the case that it is
    // destroyed during the slide.
    Ref<LevelBehaviour> levelRef(level);
    _slideIn = tweenLocalMoveX(t, 0, kSlideSeconds).setEase(Ease::OutQuad).bindTo(go).onComplete([levelRef] {
        levelRef.with([](LevelBehaviour& l) { l.StartLevel(); });
    });
}

void GameManager::FinishLevel(bool success, bool isWater) {
    LevelBehaviour* level = currentLevel();
    if (level) level->EndTrial();
    if (success) {
        // The score is added before the level steps: a win at level 4 is worth 40, not the 50 of
        // the level after it.
        setScore(_score + 10 * PlayerLevel);
        PlayerLevel = lb::stepLevel(PlayerLevel, 1);
        if (AudioController* audio = AudioController::Instance.get()) audio->Play(SoundType::LevelWin);
        ++_winCount;
    } else {
        PlayerLevel = lb::stepLevel(PlayerLevel, -1);
        ++_loseCount;
    }
    if (UIController* u = ui()) u->ShowEnd(success, isWater);
    _lastLevelSuccess = success;
    // The count is raised before the check, so with five tries the fifth result goes straight to
    // EndGame and the earlier ones schedule another load.
    setTrialCount(_trialCount + 1);
    if (_trialCount < _maxTries) invoke(kNextTrialDelay, [this] { Load(); });
    else EndGame();
}

void GameManager::EndGame() {
    const LevelBehaviour* level = currentLevel();
    // The time comes from the level still in place, the last of the play, and is 0 when there is
    // none.
    const float levelTime = level ? level->LevelTimer : 0.0f;
    FinishPlayWithScore(_score, {{"trialCount", int32_t(_trialCount)},
                                 {"levelTime", levelTime},
                                 {"numberOfCorrectAnswers", int32_t(_winCount)},
                                 {"numberOfWrongAnswers", int32_t(_loseCount)}});
}

} // namespace Quorvel_awaytohome
