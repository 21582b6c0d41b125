#pragma once
// The wrapper over the engine's analytics (services::EngineAnalyticsService::current()).
// The one-value forms send an event without parameters whose name is the event name
// followed directly by the value's text: a text as it is, an integer in the "N" form
// ("1,234.00"), a float in "F2", a double in "F6", a flag as "True" or "False". The
// dictionary form sends the parameters, at most analyticsDictionaryMaxSize of them.
#include <cstdint>
#include <optional>
#include <string>

#include "cloud/analytics/KitAnalyticsAbstract.h"

namespace Kit {

class KitAnalytics : public KitAnalyticsAbstract {
public:
    static inline int32_t analyticsDictionaryMaxSize = 10;

    void CustomEvent(const std::string& eventName, const std::string& parameterName) override;
    void CustomEvent(const std::string& eventName, int32_t parameterValue) override;
    void CustomEvent(const std::string& eventName, float parameterValue) override;
    void CustomEvent(const std::string& eventName, double parameterValue) override;
    void CustomEvent(const std::string& eventName, bool isParameterDone) override;
    void CustomEvent(const std::string& eventName, const Dictionary& eventsDictionary) override;
    // Keeps a text literal from being taken for a flag.
    void CustomEvent(const std::string& eventName, const char* parameterName) {
        CustomEvent(eventName, std::string(parameterName ? parameterName : ""));
    }
    void PushCustomEvents(const std::string& eventName, const std::optional<Dictionary>& eventsDictionary) override;
};

}  // namespace Kit
