#pragma once
// Task<T>: the result of asynchronous work. Completed through a Promise<T> or by a
// coroutine returning Task<T> (which starts at once, like an async method). Continuations
// (then, co_await) always run from the main-thread queue, FIFO, never inside the call that
// completed the task. A failed task carries an error; when nobody awaits it, it ends quietly.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/MainThread.h"

namespace engine {

struct TaskError {
    std::string message;
    int code = 0;
};

// Thrown by Task::result() on a failed task, and usable inside task coroutines to fail
// with a code.
class TaskException : public std::runtime_error {
public:
    explicit TaskException(TaskError e) : std::runtime_error(e.message), error_(std::move(e)) {}
    const TaskError& error() const { return error_; }
private:
    TaskError error_;
};

template <class T>
class Task;
template <class T>
class Promise;

namespace detail {
template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
    bool done = false;
    std::optional<Stored<T>> value;
    std::optional<TaskError> error;
    std::vector<std::function<void()>> continuations;

    void finish() {
        done = true;
        auto conts = std::move(continuations);
        continuations.clear();
        for (auto& c : conts) MainThread::post(std::move(c));
    }
    void onDone(std::function<void()> fn) {
        if (done) MainThread::post(std::move(fn));
        else continuations.push_back(std::move(fn));
    }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept {
        try {
            throw;
        } catch (const TaskException& e) {
            state->error = e.error();
        } catch (const std::exception& e) {
            state->error = TaskError{e.what(), -1};
        } catch (...) {
            state->error = TaskError{"unknown error", -1};
        }
        state->finish();
    }
};
} // namespace detail

template <class T>
class Task {
public:
    using State = detail::TaskState<T>;

    Task() : s_(std::make_shared<State>()) {}
    explicit Task(std::shared_ptr<State> s) : s_(std::move(s)) {}

    bool isCompleted() const { return s_->done; }
    bool isFaulted() const { return s_->done && s_->error.has_value(); }
    bool isSucceeded() const { return s_->done && !s_->error.has_value(); }
    const TaskError* error() const { return s_->error ? &*s_->error : nullptr; }

    // The value of a succeeded task; throws TaskException for a failed or pending one.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    const U& result() const {
        if (!s_->done) throw TaskException({"task not completed", -1});
        if (s_->error) throw TaskException(*s_->error);
        return *s_->value;
    }

    // Runs fn(task) from the main-thread queue once the task has completed.
    void then(std::function<void(const Task&)> fn) const {
        auto self = *this;
        s_->onDone([self, fn = std::move(fn)] { fn(self); });
    }

    static Task fromResult(detail::Stored<T> v) {
        auto s = std::make_shared<State>();
        s->value = std::move(v);
        s->done = true;
        return Task(s);
    }
    static Task fromError(TaskError e) {
        auto s = std::make_shared<State>();
        s->error = std::move(e);
        s->done = true;
        return Task(s);
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    static Task completed() { return fromResult(std::monostate{}); }

    // co_await: resumes from the main-thread queue; yields the value or throws TaskException.
    struct Awaiter {
        std::shared_ptr<State> s;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { s->onDone([h] { h.resume(); }); }
        decltype(auto) await_resume() const {
            if (s->error) throw TaskException(*s->error);
            if constexpr (!std::is_void_v<T>) return *s->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{s_}; }

    // Coroutine support.
    struct promise_type;

    const std::shared_ptr<State>& state() const { return s_; }

private:
    std::shared_ptr<State> s_;
};

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T> {
    Task get_return_object() { return Task(this->state); }
    template <class V>
    void return_value(V&& v) {
        this->state->value = std::forward<V>(v);
        this->state->finish();
    }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
    Task get_return_object() { return Task(this->state); }
    void return_void() {
        state->value = std::monostate{};
        state->finish();
    }
};

template <class T>
class Promise {
public:
    Promise() : s_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> task() const { return Task<T>(s_); }
    bool isCompleted() const { return s_->done; }
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    void resolve(U v) {
        if (s_->done) return;
        s_->value = std::move(v);
        s_->finish();
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    void resolve() {
        if (s_->done) return;
        s_->value = std::monostate{};
        s_->finish();
    }
    void reject(TaskError e) {
        if (s_->done) return;
        s_->error = std::move(e);
        s_->finish();
    }
private:
    std::shared_ptr<detail::TaskState<T>> s_;
};

} // namespace engine
