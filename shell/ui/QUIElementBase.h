#pragma once
// Base of scene components with one overridable trigger, which does nothing here.
#include "engine/core/Component.h"

class QUIElementBase : public engine::Component {
public:
    virtual void triggerEvent() {}
};
