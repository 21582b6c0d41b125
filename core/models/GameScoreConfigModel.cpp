/*
 * Converts a scoring configuration to and from JSON, with one template behind both fromJson
 * overloads so that they accept the same fields.
 */
#include "core/models/GameScoreConfigModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
GameScoreConfigModel readGameScoreConfigModel(const J& j) {
    // Begins as the all-zero record, so input holding only "bonusPoint" gives that value, zeros
    // elsewhere and an empty gameId.
    GameScoreConfigModel m;
    JsonFields::read(j, "gameId", m.gameId);
    JsonFields::read(j, "trueAnswerPoint", m.trueAnswerPoint);
    JsonFields::read(j, "falseAnswerPoint", m.falseAnswerPoint);
    JsonFields::read(j, "bonusPoint", m.bonusPoint);
    JsonFields::read(j, "lowestScore", m.lowestScore);
    JsonFields::read(j, "highestScore", m.highestScore);
    return m;
}

}  // namespace

nlohmann::ordered_json GameScoreConfigModel::toJson() const {
    // Keys come out in the order they are assigned below, so moving a line changes the written
    // form.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["gameId"] = gameId;
    j["trueAnswerPoint"] = trueAnswerPoint;
    j["falseAnswerPoint"] = falseAnswerPoint;
    j["bonusPoint"] = bonusPoint;
    j["lowestScore"] = lowestScore;
    j["highestScore"] = highestScore;
    return j;
}

GameScoreConfigModel GameScoreConfigModel::fromJson(const nlohmann::json& j) { return readGameScoreConfigModel(j); }
GameScoreConfigModel GameScoreConfigModel::fromJson(const nlohmann::ordered_json& j) { return readGameScoreConfigModel(j); }
