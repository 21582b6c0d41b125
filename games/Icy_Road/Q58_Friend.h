#pragma once
// A penguin friend by the start: it dances at each crossing (its animator's "isJumping"
// state, at a speed drawn when it is enabled), then goes back to idling.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

class Q58_Player;

class Q58_Friend : public engine::Component {
public:
    static inline const std::string isDancing = "isJumping";
    static inline const std::string isIdling = "isIdling";

    engine::Ref<engine::Animator> animator;
    engine::Ref<Q58_Player> player;

    void onEnable() override;
    void onDisable() override;

    void FriendDance();
    engine::Routine FriendDanceRoutine();
    void FriendIdle();

private:
    engine::EventHandle successHandle_ = 0;
};
