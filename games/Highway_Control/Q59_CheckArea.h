#pragma once
// A lane's check area (a trigger volume): the vehicle whose collider stays inside is the
// lane's colliding vehicle; any collider leaving clears it.
#include "engine/core/Component.h"

class Q59_Lane;

class Q59_CheckArea : public engine::Component {
public:
    engine::Ref<Q59_Lane> lane;

    void onTriggerStay(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;
};
