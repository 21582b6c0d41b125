#pragma once
// Destroys its object a fixed time after it starts (on effect copies).
#include "engine/core/Component.h"

namespace Q33_Scripts {

class Q33_DestroyByTime : public engine::Component {
public:
    QV_CLONABLE(Q33_DestroyByTime)
    float lifetime = 15;  // seconds
    void update() override;

private:
    float age_ = 0;
};

} // namespace Q33_Scripts
