#pragma once
// Game Q59 "Highway_Control": vehicles of four types drive down one to three lanes towards
// a camera gate; each lane's billboard names the type it admits. The player tickets barred
// vehicles while they are in the lane's check area; a barred vehicle through the gate
// unticketed is a wrong pass. A play runs 59 s on a one-second clock; at its end the level
// (0..9) moves once by the share of correct outcomes.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "games/Highway_Control/Q59_Constants.h"
#include "games/Highway_Control/Q59_Enums.h"
#include "games/Highway_Control/Q59_LevelConfig.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q59_LevelController;

class Q59_GameManager : public games::controller::ControllerGameManager<Q59::Q59_Constants, Q59_Enums::eQ59FxSoundStates,
                                                                         Q59::eQ59EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Highway_Control";
    static constexpr int32_t kMinLevel = 0;
    static constexpr int32_t kMaxLevel = 9;
    static constexpr float kNightPitch = 300;       // the light's x angle at the night's depth
    static constexpr float kHalfCycleSeconds = 30;

    Q59_GameManager();

    engine::Ref<Q59_LevelController> levelController;
    games::controller::LevelTable<Q59_LevelConfig> levelCFG;
    int32_t& level = _level;  // 0..9
    engine::Ref<engine::GameObject> light;
    const Q59::Q59_Constants& Q59Constants = gameConstants;
    Q59_Enums::eQ59FxSoundStates& eQ59PlayerSoundState = lastFxSoundState;

    void awake() override;
    void start() override;
    void CustomStart() override;

    void EndGame(int32_t levelChange, int32_t correctAnswerCount, int32_t wrongAnswerCount, int32_t bestStreak);
    void RecordStats(int32_t correctAnswerCount, int32_t wrongAnswerCount, int32_t bestStreak);
    void playFxBySoundState(Q59_Enums::eQ59FxSoundStates state, float volume = 1, float pitch = 1) {
        playFxState(state, volume, pitch);
    }
    void StartDayNightCycle();
    IQRealtimeDB::StatData statValues() const override;

    // The score of a play at `level` with that many wrong outcomes: its row's score less
    // wrong x level x 10, held to 0..1000.
    static int32_t scoreFor(int32_t level, int32_t wrongAnswerCount);
    // The integer part of correct / (correct + wrong) x 100; 0 when nothing was judged.
    static int32_t successRate(int32_t correct, int32_t wrong);

private:
    int32_t statCorrect_ = 0, statWrong_ = 0, statBestStreak_ = 0;
    engine::Sequence dayNight_;
};
