#pragma once
// The manager of "Zara_Vuzevovad" (the atom game). Every manager that wakes becomes Instance;
// PlayerLevel is the saved level (it is also the element the atom is built with), and each
// frame the shell's top-bar timer shows the round's time left rounded up. CustomStart shows
// that timer and loads the level, which runs the round's own animated intro.
//
// The result: the share of nucleus hits among the counted hits times 1000 in single
// precision, within 10..1000 and rounded up (a play without a counted hit scores 0), the
// level as the round left it, and the statistics "numberOfCorrectHits" (the headline),
// "numberOfFailedHits" and "numberOfElementsProgressed". The game is over 1.5 s later.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/Zara_Vuzevovad/AudioController.h"
#include "games/Zara_Vuzevovad/SpriteData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_ZaraVuzevovad {

class LevelBehaviour;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    QV_CLONABLE(GameManager)

    static constexpr const char* kGameId = "Zara_Vuzevovad";
    static constexpr int32_t MaxLevel = 20;
    static constexpr int32_t kMinLevel = 0;
    static constexpr float kGameOverWait = 1.5f;

    engine::Ref<engine::GameObject> _electronPrefab;
    std::shared_ptr<Quorvel_ZaraVuzevovad::SpriteData> _spriteData;
    int32_t _startingPlayerLevel = 1;

    GameManager();

    // The speed of the gun and the rings at a level, and at the live manager's level (1 without
    // a live manager).
    static float SpeedMultiplierFor(int32_t level);
    static float SpeedMultiplier();
    static engine::GameObject* ElectronPrefab();
    static Quorvel_ZaraVuzevovad::SpriteData* SpriteData() { return live(&GameManager::_spriteData); }

    // The play's score for its counts (0 without a counted hit).
    static int32_t ScoreFor(int correctCount, int missCount);

    // A saved level outside 1..20 (a stored 0, a damaged value) is brought into it before the
    // round builds its atom and reads its tables.
    void ClampLevelForLoad();

    void awake() override;
    void update() override;
    void PlayIntro() override;
    void LoadLevel() override;

    void Finish(int correctCount, int missCount);

private:
    engine::Ref<LevelBehaviour> _round;
    int64_t _lastTimerShown = 0;
    bool _timerShown = false;
};

} // namespace Quorvel_ZaraVuzevovad
