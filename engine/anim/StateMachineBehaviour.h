#pragma once
// Code attached to an animator state: told when the state is entered, updated and left.
// Each animator gets its own instance (see AnimatorController::addBehaviour).
#include <string>

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds of one loop at the state's and animator's speed
    float normalizedTime = 0;  // loops done plus the fraction of the current one
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void onStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void onStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void onStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

} // namespace engine
