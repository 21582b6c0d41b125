#pragma once
// One boat of the harbour, a dynamic 2D body without gravity with a polygon hull.
//
// While Moving, each physics step brings its speed towards MoveSpeed (by _acceleration x
// step time, at most all the way) and moves it along its up direction; the body is moved
// through its velocity, so it meets obstacles, other boats and triggers. Each frame the code
// panel stays upright, and a circle cast ahead (_warningRadius wide, _warningRange long, on
// "Default") switches the light's "Blinking" on while it finds a body other than the boat's
// own tagged "Player" (obstacles, boats) or "Respawn" (the map's edge); the engine sound's
// pitch follows the throttle.
//
// A trigger tagged "Finish" (the dock) ends the run with Dock, one tagged "Respawn" with Leave
// (the boat sails on), any collision with Crash; each raises the shared Finished event once
// and the round answers with OnFinish, which plays the end: Leave fades out and goes 4 s
// later, Crash explodes, sinks and goes 2.5 s later, Dock hands the boat to the crane.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/Zevud_Eziroz/BoatCode.h"
#include "games/Zevud_Eziroz/BoatFinishState.h"

namespace Quorvel_VazozirorEvuv {

class Boat : public engine::Component {
public:
    Boat() = default;
    Boat(const Boat& o);
    QV_CLONABLE(Boat)

    static constexpr const char* kBlinking = "Blinking";
    static constexpr const char* kObstacleTag = "Player";
    static constexpr const char* kEdgeTag = "Respawn";
    static constexpr const char* kDockTag = "Finish";

    // The run of a boat has ended (one event for every boat of the scene).
    static inline engine::Event<Boat*, BoatFinishState> Finished;

    // Parts of the template.
    engine::Ref<engine::SpriteRenderer> _boatSprite;
    engine::Ref<engine::Transform> _boatPivot;
    engine::Ref<engine::Animator> _light;
    engine::Ref<engine::SpriteRenderer> _lightSprite;
    engine::SpritePtr _logo;
    engine::Ref<engine::GameObject> _selection;
    engine::Ref<engine::GameObject> _codePanel;
    engine::Ref<engine::Text> _codeText;
    engine::Ref<engine::AudioSource> _throttleAudio;
    engine::Ref<engine::AudioSource> _warningAudio;
    engine::Ref<engine::ParticleSystem> _waveParticles;
    engine::Ref<engine::ParticleSystem> _explosionParticles;
    float _warningRange = 3;
    float _warningRadius = 0.6f;
    float _acceleration = 2.5f;

    float MoveSpeed = 0;
    float MaxMoveSpeed = 0;

    const engine::SpritePtr& Logo() const { return _logo; }
    bool Moving() const { return _moving; }
    void setMoving(bool on);
    bool finished() const { return _finished; }
    // Current speed over MaxMoveSpeed, within 0..1.
    float Throttle() const;
    float currentMoveSpeed() const { return _currentMoveSpeed; }
    const Quorvel_VazozirorEvuv::BoatCode& BoatCode() const { return _boatCode; }
    void setBoatCode(const Quorvel_VazozirorEvuv::BoatCode& code);
    void setBlinking(bool on);
    bool blinking() const { return _blinking; }
    engine::Color LightColor() const;
    // The unit vector the bow points along.
    engine::Vec2 heading() const;

    // Turns the body towards facing direction: the factor delta, within 0..1, of the way.
    void RotateTowards(engine::Vec2 direction, float delta);
    void ToggleSelection(bool active);
    void OnFinish(BoatFinishState state);
    // Stops the end animation and destroys the boat delay seconds later.
    void Destroy(float delay);

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    // Whether a body ahead, not the boat's own, is one to be warned of.
    bool dangerAhead() const;
    void raiseFinished(BoatFinishState state);
    void stopBody();

    bool _moving = false;
    bool _finished = false;
    bool _blinking = false;
    float _currentMoveSpeed = 0;
    engine::Ref<engine::PolygonCollider2D> _collider;
    engine::Ref<engine::Rigidbody2D> _rb;
    engine::Tween _finishSequence;
    Quorvel_VazozirorEvuv::BoatCode _boatCode;
    uint32_t _boatMask = 0;
};

} // namespace Quorvel_VazozirorEvuv
