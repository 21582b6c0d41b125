#pragma once
// Mini_Golf: a game of five plays. On each board the deflectors and passages show for a
// moment, then the player names the edge where the ball will leave the board and the ball
// runs its path. Right and wrong answers move the level (1 to 25) by counts since the last
// change; the fifth play ends the game at the level it was played at, and its board alone
// gives the statistics.
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "games/Mini_Golf/Q50_Constants.h"
#include "games/Mini_Golf/Q50_LevelConfig.h"
#include "games/Mini_Golf/Q50_LevelController.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q50_MainController
    : public games::controller::ControllerGameManager<Q50::Q50_Constants, Q50::eQ50FxSoundStates, Q50::eQ50EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Mini_Golf";
    static constexpr int kPlaysPerGame = 5;

    Q50_MainController();

    const Q50::Q50_Constants& Q50Constants = gameConstants;
    int32_t& level = _level;
    Q50::eQ50FxSoundStates& eQ50PlayerSoundState = lastFxSoundState;
    Q50::eQ50EnvironmentSoundStates& EQ50EnvironmentSoundState = lastEnvironmentSoundState;

    games::controller::LevelTable<Q50_LevelConfig> levelCFG;
    // Makes one board (its grid, buttons, ball and texts) under the parent given.
    std::function<Q50_LevelController*(engine::GameObject*)> levelInstance;
    // The game's canvas, not drawn until play starts.
    engine::Ref<engine::Canvas> gameCanvas;
    int32_t numberOfPlays = 0;
    int32_t currentCorrectAnswers = 0;
    int32_t currentWrongAnswers = 0;
    engine::Ref<engine::Text> remainingPlaysText;
    // The board being played.
    engine::Ref<Q50_LevelController> currentLevelController;

    void awake() override;
    void CustomStart() override;

    // A board's run has ended.
    void OnLevelCompleted(Q50_LevelController* currentLevel);
    void playFxBySoundState(Q50::eQ50FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }
    void RecordStats(const Q50_LevelController* currentLevel);
    IQRealtimeDB::StatData statValues() const override;

    // The level rule after one answer, on the row of the current level.
    void applyLevelRule(bool isAnswerCorrect);

private:
    void createLevel();

    int32_t statLongestPath_ = 0;
    int32_t statObstacles_ = 0;
};
