/*
 * Sets up the shared level framework for the atom game, shows the round's timer and turns hit
 * counts into a score. The constructor fills in the options; awake then finds the round, which
 * update and LoadLevel use, doing nothing when there is none. Finish ends the play with the counts
 * passed in and with the progress made since the level saved in awake.
 */
#include "games/Zara_Vuzevovad/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/Zara_Vuzevovad/LevelBehaviour.h"

namespace Quorvel_ZaraVuzevovad {

namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.instance = lb::InstancePolicy::AlwaysTaken;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.topBarInCustomStart = lb::TopBarTimer::Show;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::None;
    options.score = {.lowest = 10, .highest = 1000, .roundUpFirst = false};
    options.endPanel = lb::EndPanelAt::ByGame;
    options.gameOverWait = kGameOverWait;
    // The part of each key after the dash has to match a name that Finish writes into its values.
    statDescriptions = {{"0-numberOfCorrectHits", "Number of hits at the nucleus"},
                        {"1-numberOfFailedHits", "Number of hits at electrons"},
                        {"2-numberOfElementsProgressed", "Number of elements the player has progressed"}};
}

// The bounds are inclusive and tested in ascending order: level 5 fails the first two tests and
// gives 1.2.
float GameManager::SpeedMultiplierFor(int32_t level) {
    if (level <= 2) return 1.0f;
    if (level <= 4) return 1.1f;
    if (level <= 7) return 1.2f;
    if (level <= 10) return 1.3f;
    if (level <= 13) return 1.4f;
    if (level <= 17) return 1.5f;
    return 1.6f;
}

float GameManager::SpeedMultiplier() {
    GameManager* manager = Instance.get();
    // Without a live manager the level counts as 1, so callers get the plain speed of 1.0.
    return SpeedMultiplierFor(manager ? manager->PlayerLevel : 1);
}

engine::GameObject* GameManager::ElectronPrefab() { return live(&GameManager::_electronPrefab); }

void GameManager::awake() {
    // Set before the base class wakes, so that the round can already be reached from there. A
    // level of another type gives null.
    _round = dynamic_cast<LevelBehaviour*>(_level.get());
    GameManagerBase::awake();
    // Read after the base class has woken, because the options have the level taken at wake; read
    // earlier, it could be an outdated start.
    _startingPlayerLevel = PlayerLevel;
}

void GameManager::ClampLevelForLoad() {
    PlayerLevel = std::clamp(PlayerLevel, int32_t{1}, MaxLevel);
    // The start is clamped along with the current level. If it stayed above MaxLevel, Finish would
    // subtract too much and report too little progress.
    _startingPlayerLevel = std::clamp(_startingPlayerLevel, int32_t{1}, MaxLevel);
}

void GameManager::update() {
    LevelBehaviour* round = _round.get();
    if (!round) return;
    // The text changes once a second: it is written when it does (and on the first frame).
    const int64_t shown = static_cast<int64_t>(std::ceil(round->Timer()));
    // The timer is rounded up, so 2.3 shows as 3, and 0 appears only once the time has run out.
    // The flag forces the first write even if the value equals the initial one.
    if (_timerShown && shown == _lastTimerShown) return;
    _timerShown = true;
    _lastTimerShown = shown;
    SetTimerText(std::to_string(shown));
}

void GameManager::PlayIntro() { LoadLevel(); }

void GameManager::LoadLevel() {
    if (LevelBehaviour* round = _round.get()) round->LoadIntro();
}

int32_t GameManager::ScoreFor(int correctCount, int missCount) {
    const int total = correctCount + missCount;
    // Avoids a division by zero, and gives a play without hits 0 instead of the lowest score of
    // 10.
    if (total <= 0) return 0;
    // Single precision, in this order: the share, then times 1000.
    const float share = static_cast<float>(correctCount) / static_cast<float>(total);
    // 3 correct and 1 missed give 0.75 and then 750. With 0 correct and 5 missed the result is 0,
    // which the limits below raise to 10.
    const float formula = share * 1000.0f;
    return lb::finalScore(formula, {.lowest = 10, .highest = 1000, .roundUpFirst = false});
}

void GameManager::Finish(int correctCount, int missCount) {
    // Adding the negated start gives the difference: from level 3 to 8 is 5. Ending at 2 after
    // starting at 4 gives -2, which is reported as 0.
    const int32_t progressed = std::clamp(lb::stepLevel(PlayerLevel, -_startingPlayerLevel), int32_t{0}, MaxLevel);
    const IQRealtimeDB::StatData values = {{"numberOfCorrectHits", int32_t(correctCount)},
                                           {"numberOfFailedHits", int32_t(missCount)},
                                           {"numberOfElementsProgressed", progressed}};
    FinishPlayWithScore(ScoreFor(correctCount, missCount), values);
}

} // namespace Quorvel_ZaraVuzevovad
