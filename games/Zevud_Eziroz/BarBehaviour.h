#pragma once
// The round's progress bar: n ticks in order; tick i shows exactly when i / n is below the
// value (the share of boats docked).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quorvel_VazozirorEvuv {

class BarBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _ticks;

    void setValue(float fraction);
};

} // namespace Quorvel_VazozirorEvuv
