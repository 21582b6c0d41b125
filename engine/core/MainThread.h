#pragma once
// The main-thread queue: continuations of asynchronous work run here, on the frame loop,
// in FIFO order, never inside the call that caused them. post() may be called from any
// thread; everything else runs on the main thread.
#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    static void post(std::function<void()> fn);
    // Runs queued items, including ones posted while pumping, up to a safety cap.
    // Returns how many ran.
    static size_t pump(size_t maxItems = 100000);
    // Runs the oldest queued item, if any.
    static bool pumpOne();
    static size_t pending();
    static void clear();
};

} // namespace engine
