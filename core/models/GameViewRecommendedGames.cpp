/*
 * Turns the record into JSON and back; both fromJson overloads share one template reader.
 */
#include "core/models/GameViewRecommendedGames.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
GameViewRecommendedGames readGameViewRecommendedGames(const J& j) {
    GameViewRecommendedGames m;
    // An element that does not fit is dropped and the rest close up: [4, "x", 7] gives {4, 7}.
    JsonFields::read(j, "gamesIndexList", m.gamesIndexList);
    return m;
}

}  // namespace

nlohmann::ordered_json GameViewRecommendedGames::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["gamesIndexList"] = gamesIndexList;
    return j;
}

GameViewRecommendedGames GameViewRecommendedGames::fromJson(const nlohmann::json& j) { return readGameViewRecommendedGames(j); }
GameViewRecommendedGames GameViewRecommendedGames::fromJson(const nlohmann::ordered_json& j) { return readGameViewRecommendedGames(j); }
