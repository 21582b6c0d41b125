#pragma once
// A container's refill progress in the world: a track and a fill that grows from the left
// (its pivot's horizontal scale is the value, 0..1).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quorvel_ZiruzErozoro {

class RefillBar : public engine::Component {
public:
    engine::Ref<engine::Transform> _fillPivot;

    float value() const { return _value; }
    void setValue(float v);

private:
    float _value = 0;
};

} // namespace Quorvel_ZiruzErozoro
