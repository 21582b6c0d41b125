#pragma once
// An animator state behaviour for one-shot animations: when the animator leaves the state it
// is attached to, the animator's object is deactivated.
#include "engine/anim/StateMachineBehaviour.h"

class OneTimeAnimationController : public engine::StateMachineBehaviour {
public:
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
