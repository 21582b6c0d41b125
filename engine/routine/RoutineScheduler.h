#pragma once
// Runs the routines and invocations of components.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    static RoutineId start(Component* owner, Routine r);
    static RoutineId startInvoke(Component* owner, float delay, float rate, std::function<void()> fn);
    static void stop(RoutineId id);
    static void stopAllOf(Component* owner, bool routines, bool invokes);
    static bool isRunning(RoutineId id);
    static size_t count();

    static void runFramePhase();      // routines and invocations of the frame
    static void runEndOfFramePhase();
    static void clear();
};

} // namespace engine
