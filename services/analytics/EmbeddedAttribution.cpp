/*
 * Stamps each well-formed token with the device clock's UTC milliseconds, then writes it to the
 * record file and adds it to the in-memory list, which receives it even when the write fails.
 */
#include "services/analytics/EmbeddedAttribution.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace services {

EmbeddedAttribution::EmbeddedAttribution() : file_("cloud/attribution.jsonl") {}

void EmbeddedAttribution::trackEvent(const std::string& eventToken) {
    if (!isValidToken(eventToken)) {
        engine::Log::error("Attribution event not tracked: its token is not six letters or digits");
        return;
    }
    Event e{engine::DeviceClock::utcNowMs(), eventToken};
    file_.append(nlohmann::ordered_json{{"time", e.utcMs}, {"token", eventToken}});
    events_.push_back(std::move(e));
}

} // namespace services
