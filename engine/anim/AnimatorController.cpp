/*
 * Builds the tables of a state machine, which refer to each other by vector index rather than by
 * pointer. Entries are only appended, so an index handed out earlier keeps its meaning. A state
 * has to be added before a transition, a default or a behaviour names it: an unknown name is
 * logged and leaves the tables as they were.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorController& AnimatorController::addBool(std::string name, bool def) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Bool, def ? 1.0f : 0.0f});
    return *this;
}
AnimatorController& AnimatorController::addInt(std::string name, int def) {
    // Every default is kept as a float, which holds whole numbers exactly up to 16777216; 16777217
    // would be stored as 16777216.
    parameters_.push_back({std::move(name), AnimatorParameterType::Int, static_cast<float>(def)});
    return *this;
}
AnimatorController& AnimatorController::addFloat(std::string name, float def) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Float, def});
    return *this;
}
AnimatorController& AnimatorController::addTrigger(std::string name) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0});
    return *this;
}

int AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    State s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    states_.push_back(std::move(s));
    // True for the first state only; from then on the index is 0 or more and later states leave it
    // alone.
    if (defaultState_ < 0) defaultState_ = 0;
    return static_cast<int>(states_.size()) - 1;
}

int AnimatorController::addEmptyState(std::string name, float length, bool loop) {
    int i = addState(std::move(name));
    states_[static_cast<size_t>(i)].length = length;
    states_[static_cast<size_t>(i)].loop = loop;
    return i;
}

void AnimatorController::setDefaultState(const std::string& name) {
    int i = stateOrLog(name);
    if (i >= 0) defaultState_ = i;
}

// With duplicate names the first match wins, so a later state of that name can be reached only by
// its index.
int AnimatorController::findState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateOrLog(const std::string& name) const {
    int i = findState(name);
    if (i < 0) Log::error("AnimatorController: no state named " + name);
    return i;
}

AnimatorTransition& AnimatorController::addTransition(const std::string& from, const std::string& to) {
    int a = stateOrLog(from), b = stateOrLog(to);
    if (a < 0 || b < 0) {
        // Gives chained calls such as when() something to write to. It is reset so that settings
        // from an earlier failed call do not linger, and it never enters transitions_.
        dummy_ = AnimatorTransition{};
        return dummy_;
    }
    AnimatorTransition t;
    t.from = a;
    t.to = b;
    transitions_.push_back(t);
    int idx = static_cast<int>(transitions_.size()) - 1;
    states_[static_cast<size_t>(a)].transitions.push_back(idx);
    // Refers into the vector, so the next transition added, any-state ones included, may leave it
    // dangling.
    return transitions_.back();
}

AnimatorTransition& AnimatorController::addAnyStateTransition(const std::string& to) {
    int b = stateOrLog(to);
    if (b < 0) {
        dummy_ = AnimatorTransition{};
        return dummy_;
    }
    // from keeps its -1, and the index goes to anyState_ instead of a state's own list.
    AnimatorTransition t;
    t.to = b;
    transitions_.push_back(t);
    anyState_.push_back(static_cast<int>(transitions_.size()) - 1);
    return transitions_.back();
}

void AnimatorController::addBehaviourFactory(const std::string& state,
                                             std::function<std::unique_ptr<StateMachineBehaviour>()> make) {
    int i = stateOrLog(state);
    // An empty function is dropped without a log line, so each stored factory can be called.
    if (i >= 0 && make) states_[static_cast<size_t>(i)].behaviours.push_back(std::move(make));
}

} // namespace engine
