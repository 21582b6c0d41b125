#pragma once
// The session-recording analytics service. It records named screen events only, never
// what is typed or shown: an event raised from a sensitive part of the UI is not recorded
// at all. Password and PIN entry fields are sensitive by themselves; UI code marks any other
// object (an e-mail field, a whole panel) with markSensitive, which covers its children.
//
// An embedded implementation (EmbeddedSessionRecorder) keeps the events in memory; another
// can take its place behind this interface (Backends::set<SessionRecorder>()).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "services/recording/SessionRecordingOptions.h"

namespace services {

class SessionRecorder {
public:
    virtual ~SessionRecorder() = default;

    // Starts recording; false (with a log line) when the project key is not 40 lower-case
    // hexadecimal digits. A second start changes nothing.
    virtual bool start(const SessionRecordingOptions& options) = 0;
    virtual bool isRecording() const = 0;

    // A named screen event ("Settings", "Lab/Reports"); source is the UI object it comes from.
    virtual void recordScreenEvent(const std::string& name, const engine::GameObject* source = nullptr) = 0;

    virtual void markSensitive(const engine::GameObject* view) = 0;
    virtual void unmarkSensitive(const engine::GameObject* view) = 0;
    // Whether the object, or one of its parents, is sensitive.
    virtual bool isSensitive(const engine::GameObject* view) const = 0;

    // The recorder set with Backends::set<SessionRecorder>(), else the embedded one.
    static std::shared_ptr<SessionRecorder> current();

    // Whether a key has the project-key form.
    static bool isValidProjectKey(const std::string& key);
};

} // namespace services
