#pragma once
// Base of Q37's pick-ups: a trigger that reacts when the plane enters it, a spin for ever,
// and a marker at the edge of the view while the pick-up is off screen.
#include "core/framework/BaseGameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

class Q37_MainController;
class Q37_Player;

class Q37Collectible : public BaseGameObject {
public:
    static constexpr float kSpinSeconds = 5;
    // The marker stays inside this part of the view (viewport coordinates).
    static constexpr float kMarkerMin = 0.1f, kMarkerMax = 0.9f;

    engine::Ref<Q37_Player> player;
    engine::Ref<Q37_MainController> mc;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> collectibleIndicator;  // the off-screen marker

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D* other) override;

    // Places a marker for a point seen through a camera: clamped into the marker rectangle,
    // upright, shown only while the point is outside the view. `inset` (world units) moves it
    // further in from the rectangle's edge, so that a marker of that radius is drawn whole
    // inside it. Its first child, if any, turns to point at the point. Returns whether the
    // point is outside the view.
    static bool placeMarker(engine::GameObject* marker, const engine::Camera& camera, engine::Vec3 point, float inset = 0);

protected:
    virtual void pickedUp() = 0;
    // The power-ups take their first child as marker; the star's is set in the scene.
    virtual bool markerIsFirstChild() const { return true; }
    // A power-up's end: its sound has played and its flag is set; it hides and goes.
    void vanish();

    engine::Tween spin_;
};
