#pragma once
// Waits measured on the engine's unscaled clock (real seconds in the window runtime, fixed
// frames in the headless one), as tasks: a delay, and "this task or a time limit, whichever
// comes first". A timer is checked at the start of each frame, so even a zero delay ends in
// a later frame, never inside the call. An engine reset drops pending timers unfinished.
#include <memory>

#include "engine/core/Task.h"

namespace services {

class TaskTimer {
public:
    // Completes once `seconds` of unscaled time have passed.
    static engine::Task<void> delay(double seconds);

    // True when `task` completed (succeeded or failed) before `seconds` passed, false when
    // the time ran out first. The task itself goes on either way.
    template <class T>
    static engine::Task<bool> waitAtMost(const engine::Task<T>& task, double seconds) {
        auto race = std::make_shared<engine::Promise<bool>>();
        task.then([race](const engine::Task<T>&) { race->resolve(true); });
        delay(seconds).then([race](const engine::Task<void>&) { race->resolve(false); });
        return race->task();
    }

    // Timers not yet due (tests).
    static int pending();
};

} // namespace services
