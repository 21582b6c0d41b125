#pragma once
// Game Q55 "Table_Tennis": one match against a computer opponent on a table seen in
// perspective. The player moves the racket with a finger, the ball is a physics body, sets go
// to 11 with a lead of 2 and the first side to three sets wins. A won match raises the level
// (0..9), a lost one lowers it; the level sets how far forward the opponent may come and what
// the play scores. There is no time limit.
//
// The match starts one second after the scene starts (the count-down does not start it), with
// one of the surroundings maps placed.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "games/Table_Tennis/Q55_Constants.h"
#include "games/Table_Tennis/Q55_LevelConfig.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q55_MatchController;

class Q55_MainController
    : public games::controller::ControllerGameManager<Q55::Q55_Constants, Q55::eQ55FxSoundStates, Q55::eQ55EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Table_Tennis";
    static constexpr float kMatchStartDelay = 1;

    Q55_MainController();

    games::controller::LevelTable<Q55_LevelConfig> levelCFG;
    int32_t& level = _level;
    engine::Ref<Q55_MatchController> matchController;
    // Templates of the surroundings: one of them is placed when the match starts.
    std::vector<std::function<engine::GameObject*()>> maps;
    engine::Ref<engine::GameObject> placedMap;
    const Q55::eQ55FxSoundStates& eQ55PlayerSoundState = lastFxSoundState;
    const Q55::Q55_Constants& Q55Constants = gameConstants;

    void awake() override;
    void start() override;

    // The end of the match: the level one up after a win, one down after a loss (within
    // 0..9), the score of that level's row, the statistics, the hand-over.
    void MatchCompleted(bool isSuccessful);
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;
    void playFxBySoundState(Q55::eQ55FxSoundStates soundState, float volume = 1, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }

    // Whether the delayed start of the match has run.
    bool matchStarted() const { return matchStarted_; }

private:
    void startMatch();
    bool matchStarted_ = false;
};
