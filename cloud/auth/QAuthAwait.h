#pragma once
// Awaiting a task without its failure turning into an exception: co_await on
// QAuthAwait::settled(t) resumes (from the main-thread queue) once t has completed, whatever
// the outcome, and yields t for the caller to inspect. Keep the awaiter a local
// (`auto call = QAuthAwait::settled(...); auto done = co_await call;`), so that no
// temporary of the awaiting statement lives across the suspension.
#include <coroutine>

#include "engine/core/Task.h"

class QAuthAwait {
public:
    template <class T>
    struct Settled {
        engine::Task<T> task;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const { task.state()->onDone([h] { h.resume(); }); }
        const engine::Task<T>& await_resume() const noexcept { return task; }
    };

    template <class T>
    static Settled<T> settled(engine::Task<T> t) {
        return Settled<T>{std::move(t)};
    }
};
