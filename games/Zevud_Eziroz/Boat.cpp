/*
 * Moves one boat, watches for danger ahead and turns trigger and collision contacts into a
 * Finished event. Other code sets MoveSpeed and calls RotateTowards; fixedUpdate then carries the
 * body along wherever the bow points. The contact handlers just report the outcome, and OnFinish
 * has to be called in reply to set _finished and run the ending. _moving gates motion and
 * contacts, while _finished also ends the per-frame warning check.
 */
#include "games/Zevud_Eziroz/Boat.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

namespace {
constexpr float kLeaveFade = 2;
constexpr float kCrashDuration = 0.5f;
constexpr float kCrashScale = 0.5f;
constexpr Vec3 kCrashPivotAngles{-75, 0, -80};
constexpr float kDestroyDelay = 2;
// Engine pitch runs from 0.8 at rest to 2.0 at full throttle: at speed 0.5 of a maximum of 2 the
// throttle is 0.25 and the pitch 1.1.
constexpr float kMinPitch = 0.8f;
constexpr float kPitchRange = 1.2f;

// The z angle (degrees) of a rotation whose up direction is dir.
float upAngle(Vec2 dir) { return std::atan2(-dir.x, dir.y) * kRad2Deg; }
} // namespace

// Copies the template's parts and tuning values but no run state, so a clone starts still,
// unfinished and without a code. _collider and _rb are left to awake, which finds the clone's own.
Boat::Boat(const Boat& o)
    : Component(o),
      _boatSprite(o._boatSprite),
      _boatPivot(o._boatPivot),
      _light(o._light),
      _lightSprite(o._lightSprite),
      _logo(o._logo),
      _selection(o._selection),
      _codePanel(o._codePanel),
      _codeText(o._codeText),
      _throttleAudio(o._throttleAudio),
      _warningAudio(o._warningAudio),
      _waveParticles(o._waveParticles),
      _explosionParticles(o._explosionParticles),
      _warningRange(o._warningRange),
      _warningRadius(o._warningRadius),
      _acceleration(o._acceleration),
      MoveSpeed(o.MoveSpeed),
      MaxMoveSpeed(o.MaxMoveSpeed) {}

// The copied references point at the template's parts until they are remapped to the clone's.
// _logo is a SpritePtr, not a Ref, so it stays as copied.
void Boat::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(_boatSprite, remap);
    remapRef(_boatPivot, remap);
    remapRef(_light, remap);
    remapRef(_lightSprite, remap);
    remapRef(_selection, remap);
    remapRef(_codePanel, remap);
    remapRef(_codeText, remap);
    remapRef(_throttleAudio, remap);
    remapRef(_warningAudio, remap);
    remapRef(_waveParticles, remap);
    remapRef(_explosionParticles, remap);
}

void Boat::awake() {
    _collider = getComponent<PolygonCollider2D>();
    _rb = getComponent<Rigidbody2D>();
    _boatMask = LayerMask::getMask("Default");
}

void Boat::setMoving(bool on) {
    _moving = on;
    ParticleSystem* wake = _waveParticles.get();
    if (!wake) return;
    if (on && !wake->isPlaying()) wake->play();
    if (!on) wake->stop();
}

float Boat::Throttle() const { return MaxMoveSpeed > 0 ? clamp01(_currentMoveSpeed / MaxMoveSpeed) : 0.0f; }

void Boat::setBoatCode(const Quorvel_VazozirorEvuv::BoatCode& code) {
    _boatCode = code;
    if (Text* label = _codeText.get()) label->setText(code.String);
}

// update calls this each frame until the boat finishes, so a warning sound already running is left
// to play on.
void Boat::setBlinking(bool on) {
    _blinking = on;
    if (Animator* light = _light.get()) light->setBool(kBlinking, on);
    AudioSource* warning = _warningAudio.get();
    if (!warning) return;
    if (on && !warning->isPlaying()) warning->play();
    if (!on && warning->isPlaying()) warning->stop();
}

Color Boat::LightColor() const {
    const SpriteRenderer* light = _lightSprite.get();
    return light ? light->color : Color::white();
}

Vec2 Boat::heading() const {
    const Vec3 up = transform()->up();
    return Vec2{up.x, up.y};
}

void Boat::RotateTowards(Vec2 direction, float delta) {
    // A zero direction has no angle: atan2 would give 0 and swing the boat towards straight up.
    if (direction.length() <= 1e-5f) return;
    const Quat current = transform()->rotation();
    const Quat target = Quat::angleAxis(upAngle(direction), {0, 0, 1});
    const Quat turned = Quat::slerp(current, target, clamp01(delta));
    // The angle is read back from the turned up vector, which leaves a pure z rotation; an up of
    // (1, 0) gives -90 degrees.
    const Vec3 up = turned * Vec3{0, 1, 0};
    const float angle = upAngle({up.x, up.y});
    if (Rigidbody2D* rb = _rb.get(); rb && rb->isInWorld()) rb->moveRotation(angle);
    else transform()->setRotation(Quat::angleAxis(angle, {0, 0, 1}));
}

void Boat::ToggleSelection(bool active) {
    GameObject* marker = _selection.get();
    if (!marker) return;
    marker->setActive(active);
    AudioSource* engineSound = _throttleAudio.get();
    if (!engineSound) return;
    if (active && !engineSound->isPlaying()) engineSound->play();
    if (!active) engineSound->stop();
}

void Boat::fixedUpdate() {
    if (!_moving) return;
    const float dt = Time::deltaTime;
    // Each step closes a share of the gap, so the speed eases in without overshooting. With a step
    // of 0.02 s and an acceleration of 2.5 the share is 0.05, so from 0 towards 2 it goes to 0.1,
    // then 0.195.
    _currentMoveSpeed = lerpf(_currentMoveSpeed, MoveSpeed, clamp01(_acceleration * dt));
    const Vec2 step = heading() * (_currentMoveSpeed * dt);
    if (Rigidbody2D* rb = _rb.get(); rb && rb->isInWorld()) {
        rb->movePosition(rb->position() + step);
    } else {
        transform()->setPosition(transform()->position() + Vec3{step.x, step.y, 0});
    }
}

bool Boat::dangerAhead() const {
    const Vec3 p = transform()->position();
    const Rigidbody2D* own = _rb.get();
    for (const RaycastHit2D& hit : Physics2D::circleCastAll({p.x, p.y}, _warningRadius, heading(), _warningRange, _boatMask)) {
        const Rigidbody2D* body = hit.rigidbody();
        // The cast starts at the boat's own position and can hit its own hull, which must not
        // count as danger; colliders without a body are passed over too.
        if (!body || body == own) continue;
        if (body->compareTag(kObstacleTag) || body->compareTag(kEdgeTag)) return true;
    }
    return false;
}

void Boat::update() {
    if (GameObject* panel = _codePanel.get()) panel->transform()->setRotation(Quat::identity());
    // A finished boat stops here, so the light and sound that OnFinish switched off are not
    // switched on again.
    if (_finished) return;
    setBlinking(dangerAhead());
    if (AudioSource* engineSound = _throttleAudio.get(); engineSound && engineSound->isPlaying())
        engineSound->setPitch(kMinPitch + kPitchRange * Throttle());
}

void Boat::raiseFinished(BoatFinishState state) { Finished.raise(this, state); }

void Boat::onTriggerEnter2D(Collider2D* other) {
    if (!_moving || _finished || !other) return;
    if (other->compareTag(kDockTag)) {
        // Motion stops before the event is raised, which also closes both contact handlers for
        // this boat.
        setMoving(false);
        raiseFinished(BoatFinishState::Dock);
    } else if (other->compareTag(kEdgeTag)) {
        // The boat is still moving here, so further reports are blocked only once OnFinish has set
        // _finished.
        raiseFinished(BoatFinishState::Leave);
    }
}

void Boat::onCollisionEnter2D(const Collision2D&) {
    if (!_moving || _finished) return;
    raiseFinished(BoatFinishState::Crash);
}

void Boat::stopBody() {
    Rigidbody2D* rb = _rb.get();
    if (!rb) return;
    rb->setVelocity({});
    rb->setAngularVelocity(0);
    rb->setBodyType(RigidbodyType2D::Kinematic);
}

void Boat::OnFinish(BoatFinishState state) {
    _finished = true;
    _finishSequence.kill();
    if (GameObject* panel = _codePanel.get()) panel->setActive(false);
    if (GameObject* marker = _selection.get()) marker->setActive(false);
    if (Animator* light = _light.get()) light->setEnabled(false);
    if (SpriteRenderer* light = _lightSprite.get()) light->setEnabled(false);
    if (AudioSource* s = _throttleAudio.get()) s->stop();
    if (AudioSource* s = _warningAudio.get()) s->stop();
    if (PolygonCollider2D* hull = _collider.get()) hull->setEnabled(false);
    setBlinking(false);

    SpriteRenderer* hull = _boatSprite.get();
    switch (state) {
        // Movement is not stopped, so fixedUpdate carries the boat on while it fades. Without a
        // sprite, an interval of the same length keeps the removal at 2 + 2 seconds.
        case BoatFinishState::Leave: {
            _finishSequence = Tweens::sequence(this);
            if (hull) _finishSequence.append(tweenFade(hull, 0, kLeaveFade));
            else _finishSequence.appendInterval(kLeaveFade);
            _finishSequence.appendCallback([this] { Destroy(kDestroyDelay); });
            break;
        }
        case BoatFinishState::Crash: {
            if (ParticleSystem* boom = _explosionParticles.get()) boom->play();
            _finishSequence = Tweens::sequence(this);
            if (hull) {
                // Inserting at time 0 makes the fade, the shrinking and the pivot's tilt run
                // together.
                _finishSequence.insert(0, tweenFade(hull, 0, kCrashDuration));
                _finishSequence.insert(0, tweenScale(hull->transform(), kCrashScale, kCrashDuration).setEase(Ease::InQuad));
            }
            if (Transform* pivot = _boatPivot.get())
                _finishSequence.insert(0, tweenLocalRotate(pivot, kCrashPivotAngles, kCrashDuration).setEase(Ease::InQuad));
            else _finishSequence.appendInterval(kCrashDuration);
            // Runs after the tweens: the pivot is hidden at once, while the object itself stays
            // for kDestroyDelay longer.
            _finishSequence.appendCallback([this] {
                if (Transform* pivot = _boatPivot.get()) pivot->gameObject()->setActive(false);
                Destroy(kDestroyDelay);
            });
            setMoving(false);
            stopBody();
            break;
        }
        // No sequence and no Destroy here: the docked boat stays in the scene, still and with its
        // hull collider off.
        case BoatFinishState::Dock:
            setMoving(false);
            stopBody();
            break;
    }
}

void Boat::Destroy(float delay) {
    _finishSequence.kill();
    GameObject::destroy(gameObject(), delay);
}

// The sequence's callbacks capture this, so it must not outlive the boat.
void Boat::onDestroy() { _finishSequence.kill(); }

} // namespace Quorvel_VazozirorEvuv
