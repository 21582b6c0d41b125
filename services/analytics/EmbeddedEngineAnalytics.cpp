/*
 * Records custom events with their time in the JSON lines file and the in-memory list, with no
 * collection switch and no checks on names or values.
 */
#include "services/analytics/EmbeddedEngineAnalytics.h"

#include "engine/core/Time.h"

namespace services {

EmbeddedEngineAnalytics::EmbeddedEngineAnalytics() : file_("cloud/engine_analytics.jsonl") {}

void EmbeddedEngineAnalytics::customEvent(const std::string& name, const std::optional<Parameters>& parameters) {
    Event e{engine::DeviceClock::utcNowMs(), name, parameters};
    nlohmann::ordered_json line = {{"time", e.utcMs}, {"name", name}};
    // nullopt leaves "params" out of the line, while an empty list writes an empty object.
    if (parameters) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        // With a repeated key the later value wins in the file; the in-memory event keeps both
        // pairs.
        for (const auto& [key, value] : *parameters) std::visit([&](const auto& v) { params[key] = v; }, value);
        line["params"] = std::move(params);
    }
    file_.append(line);
    events_.push_back(std::move(e));
}

} // namespace services
