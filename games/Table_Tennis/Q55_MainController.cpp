/*
 * Frames one match: awake prepares the base and the level, start delays startMatch, and startMatch
 * loads the level table and hands the current row to the match controller. The match controller
 * later calls MatchCompleted, which moves the level and ends the play.
 */
#include "games/Table_Tennis/Q55_MainController.h"

#include <algorithm>

#include "core/QManagers.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Random.h"
#include "games/Table_Tennis/Q55_LevelConfigs.h"
#include "games/Table_Tennis/Q55_MatchController.h"

using namespace engine;

Q55_MainController::Q55_MainController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 0,
                             .maxLevel = 9,
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    statDescriptions = {
        {"0-longestStreak", "Longest Scoring Streak"},
        {"1-opponentLongestStreak", "Longest Losing Streak"},
    };
}

void Q55_MainController::awake() {
    initBaseOperations(kGameId);
    SetInGameTopbarTimerStatus(false);
    // The saved level comes from outside: into 0..9 before a row is read.
    takeSavedLevel();
}

void Q55_MainController::start() {
    auto begin = [this] { startMatch(); };
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(kMatchStartDelay, begin, this);
    else invoke(kMatchStartDelay, begin);
}

void Q55_MainController::startMatch() {
    matchStarted_ = true;
    // Has to be filled before the match starts: the next line reads it, and so does MatchCompleted
    // at the end.
    levelCFG = games::controller::LevelTable<Q55_LevelConfig>::fromRows(Q55_LevelConfigs::levelConfigs(), 0);
    if (Q55_MatchController* match = matchController.get()) match->StartMatch(levelCFG[level]);
    if (!maps.empty()) {
        const auto& make = maps[static_cast<size_t>(Random::range(0, static_cast<int>(maps.size())))];
        if (make) placedMap = make();
    }
}

void Q55_MainController::MatchCompleted(bool isSuccessful) {
    // The level moves before the score is read: a win at level 3 ends the play with level 4 and
    // 500 points, a loss with level 2 and 300. A win at level 9 stays there and scores 1000.
    level = levelInRange(level + (isSuccessful ? 1 : -1));
    endPlay({.level = level, .score = levelCFG[level].levelScore});
}

IQRealtimeDB::StatData Q55_MainController::statValues() const {
    // The value under longestRally is the opponent's best run of points. Both values are 0 without
    // a match controller.
    const Q55_MatchController* match = matchController.get();
    return {
        {"longestStreak", match ? match->longestStreak : int32_t{0}},
        {"longestRally", match ? match->opponentLongestStreak : int32_t{0}},
    };
}
