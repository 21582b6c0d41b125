#pragma once
// Game Q57 "Electro_Birds": birds settle on five power cables; now and then a cable's
// warning light flickers and an electric pulse runs along it, and every bird still sitting
// on it when the pulse arrives is electrocuted. A tap makes a bird hop off the cable for a
// moment. The clock runs 50 s from 1 s after the birds have landed; at the end the level
// (0..9) moves by the share of birds saved.
#include <cstdint>

#include "games/Electro_Birds/Q57_Constants.h"
#include "games/Electro_Birds/Q57_LevelConfig.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q57_LevelManager;

class Q57_GameManager
    : public games::controller::ControllerGameManager<Q57::Q57_Constants, Q57::eQ57FxSoundStates, Q57::eQ57EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Electro_Birds";
    static constexpr int32_t kMinLevel = 0;
    static constexpr int32_t kMaxLevel = 9;

    Q57_GameManager();

    engine::Ref<Q57_LevelManager> levelManager;
    int32_t& level = _level;  // 0..9
    games::controller::LevelTable<Q57_LevelConfig> levelCFG;
    const Q57::Q57_Constants& Q57Constants = gameConstants;
    Q57::eQ57FxSoundStates& eQ57PlayerSoundState = lastFxSoundState;

    void awake() override;
    void start() override;
    void CustomStart() override;

    // The end of play: the level by the saving rate, the score of the new level less the
    // electrocutions, the statistics, the hand-over and the game-over view.
    void EndGame(int32_t bestStreak, int32_t savedCount, int32_t electrocutedCount);
    void RecordStats(int32_t bestStreak, int32_t savedCount, int32_t electrocutedCount, int32_t successRate);
    void playFxBySoundState(Q57::eQ57FxSoundStates state, float volume = 1, float pitch = 1) {
        playFxState(state, volume, pitch);
    }
    IQRealtimeDB::StatData statValues() const override;

    // The integer part of saved / (saved + electrocuted) x 100 in single precision; 0 when
    // no pulse met a bird.
    static int32_t savingRate(int32_t saved, int32_t electrocuted);
    // The level after a play at `level` with that rate: up above 90, down below 50, held to 0..9.
    static int32_t levelAfter(int32_t level, int32_t rate);
    // The score of a play that ends at newLevel: its row's score less electrocuted x
    // (newLevel + 1) x 10, held to 0..1000.
    static int32_t scoreAt(int32_t newLevel, int32_t electrocuted);

private:
    // The values RecordStats was given, in the order they are stored.
    int32_t statBestStreak_ = 0, statSaved_ = 0, statElectrocuted_ = 0, statRate_ = 0;
};
