/*
 * Turns one finished play into saved results and two events. SubmitScore keeps the submission,
 * stops there if the game id is not valid, otherwise hands the result to the database seam, reads
 * back the figures the view shows, and raises the load event before the completion event. The play
 * time runs from saveGameStartDateTime to the submission, so the start has to be recorded when
 * play begins.
 */
#include "core/framework/QScoreManager.h"

#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/catalogue/QPresetKeys.h"
#include "core/seams/IQRealtimeDB.h"
#include "core/seams/Seam.h"
#include "core/texts/QTexts.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

IQRealtimeDB& db() { return Seam<IQRealtimeDB>::get(); }

// Empty when no preset manager is registered. The callers pass the empty value on unchanged, so
// the saves that take a model have to accept a game without one.
std::optional<GameModel> modelOf(const std::string& gameId) {
    if (QGamePresetManager* presets = QManagers::QGPM.get()) return presets->getModelById(gameId);
    return std::nullopt;
}

} // namespace

void QScoreManager::awake() {
    inst = this;
    QManagers::QSCRM = this;
}

// The -1 test has to come first: a score of 0 is already above -1 and would otherwise count as a
// record. A tie is no record: 120 against a high score of 120 gives NICE_TRY, 121 gives
// NEW_RECORD.
eGameOverCase QScoreManager::gameOverCaseFor(int32_t highScore, int32_t score) {
    if (highScore == -1) return eGameOverCase::FIRST_TRY;
    if (highScore < score) return eGameOverCase::NEW_RECORD;
    return eGameOverCase::NICE_TRY;
}

void QScoreManager::SubmitScore(const GameScoreViewModel& gameScoreViewModel,
                                const GameScoreConfigModel& gameScoreConfigModel, eGameOverStatus gameOverStatus) {
    auto result = std::make_shared<GameScoreViewModel>(gameScoreViewModel);
    lastSubmittedResult = result;
    lastSubmittedStatus = gameOverStatus;
    const std::string gameId = result->gameId;
    // A game without a game id (one opened from the developer launcher) has nowhere to store
    // its result: no save, no game-over view, no completed game for the daily goal.
    if (!QPresetKeys::isGameId(gameId)) {
        Log::info("A result without a game id is not saved (score " + std::to_string(result->score) + ")");
        return;
    }

    std::optional<GameModel> gameModel = modelOf(gameId);
    db().saveQPS(gameModel, *result, gameScoreConfigModel);
    db().saveGameScore(result);
    db().saveCalculatedComparisionScore(gameId, *result);
    recordGameSpan(gameId);

    const int32_t highScore = db().retrieveHighScore(gameId);
    std::string message = QTexts::getGameOverMessageByStatus(gameOverStatus);
    BestStat bestStat = db().retrieveMainBestStatTuple(gameId);
    const double percentile = db().retrieveCalculatedComparisionScore(gameId, result->score);
    const eGameOverCase gameOverCase = gameOverCaseFor(highScore, result->score);

    LoadGameScoreModelToController.raise(result, highScore, bestStat, percentile, gameOverCase, message);
    OnGameComplete.raise();
}

// The end time is taken at submission. A start at 1,000,000 ms and an end at 1,090,000 ms give
// 90,000 / 60,000.0 = 1.5 minutes; the floating-point divisor keeps the half minute.
void QScoreManager::recordGameSpan(const std::string& gameId) {
    gameOverDateTime = DeviceClock::localNowMs();
    const double minutes = static_cast<double>(gameOverDateTime - gameStartDateTime) / 60000.0;
    db().saveGameLengthAsync(gameId, minutes);
    db().saveCognitiveLengthAsync(modelOf(gameId), minutes);
}

void QScoreManager::saveGameStartDateTime() { gameStartDateTime = DeviceClock::localNowMs(); }

void QScoreManager::SetScoreOfCurrentGame(std::shared_ptr<GameScoreViewModel> gameScoreViewModel, int32_t highestScore,
                                          BestStat bestStat, double percentile, eGameOverCase gameOverCase,
                                          std::string message) {
    LoadGameScoreModelToController.raise(std::move(gameScoreViewModel), highestScore, std::move(bestStat), percentile,
                                         gameOverCase, std::move(message));
}
