#pragma once
// The Q55 racket: each physics step while the screen is touched, a ray from the camera
// through the first touch finds the touch surface over the player's end, and the racket's
// body moves there (raised by racketOffsetY). After each frame the racket faces the far end
// of the table and leans its handle toward the middle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"

class Q55_PlayerController : public engine::Component {
public:
    static constexpr float kRayLength = 40;
    static constexpr engine::Vec3 kFacePoint{0, 2, 3};

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Collider> tableTouchCollider;
    engine::Ref<engine::Rigidbody> rb;
    float racketOffsetY = 1;

    void fixedUpdate() override;
    void lateUpdate() override;
};
