#pragma once
// One ship of Q1: it sails from its spawn point to its berth, turns into the berth (docking),
// shows a need (repair 6, battery 7 or oil 8) and waits for the player to tap it and press
// the need's button. A right answer starts the service (a bar that grows for about 3 s);
// then the ship must be tapped within its departure time to be sent off along an arc to its
// end point. A wrong answer, a task time that runs out, or a served ship left waiting past
// its departure time fails it: it leaves at twice the pace. Each way it gives its berth back
// once and tells the controller, which counts it and runs the level rule.
//
// The per-frame steps run in a fixed order; the order is part of the rules (a failed ship
// takes two travel steps a frame).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class Q1_PathController;

class Q1_Mover : public engine::Component, public engine::IPointerDownHandler {
public:
    // Makes a copy of a service animation under its container.
    using TaskAnimation = std::function<engine::GameObject*(engine::GameObject* container)>;

    // --- State ---
    bool arrived = false;            // at the berth (as of the last travel step)
    bool yanasmaCompleted = false;   // docking turn finished
    bool showedIndicator = false;    // the need is shown
    bool selectable = false;
    bool startIndicatorBarProcess = false;  // service running
    bool taskInProcess = false;      // a right answer was given
    bool taskCompleted = false;      // service done
    bool Departed = false;           // sent off, or failed and leaving
    bool taskFailed = false;         // wrong answer or task time out
    bool taskHalfFailed = false;     // not sent off in time
    bool isDone = false;             // at the end point
    bool shouldRotate = false;       // docks turned

    // --- Motion ---
    engine::Vec3 spawnPoint{}, dest{}, ending{};
    float travelSpeed = 2;
    float rotationSpeed = 2;
    float dockingSpeed = 3;
    float shouldRotateAmount = 90;  // degrees about the screen axis
    float headingOffset = 5;        // degrees added to the direction a ship turns to
    float leavingPace = 0.1f;       // share of the way out per second
    float leavingDip = 1.3f;        // how far the way out dips for berths at x 0 or more
    float accum = 0;                // progress of leaving

    // --- Task ---
    int32_t selectedAnswer = 0;     // the need: 6, 7 or 8
    float timeLeftCounter = 7;      // task time
    float departureCounter = 4;     // departure time
    float scale = 0.01f;            // service bar height
    float fullBar = 3;              // the height at which the service is done
    float barWidth = 2.5f;

    // --- References ---
    engine::Ref<Q1_PathController> pathController;
    engine::Ref<engine::Transform> assignedCrane;
    engine::Ref<engine::SpriteRenderer> shipRenderer;
    engine::Ref<engine::SpriteRenderer> selectionRenderer;
    engine::Ref<engine::SpriteRenderer> indicatorRenderer;  // the need icon
    engine::Ref<engine::SpriteRenderer> resultRenderer;     // the success or fail badge
    std::vector<engine::SpritePtr> spriteList;  // need icons by need id (9 entries)
    std::vector<engine::SpritePtr> moverSprites;
    engine::SpritePtr MoverSelectedIndicatorSprite;
    engine::SpritePtr successSprite;
    engine::SpritePtr failSprite;
    engine::Ref<engine::GameObject> indicatorHolder;
    engine::Ref<engine::Transform> indicatorBar_Mask;  // the service bar, scaled from its base
    std::vector<TaskAnimation> taskAnimations;       // by need id
    engine::Ref<engine::GameObject> taskAnimationContainer;
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::ParticleSystem> bubble;
    engine::Ref<engine::AudioSource> engineSound;

    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEventData& e) override;

    void wrongAnswer();
    void correctAnswer();
    void selectMover();
    void deselectMover();

    // Whether this ship's berth has been given back (it is given back at most once).
    bool berthGivenBack() const { return berthGivenBack_; }
    bool selectionShown() const;
    bool serviceAnimationMade() const { return taskAnimationMade_; }

private:
    void travelStep();
    void dock(float dt);
    void showTask();
    void turnCrane(float dt);
    void missionFailed();
    void giveBerthBack();
    void engineOn();
    void keepUpright();

    bool berthGivenBack_ = false;
    bool gone_ = false;
    bool taskAnimationMade_ = false;
    engine::Tween badgePulse_;
    engine::Tween iconPulse_;
};
