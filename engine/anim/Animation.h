#pragma once
// A single-clip player: plays one of its clips on its object (a looping clip repeats, the
// others stop on their last frame). With playAutomatically, the default clip starts each
// time the component is enabled.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component, public Animated {
public:
    Animation() = default;
    explicit Animation(std::shared_ptr<const AnimationClip> clip);
    Animation(const Animation& o);
    QV_CLONABLE(Animation)

    // Adds a clip under its own name (or the given one); the first becomes the default.
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");
    // The default clip (nullptr: none).
    void setClip(std::shared_ptr<const AnimationClip> clip);
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    bool hasClip() const { return clip_ != nullptr; }
    float clipLength() const { return clip_ ? clip_->length() : 0; }
    std::shared_ptr<const AnimationClip> getClip(const std::string& name) const;

    // Plays the default (or named) clip from its start. False when there is no such clip.
    bool play();
    bool play(const std::string& name);
    // Stops where it is.
    void stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& name) const;
    float time() const { return static_cast<float>(time_); }

    bool playAutomatically = true;
    float speed = 1;
    bool unscaledTime = false;

    void animate(float scaledDt, float unscaledDt) override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Named {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    void start(std::shared_ptr<const AnimationClip> c);
    void advance(float from, float to);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Named> clips_;
    std::shared_ptr<const AnimationClip> playing_;
    std::vector<Ref<GameObject>> bindings_;
    double time_ = 0;  // double: frame times add up without drift
};

} // namespace engine
