#pragma once
// The manager of "Garbage_Hunt". It takes Instance only when no live manager holds it, shows
// the shell's top-bar timer when the count-down ends and loads the level at once (no intro).
// Every play starts at level 1 whatever level was saved. The clock runs each frame and writes
// the seconds left, rounded up, in two digits to the top bar; at 0 the play ends once: the
// share of all garbage brought up (0..1000), the level reached, four statistics (the garbage
// brought up is the headline one), and the game is over 0.5 s after the hand-over.
#include <cstdint>

#include "engine/core/Object.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_GarbageHunt {

class LevelBehaviour;
class UIController;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, GameManager> {
public:
    static constexpr const char* kGameId = "Garbage_Hunt";
    static constexpr const char* kNotLoadedError =
        "Level is not loaded yet, but tried to start.\n Call LoadLevel before StartLevel";

    engine::Ref<LevelBehaviour> _levelObject;
    // The game's interface (the base's _uiController is the shared kind, unused here).
    engine::Ref<UIController> _ui;
    int32_t _maxPlayerLevel = 10;
    float _maxTimer = 60;
    float _comboBonusDuration = 5;

    GameManager();

    void update() override;
    void PlayIntro() override;
    void LoadLevel() override;

    void ResetData();
    void StartLevel();
    void FinishGame(bool success);
    void OnGameOver();

    void GainPlayerLevel();
    void LosePlayerLevel();
    void IncrementGarbageCount() { SetGarbageCount(_garbageCount + 1); }
    void IncrementStaticGarbageCount() { ++_staticGarbageCount; }
    void IncrementTotalGarbageCount() { ++_totalGarbageCount; }
    void IncrementFishCount() { ++_fishCount; }
    void AddTime(float time) { SetTimer(_timer + time); }
    void SetTotalGarbageCount(int32_t count) { _totalGarbageCount = count; }
    void SetBlurAmount(float amount);

    float ComboBonusDuration() const { return _comboBonusDuration; }
    float Timer() const { return _timer; }
    void SetTimer(float seconds);
    float BlurAmount() const { return _blurAmount; }
    int32_t GarbageCount() const { return _garbageCount; }
    void SetGarbageCount(int32_t count);
    int32_t StaticGarbageCount() const { return _staticGarbageCount; }
    int32_t TotalGarbageCount() const { return _totalGarbageCount; }
    int32_t FishCount() const { return _fishCount; }

    bool started() const { return _started; }
    bool finished() const { return _finished; }

private:
    bool _started = false;
    bool _finished = false;
    float _timer = 0;
    float _blurAmount = 0;
    int32_t _garbageCount = 0;
    int32_t _staticGarbageCount = 0;
    int32_t _totalGarbageCount = 0;
    int32_t _fishCount = 0;
};

} // namespace Quorvel_GarbageHunt
