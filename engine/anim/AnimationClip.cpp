/*
 * Holds property curves and timed events, built up through chained calls, and applies them to an
 * object on request. The clip keeps no playback state: the caller owns the time and the cache of
 * resolved objects, so one const clip can serve many players. sample() writes the values at one
 * time, while fireEvents() runs what lies between two times, relying on event() having kept the
 * list sorted.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

AnimationClip& AnimationClip::position(std::string path, AnimationCurve<Vec3> curve) {
    // The initializers follow the field order of Curve. Only the curve that matches the kind is
    // filled; the builders below do the same with their own slot.
    Curve c{std::move(path), Kind::Position, std::move(curve), {}, {}, {}, nullptr, nullptr};
    curves_.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::rotation(std::string path, AnimationCurve<Vec3> eulerCurve) {
    Curve c{std::move(path), Kind::Rotation, std::move(eulerCurve), {}, {}, {}, nullptr, nullptr};
    curves_.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::scale(std::string path, AnimationCurve<Vec3> curve) {
    Curve c{std::move(path), Kind::Scale, std::move(curve), {}, {}, {}, nullptr, nullptr};
    curves_.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::color(std::string path, AnimationCurve<Color> curve,
                                    std::function<void(GameObject&, Color)> setter) {
    Curve c{std::move(path), Kind::Color, {}, std::move(curve), {}, {}, std::move(setter), nullptr};
    curves_.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::value(std::string path, AnimationCurve<float> curve,
                                    std::function<void(GameObject&, float)> setter) {
    Curve c{std::move(path), Kind::Value, {}, {}, std::move(curve), {}, nullptr, std::move(setter)};
    curves_.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::active(std::string path, AnimationCurve<bool> curve) {
    Curve c{std::move(path), Kind::Active, {}, {}, {}, std::move(curve), nullptr, nullptr};
    curves_.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::function<void(GameObject&)> fn, std::string name) {
    ClipEvent e{std::max(0.0f, time), std::move(name), std::move(fn)};
    // upper_bound places a new event after those with an equal time, so simultaneous events run in
    // the order they were added.
    auto pos = std::upper_bound(events_.begin(), events_.end(), e.time,
                                [](float t, const ClipEvent& x) { return t < x.time; });
    events_.insert(pos, std::move(e));
    return *this;
}

AnimationClip& AnimationClip::setLoop(bool loop) {
    loop_ = loop;
    return *this;
}

float AnimationClip::length() const {
    // A length of 0 or more given to the constructor wins, even if keys or events lie beyond it.
    // Otherwise the length is worked out anew on each call, so curves added later count.
    if (length_ >= 0) return length_;
    float l = 0;
    for (const Curve& c : curves_) {
        switch (c.kind) {
        case Kind::Position:
        case Kind::Rotation:
        case Kind::Scale: l = std::max(l, c.vec.length()); break;
        case Kind::Color: l = std::max(l, c.col.length()); break;
        case Kind::Value: l = std::max(l, c.num.length()); break;
        case Kind::Active: l = std::max(l, c.flag.length()); break;
        }
    }
    // The events are sorted, so the last one has the greatest time.
    if (!events_.empty()) l = std::max(l, events_.back().time);
    return l;
}

void AnimationClip::sample(GameObject& root, float t, std::vector<Ref<GameObject>>& cache) const {
    // Slot i of the cache belongs to curve i. A size mismatch resets it, but another clip with the
    // same number of curves would go unnoticed, so callers clear the cache when they switch clips.
    if (cache.size() != curves_.size()) cache.assign(curves_.size(), Ref<GameObject>());
    Ref<GameObject> rootRef(&root);
    for (size_t i = 0; i < curves_.size(); ++i) {
        if (!rootRef) return;  // a setter destroyed the object
        const Curve& c = curves_[i];
        GameObject* go = cache[i].get();
        if (!go) {
            go = c.path.empty() ? &root : root.findChild(c.path);
            // A path that finds no child skips just this curve; its slot stays empty, so the
            // lookup runs again on the next sample.
            if (!go) continue;
            cache[i] = Ref<GameObject>(go);
        }
        Transform* tr = go->transform();
        switch (c.kind) {
        case Kind::Position: tr->setLocalPosition(c.vec.evaluate(t)); break;
        case Kind::Rotation: tr->setLocalEulerAngles(c.vec.evaluate(t)); break;
        case Kind::Scale: tr->setLocalScale(c.vec.evaluate(t)); break;
        case Kind::Color:
            if (c.colorSetter) c.colorSetter(*go, c.col.evaluate(t));
            break;
        case Kind::Value:
            if (c.valueSetter) c.valueSetter(*go, c.num.evaluate(t));
            break;
        case Kind::Active: {
            bool on = c.flag.evaluate(t);
            // Calls setActive only on a change, not on every sampled frame.
            if (go->activeSelf() != on) go->setActive(on);
            break;
        }
        }
    }
}

void AnimationClip::fireEvents(GameObject& root, float from, float to) const {
    Ref<GameObject> rootRef(&root);
    for (const ClipEvent& e : events_) {
        if (e.time > to) break;
        if (e.time <= from) continue;
        // An earlier event in this loop may have destroyed the object, so it is checked before
        // each callback.
        if (!rootRef) return;
        if (e.fn) e.fn(root);
    }
}

} // namespace engine
