#pragma once
// Per-frame routines as C++20 coroutines:
//
//   Routine blink() {
//       co_await seconds(1.0f);      // scaled clock
//       co_await nextFrame();
//       co_await until([&] { return ready; });
//       co_await otherRoutine();     // runs the nested routine to its end
//       co_await someTask;           // Task<T> or AsyncOperation
//   }
//   component->startRoutine(blink());
//
// A routine runs at once up to its first wait, then resumes in the frame's routine phase
// (end-of-frame waits resume after rendering). It is stopped when its component's object
// is destroyed or deactivated.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Task.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class Component;

namespace detail {
struct RoutineEntry;
RoutineEntry* currentRoutineEntry();
void setWaitFrame(RoutineEntry* e);
void setWaitSeconds(RoutineEntry* e, double s, bool real);
void setWaitEndOfFrame(RoutineEntry* e);
void setWaitUntil(RoutineEntry* e, std::function<bool()> pred);
void setLeaf(RoutineEntry* e, std::coroutine_handle<> h);
void markRootDone(RoutineEntry* e);
} // namespace detail

// Awaitables usable inside a routine.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { auto* e = detail::currentRoutineEntry(); detail::setLeaf(e, h); detail::setWaitFrame(e); }
    void await_resume() const noexcept {}
};
struct WaitSeconds {
    double s;
    bool real;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { auto* e = detail::currentRoutineEntry(); detail::setLeaf(e, h); detail::setWaitSeconds(e, s, real); }
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { auto* e = detail::currentRoutineEntry(); detail::setLeaf(e, h); detail::setWaitEndOfFrame(e); }
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(std::coroutine_handle<> h) { auto* e = detail::currentRoutineEntry(); detail::setLeaf(e, h); detail::setWaitUntil(e, pred); }
    void await_resume() const noexcept {}
};

inline NextFrame nextFrame() { return {}; }
inline WaitSeconds seconds(double s) { return {s, false}; }
inline WaitSeconds realSeconds(double s) { return {s, true}; }
inline EndOfFrame endOfFrame() { return {}; }
inline WaitUntil until(std::function<bool()> pred) { return {std::move(pred)}; }
inline WaitUntil whileTrue(std::function<bool()> pred) { return {[p = std::move(pred)] { return !p(); }}; }

// Waits on an engine async operation (scene load/unload) or a task: polled each frame.
inline WaitUntil wait(const AsyncOperation& op) { auto s = op.state(); return {[s] { return s->done; }}; }
template <class T>
struct TaskWait {
    Task<T> task;
    bool await_ready() const noexcept { return task.isCompleted(); }
    void await_suspend(std::coroutine_handle<> h) {
        auto* e = detail::currentRoutineEntry();
        detail::setLeaf(e, h);
        auto s = task.state();
        detail::setWaitUntil(e, [s] { return s->done; });
    }
    decltype(auto) await_resume() const {
        if (auto* err = task.error()) throw TaskException(*err);
        if constexpr (!std::is_void_v<T>) return task.result();
    }
};
template <class T>
TaskWait<T> wait(const Task<T>& t) { return {t}; }


class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                auto* e = detail::currentRoutineEntry();
                if (parent) {
                    if (e) detail::setLeaf(e, parent);
                    return parent;
                }
                if (e) detail::markRootDone(e);
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Tasks and engine operations are polled by the scheduler inside routines.
        template <class A>
        A&& await_transform(A&& a) { return std::forward<A>(a); }
        template <class T>
        TaskWait<T> await_transform(const Task<T>& t) { return {t}; }
        WaitUntil await_transform(const AsyncOperation& op) { return wait(op); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    // co_await a nested routine: it runs at once and the caller resumes when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
            child.promise().parent = parent;
            if (auto* e = detail::currentRoutineEntry()) detail::setLeaf(e, child);
            return child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() const& { return {h_}; }
    NestedAwaiter operator co_await() const&& { return {h_}; }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // A routine from a plain lambda that is called each frame until it returns true.
    static Routine fromPredicate(std::function<bool()> stepUntilDone);

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

} // namespace engine
