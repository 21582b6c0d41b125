#include "games/Zoda_Zu_Dodi/CircularGaugeScale.h"

#include "engine/core/Transform.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

void CircularGaugeScale::SetScale(int32_t denominator) {
    GaugeScale::SetScale(denominator);
    if (denominator < 1) return;
    const int32_t step = MajorStep(denominator);
    const float perTick = angle / static_cast<float>(denominator);
    for (int32_t j = 0; j <= denominator; ++j) {
        LineRenderer* line = MakeLine(j, step);
        if (!line) continue;
        // A counter-clockwise turn about the view axis.
        const Quat turn = Quat::euler(0, 0, angle / 2 - perTick * static_cast<float>(j));
        const Vec3 position = turn * Vec3{0, _radius, 0};
        line->transform()->setLocalPosition(position);
        line->transform()->setLocalRotation(Quat::lookRotation({0, 0, 1}, position));
    }
}

} // namespace Quorvel_ZodaZuDodi
