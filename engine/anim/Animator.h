#pragma once
// An animator: runs an AnimatorController's state machine on its object. Parameters are
// set by name; transitions are checked every frame after the state's time advances;
// play() jumps to a state by name. Entering and leaving states runs the states' behaviours
// (onStateExit receives the animator). When the animator is enabled again (its object
// re-activated) it starts over from the default state with its parameters kept and its
// triggers cleared, unless keepStateOnDisable is set: then it resumes in the state and at
// the time where it was disabled.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component, public Animated {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& o);
    QV_CLONABLE(Animator)

    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters. An unknown name (or one of another type) logs and is ignored.
    void setBool(const std::string& name, bool v);
    void setInteger(const std::string& name, int v);
    void setFloat(const std::string& name, float v);
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getBool(const std::string& name) const;
    int getInteger(const std::string& name) const;
    float getFloat(const std::string& name) const;

    // Jumps to a state now (its behaviours' enter runs; the current state's exit first).
    // Returns false, with a log line, when there is no such state.
    bool play(const std::string& state, float normalizedTime = 0);

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    bool unscaledTime = false;  // run on unscaled time
    // Keep state, time and triggers while disabled and resume there when enabled again.
    bool keepStateOnDisable = false;

    // The current state (the default state before the first update).
    std::string currentStateName() const;
    bool isInState(const std::string& name) const { return currentStateName() == name; }
    AnimatorStateInfo currentStateInfo() const;
    float normalizedTime() const;
    // One loop of the current state: the clip's (or plain state's) length, and the time it
    // takes at the state's and animator's speed.
    float currentClipLength() const;
    float currentStateLength() const;

    void animate(float scaledDt, float unscaledDt) override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Value {
        float f = 0;  // bools and triggers: 0 or 1
    };
    void resetRuntime();
    void makeBehaviours();
    int paramIndex(const std::string& name, AnimatorParameterType type, const char* what) const;
    bool ready(const AnimatorTransition& t, float prevNorm, float norm) const;
    // Leaves the current state (if any) and enters `to`. False if the animator stopped.
    bool enter(int to, float normalized);
    void sampleCurrent(float from, float to);
    float rawLength(int state) const;
    float stateSpeed() const;
    bool stateLoops(int state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<Ref<GameObject>> bindings_;
    int state_ = -1;
    bool entered_ = false;
    bool keptWhileDisabled_ = false;
    double time_ = 0;  // double: frame times add up without drift
    float speed_ = 1;
};

} // namespace engine
