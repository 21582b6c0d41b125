#pragma once
// Attribution on this device: every tracked token goes to an in-memory list (for tests) and,
// as one JSON line {"time", "token"}, to <writable>/cloud/attribution.jsonl (owner-only).
// A token without the service's form is logged and not tracked.
#include <cstdint>
#include <string>
#include <vector>

#include "services/analytics/AttributionService.h"
#include "services/analytics/JsonLinesFile.h"

namespace services {

class EmbeddedAttribution : public AttributionService {
public:
    struct Event {
        int64_t utcMs = 0;
        std::string token;
    };

    EmbeddedAttribution();

    void trackEvent(const std::string& eventToken) override;

    const std::vector<Event>& events() const { return events_; }
    const JsonLinesFile& file() const { return file_; }

private:
    std::vector<Event> events_;
    JsonLinesFile file_;
};

} // namespace services
