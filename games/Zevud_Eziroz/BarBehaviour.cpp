/*
 * Switches ticks on up to a fraction: with 4 ticks, 0.5 shows the first two and 0 none.
 */
#include "games/Zevud_Eziroz/BarBehaviour.h"

namespace Quorvel_VazozirorEvuv {

void BarBehaviour::setValue(float fraction) {
    const float n = static_cast<float>(_ticks.size());
    for (size_t i = 0; i < _ticks.size(); ++i)
        if (engine::GameObject* tick = _ticks[i].get()) tick->setActive(static_cast<float>(i) / n < fraction);
}

} // namespace Quorvel_VazozirorEvuv
