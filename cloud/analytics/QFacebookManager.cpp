/*
 * Publishes the component in awake, and in start reaches activateApp either directly or through
 * the init callback.
 */
#include "cloud/analytics/QFacebookManager.h"

#include "core/QManagers.h"
#include "services/analytics/FacebookService.h"

void QFacebookManager::awake() {
    inst = this;
    QManagers::QFacebookM = this;
}

void QFacebookManager::start() {
    auto sdk = services::FacebookService::current();
    if (sdk->isInitialized()) {
        sdk->activateApp();
        return;
    }
    engine::Ref<QFacebookManager> self(this);
    // Held weakly, so a callback stored by the service cannot keep that service alive. If it is
    // gone by then, activation is skipped.
    std::weak_ptr<services::FacebookService> weakSdk = sdk;
    sdk->init([self, weakSdk] {
        auto ready = weakSdk.lock();
        if (self && ready) ready->activateApp();
    });
}

void QFacebookManager::LogFacebookEvent() {}
