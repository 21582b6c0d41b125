#pragma once
// The booth's collision layers: the controls (containers, the serve button, the trash can),
// the foods, and the surface behind them on which a drag is traced.
#include <cstdint>

#include "engine/core/Layers.h"

namespace Quorvel_ZiruzErozoro {

struct KitchenLayers {
    static int control() { return engine::Layers::add("Control"); }
    static int food() { return engine::Layers::add("Food"); }
    static int background() { return engine::Layers::add("Background"); }
    static uint32_t mask(int layer) { return engine::LayerMask::of(layer); }
};

} // namespace Quorvel_ZiruzErozoro
