#pragma once
// The wrapper over the analytics service: each FirEventLog is one event with that single
// parameter (or none), and the plain operations log the service's predefined events
// without parameters. Calls go to services::AnalyticsService::current().
#include <cstdint>
#include <string>

#include "cloud/analytics/CustomFirebaseAnalyticsAbstract.h"

namespace KitFirebaseAnalytics {

class KitFirebaseAnalytics : public CustomFirebaseAnalyticsAbstract {
public:
    void FirEventLog(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void FirEventLog(const std::string& name, const std::string& parameterName, int32_t value) override;
    void FirEventLog(const std::string& name, const std::string& parameterName, double value) override;
    void FirEventLog(const std::string& name, const std::string& parameterName, int64_t value) override;
    void FirEventLog(const std::string& name) override;
    // Keeps a text literal from turning into another kind of value.
    void FirEventLog(const std::string& name, const std::string& parameterName, const char* value) {
        FirEventLog(name, parameterName, std::string(value ? value : ""));
    }

    // Logs "Firebase Event push App Open", then the predefined app-open event.
    void LogAppOpen();
    void LogLevelStart();
    void LogLevelEnd();
    void LogLevelUp();
    void LogEarnVirtualCurrency();
    void LogSpendVirtualCurrency();
    void LogEventGenerateLead();
    void LogEventJoinGroup();
    void LogEventLogin();
};

}  // namespace KitFirebaseAnalytics
