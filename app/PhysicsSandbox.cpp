/*
 * Builds a developer scene that runs by itself once its address is loaded. The registered builder
 * makes the root, backdrop, pointer raycaster and hint, then the physics section and after it the
 * navigation section, which looks up the ramps by name. From then on a repeating call drops
 * bodies, a looping tween moves the paddle, and trigger callbacks switch the lamps. A press
 * travels from the raycaster to the Flick component on the body that was hit.
 */
#include "app/PhysicsSandbox.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UI.h"

namespace quorvel::app {

using namespace engine;

namespace {

const Color kBackdrop = Color::rgba8(28, 34, 52);
const Color kWall = Color::rgba8(86, 98, 128);
const Color kLampRim = Color::rgba8(255, 214, 90);
// The rim's colour at alpha 28 of 255, so an unlit lamp still shows a faint fill.
const Color kLampOff = Color::rgba8(255, 214, 90, 28);
const Color kLampOn = Color::rgba8(255, 226, 120, 235);
const Color kPalette[] = {Color::rgba8(240, 98, 86), Color::rgba8(86, 190, 240), Color::rgba8(120, 220, 120),
                          Color::rgba8(250, 180, 70), Color::rgba8(190, 130, 240)};

// Position is the centre and angle turns about z. Collider and sprite get the same size, so what
// is drawn is what bodies hit. No rigid body is added.
GameObject* solid(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float angle) {
    auto* go = GameObject::create(name, parent);
    go->transform()->setPosition({at.x, at.y, 0});
    go->transform()->setEulerAngles({0, 0, angle});
    go->addComponent<BoxCollider2D>()->setSize(size);
    sandboxArt(go, SpriteFactory::roundedRect(6), size, kWall, 0);
    return go;
}

// A trigger zone that glows while anything is inside it.
class Lamp : public Component {
public:
    QV_CLONABLE(Lamp)
    Ref<SpriteRenderer> glow;
    // A count instead of a flag: when one of two bodies leaves, 2 drops to 1 and the lamp stays
    // lit.
    int inside = 0;
    void onTriggerEnter2D(Collider2D*) override { light(++inside); }
    // The clamp stops an unmatched exit from reaching -1, from which the next enter would give 0
    // and leave the lamp dark.
    void onTriggerExit2D(Collider2D*) override { light(inside = std::max(0, inside - 1)); }

private:
    void light(int n) {
        if (SpriteRenderer* g = glow.get()) g->color = n > 0 ? kLampOn : kLampOff;
    }
};

GameObject* lamp(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    auto* go = GameObject::create(name, parent);
    go->transform()->setPosition({at.x, at.y, 0});
    auto* box = go->addComponent<BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    auto* l = go->addComponent<Lamp>();
    // Fill at order -2 and rim at -1 put the lamp above the backdrop (-10) but behind the walls
    // (0) and bodies (2). Lamp recolours just the fill.
    l->glow = sandboxArt(go, SpriteFactory::roundedRect(10), size, kLampOff, -2);
    sandboxArt(go, SpriteFactory::roundedRectOutline(10, 3), size, kLampRim, -1);
    return go;
}

// A tap flicks the body up and a little sideways.
class Flick : public Component, public IPointerDownHandler {
public:
    QV_CLONABLE(Flick)
    void onPointerDown(PointerEventData&) override {
        if (auto* rb = getComponent<Rigidbody2D>()) {
            // Replaces the velocity instead of adding to it, so quick repeated taps do not build
            // up speed.
            rb->setVelocity({Random::range(-2.0f, 2.0f), 7.5f});
            rb->setAngularVelocity(Random::range(-360.0f, 360.0f));
        }
    }
};

// Drops a box or a ball every so often, keeping a fixed number alive (the oldest go).
class Dropper : public Component {
public:
    QV_CLONABLE(Dropper)
    SandboxLayout layout;
    // Read once in start, so a later change does not affect the running timer. At 0.35 s and 40
    // bodies, one lasts about 14 s before it is removed.
    float interval = 0.35f;
    size_t maxAlive = 40;

    void start() override {
        invokeRepeating(0.2f, interval, [this] { drop(); });
    }

private:
    void drop() {
        // Makes room before spawning, so the total stays within maxAlive: at 40 the oldest goes
        // and the new body brings it back to 40. A body already destroyed elsewhere gives a null
        // Ref, and its entry is still popped.
        while (alive_.size() >= maxAlive) {
            if (GameObject* old = alive_.front().get()) GameObject::destroy(old);
            alive_.pop_front();
        }
        bool isBall = (count_++ % 2) == 1;
        // The bound 5 is written out and has to change together with the length of kPalette.
        Color c = kPalette[static_cast<size_t>(Random::range(0, 5))];
        auto* go = GameObject::create(isBall ? "Ball" : "Box", layout.root);
        // The inset keeps new bodies off the walls. With the default layout x lies between -2.2
        // and 2.2, so a ball of radius 0.3 clears the inner faces at 2.6.
        float x = Random::range(layout.left + 0.4f, layout.right - 0.4f);
        go->transform()->setPosition({x, layout.dropHeight, 0});
        if (isBall) {
            float r = Random::range(0.18f, 0.3f);
            go->addComponent<CircleCollider2D>()->setRadius(r);
            // The collider takes a radius but the sprite a full size, hence 2 * r.
            sandboxArt(go, SpriteFactory::circle(96), {2 * r, 2 * r}, c, 2);
        } else {
            float s = Random::range(0.35f, 0.6f);
            // A square looks the same after a quarter turn, so 0 to 90 degrees covers every tilt.
            go->transform()->setEulerAngles({0, 0, Random::range(0.0f, 90.0f)});
            go->addComponent<BoxCollider2D>()->setSize({s, s});
            sandboxArt(go, SpriteFactory::roundedRect(8), {s, s}, c, 2);
        }
        go->addComponent<Rigidbody2D>();
        go->addComponent<Flick>();
        // New bodies join at the back, which keeps the oldest at the front for the removal above.
        alive_.emplace_back(go);
    }
    std::deque<Ref<GameObject>> alive_;
    int count_ = 0;
};

} // namespace

// Adds a new renderer on every call, so one object can carry several layers, as a lamp does with
// its fill and rim.
SpriteRenderer* sandboxArt(GameObject* go, SpritePtr sprite, Vec2 size, Color c, int order) {
    auto* r = go->addComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = size;
    r->color = c;
    r->sortingOrder = order;
    return r;
}

void buildSandboxPhysics2D(const SandboxLayout& L) {
    GameObject* root = L.root;
    float width = L.right - L.left;
    float midX = (L.left + L.right) * 0.5f;
    // The box: floor, walls, two ramps.
    solid(root, "Floor", {midX, L.floorTop - 0.2f}, {width + 0.4f, 0.4f}, 0);
    // The centre sits half a thickness outside, which puts the inner face exactly on the layout's
    // edge: -2.7 with width 0.2 ends at -2.6. The height of 9 spans -4.5 to 4.5, past both the
    // floor and the drop height.
    solid(root, "LeftWall", {L.left - 0.1f, 0}, {0.2f, 9}, 0);
    solid(root, "RightWall", {L.right + 0.1f, 0}, {0.2f, 9}, 0);
    // The navigation section finds both ramps by these names and repeats their 2.2 by 0.18 size
    // for its obstacles, so names and sizes must change in both places. The opposite angles slope
    // each ramp down towards the middle.
    solid(root, "RampLeft", {L.left + 1.0f, 1.2f}, {2.2f, 0.18f}, -26);
    solid(root, "RampRight", {L.right - 1.0f, -0.6f}, {2.2f, 0.18f}, 26);
    // Lamps: one on the floor, one in the paddle's path.
    lamp(root, "FloorLamp", {midX - 1.1f, L.floorTop + 0.5f}, {1.4f, 1.0f});
    // Shares the paddle's height of -2.3, so the paddle crosses it on each sweep.
    lamp(root, "PaddleLamp", {midX + 1.3f, -2.3f}, {0.9f, 0.9f});
    // A kinematic paddle moved by a tween: it pushes bodies and lights the lamp it crosses.
    auto* paddle = GameObject::create("Paddle", root);
    paddle->transform()->setPosition({L.left + 0.6f, -2.3f, 0});
    paddle->addComponent<BoxCollider2D>()->setSize({0.9f, 0.22f});
    paddle->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    sandboxArt(paddle, SpriteFactory::roundedRect(6), {0.9f, 0.22f}, Color::rgba8(235, 238, 250), 3);
    // Runs between x -2.0 and 2.0 with the default layout, 3 s each way, and -1 repeats it without
    // end. The paddle is 0.9 wide, so it turns 0.15 short of the walls.
    tweenMoveX(paddle->transform(), L.right - 0.6f, 3.0f).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
    // Bodies.
    auto* dropper = GameObject::create("Dropper", root)->addComponent<Dropper>();
    // A copy, so the caller's layout may go out of scope. Setting it after addComponent is early
    // enough because the first drop comes 0.2 s after start.
    dropper->layout = L;
}

void registerPhysicsSandbox() {
    SceneManager::registerAddress(kPhysicsSandboxAddress, [](Scene&) {
        SandboxLayout layout;
        layout.root = GameObject::create("PhysicsSandbox");
        auto* backdrop = GameObject::create("Backdrop", layout.root);
        backdrop->transform()->setPosition({0, 0, 1});
        sandboxArt(backdrop, SpriteFactory::white(), {8, 12}, kBackdrop, -10);
        // Pointer presses reach the bodies through the main camera.
        auto* pointer = GameObject::create("PointerRaycaster", layout.root)->addComponent<Physics2DRaycaster>();
        // Looked up while the scene is being built. This builder creates no camera, so the main
        // camera has to exist by then.
        pointer->eventCamera = Ref<Camera>(Camera::main());
        Canvas* canvas = UI::canvas("SandboxCanvas", 5);
        Text* hint = UI::text(canvas->gameObject(), "Hint", "Tap: flick a body, or walk to a spot  -  F3: outlines", 34,
                              Color::rgba8(220, 226, 245), TextAnchor::MiddleCenter, {1000, 80});
        UI::place(hint->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 60}, {1000, 80});
        // The walker ignores taps that hit any raycast target, so the hint would otherwise block
        // walking to spots beneath it.
        hint->raycastTarget = false;

        // Sections, in order. The 2D physics: the box, lamps, paddle and dropping bodies.
        buildSandboxPhysics2D(layout);
        // Navigation: a walker going to a tapped point.
        buildSandboxNavigation(layout);
    });
}

} // namespace quorvel::app
