/*
 * Moves each layer opposite to the foreground's rotationAmount, nearer layers faster.
 */
#include "games/VED_ad_Arareve/Q8_BackgroundManager.h"

#include <algorithm>

#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"

using namespace engine;

namespace {
void slide(Transform* t, float by, float limit) {
    if (!t) return;
    Vec3 p = t->localPosition();
    // The clamp stops a layer at its limit during a long curve.
    p.x = std::clamp(p.x + by, -limit, limit);
    t->setLocalPosition(p);
}
} // namespace

void Q8_BackgroundManager::update() {
    const Q8_ForegroundManager* m = fm.get();
    if (!m) return;
    const float r = m->rotationAmount;
    // An amount of 2 moves the layers by -0.6, -0.4 and -0.2.
    slide(parallaxNear.get(), -0.3f * r, 10);
    slide(parallaxMiddle.get(), -0.2f * r, 20);
    slide(parallaxFar.get(), -0.1f * r, 25);
}
