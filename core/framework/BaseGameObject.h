#pragma once
// Base of scene objects that keep their own transform and object; each subclass fills both
// when it wakes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class BaseGameObject : public engine::Component {
public:
    engine::Ref<engine::Transform> _tr;
    engine::Ref<engine::GameObject> _go;

protected:
    // Fills _tr and _go from this component's object.
    void cacheObject() {
        _tr = transform();
        _go = gameObject();
    }
};
