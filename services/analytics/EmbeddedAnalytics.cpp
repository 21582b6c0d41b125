/*
 * Turns each logEvent overload into one call of record, which checks the event, writes it to the
 * JSON lines file and adds it to the in-memory list. Failed checks only warn and change nothing in
 * what is stored. Collection starts switched off, so events logged before
 * setAnalyticsCollectionEnabled(true) are dropped, not queued.
 */
#include "services/analytics/EmbeddedAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace services {
namespace {

constexpr size_t kMaxNameLength = 40;
constexpr size_t kMaxValueLength = 100;

// A string shorter than the prefix compares unequal, so no length test is needed: "ga" does not
// start with "ga_".
bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

EmbeddedAnalytics::EmbeddedAnalytics() : file_("cloud/analytics.jsonl") {}

bool EmbeddedAnalytics::isValidName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    // The reserved prefixes are matched with their case and underscore: "ga_start" is refused,
    // "gain" and "GA_start" pass.
    return !startsWith(name, "firebase_") && !startsWith(name, "google_") && !startsWith(name, "ga_");
}

// The empty text only fills the value slot; false keeps it out of "params" and skips the parameter
// name check.
void EmbeddedAnalytics::logEvent(const std::string& name) { record(name, {}, std::string(), false); }

void EmbeddedAnalytics::logEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    record(name, parameterName, value, true);
}

void EmbeddedAnalytics::logEvent(const std::string& name, const std::string& parameterName, int64_t value) {
    record(name, parameterName, value, true);
}

void EmbeddedAnalytics::logEvent(const std::string& name, const std::string& parameterName, double value) {
    record(name, parameterName, value, true);
}

void EmbeddedAnalytics::record(const std::string& name, const std::string& parameterName, Value value,
                               bool hasParameter) {
    if (!collecting_) return;
    if (!isValidName(name)) engine::Log::warning("Analytics event name the service would refuse: " + name);
    if (hasParameter && !isValidName(parameterName))
        engine::Log::warning("Analytics parameter name the service would refuse: " + parameterName);
    // get_if gives null for the numeric alternatives, so only texts are measured, in bytes rather
    // than characters.
    if (auto* text = std::get_if<std::string>(&value); text && text->size() > kMaxValueLength)
        engine::Log::warning("Analytics parameter value longer than the service keeps: " + parameterName);

    Event e{engine::DeviceClock::utcNowMs(), name, hasParameter ? parameterName : std::string(), value};
    nlohmann::ordered_json line = {{"time", e.utcMs}, {"name", name}};
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visitor assigns the held alternative itself, so the integer 5 is written as a number and
    // the text "5" as a string.
    if (hasParameter) std::visit([&](const auto& v) { params[parameterName] = v; }, value);
    line["params"] = std::move(params);
    // The result is ignored on purpose of order: the event still reaches the list below when the
    // file cannot be written.
    file_.append(line);
    events_.push_back(std::move(e));
}

} // namespace services
