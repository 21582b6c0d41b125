#pragma once
// The frame loop shared by the window and headless runtimes. Frame order: input, scene
// operations, starts, fixed updates (physics steps), updates, routines and invocations,
// late updates, tweens, animators, rendering, end-of-frame routines, deferred destroys,
// then the main-thread queue.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

enum class Phase {
    Input,
    PreUpdate,     // after scene operations and starts
    FixedStep,     // once per fixed step, after the components' fixed updates (physics)
    Update,        // after the components' updates
    LateUpdate,    // after the components' late updates
    Tweens,
    Animators,
    Render,
    PostRender,    // after end-of-frame routines, before deferred destroys
    Shutdown,      // Engine::reset()
};

using HookId = unsigned long long;

class Engine {
public:
    // Advances one frame of dt real seconds.
    static void step(float dt);
    // Destroys every scene and object, clears queues and hooks' state, resets the clocks.
    static void reset();

    static HookId addHook(Phase phase, std::function<void()> fn, int order = 0);
    static void removeHook(HookId id);

    // Components whose per-frame hooks the engine drives (bookkeeping for GameObject).
    static void registerComponent(Component* c);
    static void unregisterComponent(Component* c);
    static size_t componentCount();
    template <class T>
    static T* findObjectOfType(bool includeInactive = false) {
        for (Component* c : components())
            if (auto* p = dynamic_cast<T*>(c); p && c->alive() && (includeInactive || c->isActiveAndEnabled())) return p;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : components())
            if (auto* p = dynamic_cast<T*>(c); p && c->alive() && (includeInactive || c->isActiveAndEnabled())) out.push_back(p);
        return out;
    }
    static const std::vector<Component*>& components();

    // Awakes requested while a batch is open run when the outermost batch closes, so that
    // every wake of a scene (or an instantiated tree) runs before any start.
    static void beginAwakeBatch();
    static void endAwakeBatch();
    static void requestAwake(Component* c);
    static void requestStart(Component* c);

    static void queueDestroy(GameObject* go);
    static void queueDestroy(Component* c);
    // Runs the deferred destroys now (normally at the end of the frame).
    static void flushDestroys();
    // Destroys an object tree at once, running its disable and destroy hooks.
    static void destroyImmediate(GameObject* go);

    static bool inFrame();
};

} // namespace engine
