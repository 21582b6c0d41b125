#pragma once
// The cloud start-up gate. When the main scene starts it runs the dependency check of the
// cloud services once and then raises OnFirebaseInitialized, on the main thread and in a
// later frame than every start step, whatever the check found. The managers that need the
// cloud at start-up subscribe in their start step; a handler added after the event has been
// raised is never called.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class QFirebaseManager : public engine::Component {
public:
    static inline engine::Ref<QFirebaseManager> inst;
    // Raised once per run when the start-up check has finished.
    static inline engine::Event<> OnFirebaseInitialized;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Whether the gate has opened.
    bool isInitialized() const { return initialized_; }

private:
    void onDependenciesChecked();
    bool initialized_ = false;
    bool checkStarted_ = false;
};
