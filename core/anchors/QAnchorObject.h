#pragma once
// A screen-anchor marker: a small UI element on a screen-space overlay canvas, so that its
// world position reads as a point in screen pixels. Caches its transform when it wakes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class QAnchorObject : public engine::Component {
public:
    engine::Ref<engine::Transform> _tr;
    engine::Ref<engine::GameObject> _go;

    void awake() override;
};
