#pragma once
// Base of every drawn UI element: a colour, a raycast-target switch and a cached mesh that is
// rebuilt only when the element's look or rectangle changes.
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;

class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& o) : UIBehaviour(o), raycastTarget(o.raycastTarget), color_(o.color_) {}

    bool raycastTarget = true;
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    // A multiplier animated towards a target (buttons' colour transitions).
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale = true);
    Color crossFade() const { return fade_; }

    // Forces a mesh rebuild at the next draw.
    void setVerticesDirty() { dirty_ = true; }
    // The mesh for the current rectangle (rebuilt when dirty or the rectangle changed).
    const UIMesh& mesh(float pixelScale);
    // Whether a point in local space counts as a hit (default: inside the rectangle).
    virtual bool raycastLocal(Vec2 local) const;
    // Canvas this graphic draws on.
    Canvas* canvas() const;

    void update() override;
    void onEnable() override;

protected:
    virtual void populateMesh(UIMesh& m, const Rect& r, float pixelScale) = 0;

private:
    Color color_ = Color::white();
    Color fade_ = Color::white(), fadeFrom_ = Color::white(), fadeTo_ = Color::white();
    float fadeT_ = 1, fadeDur_ = 0;
    bool fadeUnscaled_ = true;
    UIMesh mesh_;
    bool dirty_ = true;
    Rect builtRect_{};
    float builtScale_ = 0;
};

} // namespace engine
