#pragma once
// A vehicle of game Q59's pool: one model per type (each with its collider on a child), a
// random body colour per trip, and a drive from its lane's start through the gate to the end.
// Its origin is its rear: a vehicle has passed the gate once all of it is through, and its
// collider has left the check area by then.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "games/Highway_Control/Q59_Enums.h"

class Q59_Lane;
class Q59_LevelController;

class Q59_Vehicle : public engine::Component {
public:
    using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;

    std::array<engine::Ref<engine::GameObject>, Q59_Enums::kVehicleTypeCount> vehicleModels;       // by VEHICLE_TYPE
    std::array<engine::Ref<engine::MeshRenderer>, Q59_Enums::kVehicleTypeCount> vehicleMeshRenderers;  // the painted body
    VEHICLE_TYPE type = VEHICLE_TYPE::CAR;
    engine::Ref<engine::GameObject> activeModel;
    // The renderer whose material is the active model's body (painted per trip).
    engine::Ref<engine::MeshRenderer> activeMaterial;
    bool tagScanned = false;
    engine::Ref<Q59_Lane> assignedLane;
    engine::Ref<Q59_LevelController> levelController;

    void start() override;

    void SetVehicleType(VEHICLE_TYPE t, Q59_Lane* lane);
    void SetVehicleColor();
    // From the lane's start to its gate and on to its end at `speed` units per second.
    void Move(Q59_Lane* lane, float speed);
    void GatePassed();
    void RemoveVehicle();
    VEHICLE_TYPE GetType() const { return type; }
    void SetVehicleAsScanned() { tagScanned = true; }

    // Whether it drives (out of the pool).
    bool isDriving() const { return move_.isActive(); }

private:
    engine::Tween move_;
};
