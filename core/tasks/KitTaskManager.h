#pragma once
// Runs an action once after a delay of game time. Lives in the main scene, so a delayed
// action outlives the scene or panel that started it; an action bound to an owner is
// skipped once that owner is destroyed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class KitTaskManager : public engine::Component {
public:
    static inline engine::Ref<KitTaskManager> inst;

    void awake() override;

    // Runs action after sec seconds of game time (paused while the time scale is 0; a
    // delay of 0 or less still runs on a later frame). With an owner, the action is
    // skipped when the owner has been destroyed by then.
    void TimedMethod(float sec, std::function<void()> action, const engine::Object* owner = nullptr);
    // The routine behind TimedMethod, not started.
    static engine::Routine _timedMethod(float sec, std::function<void()> action,
                                        std::shared_ptr<engine::LifeToken> owner = nullptr);
};
