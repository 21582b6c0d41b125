/*
 * Computes the factor between reference units and screen pixels, falling back to 1 for sizes or
 * factors that are not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::computeScale(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending logarithms balances doubling against halving: ratios 2 and 0.5 at match 0.5 give 1,
    // not 1.25.
    float lw = std::log2(screen.x / referenceResolution.x), lh = std::log2(screen.y / referenceResolution.y);
    return std::pow(2.0f, lerpf(lw, lh, clamp01(matchWidthOrHeight)));
}

} // namespace engine
