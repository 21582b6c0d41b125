#pragma once
// An asynchronous engine operation (scene load or unload): progress 0..1, done flag and a
// completion event. Awaitable in routines.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class AsyncOperation {
public:
    struct State {
        float progress = 0;
        bool done = false;
        bool failed = false;
        int priority = 0;
        Ref<Scene> scene;
        Event<> completed;
    };
    AsyncOperation() : s_(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> s) : s_(std::move(s)) {}

    float progress() const { return s_->progress; }
    bool isDone() const { return s_->done; }
    bool failed() const { return s_->failed; }
    Scene* scene() const { return s_->scene.get(); }
    void setPriority(int p) { s_->priority = p; }
    // Runs fn when done (at once if already done).
    void onCompleted(std::function<void()> fn) {
        if (s_->done) fn();
        else s_->completed.add(std::move(fn));
    }
    const std::shared_ptr<State>& state() const { return s_; }

private:
    std::shared_ptr<State> s_;
};

} // namespace engine
