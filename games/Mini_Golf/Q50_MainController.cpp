/*
 * Runs the plays one after another: each board is built from the row of the current level, reports
 * back through OnLevelCompleted, and is then destroyed and replaced until the fifth. The table is
 * filled in CustomStart, before the first board reads it. The level and the two answer counts
 * carry over from board to board, whereas the statistics are copied from the last board alone.
 */
#include "games/Mini_Golf/Q50_MainController.h"

#include <string>

#include "engine/core/Log.h"
#include "games/Mini_Golf/Q50_LevelConfigs.h"
#include "games/common/controller/CountedLevelRule.h"

using namespace engine;

// The top level is the number of rows, so adding a row to levelConfigs raises it without a change
// here.
Q50_MainController::Q50_MainController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = static_cast<int32_t>(Q50_LevelConfigs::levelConfigs.size()),
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    statDescriptions = {
        {"0-longestPathTraveled", "Longest distance ball traveled"},
        {"1-numberOfObstacleRemembered", "Most number of obstacles remembered"},
    };
}

void Q50_MainController::awake() {
    if (Canvas* c = gameCanvas.get()) c->setEnabled(false);
    initBaseOperations(kGameId);
    SetInGameTopbarTimerStatus(false);
    takeSavedLevel();
}

void Q50_MainController::CustomStart() {
    if (Canvas* c = gameCanvas.get()) c->setEnabled(true);
    levelCFG = games::controller::LevelTable<Q50_LevelConfig>::fromRows(Q50_LevelConfigs::levelConfigs, 1);
    createLevel();
}

void Q50_MainController::createLevel() {
    const Q50_LevelConfig& row = levelCFG[level];
    Q50_LevelController* board = levelInstance ? levelInstance(gameObject()) : nullptr;
    if (!board) {
        Log::error("Mini_Golf has no board template: no play can start");
        return;
    }
    currentLevelController = board;
    board->mainController = this;
    board->InitLevel(row.xGridSize, row.yGridSize, row.numberOfObstacles, row.numberOfFakeObstacles, row.numberOfPassages,
                     row.numberOfFakePassages, row.previewTime);
    // numberOfPlays counts finished plays, hence the + 1: the first board shows 1 / 5 and the last
    // 5 / 5.
    if (Text* t = remainingPlaysText.get()) t->setText(std::to_string(numberOfPlays + 1) + " / " + std::to_string(kPlaysPerGame));
}

void Q50_MainController::OnLevelCompleted(Q50_LevelController* currentLevel) {
    if (playEnded() || !currentLevel) return;
    ++numberOfPlays;
    if (numberOfPlays >= kPlaysPerGame) {
        // The fifth play changes no level; its board alone gives the statistics.
        const int32_t score = levelCFG[level].levelScore;
        // The score belongs to the level's row, so a right and a wrong fifth answer score the
        // same.
        gameScoreViewModel.level = level;
        gameScoreViewModel.score = score;
        RecordStats(currentLevel);
        // recordStats is false because RecordStats has just called recordStatValues.
        endPlay({.level = level, .score = score, .recordStats = false});
        return;
    }
    // The rule reads the board's answer before the board is destroyed, and runs before createLevel
    // so that the next board uses the new level's row.
    applyLevelRule(currentLevel->isAnswerCorrect);
    GameObject::destroy(currentLevel->gameObject());
    createLevel();
}

void Q50_MainController::applyLevelRule(bool isAnswerCorrect) {
    const Q50_LevelConfig& row = levelCFG[level];
    level = levelInRange(level + games::controller::countTowardsLevelChange(isAnswerCorrect, currentCorrectAnswers, currentWrongAnswers,
                                                                            row.levelUpCriteria, row.levelDownCriteria));
}

void Q50_MainController::RecordStats(const Q50_LevelController* currentLevel) {
    statLongestPath_ = currentLevel ? currentLevel->longestPathTraveled : 0;
    statObstacles_ = currentLevel ? currentLevel->numberOfObstacleHit : 0;
    recordStatValues();
}

IQRealtimeDB::StatData Q50_MainController::statValues() const {
    return {{"longestPathTraveled", statLongestPath_}, {"numberOfObstacleRemembered", statObstacles_}};
}
