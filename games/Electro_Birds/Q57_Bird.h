#pragma once
// A bird of game Q57: it flies in to its landing position, hops off the cable when tapped,
// and is electrocuted when its collider starts touching a cable's pulse.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class Q57_LevelManager;

class Q57_Bird : public engine::Component, public engine::IPointerDownHandler {
public:
    // The animator's two boolean parameters, and the name of a cable's pulse object.
    static inline const std::string isFliying = "isFlying";
    static inline const std::string isIdling = "isIdling";
    static inline const std::string electricFlowName = "ElectricFlowContainer";

    static constexpr float kHopHeight = 6;  // world units
    static constexpr float kHopUpSeconds = 0.1f, kHopPauseSeconds = 0.1f, kHopDownSeconds = 0.25f;
    static constexpr float kFlightMinSeconds = 2.5f, kFlightMaxSeconds = 4.5f;
    static constexpr float kResetSeconds = 1.5f;

    bool flying = true;
    engine::Ref<Q57_LevelManager> levelManager;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::GameObject> electrocutionContainer;
    engine::Ref<engine::GameObject> feedbackContainer;
    engine::Ref<engine::Transform> destinationTransform;
    bool birdElectrocuted = false;

    void onPointerDown(engine::PointerEventData& e) override;
    void onTriggerEnter2D(engine::Collider2D* other) override;

    void OnBirdClicked();
    // Flies to tr's position in 2.5 to 4.5 s (Fly at the start, Idle on arrival).
    engine::Tween GoToDestination(engine::Transform* tr);
    void Fly();
    void Idle();
    void OnElectrocuted();
    void Reset();
    void OverflowingStarted();
    void OverflowingCompleted();

    // Whether a hop is under way.
    bool isHopping() const { return hop_.isActive(); }

private:
    engine::Sequence hop_;
};
