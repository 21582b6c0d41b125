#pragma once
// Runs the UI: before drawing, root canvases follow the screen, rect transforms catch up with
// reparenting and resizes, and layouts are rebuilt when something changed; then each canvas
// draws its tree in order (canvas groups' alpha, masks); and raycasts find the graphics under
// a screen point, top-most first, for the event system.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class RectTransform;
class RenderContext;

struct UIRaycastHit {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vec3 worldPosition;
    Vec2 localPosition;
    int depth = 0;  // draw order within the canvas
};

class UISystem {
public:
    static void install();
    // Layout and rect updates (the render phase and the event system call it; cheap when clean).
    static void updateLayout();
    // Rebuilds the layout under rt at once (a forced rebuild).
    static void forceRebuildLayoutImmediate(RectTransform* rt);
    // Every raycast target under a screen point, top-most first (canvases by order, then depth).
    static std::vector<UIRaycastHit> raycastAll(Vec2 screenPoint);
    static void drawCanvas(Canvas& c, RenderContext& ctx);
};

} // namespace engine
