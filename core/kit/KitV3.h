#pragma once
// Small vector helpers.
#include "engine/core/Math.h"

namespace Kit {

class KitV3 {
public:
    static engine::Vec3 Same(float xyz) { return {xyz, xyz, xyz}; }
    static engine::Vec3 Same(int xyz) { return Same(static_cast<float>(xyz)); }

    // Logs "x: {0} y: {1} z: {2}" with the three components; returns the vector unchanged.
    static engine::Vec3 _Print(engine::Vec3 v);
};

}  // namespace Kit
