/*
 * Each TimedMethod call becomes its own routine, which waits, checks that the owner still lives
 * and then runs the action, logging any standard exception it throws.
 */
#include "core/tasks/KitTaskManager.h"

#include <exception>

#include "core/QManagers.h"
#include "engine/core/Log.h"

void KitTaskManager::awake() {
    inst = this;
    QManagers::QTASKM = this;
}

void KitTaskManager::TimedMethod(float sec, std::function<void()> action, const engine::Object* owner) {
    // The routine keeps the owner's life token, not its pointer, which could dangle once the wait
    // ends.
    startRoutine(_timedMethod(sec, std::move(action), owner ? owner->lifeToken() : nullptr));
}

engine::Routine KitTaskManager::_timedMethod(float sec, std::function<void()> action,
                                             std::shared_ptr<engine::LifeToken> owner) {
    co_await engine::seconds(sec);
    if (owner && !owner->alive) co_return;
    try {
        if (!action) throw std::runtime_error("no action");
        action();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in TimedMethod: ") + e.what());
    }
}
