#pragma once
// The analytics events the app logs: one named event with a single parameter of one of
// four kinds, or a name alone.
#include <cstdint>
#include <string>

namespace KitFirebaseAnalytics {

class ICustomFirebaseAnalyticsEvent {
public:
    virtual ~ICustomFirebaseAnalyticsEvent() = default;
    virtual void FirEventLog(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void FirEventLog(const std::string& name, const std::string& parameterName, int32_t value) = 0;
    virtual void FirEventLog(const std::string& name, const std::string& parameterName, double value) = 0;
    virtual void FirEventLog(const std::string& name, const std::string& parameterName, int64_t value) = 0;
    virtual void FirEventLog(const std::string& name) = 0;
};

}  // namespace KitFirebaseAnalytics
