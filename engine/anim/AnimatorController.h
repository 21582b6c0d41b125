#pragma once
// The definition of an animator's state machine, shared by every animator that uses it:
// parameters (bool, int, float, trigger) with defaults, named states (a clip or a plain
// length, a speed), transitions with conditions and exit times (from a state, or from any
// state), and behaviours attached to states.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->addTrigger("jump");
//   c->addState("Idle", idleClip);
//   c->addState("Jump", jumpClip);
//   c->addTransition("Idle", "Jump").when("jump");
//   c->addTransition("Jump", "Idle").exitTime(1);
//   c->addBehaviour<HideWhenDone>("Jump");
//
// Transitions switch at once (no cross-fade). A transition with no condition needs an exit
// time. Triggers stay set until a transition uses them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

enum class AnimatorConditionMode {
    If,        // bool true / trigger set
    IfNot,     // bool false
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int different from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTimeValue = 1;  // normalized time of the source state
    float offset = 0;         // normalized start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only

    AnimatorTransition& when(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& exitTime(float normalized) {
        hasExitTime = true;
        exitTimeValue = normalized;
        return *this;
    }
    AnimatorTransition& startAt(float normalized) {
        offset = normalized;
        return *this;
    }
    AnimatorTransition& toSelf(bool on = true) {
        canTransitionToSelf = on;
        return *this;
    }
};

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float defaultValue = 0;  // bools and triggers: nonzero is true
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float length = 1;  // without a clip
        float speed = 1;
        bool loop = false;  // without a clip; with one, the clip's loop flag
        std::vector<int> transitions;  // indices into transitions()
        std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;
    };

    AnimatorController& addBool(std::string name, bool def = false);
    AnimatorController& addInt(std::string name, int def = 0);
    AnimatorController& addFloat(std::string name, float def = 0);
    AnimatorController& addTrigger(std::string name);

    // Adds a state (the first one is the default state). Returns its index.
    int addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
    // A state with no clip that lasts `length` seconds.
    int addEmptyState(std::string name, float length, bool loop = false);
    void setDefaultState(const std::string& name);

    // The returned transition stays valid until the next addTransition.
    AnimatorTransition& addTransition(const std::string& from, const std::string& to);
    AnimatorTransition& addAnyStateTransition(const std::string& to);

    // A behaviour of type B (made with args) for each animator, on a state.
    template <class B, class... A>
    void addBehaviour(const std::string& state, A... args) {
        addBehaviourFactory(state, [args...] { return std::unique_ptr<StateMachineBehaviour>(new B(args...)); });
    }
    void addBehaviourFactory(const std::string& state, std::function<std::unique_ptr<StateMachineBehaviour>()> make);

    int findState(const std::string& name) const;
    int findParameter(const std::string& name) const;
    int defaultState() const { return defaultState_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<int>& anyStateTransitions() const { return anyState_; }

private:
    int stateOrLog(const std::string& name) const;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
    int defaultState_ = -1;
    AnimatorTransition dummy_;
};

} // namespace engine
