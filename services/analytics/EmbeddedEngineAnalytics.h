#pragma once
// Engine analytics on this device: every custom event goes to an in-memory list (for tests)
// and, as one JSON line {"time", "name", "params"}, to <writable>/cloud/engine_analytics.jsonl
// (owner-only).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/EngineAnalyticsService.h"
#include "services/analytics/JsonLinesFile.h"

namespace services {

class EmbeddedEngineAnalytics : public EngineAnalyticsService {
public:
    struct Event {
        int64_t utcMs = 0;
        std::string name;
        std::optional<Parameters> parameters;
    };

    EmbeddedEngineAnalytics();

    void customEvent(const std::string& name, const std::optional<Parameters>& parameters) override;

    const std::vector<Event>& events() const { return events_; }
    const JsonLinesFile& file() const { return file_; }

private:
    std::vector<Event> events_;
    JsonLinesFile file_;
};

} // namespace services
