#pragma once
// Q17's event hub: OnAnimalClicked (no arguments) tells every bird of the group that the
// group was answered. Handlers are bound to their component and skipped once it is gone.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

class Q17_GameEventSystem : public engine::Component {
public:
    // The instance of the loaded scene (set when it wakes; empty once it is gone).
    static inline engine::Ref<Q17_GameEventSystem> GameEvents;

    void awake() override { GameEvents = this; }

    void subscribeOnAnimalClicked(const engine::Component* owner, std::function<void()> handler);
    void unsubscribeOnAnimalClicked(const engine::Component* owner);
    // Raises OnAnimalClicked.
    void AnimalClicked();

private:
    std::vector<std::pair<engine::Ref<engine::Component>, std::function<void()>>> onAnimalClicked_;
};
