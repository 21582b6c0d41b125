/*
 * Builds a delay task from engine hooks: one watches the clock in the Input phase, one gives up at
 * Shutdown, and both lead to a single closing step.
 */
#include "services/remoteconfig/TaskTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace services {
namespace {

int& pendingCount() {
    static int n = 0;
    return n;
}

} // namespace

engine::Task<void> TaskTimer::delay(double seconds) {
    struct Timer {
        engine::Promise<void> promise;
        engine::HookId frameHook = 0;
        engine::HookId shutdownHook = 0;
        bool ended = false;
    };
    auto t = std::make_shared<Timer>();
    const double due = engine::Time::unscaledTime + (seconds > 0 ? seconds : 0);
    const int64_t startFrame = engine::Time::frameCount;
    ++pendingCount();
    // The flag lets a timer close once, so the count cannot fall twice. Count and hooks are
    // cleared before resolving, so code run by the promise finds this timer gone.
    auto end = [t](bool deliver) {
        if (t->ended) return;
        t->ended = true;
        --pendingCount();
        engine::Engine::removeHook(t->frameHook);
        engine::Engine::removeHook(t->shutdownHook);
        if (deliver) t->promise.resolve();
    };
    t->frameHook = engine::Engine::addHook(engine::Phase::Input, [end, due, startFrame] {
        // A little slack for the sum of frame steps.
        if (engine::Time::frameCount > startFrame && engine::Time::unscaledTime + 1e-6 >= due) end(true);
    });
    t->shutdownHook = engine::Engine::addHook(engine::Phase::Shutdown, [end] { end(false); });
    return t->promise.task();
}

int TaskTimer::pending() { return pendingCount(); }

} // namespace services
