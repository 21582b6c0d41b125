/*
 * Scales the object once by a factor from the screen size.
 */
#include "games/VED_ad_Arareve/Q8ScaleManager.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

using namespace engine;

float Q8ScaleManager::factorFor(float width, float height) {
    if (height <= 0) return 1;
    // A 1080 x 2400 screen gives 0.8; height 0 was handled above.
    return 1920.0f / 1080.0f * width / height;
}

void Q8ScaleManager::start() {
    const float f = factorFor(static_cast<float>(Application::screenWidth), static_cast<float>(Application::screenHeight));
    transform()->setLocalScale(transform()->localScale() * f);
}
