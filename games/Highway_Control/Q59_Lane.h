#pragma once
// One lane of game Q59's road: the type it admits (shown on its billboard), the vehicle now
// in its check area, its start, gate and end points, its gate flash and the camera that
// takes the ticket photo.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "games/Highway_Control/Q59_Enums.h"

class Q59_Vehicle;

class Q59_Lane : public engine::Component {
public:
    using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;

    static constexpr float kFlashSeconds = 0.35f;

    VEHICLE_TYPE acceptedType = VEHICLE_TYPE::CAR;
    engine::Ref<Q59_Vehicle> collidingVehicle;
    engine::Ref<engine::Transform> laneStart;
    engine::Ref<engine::Transform> laneGatePassPoint;
    engine::Ref<engine::Transform> laneEnd;
    std::array<engine::Ref<engine::GameObject>, Q59_Enums::kVehicleTypeCount> billboardContainers;  // by VEHICLE_TYPE
    engine::Ref<engine::GameObject> flashExplosion;
    engine::Ref<engine::Camera> ticketCamera;

    // The billboard shows the type; a warning pulse marks the change.
    void SetType(VEHICLE_TYPE type);
    // The gate's flash and the photo.
    void Explode();
    // The ticket camera draws one frame into its texture (on at once, off at the frame's end).
    void TakePhoto();

private:
    engine::Routine photoTaken();
    engine::Tween flash_;
};
