/*
 * Carries the level from one play to the next and turns the counts of a play into a rate, a level
 * and a score. awake takes the saved level, start builds the level table, and CustomStart hands
 * the current row to the level manager, so the table must exist by then. EndGame does the
 * arithmetic through the static helpers and passes the result to endPlay.
 */
#include "games/Electro_Birds/Q57_GameManager.h"

#include <algorithm>

#include "games/Electro_Birds/Q57_LevelConfigs.h"
#include "games/Electro_Birds/Q57_LevelManager.h"

using namespace engine;

Q57_GameManager::Q57_GameManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = kMinLevel,
                             .maxLevel = kMaxLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    // The part of each key after the number and dash matches a key in statValues; rename them
    // together.
    statDescriptions = {
        {"0-bestStreak", "Longest streak of birds saved"},
        {"1-birdsSaved", "Number of birds saved"},
        {"2-birdsElectrocuted", "Number of birds electrocuted"},
        {"3-savingRate", "Bird saving success rate"},
    };
}

void Q57_GameManager::awake() {
    initBaseOperations(kGameId);
    SetInGameTopbarTimerStatus(true);
    takeSavedLevel();
}

void Q57_GameManager::start() { levelCFG = games::controller::LevelTable<Q57_LevelConfig>::fromRows(Q57_LevelConfigs::levelConfigs, 0); }

void Q57_GameManager::CustomStart() {
    if (Q57_LevelManager* lm = levelManager.get()) lm->SetLevel(levelCFG[level]);
}

int32_t Q57_GameManager::savingRate(int32_t saved, int32_t electrocuted) {
    const int32_t judged = saved + electrocuted;
    // Avoids a division by zero. The resulting 0 lies below 50, so a play without any judged bird
    // lowers the level.
    if (judged <= 0) return 0;
    const float rate = static_cast<float>(saved) / static_cast<float>(judged) * 100.0f;
    return static_cast<int32_t>(rate);
}

int32_t Q57_GameManager::levelAfter(int32_t level, int32_t rate) {
    // Both limits are exclusive: 9 saved and 1 electrocuted give 90, which keeps the level. At
    // level 9 a rate of 95 gives 10, and the clamp returns it to 9.
    if (rate > 90) ++level;
    else if (rate < 50) --level;
    return std::clamp(level, kMinLevel, kMaxLevel);
}

int32_t Q57_GameManager::scoreAt(int32_t newLevel, int32_t electrocuted) {
    const auto table = games::controller::LevelTable<Q57_LevelConfig>::fromRows(Q57_LevelConfigs::levelConfigs, 0);
    // Each electrocution costs more at higher levels: three at level 4 take off 3 x 5 x 10 = 150.
    const int32_t score = table[newLevel].levelScore - electrocuted * (newLevel + 1) * 10;
    return std::clamp(score, 0, 1000);
}

void Q57_GameManager::EndGame(int32_t bestStreak, int32_t savedCount, int32_t electrocutedCount) {
    // A repeated call stops here, so one play cannot move the level twice.
    if (playEnded()) return;
    const int32_t rate = savingRate(savedCount, electrocutedCount);
    // The level changes first, because the score below is taken from the new level's row.
    level = levelAfter(level, rate);
    statBestStreak_ = bestStreak;
    statSaved_ = savedCount;
    statElectrocuted_ = electrocutedCount;
    statRate_ = rate;
    endPlay({.level = level, .score = scoreAt(level, electrocutedCount)});
}

void Q57_GameManager::RecordStats(int32_t bestStreak, int32_t savedCount, int32_t electrocutedCount, int32_t successRate) {
    statBestStreak_ = bestStreak;
    statSaved_ = savedCount;
    statElectrocuted_ = electrocutedCount;
    statRate_ = successRate;
    recordStatValues();
}

IQRealtimeDB::StatData Q57_GameManager::statValues() const {
    return {
        {"bestStreak", statBestStreak_},
        {"birdsSaved", statSaved_},
        {"birdsElectrocuted", statElectrocuted_},
        {"savingRate", statRate_},
    };
}
