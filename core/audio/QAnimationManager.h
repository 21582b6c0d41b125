#pragma once
// Registry holder of the shared animation settings; it has no operations.
#include "engine/core/Component.h"

class QAnimationManager : public engine::Component {
public:
    static inline engine::Ref<QAnimationManager> inst;
    float baseTweenDuration = 0.3f;  // nothing reads it

    void awake() override;
};
