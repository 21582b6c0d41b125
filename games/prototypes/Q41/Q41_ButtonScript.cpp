/*
 * Turns pointer events into runner colours: a drag moves the button, and the release tests where
 * it lies, may paint a runner, and puts the button back. The controller hands out colours and
 * places through setButtonColor() and setButtonOffset(); its dragging flag, set here, holds new
 * colours back meanwhile.
 */
#include "games/prototypes/Q41/Q41_ButtonScript.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "games/prototypes/Q41/Q41_MainController.h"
#include "games/prototypes/Q41/Q41_Player.h"

using namespace engine;
using Game_Scripts::Q41::eQ41FxSoundStates;

void Q41_ButtonScript::start() {
    if (Image* img = image.get()) currentButtonColor = img->color();
    if (ParticleSystem* p = fx.get()) {
        p->startColor = currentButtonColor;
        p->endColor = Color(currentButtonColor.r, currentButtonColor.g, currentButtonColor.b, 0);
    }
}

void Q41_ButtonScript::update() {
    // The effect stays under the button, at a fixed depth in front of the camera.
    Camera* c = cam.get();
    ParticleSystem* p = fx.get();
    if (!c || !p) return;
    const Vec3 screen = transform()->position();
    const Vec3 viewport = c->screenToViewportPoint({screen.x, screen.y, kEffectDepth});
    p->transform()->setPosition(c->viewportToWorldPoint({viewport.x, viewport.y, kEffectDepth}));
}

void Q41_ButtonScript::onDrag(PointerEventData& e) {
    if (Q41_MainController* m = mc.get()) m->dragging = true;
    const Vec3 at = transform()->position();
    transform()->setPosition({e.position.x, e.position.y, at.z});
}

void Q41_ButtonScript::onPointerUp(PointerEventData&) { onMouseDrop(); }

// The side is tested before setButtonOffset() moves the button back, or the place of the drop
// would be lost.
void Q41_ButtonScript::onMouseDrop() {
    if (Q41_MainController* m = mc.get()) m->dragging = false;
    checkDroppedSide();
    setButtonOffset(offset);
}

// A drop at (120, -100) paints player1 and one at (0, -100) player0; at y -470 or lower nothing
// happens.
void Q41_ButtonScript::checkDroppedSide() {
    const Vec3 local = transform()->localPosition();
    if (local.y <= kDropThresholdY) return;
    Q41_Player* runner = local.x > 0 ? player1.get() : player0.get();
    if (runner) runner->setColor(currentButtonColor);
    if (Q41_MainController* m = mc.get()) m->PlayFxBySoundState(eQ41FxSoundStates::COLOR_CHANGE, 1, 1);
}

// The flag belongs to the controller, so dragging one button blocks colour changes on the others
// too, and a carried colour stays fixed until the drop.
void Q41_ButtonScript::setButtonColor(Color newColor) {
    if (Q41_MainController* m = mc.get(); m && m->dragging) return;
    currentButtonColor = newColor;
    if (ParticleSystem* p = fx.get()) {
        p->startColor = newColor;
        p->endColor = Color(newColor.r, newColor.g, newColor.b, 0);  // fades in its own colour
    }
}

// The offset is kept because each later drop returns to it. Only x and y add the reset point; z is
// the offset's own.
void Q41_ButtonScript::setButtonOffset(Vec3 newOffset) {
    offset = newOffset;
    const Vec3 reset = PositionResetGameObject ? PositionResetGameObject->transform()->localPosition() : Vec3{};
    transform()->setLocalPosition({reset.x + newOffset.x, reset.y + newOffset.y, newOffset.z});
}
