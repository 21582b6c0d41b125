#pragma once
// Checks shared by the kit tests.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace kittest {

// Each part of a vector within 1e-4 of the expected one.
inline void expectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace kittest
