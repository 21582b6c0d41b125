/*
 * Links a component to its game object, the engine's start queue and the routine scheduler.
 * Lookups such as name and tag fall back to a default while no object is attached. setEnabled runs
 * the enable and disable hooks itself, but only once the component has awoken on an active object;
 * routines and delayed calls are started with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::~Component() {
    // The engine's registry holds raw pointers, so the entry must go before the memory does.
    if (registryIndex_ >= 0) Engine::unregisterComponent(this);
}

Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return go_ ? go_->name() : empty;
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return go_ ? go_->tag() : untagged;
}

bool Component::isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Only the flag is stored here; the engine reads it after awake to decide whether to run
    // onEnable.
    if (!go_ || !go_->activeInHierarchy() || !awoken_) return;
    if (on) {
        if (!enableCalled_) {
            enableCalled_ = true;
            onEnable();
        }
        // Ignored once start has run or is queued, so enabling again does not repeat it.
        Engine::requestStart(this);
    } else if (enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

RoutineId Component::startRoutine(Routine r) { return RoutineScheduler::start(this, std::move(r)); }
void Component::stopRoutine(RoutineId id) { RoutineScheduler::stop(id); }
// The two flags pick routines and invocations in that order; cancelAllInvokes passes the reverse.
void Component::stopAllRoutines() { RoutineScheduler::stopAllOf(this, true, false); }
RoutineId Component::invoke(float delay, std::function<void()> fn) {
    return RoutineScheduler::startInvoke(this, delay, 0, std::move(fn));
}
RoutineId Component::invokeRepeating(float delay, float rate, std::function<void()> fn) {
    return RoutineScheduler::startInvoke(this, delay, rate, std::move(fn));
}
void Component::cancelInvoke(RoutineId id) { RoutineScheduler::stop(id); }
void Component::cancelAllInvokes() { RoutineScheduler::stopAllOf(this, false, true); }

} // namespace engine
