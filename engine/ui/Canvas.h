#pragma once
// The root of a UI tree. Screen-space overlay canvases cover the screen and draw over every
// camera, by sorting order; screen-space camera canvases sit at planeDistance in front of their
// camera and draw after its world; world-space canvases are placed like any object and sorted
// with the world. A nested canvas with overrideSorting draws at its own order.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
public:
    QV_CLONABLE(Canvas)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    bool overrideSorting = false;  // nested canvases
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    // Reference units to screen pixels (the scaler's factor; 1 without a scaler).
    float scaleFactor() const { return scale_; }
    bool isRootCanvas() const;
    // The canvas whose order this one draws in (itself when root or overriding).
    Canvas* rootCanvas() const;
    // Camera used for screen conversions (null for overlay).
    Camera* eventCamera() const;
    // Screen point to a point in a rect's local space; false when the ray misses its plane.
    bool screenPointToLocal(const RectTransform* rt, Vec2 screen, Vec2& local) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override { remapRef(worldCamera, remap); }

    // All enabled canvases that draw at their own order (roots and overriding nested ones).
    static std::vector<Canvas*> sortedCanvases();
    // Positions and scales the root rectangle for the current screen (the UI system calls it).
    void updateRootRect();
    static std::vector<Canvas*>& registry();

    float scale_ = 1;
    uint64_t order_ = 0;
};

} // namespace engine
