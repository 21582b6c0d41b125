#include "cloud/firebase/QFirebaseManager.h"

#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "services/Backends.h"

void QFirebaseManager::awake() {
    inst = this;
    QManagers::QFM = this;
}

void QFirebaseManager::start() {
    if (checkStarted_) return;
    checkStarted_ = true;
    engine::Ref<QFirebaseManager> self(this);
    services::Backends::checkAndFixDependencies().then([self](const engine::Task<services::DependencyStatus>&) {
        // The result is not examined: the subscribers go on either way.
        if (QFirebaseManager* m = self.get()) m->onDependenciesChecked();
    });
}

void QFirebaseManager::onDependenciesChecked() {
    if (initialized_) return;
    initialized_ = true;
    engine::Log::info("Firebase init in dependencies");
    if (!OnFirebaseInitialized.empty()) OnFirebaseInitialized.raise();
}

void QFirebaseManager::onDestroy() {
    // The event is static: handlers of this run must not meet the next manager's run.
    if (!inst || inst.get() == this) OnFirebaseInitialized.clear();
}
