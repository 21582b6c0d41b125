/*
 * Reads the project key from the settings on waking and hands it to the session recorder in the
 * start step, which therefore relies on waking having come first.
 */
#include "cloud/services/QSessionRecordingManager.h"

#include "core/QManagers.h"
#include "services/Settings.h"
#include "services/recording/SessionRecorder.h"

void QSessionRecordingManager::awake() {
    inst = this;
    QManagers::QSessionRecordingM = this;
    session_recording_project_key = services::Settings::get(kProjectKeySetting, "");
}

void QSessionRecordingManager::start() {
    services::SessionRecordingOptions options;
    options.projectKey = session_recording_project_key;
    services::SessionRecorder::current()->start(options);
}
