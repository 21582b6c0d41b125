#pragma once
// Internal: the list of live top-level tweens and sequences, advanced once per frame.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class TweenManager {
public:
    static TweenManager& get();

    void add(const std::shared_ptr<TweenCore>& c);
    void markDirty() { dirty_ = true; }
    void step(float scaledDt, float unscaledDt);
    void clear();
    void install();

    // Live top-level tweens and sequences (killed ones may linger until the next step).
    template <class F>
    void forEachLive(F&& f) const {
        std::vector<std::shared_ptr<TweenCore>> snap;
        snap.reserve(list_.size() + pending_.size());
        for (auto& c : list_)
            if (c->active && !c->nested) snap.push_back(c);
        for (auto& c : pending_)
            if (c->active && !c->nested) snap.push_back(c);
        for (auto& c : snap)
            if (c->active && !c->nested) f(*c);
    }

    int tweenCapacity = 200;
    int sequenceCapacity = 50;
    void reserve();

private:
    void compact();
    std::vector<std::shared_ptr<TweenCore>> list_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
    bool updating_ = false;
    bool dirty_ = false;
    bool installed_ = false;
};

} // namespace engine::detail
