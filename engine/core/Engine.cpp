/*
 * Runs the component lifecycle and the frame loop over one shared state: a registry of components,
 * queues for awakes, starts and destroys, and a list of phase hooks. A component is woken and
 * enabled first, then queued for start, and gets per-frame calls only after its start. Destroy
 * requests wait in their queues until flushDestroys, normally at the end of step. Lifecycle flags
 * on each component are set before the matching hook runs, so calls made from inside a hook do not
 * run it twice.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

struct Hook {
    HookId id;
    Phase phase;
    int order;
    std::function<void()> fn;
};

// The registry holds raw pointers that unregisterComponent clears, while the queues hold Refs,
// because an entry may be destroyed before its turn comes.
struct State {
    std::vector<Component*> components;  // holes (nullptr) are compacted after destroys
    size_t holes = 0;
    int awakeBatchDepth = 0;
    std::vector<Ref<Component>> pendingAwake;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<Hook> hooks;
    HookId nextHook = 0;
    double fixedAccumulator = 0;
    bool inFrame = false;
};

// Built on first use, so hooks can be added even during static initialisation.
State& st() {
    static State s;
    return s;
}

void runHooks(Phase p) {
    // Copy: a hook may add or remove hooks.
    std::vector<std::function<void()>> fns;
    for (auto& h : st().hooks)
        if (h.phase == p) fns.push_back(h.fn);
    // A hook removed during this pass still runs if it was copied; one added during it waits for
    // the next pass.
    for (auto& f : fns) f();
}

// Logs a std::exception thrown by a component hook and carries on, so that one failing component
// does not stop the rest of the frame.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string("Exception in ") + what + ": " + e.what());
    }
}

} // namespace

// Component names this struct as a friend, which gives the helpers access to its private lifecycle
// flags.
struct EngineInternals {
static void runAwake(Component* c) {
    if (!c || c->destroyRequested() || !c->alive()) return;
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    c->awake();
}

static void runStarts() {
    // Starts may create more components that need starting within the same pass.
    for (int guard = 0; guard < 16 && !st().pendingStart.empty(); ++guard) {
        // The queue is moved out so that starts requested by a start go into a fresh list, handled
        // by the next round. Whatever is left after 16 rounds waits for the next frame.
        auto pending = std::move(st().pendingStart);
        st().pendingStart.clear();
        for (auto& r : pending) {
            Component* c = r.get();
            if (!c) continue;
            // Cleared before the checks, so a component that is disabled now can be queued again
            // when it is enabled.
            c->pendingStart_ = false;
            if (c->started_ || !c->isActiveAndEnabled() || c->destroyRequested()) continue;
            c->started_ = true;
            guarded("start", [&] { c->start(); });
        }
    }
}

template <class F>
static void forEachBehaviour(F&& f) {
    auto& comps = st().components;
    // The count is taken up front, so components registered by a callback wait for the next pass.
    // Access is by index because such a registration may reallocate the vector.
    size_t n = comps.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = comps[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        f(c);
    }
}

// Closes the gaps in order and rewrites each index, since unregisterComponent finds its slot by
// it. For A, null, B, the index of B changes from 2 to 1.
static void compact() {
    auto& s = st();
    if (s.holes == 0) return;
    size_t w = 0;
    for (size_t i = 0; i < s.components.size(); ++i) {
        Component* c = s.components[i];
        if (!c) continue;
        c->registryIndex_ = static_cast<int>(w);
        s.components[w++] = c;
    }
    s.components.resize(w);
    s.holes = 0;
}

static void disableTree(GameObject* go) {
    for (auto& c : go->components()) {
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            guarded("onDisable", [&] { c->onDisable(); });
        }
    }
    for (auto& ch : go->children()) disableTree(ch.get());
}

static void destroyHooks(GameObject* go) {
    for (auto& c : go->components()) {
        RoutineScheduler::stopAllOf(c.get(), true, true);
        // Components that never woke get no onDestroy, and clearing the flag keeps a second pass
        // from repeating it.
        if (c->awoken_ && c->isBehaviour()) {
            c->awoken_ = false;
            guarded("onDestroy", [&] { c->onDestroy(); });
        }
    }
    for (auto& ch : go->children()) destroyHooks(ch.get());
}

// Runs after all the disable and destroy hooks, so those still see the tree alive.
static void markTreeDead(GameObject* go) {
    for (auto& ch : go->children()) markTreeDead(ch.get());
    for (auto& c : go->components()) c->markDead();
    go->markDead();
}

};
using I = EngineInternals;

void Engine::registerComponent(Component* c) {
    if (c->registryIndex_ >= 0) return;
    c->registryIndex_ = static_cast<int>(st().components.size());
    st().components.push_back(c);
}

void Engine::unregisterComponent(Component* c) {
    if (c->registryIndex_ < 0) return;
    auto& comps = st().components;
    size_t i = static_cast<size_t>(c->registryIndex_);
    if (i < comps.size() && comps[i] == c) {
        // A hole instead of an erase keeps the other components' indices valid until the next
        // compact.
        comps[i] = nullptr;
        ++st().holes;
    }
    c->registryIndex_ = -1;
}

size_t Engine::componentCount() { return st().components.size() - st().holes; }

const std::vector<Component*>& Engine::components() {
    // Callers such as findObjectOfType get a list without holes.
    I::compact();
    return st().components;
}

void Engine::beginAwakeBatch() { ++st().awakeBatchDepth; }

void Engine::endAwakeBatch() {
    // Only the outermost end goes on: with two batches open, the first end lowers the depth to 1
    // and returns. The reset below keeps an unmatched end from leaving a negative depth.
    if (--st().awakeBatchDepth > 0) return;
    st().awakeBatchDepth = 0;
    // Every wake first, then the enables, as a scene load does.
    for (int guard = 0; guard < 64 && !st().pendingAwake.empty(); ++guard) {
        auto pending = std::move(st().pendingAwake);
        st().pendingAwake.clear();
        std::vector<Ref<Component>> woken;
        for (auto& r : pending) {
            Component* c = r.get();
            if (!c || c->awoken_) continue;
            GameObject* go = c->gameObject();
            if (!go || !go->activeInHierarchy()) continue;  // wakes when first activated
            c->awoken_ = true;
            guarded("awake", [&] { I::runAwake(c); });
            woken.push_back(r);
        }
        // Everything is checked again because any awake may have destroyed, disabled or already
        // enabled this component. Those that pass get onEnable now, and their start is queued.
        for (auto& r : woken) {
            Component* c = r.get();
            if (!c || !c->enabled_ || c->enableCalled_ || !c->isActiveAndEnabled()) continue;
            c->enableCalled_ = true;
            guarded("onEnable", [&] { c->onEnable(); });
            requestStart(c);
        }
    }
}

void Engine::requestAwake(Component* c) {
    if (!c->isBehaviour()) {
        // Marked without calling awake: setEnabled can still run its enable hooks, while
        // requestStart ignores it.
        c->awoken_ = true;
        return;
    }
    if (c->awoken_) return;
    if (st().awakeBatchDepth > 0) {
        st().pendingAwake.emplace_back(c);
        return;
    }
    c->awoken_ = true;
    // awake may destroy the component, so the Ref is tested before c is touched again.
    Ref<Component> r(c);
    guarded("awake", [&] { I::runAwake(c); });
    if (!r) return;
    if (c->enabled_ && !c->enableCalled_ && c->isActiveAndEnabled()) {
        c->enableCalled_ = true;
        guarded("onEnable", [&] { c->onEnable(); });
        requestStart(c);
    }
}

void Engine::requestStart(Component* c) {
    // The pending flag keeps a component from being queued twice.
    if (c->started_ || c->pendingStart_ || !c->isBehaviour()) return;
    c->pendingStart_ = true;
    st().pendingStart.emplace_back(c);
}

void Engine::queueDestroy(GameObject* go) { st().destroyObjects.emplace_back(go); }
void Engine::queueDestroy(Component* c) { st().destroyComponents.emplace_back(c); }

// The order matters: disable hooks, then destroy hooks, both on a live tree, then the dead marks,
// and only then is the object detached and released.
void Engine::destroyImmediate(GameObject* go) {
    if (!go || !go->alive()) return;
    if (go->activeInHierarchy()) I::disableTree(go);
    I::destroyHooks(go);
    // Hooks may have reparented or destroyed it already.
    if (!go->alive()) return;
    I::markTreeDead(go);
    auto self = go->detachFromOwner();
    self.reset();
}

void Engine::flushDestroys() {
    // Destroy hooks may queue further destroys, so the queues are drained in rounds, at most 16
    // per flush. Within a round, single components go before whole objects.
    for (int guard = 0; guard < 16; ++guard) {
        auto comps = std::move(st().destroyComponents);
        st().destroyComponents.clear();
        auto objs = std::move(st().destroyObjects);
        st().destroyObjects.clear();
        if (comps.empty() && objs.empty()) break;
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            GameObject* go = c->gameObject();
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                guarded("onDisable", [&] { c->onDisable(); });
            }
            RoutineScheduler::stopAllOf(c, true, true);
            if (c->awoken_ && c->isBehaviour()) guarded("onDestroy", [&] { c->onDestroy(); });
            // onDestroy may itself have led to the component's removal, in which case c must not
            // be used.
            if (!r) continue;
            c->markDead();
            auto& list = go->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        for (auto& r : objs) destroyImmediate(r.get());
    }
    I::compact();
}

HookId Engine::addHook(Phase phase, std::function<void()> fn, int order) {
    Hook h{++st().nextHook, phase, order, std::move(fn)};
    auto& hooks = st().hooks;
    // Inserts before the first hook of the same phase with a higher order, so equal orders run in
    // the order they were added. With 0 and 10 present, 5 goes between them and another 0 goes
    // after the first.
    auto pos = std::find_if(hooks.begin(), hooks.end(), [&](const Hook& o) { return o.phase == phase && o.order > order; });
    hooks.insert(pos, std::move(h));
    return st().nextHook;
}

void Engine::removeHook(HookId id) {
    auto& hooks = st().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }), hooks.end());
}

bool Engine::inFrame() { return st().inFrame; }

void Engine::step(float dt) {
    auto& s = st();
    s.inFrame = true;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;
    ++Time::frameCount;

    runHooks(Phase::Input);
    SceneManager::step();
    I::runStarts();
    runHooks(Phase::PreUpdate);

    // Scaled time feeds the fixed steps, so a time scale of 0 adds none.
    s.fixedAccumulator += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    int fixedSteps = 0;
    // The small tolerance keeps rounding from delaying a step that is due. With a step of 0.02 and
    // an empty accumulator, a frame of 0.05 runs two steps and carries 0.01 over.
    while (s.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime && fixedSteps < 8) {
        s.fixedAccumulator -= Time::fixedDeltaTime;
        ++fixedSteps;
        Time::inFixedStep = true;
        // Fixed updates read the fixed step as deltaTime; the frame's own value is put back after
        // the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        I::forEachBehaviour([](Component* c) { guarded("fixedUpdate", [&] { c->fixedUpdate(); }); });
        runHooks(Phase::FixedStep);
        Time::inFixedStep = false;
    }
    // Drops the backlog after a long frame so that it does not slow the following ones. With a
    // step of 0.02, a frame of 0.5 simulates 0.16 and discards the rest.
    if (fixedSteps == 8) s.fixedAccumulator = 0;
    Time::deltaTime = frameDelta;

    I::forEachBehaviour([](Component* c) { guarded("update", [&] { c->update(); }); });
    runHooks(Phase::Update);
    RoutineScheduler::runFramePhase();
    I::forEachBehaviour([](Component* c) { guarded("lateUpdate", [&] { c->lateUpdate(); }); });
    runHooks(Phase::LateUpdate);
    runHooks(Phase::Tweens);
    runHooks(Phase::Animators);
    runHooks(Phase::Render);
    RoutineScheduler::runEndOfFramePhase();
    runHooks(Phase::PostRender);
    // Objects queued for destruction during the frame stay in place through its remaining phases,
    // and are gone before the main-thread queue runs.
    flushDestroys();
    MainThread::pump();
    s.inFrame = false;
}

void Engine::reset() {
    auto& s = st();
    // Shutdown hooks run first, while the scenes still exist.
    runHooks(Phase::Shutdown);
    SceneManager::unloadAll();
    flushDestroys();
    RoutineScheduler::clear();
    MainThread::clear();
    // Cleared only after the unload and flush, whose hooks may have queued more work. The hook
    // list itself is not cleared here.
    s.pendingAwake.clear();
    s.pendingStart.clear();
    s.destroyObjects.clear();
    s.destroyComponents.clear();
    s.awakeBatchDepth = 0;
    s.fixedAccumulator = 0;
    I::compact();
    Time::reset();
    Layers::reset();
}

} // namespace engine
