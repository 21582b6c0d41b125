/*
 * Passes each call straight on to the analytics service that is current at that moment, keeping no
 * state and no queue of its own. The FirEventLog overloads differ only in the type of value they
 * hand over, and the plain operations give a fixed event name to the service's name-only logEvent.
 * Whether events may be sent yet is not checked here, so that is up to the caller.
 */
#include "cloud/analytics/KitFirebaseAnalytics.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsService.h"

namespace KitFirebaseAnalytics {
namespace {

// Looked up anew for each event instead of being cached. The result is dereferenced directly, so a
// service has to be current before anything is logged.
services::AnalyticsService& service() { return *services::AnalyticsService::current(); }

}  // namespace

void KitFirebaseAnalytics::FirEventLog(const std::string& name, const std::string& parameterName,
                                       const std::string& value) {
    service().logEvent(name, parameterName, value);
}

void KitFirebaseAnalytics::FirEventLog(const std::string& name, const std::string& parameterName, int32_t value) {
    // Widened so that a 32-bit count goes out as the same integer type as in the int64_t overload.
    service().logEvent(name, parameterName, static_cast<int64_t>(value));
}

void KitFirebaseAnalytics::FirEventLog(const std::string& name, const std::string& parameterName, double value) {
    service().logEvent(name, parameterName, value);
}

void KitFirebaseAnalytics::FirEventLog(const std::string& name, const std::string& parameterName, int64_t value) {
    service().logEvent(name, parameterName, value);
}

void KitFirebaseAnalytics::FirEventLog(const std::string& name) { service().logEvent(name); }

void KitFirebaseAnalytics::LogAppOpen() {
    engine::Log::info("Firebase Event push App Open");
    service().logAppOpen();
}

void KitFirebaseAnalytics::LogLevelStart() { service().logEvent("level_start"); }
void KitFirebaseAnalytics::LogLevelEnd() { service().logEvent("level_end"); }
void KitFirebaseAnalytics::LogLevelUp() { service().logEvent("level_up"); }
void KitFirebaseAnalytics::LogEarnVirtualCurrency() { service().logEvent("earn_virtual_currency"); }
void KitFirebaseAnalytics::LogSpendVirtualCurrency() { service().logEvent("spend_virtual_currency"); }
void KitFirebaseAnalytics::LogEventGenerateLead() { service().logEvent("generate_lead"); }
void KitFirebaseAnalytics::LogEventJoinGroup() { service().logEvent("join_group"); }
void KitFirebaseAnalytics::LogEventLogin() { service().logEvent("login"); }

}  // namespace KitFirebaseAnalytics
