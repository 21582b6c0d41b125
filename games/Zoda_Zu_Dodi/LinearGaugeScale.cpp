#include "games/Zoda_Zu_Dodi/LinearGaugeScale.h"

#include "engine/core/Transform.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

void LinearGaugeScale::SetScale(int32_t denominator) {
    GaugeScale::SetScale(denominator);
    if (denominator < 1) return;
    const int32_t step = MajorStep(denominator);
    for (int32_t j = 0; j <= denominator; ++j) {
        LineRenderer* line = MakeLine(j, step);
        if (!line) continue;
        line->transform()->setLocalPosition({_length / static_cast<float>(denominator) * static_cast<float>(j) - _length / 2, 0, 0});
        line->transform()->setLocalRotation(Quat::identity());
    }
}

} // namespace Quorvel_ZodaZuDodi
