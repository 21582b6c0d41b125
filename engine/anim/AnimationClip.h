#pragma once
// A clip: keyframed property curves of an object and its children (local position, local
// rotation as Euler angles, local scale, colour and other values through a setter, active
// flag) and optional events at times. Clips are shared (std::shared_ptr<const AnimationClip>)
// by every animator and player that uses them. Paths name a child below the animated object
// ("" is the object itself, "Body/Arm" a grandchild).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class AnimationClip {
public:
    // length < 0: the time of the last key (or event).
    explicit AnimationClip(std::string name = "", float length = -1);

    AnimationClip& position(std::string path, AnimationCurve<Vec3> curve);
    AnimationClip& rotation(std::string path, AnimationCurve<Vec3> eulerCurve);
    AnimationClip& scale(std::string path, AnimationCurve<Vec3> curve);
    AnimationClip& color(std::string path, AnimationCurve<Color> curve, std::function<void(GameObject&, Color)> setter);
    AnimationClip& value(std::string path, AnimationCurve<float> curve, std::function<void(GameObject&, float)> setter);
    AnimationClip& active(std::string path, AnimationCurve<bool> curve);
    // fn receives the animated object (the animator's or player's own).
    AnimationClip& event(float time, std::function<void(GameObject&)> fn, std::string name = "");
    AnimationClip& setLoop(bool loop);

    const std::string& name() const { return name_; }
    float length() const;
    bool loop() const { return loop_; }
    size_t curveCount() const { return curves_.size(); }

    // Writes every curve at clip time t. cache holds the resolved objects between calls.
    void sample(GameObject& root, float t, std::vector<Ref<GameObject>>& cache) const;
    // Runs the events with from < time <= to (from < 0 includes events at 0).
    void fireEvents(GameObject& root, float from, float to) const;

private:
    enum class Kind { Position, Rotation, Scale, Color, Value, Active };
    struct Curve {
        std::string path;
        Kind kind;
        AnimationCurve<Vec3> vec;
        AnimationCurve<Color> col;
        AnimationCurve<float> num;
        AnimationCurve<bool> flag;
        std::function<void(GameObject&, Color)> colorSetter;
        std::function<void(GameObject&, float)> valueSetter;
    };
    struct ClipEvent {
        float time;
        std::string name;
        std::function<void(GameObject&)> fn;
    };

    std::string name_;
    float length_;
    bool loop_ = false;
    std::vector<Curve> curves_;
    std::vector<ClipEvent> events_;
};

} // namespace engine
