/*
 * Keeps each handler paired with a Ref to its component, so entries whose owner is gone can be
 * dropped before the rest are called in the order they subscribed.
 */
#include "games/prototypes/Q17/Q17_GameEventSystem.h"

using namespace engine;

void Q17_GameEventSystem::subscribeOnAnimalClicked(const Component* owner, std::function<void()> handler) {
    onAnimalClicked_.emplace_back(Ref<Component>(const_cast<Component*>(owner)), std::move(handler));
}

void Q17_GameEventSystem::unsubscribeOnAnimalClicked(const Component* owner) {
    // Removes all handlers of this owner at once, along with entries whose owner is gone.
    std::erase_if(onAnimalClicked_, [owner](const auto& h) { return !h.first || h.first.get() == owner; });
}

void Q17_GameEventSystem::AnimalClicked() {
    std::erase_if(onAnimalClicked_, [](const auto& h) { return !h.first; });
    // A handler may subscribe or unsubscribe: run over a copy, skipping owners gone meanwhile.
    const auto handlers = onAnimalClicked_;
    for (const auto& [owner, fn] : handlers)
        if (owner && fn) fn();
}
