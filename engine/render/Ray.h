/*
 * A start and a direction; getPoint() measures true distance only while direction has unit length.
 */
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
