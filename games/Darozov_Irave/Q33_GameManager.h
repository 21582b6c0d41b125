#pragma once
// Game Q33 "Darozov_Irave": a spaceship at the bottom of the screen moves left and right
// with two held buttons and dodges waves of falling meteors, which fade out in a vortex and
// come back in a transition zone lower down. Items freeze meteors or shield the ship. The
// ship has three lives in each wave; a wave that ends raises the level; losing the third
// life ends the play one level lower, and so do 60 s of wave time (at the level reached).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "games/Darozov_Irave/Q33_Constants.h"
#include "games/Darozov_Irave/Q33_Level.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

namespace Q33_Scripts {

class Q33_Meteor;
class Q33_PlayerController;
class Q33_SpecialItem;
class Q33_UIManager;

class Q33_GameManager
    : public games::controller::ControllerGameManager<Q33::Q33_Constants, Q33::eQ33FxSoundStates,
                                                      Q33::eQ33EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Darozov_Irave";
    static constexpr int32_t kMaxLevel = 10;
    static constexpr float kWaveSeconds = 60;
    static constexpr float kEndDelayAfterCrash = 1.5f;
    static constexpr float kSpawnMinX = -2, kSpawnMaxX = 2, kSpawnMinY = 7.2f, kSpawnMaxY = 9, kSpawnZ = 2;
    static constexpr int kLives = 3;

    using Maker = std::function<engine::GameObject*(engine::GameObject* parent)>;

    Q33_GameManager();

    const Q33::Q33_Constants& Q33Constants = gameConstants;
    engine::Event<eGameLevelChangeStatus>& OnLevelChange = onChangeLevelEvent;
    engine::Event<float> OnObjectSpeedChange;

    games::controller::LevelTable<Q33_Level> levels;

    // --- Wave ---
    int32_t _meteorCount = 0;
    float _meteorSpawnTime = 0;
    int32_t _specialItemCount = 0;
    float _dynamicObjectSpeed = 0;
    float _time = kWaveSeconds;
    int32_t _timeMin = 1, _timeSec = 0;
    bool _isTimerOn = false;
    bool _isGameOverRunning = false;
    Q33::eDynamicObjectsStatue _eStatue = Q33::eDynamicObjectsStatue::NONE;

    // --- Statistics ---
    int32_t numberOfPassedMeteorsTotal = 0;
    int32_t numberOfCrashesTotal = 0;
    int32_t numberOfCollectiblesTotal = 0;
    float cleanStreakTimeTotal = 0;
    float currentCleanStreakTime = 0;

    // --- Templates and what is in play ---
    std::vector<std::function<Q33_Meteor*(engine::GameObject* parent)>> refMeteors;
    std::vector<engine::Ref<Q33_Meteor>> instantiatedMeteors;
    std::vector<std::function<Q33_SpecialItem*(engine::GameObject* parent)>> specialItems;
    engine::Vec3 _minBounds{}, _maxBounds{};

    // --- Scene ---
    engine::Ref<engine::Camera> _camera;
    engine::Ref<Q33_UIManager> _uiManager;
    engine::Ref<Q33_PlayerController> _playerController;
    engine::Ref<engine::GameObject> _meteorParent, _container;
    engine::Ref<engine::Animation> _rocketFlight;
    // Effect templates and, once made, their copies.
    Maker vortexTemplate, starFogTemplate, smokeTemplate, fireTemplate, fireBlueTemplate, iceParticlesTemplate;
    engine::Ref<engine::GameObject> _vortex, _starFog, _smoke, _fire, _fireBlue;
    engine::Ref<engine::Collider> _vortexZone, _transition, _exitBoundary;
    engine::Ref<engine::AudioSource> _backgroundAudio, _background2Audio;

    void awake() override;
    void start() override;
    void CustomStart() override;
    void update() override;

    void CreateLevels();
    void ChangeLevelByAction(eGameLevelChangeStatus status) { stepLevel(status); }
    void LevelUp(bool isUp) { OnLevelChange.raise(isUp ? eGameLevelChangeStatus::LEVELUP : eGameLevelChangeStatus::LEVELDOWN); }
    void NextWave();
    bool IsLastMeteorDestroyed() const;
    void GameOverScoreModel(float delay);
    void BgObjectActive() { _eStatue = Q33::eDynamicObjectsStatue::READY; }
    void SetStartLevel(int32_t lastLevel) { _level = lastLevel; }
    // The level record in play (its nearest entry outside the table).
    const Q33_Level& currentLevel() const { return levels.at(_level); }
    // Removes a meteor from the wave's list (it may be gone already).
    void forgetMeteor(const Q33_Meteor* meteor);
    // Makes an effect from a template under the container at a world point.
    engine::GameObject* makeEffect(const Maker& make, engine::Vec3 at);
    // The scene's text of a key (the game's text table).
    std::string sceneText(Q33::eQ33LocalizationDefKey key) const;

    void PlayFxBySoundState(Q33::eQ33FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }
    void PlayEnvironmentSoundState(Q33::eQ33EnvironmentSoundStates state, bool isDestroy, bool isLoop, float volume) {
        playEnvironmentState(state, isDestroy, isLoop, volume);
    }
    IQRealtimeDB::StatData statValues() const override;
    void RecordStats() { recordStatValues(); }

    // The x of meteor i of a wave (the ship's x for the even ones from the third on).
    static bool followsShip(int i) { return i >= 2 && i % 2 == 0; }
    // Whether a draw of 0..99 places an item with this many left (three left: as two).
    static bool itemDrawPlaces(int draw, int itemsLeft);
    // Meteors made since the scene started (their order of making).
    uint32_t meteorSerial = 0;

private:
    engine::Routine flightIntro();
    engine::Routine meteorRoutine();
    engine::Routine endRoutine(float delay);
    void StartTheGame();
    void spawnMeteor(int i);
    void spawnSpecialItem();

    engine::RoutineId meteorRoutine_ = 0;
    bool meteorRoutineRunning_ = false;
};

} // namespace Q33_Scripts
