#pragma once
// The gauge of a service point, which shows the value the point last reported (0..1): a
// needle, a moving bar or a number.
#include "engine/core/Component.h"

namespace Quorvel_ZodaZuDodi {

class ServiceGauge : public engine::Component {
public:
    virtual float Value() const { return _value; }
    // Clamped to 0..1.
    virtual void setValue(float value);

protected:
    float _value = 0;
};

} // namespace Quorvel_ZodaZuDodi
