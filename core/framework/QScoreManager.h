#pragma once
// The hub between a finished game and the rest of the app. SubmitScore starts every save of
// the result (performance score, game score, comparison statistics, play time), reads the
// cached high score, best statistic and percentile (so they show the state before this
// play), picks the game-over case, hands all that to the game-over view and then tells the
// daily goal that a game was completed.
//
// The submitted result is copied into a record the manager shares with the saves and the
// view, so it outlives the game scene that filled it; the score save sets its timestamp.
// A result without a game id (a game that never ran the framework's start-up) is kept as the
// last submission and logged, and nothing else happens: no path is built from an empty id.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/models/GameScoreConfigModel.h"
#include "core/models/GameScoreViewModel.h"
#include "core/models/eGameOverCase.h"
#include "core/models/eGameOverStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameOverController;

class QScoreManager : public engine::Component {
public:
    using BestStat = std::pair<std::string, int64_t>;

    static inline engine::Ref<QScoreManager> inst;

    engine::Ref<GameOverController> gameOverController;
    // (result, previous high score, best statistic, percentile, case, message)
    engine::Event<std::shared_ptr<GameScoreViewModel>, int32_t, BestStat, double, eGameOverCase, std::string>
        LoadGameScoreModelToController;
    engine::Event<> OnGameComplete;
    // Local wall-clock times, milliseconds since 1970.
    int64_t gameStartDateTime = 0;
    int64_t gameOverDateTime = 0;
    // The record of the last submission.
    std::shared_ptr<GameScoreViewModel> lastSubmittedResult;
    // The end reason of the last submission.
    eGameOverStatus lastSubmittedStatus = eGameOverStatus::GAMEOVER;

    void awake() override;

    void SubmitScore(const GameScoreViewModel& gameScoreViewModel, const GameScoreConfigModel& gameScoreConfigModel,
                     eGameOverStatus gameOverStatus);
    void saveGameStartDateTime();
    // Spare: raises LoadGameScoreModelToController with the given values.
    void SetScoreOfCurrentGame(std::shared_ptr<GameScoreViewModel> gameScoreViewModel, int32_t highestScore,
                               BestStat bestStat, double percentile, eGameOverCase gameOverCase, std::string message);

    // FIRST_TRY without a high score (-1), NEW_RECORD when the score is above it, else NICE_TRY.
    static eGameOverCase gameOverCaseFor(int32_t highScore, int32_t score);

private:
    void recordGameSpan(const std::string& gameId);
};
