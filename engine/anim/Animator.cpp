/*
 * Runs a controller's state machine: the controller is shared and read-only, while the parameter
 * values, behaviours, current state and time belong to each animator. Each frame animate() enters
 * the starting state if needed, advances time_, fires clip events and writes the pose, updates the
 * behaviours, and then takes at most one transition through enter(). Values and behaviour lists
 * are matched to the controller's parameters and states by index. Events and behaviours may
 * destroy, disable or redirect the animator, so the code checks for this after calling them.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

Animator::Animator(const Animator& o)
    : Component(o), Animated(), unscaledTime(o.unscaledTime), keepStateOnDisable(o.keepStateOnDisable),
      controller_(o.controller_), values_(o.values_),
      speed_(o.speed_) {
    // Behaviours are created afresh rather than shared, and the copy begins in the default state
    // even if the source had moved on.
    makeBehaviours();
    state_ = controller_ ? controller_->defaultState() : -1;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // Values are stored in the controller's parameter order, so an index from findParameter()
    // addresses both lists. Values set under the previous controller are lost.
    if (controller_)
        for (auto& p : controller_->parameters()) values_.push_back({p.defaultValue});
    makeBehaviours();
    resetRuntime();
}

void Animator::makeBehaviours() {
    behaviours_.clear();
    if (!controller_) return;
    for (auto& s : controller_->states()) {
        std::vector<std::unique_ptr<StateMachineBehaviour>> list;
        // Each entry is a factory, so every animator gets its own instances; a factory that
        // returns null adds nothing. A list is stored even for a state without behaviours, which
        // keeps the indices in step with the states.
        for (auto& make : s.behaviours)
            if (auto b = make()) list.push_back(std::move(b));
        behaviours_.push_back(std::move(list));
    }
}

void Animator::resetRuntime() {
    state_ = controller_ ? controller_->defaultState() : -1;
    // With entered_ false, the next animate() runs the state's enter behaviours before it
    // advances.
    entered_ = false;
    time_ = 0;
    bindings_.clear();
    if (controller_)
        for (size_t i = 0; i < values_.size(); ++i)
            if (controller_->parameters()[i].type == AnimatorParameterType::Trigger) values_[i].f = 0;
}

void Animator::onEnable() {
    // After a disable with keepStateOnDisable the runtime is left alone: entered_ is still true,
    // so the state resumes without running its enter behaviours again.
    if (!keptWhileDisabled_) resetRuntime();
    keptWhileDisabled_ = false;
    AnimationSystem::add(this, this);
}

void Animator::onDisable() {
    AnimationSystem::remove(this);
    if (keepStateOnDisable) {
        keptWhileDisabled_ = true;
        return;
    }
    entered_ = false;
}

// Looks up a parameter and checks its type for the setters and getters. It returns -1 after
// logging; setters then do nothing and getters return false or 0.
int Animator::paramIndex(const std::string& name, AnimatorParameterType type, const char* what) const {
    int i = controller_ ? controller_->findParameter(name) : -1;
    if (i < 0) {
        Log::warning("Animator: parameter '" + name + "' does not exist.");
        return -1;
    }
    if (controller_->parameters()[static_cast<size_t>(i)].type != type) {
        Log::warning(std::string("Animator: parameter '") + name + "' is not a " + what + ".");
        return -1;
    }
    return i;
}

void Animator::setBool(const std::string& name, bool v) {
    int i = paramIndex(name, AnimatorParameterType::Bool, "bool");
    if (i >= 0) values_[static_cast<size_t>(i)].f = v ? 1.0f : 0.0f;
}
void Animator::setInteger(const std::string& name, int v) {
    int i = paramIndex(name, AnimatorParameterType::Int, "int");
    // All parameter types share one float, so integers are exact only up to 16777216 in size;
    // 16777217 would be stored as 16777216.
    if (i >= 0) values_[static_cast<size_t>(i)].f = static_cast<float>(v);
}
void Animator::setFloat(const std::string& name, float v) {
    int i = paramIndex(name, AnimatorParameterType::Float, "float");
    if (i >= 0) values_[static_cast<size_t>(i)].f = v;
}
void Animator::setTrigger(const std::string& name) {
    int i = paramIndex(name, AnimatorParameterType::Trigger, "trigger");
    if (i >= 0) values_[static_cast<size_t>(i)].f = 1;
}
void Animator::resetTrigger(const std::string& name) {
    int i = paramIndex(name, AnimatorParameterType::Trigger, "trigger");
    if (i >= 0) values_[static_cast<size_t>(i)].f = 0;
}
bool Animator::getBool(const std::string& name) const {
    int i = paramIndex(name, AnimatorParameterType::Bool, "bool");
    return i >= 0 && values_[static_cast<size_t>(i)].f != 0;
}
int Animator::getInteger(const std::string& name) const {
    int i = paramIndex(name, AnimatorParameterType::Int, "int");
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)].f) : 0;
}
float Animator::getFloat(const std::string& name) const {
    int i = paramIndex(name, AnimatorParameterType::Float, "float");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0;
}

float Animator::rawLength(int state) const {
    if (!controller_ || state < 0) return 0;
    const auto& s = controller_->states()[static_cast<size_t>(state)];
    // A clip's length takes precedence over the state's own; stateLoops() chooses the same way for
    // looping.
    return s.clip ? s.clip->length() : s.length;
}

bool Animator::stateLoops(int state) const {
    const auto& s = controller_->states()[static_cast<size_t>(state)];
    return s.clip ? s.clip->loop() : s.loop;
}

float Animator::stateSpeed() const {
    if (!controller_ || state_ < 0) return speed_;
    return speed_ * controller_->states()[static_cast<size_t>(state_)].speed;
}

std::string Animator::currentStateName() const {
    if (!controller_ || state_ < 0) return {};
    return controller_->states()[static_cast<size_t>(state_)].name;
}

float Animator::normalizedTime() const {
    float len = rawLength(state_);
    // Counts loops rather than wrapping: time 3 in a state of length 2 gives 1.5, halfway through
    // the second loop. A zero length gives 0.
    return len > 0 ? static_cast<float>(time_ / len) : 0;
}

float Animator::currentClipLength() const { return rawLength(state_); }

float Animator::currentStateLength() const {
    float s = std::fabs(stateSpeed());
    // A length of 2 at a total speed of 0.5 takes 4 seconds. The sign of the speed is ignored, and
    // at speed 0 the state never ends, hence infinity.
    return s > 0 ? rawLength(state_) / s : std::numeric_limits<float>::infinity();
}

AnimatorStateInfo Animator::currentStateInfo() const {
    return {currentStateName(), currentStateLength(), normalizedTime()};
}

bool Animator::play(const std::string& state, float normalizedTime) {
    int i = controller_ ? controller_->findState(state) : -1;
    if (i < 0) {
        Log::warning("Animator: state could not be found: " + state);
        return false;
    }
    if (!isActiveAndEnabled()) {
        // Inactive animators only remember where to start.
        state_ = i;
        time_ = normalizedTime * rawLength(i);
        return true;
    }
    // Starting from -1 runs the events from 0 up to the entry time, so a jump to 0.5 also fires
    // those in the first half of the clip.
    if (enter(i, normalizedTime)) sampleCurrent(-1, static_cast<float>(time_));
    return true;
}

bool Animator::enter(int to, float normalized) {
    Ref<Animator> self(this);
    if (entered_ && state_ >= 0) {
        AnimatorStateInfo info = currentStateInfo();
        int leaving = state_;
        // Exit behaviours run while state_ still names the old state. If one destroys or disables
        // the animator, the new state is not entered.
        for (auto& b : behaviours_[static_cast<size_t>(leaving)]) {
            b->onStateExit(*this, info);
            if (!self || !isActiveAndEnabled()) return false;
        }
    }
    // The state and time are set before the enter behaviours run, so what they query already
    // describes the new state.
    state_ = to;
    entered_ = true;
    time_ = normalized * rawLength(to);
    // The next clip may have the same number of curves, and sample() would then reuse objects
    // resolved for the old one.
    bindings_.clear();
    AnimatorStateInfo info = currentStateInfo();
    for (auto& b : behaviours_[static_cast<size_t>(to)]) {
        b->onStateEnter(*this, info);
        // A changed state_ means a behaviour called play(), which has done its own entering;
        // returning false keeps the caller from sampling on top of it.
        if (!self || !isActiveAndEnabled() || state_ != to) return false;
    }
    return true;
}

void Animator::sampleCurrent(float from, float to) {
    if (state_ < 0) return;
    const auto& s = controller_->states()[static_cast<size_t>(state_)];
    if (!s.clip) return;
    GameObject* go = gameObject();
    if (!go) return;
    float len = s.clip->length();
    bool loop = s.clip->loop();
    Ref<Animator> self(this);
    // A clip without length has no loops to divide by: it runs the events at 0 when just entered
    // and holds its first pose.
    if (len <= 0) {
        s.clip->fireEvents(*go, from, 0);
        if (self) s.clip->sample(*go, 0, bindings_);
        return;
    }
    // Events crossed between from and to (state time, loops unrolled; from < 0 includes 0).
    if (loop) {
        int k = from < 0 ? 0 : static_cast<int>(std::floor(from / len));
        // Goes through the crossed loops one at a time. With len 2, a step from 3.5 to 4.5 starts
        // at k 1 and fires the events after 1.5 up to 2, then at k 2 those from 0 to 0.5.
        for (int guard = 0; guard < 1000 && self && static_cast<float>(k) * len <= to; ++k, ++guard) {
            float base = static_cast<float>(k) * len;
            float lf = from - base;
            if (lf < 0) lf = -1;
            s.clip->fireEvents(*go, lf, std::min(len, to - base));
        }
        if (!self) return;
        // Wraps state time into the clip: 4.5 with len 2 samples at 0.5. Negative time holds the
        // first pose.
        s.clip->sample(*go, std::fmod(std::max(0.0f, to), len), bindings_);
    } else {
        s.clip->fireEvents(*go, from, std::min(to, len));
        if (!self) return;
        s.clip->sample(*go, std::min(std::max(0.0f, to), len), bindings_);
    }
}

// Decides whether a transition may fire: the exit time, if it has one, must be reached and all
// conditions must hold. prevNorm and norm are the normalized times before and after this frame's
// advance.
bool Animator::ready(const AnimatorTransition& t, float prevNorm, float norm) const {
    if (t.hasExitTime) {
        float e = t.exitTimeValue;
        bool reached;
        // An exit time of 1 or more, or a state that does not loop, is compared with the total
        // time. Below 1 in a looping state it applies in each loop: with e 0.9, a step from 0.85
        // to 1.05 counts because it crossed a loop boundary, though its fraction is only 0.05.
        if (e >= 1 || !stateLoops(state_)) reached = norm >= e;
        else reached = std::floor(norm) > std::floor(prevNorm) || (norm - std::floor(norm)) >= e;
        if (!reached) return false;
    } else if (t.conditions.empty()) {
        return false;  // would fire every frame
    }
    for (auto& c : t.conditions) {
        int i = controller_->findParameter(c.parameter);
        // A condition on a parameter the controller lacks blocks the transition.
        if (i < 0) return false;
        float v = values_[static_cast<size_t>(i)].f;
        auto type = controller_->parameters()[static_cast<size_t>(i)].type;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            if (v == 0) return false;
            break;
        case AnimatorConditionMode::IfNot:
            // IfNot never passes for a trigger, not even an unset one.
            if (v != 0 || type == AnimatorParameterType::Trigger) return false;
            break;
        case AnimatorConditionMode::Greater:
            if (!(v > c.threshold)) return false;
            break;
        case AnimatorConditionMode::Less:
            if (!(v < c.threshold)) return false;
            break;
        case AnimatorConditionMode::Equals:
            // Both sides are cut to whole numbers, so a float value of 2.9 equals a threshold of
            // 2.
            if (static_cast<int>(v) != static_cast<int>(c.threshold)) return false;
            break;
        case AnimatorConditionMode::NotEqual:
            if (static_cast<int>(v) == static_cast<int>(c.threshold)) return false;
            break;
        }
    }
    return true;
}

void Animator::animate(float scaledDt, float unscaledDt) {
    if (!controller_ || controller_->states().empty()) return;
    Ref<Animator> self(this);
    if (!entered_) {
        if (state_ < 0) state_ = controller_->defaultState();
        // time_ may already hold a start offset set by play() while inactive; converting it to
        // normalized time lets enter() restore it.
        float norm = normalizedTime();
        if (!enter(state_, norm)) return;
        sampleCurrent(-1, static_cast<float>(time_));
        if (!self || !isActiveAndEnabled()) return;
    }
    double dt = static_cast<double>(unscaledTime ? unscaledDt : scaledDt) * stateSpeed();
    // Taken before time_ moves, so the events fired are those after the old time up to and
    // including the new one.
    float prevTime = static_cast<float>(time_);
    float prevNorm = normalizedTime();
    time_ += dt;
    float norm = normalizedTime();
    sampleCurrent(prevTime, static_cast<float>(time_));
    if (!self || !isActiveAndEnabled()) return;
    AnimatorStateInfo info = currentStateInfo();
    int here = state_;
    for (auto& b : behaviours_[static_cast<size_t>(here)]) {
        b->onStateUpdate(*this, info);
        // If a behaviour switched state, prevNorm and norm belong to the old one, so no transition
        // is checked this frame.
        if (!self || !isActiveAndEnabled() || state_ != here) return;
    }
    // One transition per frame: any-state transitions first, then the state's own.
    const AnimatorTransition* chosen = nullptr;
    for (int ti : controller_->anyStateTransitions()) {
        const auto& t = controller_->transitions()[static_cast<size_t>(ti)];
        // Without this, an any-state transition whose condition stays true would restart its own
        // target every frame.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (ready(t, prevNorm, norm)) {
            // The first ready transition wins, so the order in the controller is the priority.
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (int ti : controller_->states()[static_cast<size_t>(state_)].transitions) {
            const auto& t = controller_->transitions()[static_cast<size_t>(ti)];
            if (ready(t, prevNorm, norm)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return;
    // The transition uses up its triggers.
    for (auto& c : chosen->conditions) {
        // Triggers are cleared before enter(), so one that a behaviour sets during the change is
        // kept for a later frame. Triggers named only by transitions not chosen stay set.
        int i = controller_->findParameter(c.parameter);
        if (i >= 0 && controller_->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(i)].f = 0;
    }
    // Samples straight away so the new state's pose is written in this frame; the offset is a
    // fraction of the new state's length.
    if (enter(chosen->to, chosen->offset)) sampleCurrent(-1, static_cast<float>(time_));
}

} // namespace engine
