#pragma once
// Starts the session-recording analytics service when the app starts, with the product's
// project key (the setting "sessionRecordingProjectKey"). The service records named screen
// events only and never anything from a password field (services/recording).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class QSessionRecordingManager : public engine::Component {
public:
    static inline engine::Ref<QSessionRecordingManager> inst;
    static constexpr const char* kProjectKeySetting = "sessionRecordingProjectKey";

    // 40 lower-case hexadecimal digits, read from the settings when the manager wakes.
    std::string session_recording_project_key;

    void awake() override;
    void start() override;
};
