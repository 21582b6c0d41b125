#pragma once
// The bar: its value places the bar's sprite between two local offsets.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Zoda_Zu_Dodi/ServiceGauge.h"

namespace Quorvel_ZodaZuDodi {

class LinearServiceGauge : public ServiceGauge {
public:
    engine::Ref<engine::Transform> _spriteTransform;
    engine::Vec3 _minOffset{};
    engine::Vec3 _maxOffset{};

    void setValue(float value) override;
};

} // namespace Quorvel_ZodaZuDodi
