#pragma once
// Sending an event to handler components: to one object, to the first object up the hierarchy
// that handles it, or to every handler of every ancestor (nested scroll views pass drags on so).
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls fn on every enabled handler T of go; returns whether there was one.
    template <class T, class F>
    static bool execute(GameObject* go, F&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> comps;
        for (auto& c : go->components())
            if (dynamic_cast<T*>(c.get())) comps.emplace_back(c.get());
        bool any = false;
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            any = true;
            fn(*dynamic_cast<T*>(c));
        }
        return any;
    }
    // The first object from go upwards with an enabled handler T.
    template <class T>
    static GameObject* getEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parent()) {
            if (!g->activeInHierarchy()) continue;
            for (auto& c : g->components())
                if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return g;
        }
        return nullptr;
    }
    template <class T, class F>
    static GameObject* executeHierarchy(GameObject* go, F&& fn) {
        GameObject* h = getEventHandler<T>(go);
        if (h) execute<T>(h, fn);
        return h;
    }
    // Every handler T on every ancestor of go (its parent up to the root), in component order.
    template <class T, class F>
    static void executeOnAncestors(GameObject* go, F&& fn) {
        if (!go) return;
        std::vector<Ref<GameObject>> chain;
        for (GameObject* g = go->parent(); g; g = g->parent()) chain.emplace_back(g);
        for (auto& r : chain)
            if (GameObject* g = r.get()) execute<T>(g, fn);
    }
};

} // namespace engine
