/*
 * Turns each typed event call into one customEvent call on the current analytics service. The
 * one-value forms fold the value into the event name and send no parameters, while the dictionary
 * forms leave the name alone.
 */
#include "cloud/analytics/KitAnalytics.h"

#include "core/kit/KitFormat.h"
#include "engine/core/Log.h"

namespace Kit {
namespace {

// Looks the service up on each call, so a replaced service takes effect with the next event.
void send(const std::string& name, const std::optional<ICustomKitAnalytics::Dictionary>& parameters) {
    services::EngineAnalyticsService::current()->customEvent(name, parameters);
}

}  // namespace

void KitAnalytics::CustomEvent(const std::string& eventName, const std::string& parameterName) {
    send(eventName + parameterName, std::nullopt);
}

void KitAnalytics::CustomEvent(const std::string& eventName, int32_t parameterValue) {
    // "Score" with 1234 is sent as "Score1,234.00"; no separator is added.
    send(eventName + KitFormat::number(parameterValue, "N"), std::nullopt);
}

void KitAnalytics::CustomEvent(const std::string& eventName, float parameterValue) {
    send(eventName + KitFormat::number(parameterValue, "F2"), std::nullopt);
}

void KitAnalytics::CustomEvent(const std::string& eventName, double parameterValue) {
    send(eventName + KitFormat::number(parameterValue, "F6"), std::nullopt);
}

void KitAnalytics::CustomEvent(const std::string& eventName, bool isParameterDone) {
    send(eventName + (isParameterDone ? "True" : "False"), std::nullopt);
}

void KitAnalytics::CustomEvent(const std::string& eventName, const Dictionary& eventsDictionary) {
    // Ten entries pass at the default limit; with eleven the whole event is logged as an error and
    // dropped, not shortened.
    if (static_cast<int64_t>(eventsDictionary.size()) > analyticsDictionaryMaxSize) {
        engine::Log::error(engine::Log::format("Check the dictionary size you are pushing, it could not be bigger than {0}",
                                               {std::to_string(analyticsDictionaryMaxSize)}));
        return;
    }
    send(eventName, eventsDictionary);
}

void KitAnalytics::PushCustomEvents(const std::string& eventName, const std::optional<Dictionary>& eventsDictionary) {
    // No size check here, and an absent dictionary is passed on as absent.
    send(eventName, eventsDictionary);
}

}  // namespace Kit
