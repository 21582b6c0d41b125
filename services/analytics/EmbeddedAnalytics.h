#pragma once
// Analytics on this device: every event kept while collection is on goes to an in-memory
// list (for tests) and, as one JSON line {"time", "name", "params"}, to
// <writable>/cloud/analytics.jsonl (owner-only). Names and values the service would not
// accept (a name that is not 1 to 40 letters, digits and underscores starting with a
// letter, a reserved prefix, a value over 100 characters) are recorded with a warning.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/JsonLinesFile.h"

namespace services {

class EmbeddedAnalytics : public AnalyticsService {
public:
    using Value = std::variant<std::string, int64_t, double>;
    struct Event {
        int64_t utcMs = 0;
        std::string name;
        std::string parameterName;  // empty: no parameter
        Value value;
    };

    EmbeddedAnalytics();

    void setAnalyticsCollectionEnabled(bool on) override { collecting_ = on; }
    bool analyticsCollectionEnabled() const override { return collecting_; }
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void logEvent(const std::string& name, const std::string& parameterName, int64_t value) override;
    void logEvent(const std::string& name, const std::string& parameterName, double value) override;
    void logAppOpen() override { logEvent("app_open"); }

    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    const JsonLinesFile& file() const { return file_; }

    // Whether a text is an event or parameter name the service accepts.
    static bool isValidName(const std::string& name);

private:
    void record(const std::string& name, const std::string& parameterName, Value value, bool hasParameter);

    bool collecting_ = false;
    std::vector<Event> events_;
    JsonLinesFile file_;
};

} // namespace services
