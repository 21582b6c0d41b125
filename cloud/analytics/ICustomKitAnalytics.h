#pragma once
// Custom events of the engine's analytics: a name followed by one value, or a name with a
// dictionary of parameters.
#include <optional>
#include <string>

#include "services/analytics/EngineAnalyticsService.h"

namespace Kit {

class ICustomKitAnalytics {
public:
    using Dictionary = services::EngineAnalyticsService::Parameters;

    virtual ~ICustomKitAnalytics() = default;
    virtual void CustomEvent(const std::string& eventName, const std::string& parameterName) = 0;
    virtual void CustomEvent(const std::string& eventName, int32_t parameterValue) = 0;
    virtual void CustomEvent(const std::string& eventName, float parameterValue) = 0;
    virtual void CustomEvent(const std::string& eventName, double parameterValue) = 0;
    virtual void CustomEvent(const std::string& eventName, bool isParameterDone) = 0;
    virtual void CustomEvent(const std::string& eventName, const Dictionary& eventsDictionary) = 0;
    virtual void PushCustomEvents(const std::string& eventName, const std::optional<Dictionary>& eventsDictionary) = 0;
};

}  // namespace Kit
