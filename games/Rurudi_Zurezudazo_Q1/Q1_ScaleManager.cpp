/*
 * Stretches its object once at start by a factor taken from the screen size.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_ScaleManager.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

using namespace engine;

float Q1_ScaleManager::screenFactor(float width, float height) {
    if (width <= 0 || height <= 0) return 1;
    // 1920 x 1080 gives 1.78 x 1.78, about 3.16.
    return (1920.0f / 1080.0f) * (width / height);
}

void Q1_ScaleManager::start() {
    const float k = screenFactor(static_cast<float>(Application::screenWidth), static_cast<float>(Application::screenHeight));
    transform()->setLocalScale(transform()->localScale() * k);
}
