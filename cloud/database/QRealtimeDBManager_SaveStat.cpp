// The games' entry point for a play's statistics: starts the history, bests and
// descriptions writes of the statistics store and returns at once.
#include "cloud/database/QRealtimeDBManager.h"

void QRealtimeDBManager::saveStat(const std::string& gameId, const StatData& data,
                                  const StatDescriptions& statDescriptions) {
    // The store adds "timestamp" to this dictionary when the server time arrives; the
    // caller keeps its own.
    auto shared = std::make_shared<StatData>(data);
    saveStatHistoricalAsync(gameId, shared);
    std::shared_ptr<const StatData> compared = shared;
    for (const auto& entry : data) saveBestStat(gameId, compared, entry.first);
    nlohmann::ordered_json descriptions = nlohmann::ordered_json::object();
    for (const auto& [key, label] : statDescriptions) descriptions[key] = label;
    saveStatDescriptions(gameId, descriptions.dump());
}
