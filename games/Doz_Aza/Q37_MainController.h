#pragma once
// Game Q37 "Doz_Aza": the player flies a plane with a joystick over an endless sky and
// collects the star that is always somewhere near it, while homing missiles and crossing
// rockets come in waves that grow with time; a shield, a speed boost and flares can be
// picked up. Collecting a level's stars raises the level and repairs the plane; the play
// ends at the third rise or once the plane has exploded after its two lives. The score is
// the points of the level reached.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Doz_Aza/Q37_Constants.h"
#include "games/common/controller/ControllerGame.h"

class Q37_Missile;
class Q37_Player;
class Q37_Rocket;
class Q37Collectible;

class Q37_MainController
    : public games::controller::ControllerGameManager<Q37::Q37_Constants, Q37::eQ37FxSoundStates,
                                                      Q37::eQ37EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Doz_Aza";
    static constexpr int32_t kTopLevel = 10;
    static constexpr int32_t kRisesToEnd = 3;
    static constexpr float kTaskIndicatorSeconds = 2;
    static constexpr float kTaskIndicatorScale = 0.5f;

    // The level and score a play ends with.
    struct EndResult {
        int32_t level = 1;
        int32_t score = 0;
        bool operator==(const EndResult&) const = default;
    };

    Q37_MainController();

    const Q37::Q37_Constants& Q37Constants = gameConstants;

    // --- Templates and what is spawned (under cloneParent) ---
    std::function<Q37_Missile*(engine::GameObject* parent)> missileInstance;
    std::function<Q37_Rocket*(engine::GameObject* parent)> rocketInstance;
    std::vector<std::function<Q37Collectible*(engine::GameObject* parent)>> collectibles;  // the power-ups
    engine::Ref<engine::GameObject> cloneParent;
    std::vector<engine::Ref<Q37_Missile>> activeMissiles;
    std::vector<engine::Ref<Q37_Rocket>> activeRockets;
    std::vector<engine::Ref<Q37Collectible>> activeCollectibles;
    engine::Ref<Q37_Player> plane;
    engine::Ref<engine::Camera> cam;
    float markerInset = 0;  // off-screen markers are drawn this far inside their rectangle (world units)

    // --- Time and spawning (whole seconds) ---
    float timeCount = 0;
    bool countDownCompleted = false;
    int32_t minSpawnInterval = 7, maxSpawnInterval = 15;
    int32_t missileSpawnInterval = 0, rocketSpawnInterval = 0, collectibleSpawnInterval = 0;
    int32_t missileSpawnRate = 1, rocketSpawnRate = 1;
    int32_t lastMissileSpawnTime = 0, lastRocketSpawnTime = 0, lastCollectibleSpawnTime = 0;

    // --- Level ---
    int32_t timesLevelIncreased = 0;
    int32_t numberOfCollectedStarsAtLevel = 0;
    std::vector<int32_t> numberOfStarForEachLevel{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::vector<int32_t> levelMissileSpawnTimer{0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6};
    std::vector<int32_t> levelRocketSpawnTimer{0, 40, 37, 34, 31, 28, 25, 22, 19, 16, 13};

    // --- Statistics ---
    int32_t numberOfCollectedStars = 0;
    int32_t numberOfMissilesSpawnedTotal = 0;
    int32_t numberOfHitsTotal = 0;
    float totalCleanFly = 0;    // the longest time between hits that a hit ended, s
    float currentCleanFly = 0;  // since the last hit, s

    // --- Colours ---
    std::vector<engine::Color> planeColors;    // 0 the plane's own
    std::vector<engine::Color> missileColors;  // missiles take 1 and above
    std::vector<std::function<engine::ParticleSystem*(engine::GameObject* parent)>> explosionColors;  // per colour
    int32_t currentPlaneColorIndex = 0;
    int32_t targetColorIndex = 0;
    int32_t currentTargetColorCount = 0;

    // --- The colour task (no task is ever set: taskType stays -1) ---
    int32_t taskType = -1;
    int32_t taskLimitMissileCount = 3;
    int32_t numberOfMissilesWithTaskColor = 0;
    int32_t numberOfSuccessfulTasks = 0;
    int32_t numberOfFailedTasks = 0;
    engine::Ref<engine::GameObject> taskIndicatorContainer;
    engine::Ref<engine::GameObject> colorChangeIndicatorContainer;
    engine::Ref<engine::Image> colorChangeIndicator;
    engine::Ref<engine::Image> task1_indicatorPlaneImage;

    engine::Ref<engine::Text> starText;
    engine::Ref<engine::Text> starCaption;  // the scene's text of "star" above the counter

    void awake() override;
    void CustomStart() override;
    void update() override;
    void fixedUpdate() override;

    void playFxBySoundState(Q37::eQ37FxSoundStates soundState, float volume = 1, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }
    IQRealtimeDB::StatData statValues() const override;
    void RecordStats() { recordStatValues(); }

    // After a star pick-up: the level rises once the level's stars are in.
    void controlLevel();
    // The end of play (once).
    void handleGameOver();
    // The level and score of a play ending at level L (already raised at a third rise) with
    // `stars` of its stars collected.
    EndResult endResultFor(int32_t L, int32_t stars) const;
    // The stars a level asks for (its nearest entry outside the table).
    int32_t starTargetAt(int32_t level) const;

    // A missile of the target colour hit the plane.
    void collectedTargetColor();
    void checkTaskLimitReached();

    // A point near the plane, where everything is spawned.
    engine::Vec3 spawnPoint() const;
    // The spawn schedule at the current timeCount: missile, rocket and power-up waves.
    void spawnSchedule();

private:
    void StartGame();
    void taskDone();
    void askTask();
    // One of a template's objects at a fresh spawn point, given the controller and the plane.
    template <class T>
    T* spawn(const std::function<T*(engine::GameObject*)>& make);
    void spawnMissile();
    void spawnRocket();
    void spawnCollectible();
    void steerMissiles();
    static int32_t entry(const std::vector<int32_t>& table, int32_t level);

    engine::Tween taskCycle_;
};
