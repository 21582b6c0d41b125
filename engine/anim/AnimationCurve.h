#pragma once
// A keyframed curve of one value type (float, Vec3, Color, bool), sampled at a time.
// Times outside the keys hold the first or last value; bool curves step.
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class CurveInterpolation {
    Linear,    // straight between keys
    Constant,  // holds each key until the next
    Smooth,    // eases in and out of every key (smoothstep)
};

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

template <class T>
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe<T>> keys, CurveInterpolation interp = CurveInterpolation::Linear)
        : keys_(std::move(keys)), interp_(interp) {
        std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    bool empty() const { return keys_.empty(); }
    float length() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Keyframe<T>>& keys() const { return keys_; }

    T evaluate(float t) const {
        if (keys_.empty()) return T{};
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const auto& k) { return x < k.time; });
        const Keyframe<T>& b = *it;
        const Keyframe<T>& a = *(it - 1);
        if constexpr (std::is_same_v<T, bool>) {
            return a.value;
        } else {
            if (interp_ == CurveInterpolation::Constant) return a.value;
            float span = b.time - a.time;
            float f = span > 0 ? (t - a.time) / span : 1;
            if (interp_ == CurveInterpolation::Smooth) f = f * f * (3 - 2 * f);
            return mix(a.value, b.value, f);
        }
    }

private:
    static float mix(float a, float b, float f) { return a + (b - a) * f; }
    static Vec3 mix(Vec3 a, Vec3 b, float f) { return Vec3::lerp(a, b, f); }
    static Color mix(Color a, Color b, float f) { return Color::lerp(a, b, f); }

    std::vector<Keyframe<T>> keys_;
    CurveInterpolation interp_ = CurveInterpolation::Linear;
};

} // namespace engine
