#pragma once
// Session recording on this device: the screen events of the run, in memory (the newest
// kMaxEvents), for tests and for a developer's look. Nothing leaves the device.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "services/recording/SessionRecorder.h"

namespace services {

class EmbeddedSessionRecorder : public SessionRecorder {
public:
    static constexpr size_t kMaxEvents = 500;

    struct ScreenEvent {
        std::string name;
        int64_t utcMs = 0;
    };

    bool start(const SessionRecordingOptions& options) override;
    bool isRecording() const override { return recording_; }
    void recordScreenEvent(const std::string& name, const engine::GameObject* source = nullptr) override;
    void markSensitive(const engine::GameObject* view) override;
    void unmarkSensitive(const engine::GameObject* view) override;
    bool isSensitive(const engine::GameObject* view) const override;

    const std::vector<ScreenEvent>& events() const { return events_; }
    // Events left out because they came from a sensitive object.
    int withheld() const { return withheld_; }

private:
    bool marked(const engine::GameObject* go) const;

    bool recording_ = false;
    std::vector<ScreenEvent> events_;
    std::vector<engine::Ref<engine::GameObject>> sensitive_;
    int withheld_ = 0;
};

} // namespace services
