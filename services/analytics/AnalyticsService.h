#pragma once
// The app's analytics service: named events with at most one parameter, a collection
// switch and the predefined app-open event. Fire-and-forget: nothing is reported back.
// An embedded implementation (EmbeddedAnalytics) records the events on this device; a
// networked one can take its place behind this interface (Backends::set<AnalyticsService>()).
#include <cstdint>
#include <memory>
#include <string>

namespace services {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Events are kept only while collection is on.
    virtual void setAnalyticsCollectionEnabled(bool on) = 0;
    virtual bool analyticsCollectionEnabled() const = 0;

    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void logEvent(const std::string& name, const std::string& parameterName, int64_t value) = 0;
    virtual void logEvent(const std::string& name, const std::string& parameterName, double value) = 0;
    // The predefined event "app_open".
    virtual void logAppOpen() = 0;

    // The service set with Backends::set<AnalyticsService>(), else the embedded one of the
    // writable data folder (made again when that folder has changed).
    static std::shared_ptr<AnalyticsService> current();
};

} // namespace services
