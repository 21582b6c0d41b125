/*
 * Scrolls a closed ring of tiles: each frame first lifts a tile that is a full height down, then
 * moves the whole stack by one step. Until start has found a height, update does nothing.
 */
#include "shell/onboarding/fittest/Fit_ParallaxBgController.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void Fit_ParallaxBgController::start() {
    if (parallaxImagesList.empty()) return;
    if (const auto* rt = dynamic_cast<const RectTransform*>(parallaxImagesList.front().get())) bgHeight = rt->height();
}

void Fit_ParallaxBgController::update() {
    const size_t n = parallaxImagesList.size();
    if (n == 0 || bgHeight <= 0) return;
    for (size_t i = 0; i < n; ++i) {
        Transform* tile = parallaxImagesList[i].get();
        Transform* next = parallaxImagesList[(i + 1) % n].get();
        // Placed relative to its neighbour, so overshoot opens no gap: with a height of 1000, a
        // tile at -1010 and the next at -10, it goes to 990.
        if (tile && next && tile->localPosition().y <= -bgHeight)
            tile->setLocalPosition(next->localPosition() + Vec3{0, bgHeight, 0});
    }
    const float dy = scrollSpeed * 100 * Time::deltaTime;
    for (const auto& t : parallaxImagesList)
        if (Transform* tile = t.get()) tile->setLocalPosition(tile->localPosition() - Vec3{0, dy, 0});
}
