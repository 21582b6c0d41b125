/*
 * Converts a play result to and from JSON; the reader accepts a gameId, but the writer leaves it
 * out.
 */
#include "core/models/GameScoreViewModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
GameScoreViewModel readGameScoreViewModel(const J& j) {
    GameScoreViewModel m;
    JsonFields::read(j, "gameId", m.gameId);
    JsonFields::read(j, "score", m.score);
    JsonFields::read(j, "stat", m.stat);
    JsonFields::read(j, "level", m.level);
    JsonFields::read(j, "timestamp", m.timestamp);
    return m;
}

}  // namespace

// A record read back from this output has an empty gameId. The caller has to set it again before
// comparing, since equality includes the base's gameId.
nlohmann::ordered_json GameScoreViewModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["score"] = score;
    j["stat"] = stat;
    j["level"] = level;
    j["timestamp"] = timestamp;
    return j;
}

GameScoreViewModel GameScoreViewModel::fromJson(const nlohmann::json& j) { return readGameScoreViewModel(j); }
GameScoreViewModel GameScoreViewModel::fromJson(const nlohmann::ordered_json& j) { return readGameScoreViewModel(j); }
