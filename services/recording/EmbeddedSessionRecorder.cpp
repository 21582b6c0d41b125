/*
 * Keeps a bounded list of named screen events stamped with the device's UTC time, leaving out
 * those whose source is sensitive. Events are dropped uncounted until start has accepted a project
 * key. Sensitivity is worked out afresh for each event from the current marks and input fields, so
 * a mark affects later events only and can be set before start.
 */
#include "services/recording/EmbeddedSessionRecorder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"

namespace services {
namespace {

bool secretEntry(const engine::GameObject* go) {
    for (auto* f : go->getComponents<engine::InputField>())
        if (f->contentType == engine::ContentType::Password || f->contentType == engine::ContentType::Pin) return true;
    return false;
}

} // namespace

bool EmbeddedSessionRecorder::start(const SessionRecordingOptions& options) {
    // A repeated start succeeds before its options are looked at, so even a malformed key returns
    // true here.
    if (recording_) return true;
    if (!isValidProjectKey(options.projectKey)) {
        engine::Log::error("Session recording not started: the project key is not 40 lower-case hexadecimal digits");
        return false;
    }
    recording_ = true;
    engine::Log::info("Session recording started");
    return true;
}

void EmbeddedSessionRecorder::recordScreenEvent(const std::string& name, const engine::GameObject* source) {
    if (!recording_ || name.empty()) return;
    // An event without a source skips this check and is recorded.
    if (source && isSensitive(source)) {
        ++withheld_;
        return;
    }
    // When full, the oldest event makes room, so the latest ones are kept.
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin());
    events_.push_back({name, engine::DeviceClock::utcNowMs()});
}

void EmbeddedSessionRecorder::markSensitive(const engine::GameObject* view) {
    if (!view || marked(view)) return;
    // Forget objects that are gone.
    std::erase_if(sensitive_, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    sensitive_.emplace_back(const_cast<engine::GameObject*>(view));
}

void EmbeddedSessionRecorder::unmarkSensitive(const engine::GameObject* view) {
    // Expired references go too, whichever view was asked for.
    std::erase_if(sensitive_, [view](const engine::Ref<engine::GameObject>& r) { return !r || r.get() == view; });
}

bool EmbeddedSessionRecorder::marked(const engine::GameObject* go) const {
    return std::any_of(sensitive_.begin(), sensitive_.end(), [go](const engine::Ref<engine::GameObject>& r) { return r.get() == go; });
}

bool EmbeddedSessionRecorder::isSensitive(const engine::GameObject* view) const {
    // Ancestors count: marking a panel also covers a button two levels below it.
    for (const engine::GameObject* go = view; go; go = go->parent())
        if (marked(go) || secretEntry(go)) return true;
    return false;
}

} // namespace services
