#pragma once
// Takes its object's 2D body when it starts; nothing more.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Rigidbody2D.h"

class Q53_AngularVelHandler : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> _rb2D;
    float lastRot = 0;
    void start() override;
};
