/*
 * Keeps a ship's label, arrow and warning in step with the camera and settles what each collision
 * means for the play. start prepares the visuals, then update works frame by frame while the ship
 * is whole, moving the label and arrow and switching between them by inView. A collision ends in
 * one of four ways: wreck, return to the controller, loss at a wall or success at the target. The
 * crashed flag links these paths, because once it is set, updates, warnings, visibility changes
 * and further collisions are ignored. destroyShip is the common exit, and it ends the tweens
 * first.
 */
#include "games/Vazoziror_Evuv/Q32_Ship.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "games/Vazoziror_Evuv/Q32_MainController.h"
#include "games/Vazoziror_Evuv/Q32_Wall.h"

using namespace engine;
using Q32::eQ32FxSoundStates;

namespace {

// The ship component on the object of a collider, or on the object of its body.
template <class T>
T* componentOfBody(const Collision& c) {
    if (GameObject* g = c.gameObject.get())
        if (T* t = g->getComponent<T>()) return t;
    // A collider may sit on a child object without the component, so the object that carries the
    // body is asked second.
    if (Rigidbody* b = c.rigidbody.get())
        if (T* t = b->gameObject()->getComponent<T>()) return t;
    return nullptr;
}

// A point moved into a rectangle of the camera's viewport, at its own depth.
Vec3 clampedIntoView(const Camera& cam, Vec3 p) {
    // The depth in v.z stays as it is, so a point at viewport (1.4, 0.1) comes back at (0.95,
    // 0.28), just as far from the camera.
    Vec3 v = cam.worldToViewportPoint(p);
    v.x = std::clamp(v.x, 0.05f, 0.95f);
    v.y = std::clamp(v.y, 0.28f, 0.85f);
    return cam.viewportToWorldPoint(v);
}

} // namespace

void Q32_Ship::awake() {
    _go = gameObject();
    _tr = transform();
}

void Q32_Ship::start() {
    // The code with a space between its symbols, so that two dashes do not run together.
    if (Text* t = shipText.get()) {
        std::string spaced;
        // "-.-" becomes "- . -", with no space before the first symbol.
        for (char ch : idString) spaced += spaced.empty() ? std::string(1, ch) : std::string(" ") + ch;
        t->setText(spaced);
    }
    if (GameObject* w = collisionWarningIndicator.get()) w->setActive(false);
    if (GameObject* mark = selectedIndicator.get()) {
        mark->setActive(false);
        // A target of 360 degrees equals no turn at all, so the beyond-360 mode is needed for a
        // full circle, and linear easing keeps the speed even where one loop meets the next.
        spin_ = tweenLocalRotate(mark->transform(), {90, 360, 0}, 5, RotateMode::FastBeyond360)
                    .setEase(Ease::Linear)
                    .setLoops(-1)
                    .bindTo(this);
    }
    for (auto& e : explosions)
        if (ParticleSystem* p = e.get()) p->stop(true);
}

// An index outside the list hides every model and leaves activeShipModel empty. inView then judges
// the ship's own position, and a crash destroys the ship without sinking it. The renderer is taken
// from the model's first child, not from the model itself.
void Q32_Ship::setSprite(int shipID) {
    for (size_t i = 0; i < ships.size(); ++i)
        if (GameObject* m = ships[i].get()) m->setActive(static_cast<int>(i) == shipID);
    activeShipModel.reset();
    if (shipID < 0 || shipID >= static_cast<int>(ships.size())) return;
    GameObject* model = ships[static_cast<size_t>(shipID)].get();
    if (model && model->transform()->childCount() > 0)
        activeShipModel = model->transform()->child(0)->gameObject()->getComponent<SpriteRenderer>();
}

bool Q32_Ship::inView() const {
    Q32_MainController* c = mc.get();
    Camera* cam = c ? c->cam.get() : nullptr;
    if (!cam) return false;
    SpriteRenderer* model = activeShipModel.get();
    const Vec3 at = model ? model->transform()->position() : transform()->position();
    // The point is judged at z 0, so the model's height does not matter, and v.z > 0 rejects
    // points behind the camera. The limits are wider than those of clampedIntoView: at x 0.97 the
    // ship counts as seen while its label is held at 0.95.
    const Vec3 v = cam->worldToViewportPoint({at.x, at.y, 0});
    return !(v.y < 0.2f || v.x < 0.02f || v.x > 0.98f || v.y > 0.98f) && v.z > 0;
}

void Q32_Ship::update() {
    if (crashed) return;
    Q32_MainController* c = mc.get();
    Camera* cam = c ? c->cam.get() : nullptr;
    if (!cam) return;
    const Vec3 at = transform()->position();
    if (GameObject* label = shipTextObject.get()) {
        label->transform()->setRotation(cam->transform()->rotation());
        label->transform()->setPosition(clampedIntoView(*cam, at));
    }
    GameObject* arrow = directionIndicator.get();
    // The arrow has to be placed before its angle is worked out, since the angle is measured from
    // this position.
    if (arrow) arrow->transform()->setPosition(clampedIntoView(*cam, at));
    if (!inView()) {
        if (arrow) {
            arrow->setActive(true);
            Transform* a = arrow->transform();
            SpriteRenderer* model = activeShipModel.get();
            const Vec3 to = model ? model->transform()->position() : at;
            const Vec3 from = a->position();
            // atan2 gives radians, turned into degrees here. A model straight to the left of the
            // arrow gives 180 - 180 = 0, one straight above gives 90 - 180 = -90.
            const float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 180;
            // The arrow keeps its own turn about z: the ship under it turns with its course.
            const Quat turned = Quat::slerp(Quat::euler(0, 0, arrowAngle_), Quat::euler(0, 0, angle),
                                            std::clamp(Time::deltaTime * 4, 0.0f, 1.0f));
            // Each frame covers a share of the remaining turn, 0.08 of it at 0.02 s, and the clamp
            // stops a long frame from overshooting.
            arrowAngle_ = turned.eulerAngles().z;
            a->setRotation(Quat::euler(0, 0, arrowAngle_));
        }
        if (GameObject* label = shipTextObject.get()) label->setActive(false);
        return;
    }
    c->tutorialStep({0}, 1);
    if (arrow) arrow->setActive(false);
    if (GameObject* label = shipTextObject.get()) label->setActive(true);
    // This is not reset here, so a ship that was seen and has left the view again can still be
    // wrecked.
    viewedOnce = true;
}

void Q32_Ship::modelVisible(bool visible) {
    if (crashed || gone()) return;
    setEnabled(visible);
    if (visible)
        if (Q32_MainController* c = mc.get()) c->playFxBySoundState(eQ32FxSoundStates::SHIP_ONSCREEN);
}

// The arrow turns red as well, so the warning also shows while the ship itself is out of view.
void Q32_Ship::showWarning(bool on) {
    if (GameObject* w = collisionWarningIndicator.get()) w->setActive(on);
    if (GameObject* arrow = directionIndicator.get())
        if (auto* sr = arrow->getComponent<SpriteRenderer>()) sr->color = on ? Color(1, 0, 0, 1) : Color::white();
}

// This repeats while the zones overlap, so the flag limits the sound to one per overlap. A crashed
// ship returns first, or the warning hidden by the crash would come back.
void Q32_Ship::onTriggerStay(Collider*) {
    if (crashed) return;
    showWarning(true);
    if (collisionWarningSoundAlreadyPlayed) return;
    collisionWarningSoundAlreadyPlayed = true;
    if (Q32_MainController* c = mc.get()) c->playFxBySoundState(eQ32FxSoundStates::COLLISION_WARNING, 0.05f);
}

void Q32_Ship::onTriggerExit(Collider*) {
    collisionWarningSoundAlreadyPlayed = false;
    showWarning(false);
}

void Q32_Ship::onCollisionEnter(const Collision& collision) {
    Q32_MainController* c = mc.get();
    // A wrecked ship is out of the play: nothing it touches while it sinks counts.
    if (!c || crashed || gone() || c->gameoverTriggered) return;
    Ref<Q32_Ship> self(this);
    Ref<Q32_MainController> game(c);
    if (Q32_Ship* other = componentOfBody<Q32_Ship>(collision); other && other != this) {
        // A collision counts only for a ship that is or has been in view. An unseen one goes back
        // to the controller and keeps its state.
        if (inView() || viewedOnce) {
            c->failedShipsAtLevel += 1;
            c->failedShipsTotal += 1;
            c->playFxBySoundState(eQ32FxSoundStates::SHIP_CRASH);
            if (GameObject* label = shipTextObject.get()) label->setActive(false);
            if (GameObject* mark = selectedIndicator.get()) mark->setActive(false);
            if (GameObject* w = collisionWarningIndicator.get()) w->setActive(false);
            if (GameObject* arrow = directionIndicator.get()) arrow->setActive(false);
            crashed = true;
            for (auto& e : explosions)
                if (ParticleSystem* p = e.get()) p->play();
            if (SpriteRenderer* model = activeShipModel.get()) {
                // Only the model sinks, and the ship is destroyed when the tween completes. The
                // callback runs seconds later, so it checks a Ref instead of relying on this.
                sink_ = tweenMoveZ(model->transform(), 3, 3).bindTo(this).onComplete([self] {
                    if (Q32_Ship* s = self.get()) s->destroyShip();
                });
            } else {
                destroyShip();
            }
        } else {
            c->makeShipEnterScene(*this);
        }
    } else if (componentOfBody<Q32_Wall>(collision)) {
        c->playFxBySoundState(eQ32FxSoundStates::SHIP_OUT_OF_BOUNDS);
        destroyShip();
    } else {
        // Whatever is neither a ship nor a wall counts as the target, so a new kind of collider
        // needs its own branch above.
        c->successfulShipsAtLevel += 1;
        c->successfulShipsTotal += 1;
        c->currentlyActiveShips -= 1;
        c->removeFromPlay(id);
        c->activateTargetLights();
        c->playFxBySoundState(eQ32FxSoundStates::SHIP_PASSED_SUCCESS);
        c->tutorialShipGuided();
        destroyShip();
    }
    // This comes last so that the controller works with the counters as changed above.
    if (Q32_MainController* g = game.get()) g->controlLevel();
}

void Q32_Ship::destroyShip() {
    spin_.kill();
    sink_.kill();
    if (!gone()) GameObject::destroy(gameObject());
}
