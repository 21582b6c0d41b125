/*
 * Keeps a global list of animated components and advances each of them from one engine hook.
 * Components add themselves when enabled and remove themselves when disabled; the first add()
 * installs the hooks. step() works on a copy of the list, so a component added by a callback first
 * advances in the next step.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Entry {
    // Tells whether the component still exists; animated points into the same object and may be
    // used only while this holds.
    Ref<Component> ref;
    Animated* animated;
};

struct State {
    std::vector<Entry> entries;
    bool installed = false;
};

State& st() {
    static State s;
    return s;
}

} // namespace

void AnimationSystem::install() {
    if (st().installed) return;
    st().installed = true;
    Engine::addHook(Phase::Animators, [] { AnimationSystem::step(Time::deltaTime, Time::unscaledDeltaTime); });
    // Only the entries are cleared; installed stays true, so a later add() does not hook the phase
    // twice.
    Engine::addHook(Phase::Shutdown, [] { st().entries.clear(); });
}

void AnimationSystem::add(Component* c, Animated* a) {
    install();
    auto& e = st().entries;
    // Registering again is harmless: a component already listed is not advanced twice per frame.
    for (auto& x : e)
        if (x.ref.get() == c) return;
    e.push_back({Ref<Component>(c), a});
}

void AnimationSystem::remove(Component* c) {
    auto& e = st().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [c](const Entry& x) { return x.ref.rawUnchecked() == c; }), e.end());
}

void AnimationSystem::step(float scaledDt, float unscaledDt) {
    // A snapshot: animation callbacks may enable, disable or destroy animated objects.
    std::vector<Entry> snap = st().entries;
    for (auto& x : snap) {
        Component* c = x.ref.get();
        // An earlier callback in this step may have destroyed or disabled a component that is
        // still in the snapshot.
        if (!c || !c->isActiveAndEnabled()) continue;
        // An exception from one component is logged and the rest still advance.
        try {
            x.animated->animate(scaledDt, unscaledDt);
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in animation: ") + e.what());
        }
    }
    auto& e = st().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [](const Entry& x) { return !x.ref; }), e.end());
}

size_t AnimationSystem::count() { return st().entries.size(); }

} // namespace engine
