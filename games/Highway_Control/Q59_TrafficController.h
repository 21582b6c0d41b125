#pragma once
// Game Q59's traffic: a pool of 20 vehicles and the endless spawn routine that sends one
// down a random lane every spawn delay (2 s longer after the same lane twice running),
// skipping a fifth of the attempts.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "games/Highway_Control/Q59_Enums.h"
#include "games/Highway_Control/Q59_LevelConfig.h"

class Q59_GameManager;
class Q59_Lane;
class Q59_Vehicle;

class Q59_TrafficController : public engine::Component {
public:
    using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;
    using TypeList = std::shared_ptr<std::vector<VEHICLE_TYPE>>;

    static constexpr int kPoolSize = 20;
    static constexpr engine::Vec3 kPoolPosition{-1000, -1000, 0};
    static constexpr float kRepeatedLaneExtraWait = 2;
    static constexpr float kVehicleVolume = 0.05f;

    // One spawn attempt, as it was decided after its wait.
    struct SpawnAttempt {
        int lane = 0;             // index into lanes
        bool repeatedLane = false;  // the same lane as the attempt before
        bool spawned = false;     // false: the fifth of attempts that send nothing
        bool acceptedTypeDrawn = false;  // the lane's accepted type was taken without a type draw
        VEHICLE_TYPE type = VEHICLE_TYPE::CAR;
    };

    engine::Ref<Q59_GameManager> gameManager;
    std::vector<engine::Ref<Q59_Vehicle>> vehiclePool;
    // Makes one vehicle under the given parent (the scene's vehicle template).
    std::function<Q59_Vehicle*(engine::GameObject* parent)> vehicleInstance;
    engine::Ref<engine::GameObject> vehicleContainer;
    float spawnDelay = 0;
    float carSpeed = 0;
    TypeList availableTypes;
    std::vector<engine::Ref<Q59_Lane>> lanes;
    engine::Ref<Q59_Lane> lastSpawnLane;
    // Raised at every attempt, after its wait.
    engine::Event<SpawnAttempt> onSpawnAttempt;

    void start() override;

    void StartTraffic(const Q59_LevelConfig& level, TypeList types, const std::vector<engine::Ref<Q59_Lane>>& spawnedLanes);
    engine::Routine SpawnCarRoutine();
    // The first hidden vehicle in pool order, else a new one (hidden, appended).
    Q59_Vehicle* GetVehicleFromPool();
    void CreateVehiclePool();
    VEHICLE_TYPE RandomVehicleType() const;

private:
    Q59_Vehicle* createVehicle();
};
