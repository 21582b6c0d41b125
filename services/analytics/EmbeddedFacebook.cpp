/*
 * Completes initialisation from the main-thread queue and counts activations, refusing those that
 * come before it.
 */
#include "services/analytics/EmbeddedFacebook.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace services {

void EmbeddedFacebook::init(std::function<void()> onInitComplete) {
    ++initCalls_;
    std::weak_ptr<bool> alive = alive_;
    engine::MainThread::post([this, alive, done = std::move(onInitComplete)] {
        // The queued step can outlive this object; alive_ expires with it, and then onInitComplete
        // is not called.
        if (alive.expired()) return;
        // Set before the callback, so that onInitComplete can call activateApp at once.
        initialized_ = true;
        if (done) done();
    });
}

void EmbeddedFacebook::activateApp() {
    if (!initialized_) {
        engine::Log::warning("Social SDK: the app was activated before the SDK was initialised");
        return;
    }
    ++activations_;
}

} // namespace services
