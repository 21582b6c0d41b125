/*
 * Passes functions from any thread to the main thread through a locked queue, and runs them
 * outside the lock.
 */
#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>> q;
    return q;
}
} // namespace

void MainThread::post(std::function<void()> fn) {
    // Calling an empty function would throw, so it is not queued.
    if (!fn) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    queue().push_back(std::move(fn));
}

bool MainThread::pumpOne() {
    std::function<void()> fn;
    {
        // The lock ends before the call, so the item can itself post.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (queue().empty()) return false;
        fn = std::move(queue().front());
        queue().pop_front();
    }
    try {
        fn();
    } catch (const std::exception& e) {
        Log::error(std::string("Exception in main-thread continuation: ") + e.what());
    }
    return true;
}

size_t MainThread::pump(size_t maxItems) {
    size_t n = 0;
    while (n < maxItems && pumpOne()) ++n;
    return n;
}

size_t MainThread::pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return queue().size();
}

void MainThread::clear() {
    // Swapped out so that the items' destructors run after the lock is released.
    std::deque<std::function<void()>> old;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        old.swap(queue());
    }
}

} // namespace engine
