/*
 * Converts the statistics record to and from JSON. Both fromJson overloads share one template, so
 * a new field needs a line there and one in toJson.
 */
#include "core/models/ComparisionDataModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
ComparisionDataModel readComparisionDataModel(const J& j) {
    // Starts from the declared defaults: input without "mean" keeps 2866.
    ComparisionDataModel m;
    JsonFields::read(j, "mean", m.mean);
    JsonFields::read(j, "standardDeviation", m.standardDeviation);
    JsonFields::read(j, "sumOfScores", m.sumOfScores);
    JsonFields::read(j, "totalSumOfSquares", m.totalSumOfSquares);
    JsonFields::read(j, "nCount", m.nCount);
    return m;
}

}  // namespace

nlohmann::ordered_json ComparisionDataModel::toJson() const {
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // output.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["mean"] = mean;
    j["standardDeviation"] = standardDeviation;
    j["sumOfScores"] = sumOfScores;
    j["totalSumOfSquares"] = totalSumOfSquares;
    j["nCount"] = nCount;
    return j;
}

ComparisionDataModel ComparisionDataModel::fromJson(const nlohmann::json& j) { return readComparisionDataModel(j); }
ComparisionDataModel ComparisionDataModel::fromJson(const nlohmann::ordered_json& j) { return readComparisionDataModel(j); }
