#pragma once
// Crash reporting: on the cloud gate it has uncaught exceptions reported as fatal
// (services::CrashReporter). Nothing else.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class QCrashlyticsManager : public engine::Component {
public:
    static inline engine::Ref<QCrashlyticsManager> inst;

    void awake() override;
    void start() override;

private:
    void onFirebaseInitialized();
};
