#pragma once
// The engine's analytics: named custom events with an optional list of parameters.
// Fire-and-forget. An embedded implementation (EmbeddedEngineAnalytics) records them on this
// device; another can take its place behind this interface
// (Backends::set<EngineAnalyticsService>()).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

class EngineAnalyticsService {
public:
    using Value = std::variant<std::string, int64_t, double, bool>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~EngineAnalyticsService() = default;

    // nullopt: an event without parameters.
    virtual void customEvent(const std::string& name, const std::optional<Parameters>& parameters) = 0;

    // The service set with Backends::set<EngineAnalyticsService>(), else the embedded one of
    // the writable data folder (made again when that folder has changed).
    static std::shared_ptr<EngineAnalyticsService> current();
};

} // namespace services
