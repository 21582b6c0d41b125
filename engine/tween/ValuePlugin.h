#pragma once
// The generic property tween: start read through a getter, values written through a setter,
// interpolated with TweenTraits<T>.
#include <functional>
#include <utility>

#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenTraits.h"

namespace engine {

template <class T>
class ValuePlugin : public TweenPlugin {
public:
    ValuePlugin(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), endArg_(end), end_(end) {}

    void start(bool relative) override {
        if (fromDone_) return;
        start_ = get_ ? get_() : T{};
        end_ = relative ? TweenTraits<T>::add(start_, endArg_) : endArg_;
    }
    void apply(float t) override {
        T v = TweenTraits<T>::lerp(start_, end_, t);
        if (snapping_) v = TweenTraits<T>::snap(v);
        if (set_) set_(v);
    }
    void makeFrom(bool relative) override {
        T cur = get_ ? get_() : T{};
        start_ = relative ? TweenTraits<T>::add(cur, endArg_) : endArg_;
        end_ = cur;
        fromDone_ = true;
        apply(0);
    }
    void addLoopIncrement() override {
        T d = TweenTraits<T>::sub(end_, start_);
        start_ = end_;
        end_ = TweenTraits<T>::add(end_, d);
    }
    float distance() const override { return TweenTraits<T>::distance(start_, end_); }

    // Used to build a from-value tween: start fixed at `from`, end as given.
    void fixStart(T from) {
        start_ = from;
        end_ = endArg_;
        fromDone_ = true;
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endArg_;
    T start_{};
    T end_;
    bool fromDone_ = false;
};

} // namespace engine
