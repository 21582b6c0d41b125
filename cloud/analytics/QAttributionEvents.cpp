/*
 * Sends an attribution event after two checks: the name has to be listed in All, and its token
 * setting has to be non-empty. The service is handed the token alone, never the event name.
 */
#include "cloud/analytics/QAttributionEvents.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "services/Settings.h"
#include "services/analytics/AttributionService.h"

std::string QAttributionEvents::tokenOf(std::string_view eventName) {
    return services::Settings::get(std::string(kTokenSettingPrefix) + std::string(eventName), "");
}

bool QAttributionEvents::Track(std::string_view eventName) {
    if (std::find(All.begin(), All.end(), eventName) == All.end()) {
        // An unknown name can be text of any length, so the log shows at most its first 64
        // characters.
        engine::Log::warning("Unknown attribution event, nothing sent: " + std::string(eventName.substr(0, 64)));
        return false;
    }
    std::string token = tokenOf(eventName);
    if (token.empty()) {
        engine::Log::warning("No token setting for the attribution event " + std::string(eventName) + ", nothing sent");
        return false;
    }
    services::AttributionService::current()->trackEvent(token);
    return true;
}
