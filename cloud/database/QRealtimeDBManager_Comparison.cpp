// Comparison statistics: one record per game shared by all users under
// "sharedData"/"gameComparisionData"/{game id} (count, sum, mean and deviation of the scores
// of every play by anybody), and the percentile of a score against the copy of the shared
// node taken when the database layer started.
//
// The record is updated in a transaction at the server, so two users finishing a game at
// the same moment both count. A record that cannot be divided by (a count that would not
// be positive, a negative sum of squares, numbers out of range) is left as it is with a
// log line; a percentile against a record without a positive deviation is 0.
#include <cmath>
#include <limits>

#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;

namespace {

// The record in a snapshot; missing members keep their new-record values. nullopt when the
// snapshot holds something that is not a record.
std::optional<ComparisionDataModel> recordOf(const DataSnapshot& s) {
    if (!s.exists()) return ComparisionDataModel{};
    nlohmann::ordered_json j = s.value();
    if (!j.is_object()) return std::nullopt;
    return ComparisionDataModel::fromJson(j);
}

bool fitsInt64(__int128 v) {
    return v >= std::numeric_limits<int64_t>::min() && v <= std::numeric_limits<int64_t>::max();
}

// Rounds to the nearest integer, ties to even (the default rounding mode).
int64_t roundHalfEven(float f) { return static_cast<int64_t>(std::nearbyint(f)); }

// The record with one more score; nullopt (logged) when the stored record cannot take it.
std::optional<ComparisionDataModel> withScore(const ComparisionDataModel& r, int64_t s,
                                                     const std::string& gameId) {
    auto refuse = [&](std::string_view why) -> std::optional<ComparisionDataModel> {
        Log::error("Comparison record of " + gameId + " left as it is: " + std::string(why));
        return std::nullopt;
    };
    const __int128 n1 = static_cast<__int128>(r.nCount) + 1;
    const __int128 sum1 = static_cast<__int128>(r.sumOfScores) + s;
    if (n1 < 1) return refuse("its count is not positive");
    if (!fitsInt64(n1) || !fitsInt64(sum1)) return refuse("its numbers are out of range");
    const __int128 mean1 = sum1 / n1;
    const __int128 d = s - (static_cast<__int128>(r.mean) + mean1) / 2;
    const __int128 squares1 = static_cast<__int128>(r.totalSumOfSquares) + d * d;
    if (!fitsInt64(d) || !fitsInt64(squares1)) return refuse("its numbers are out of range");
    if (squares1 < 0) return refuse("its sum of squares is negative");

    ComparisionDataModel out;
    out.nCount = static_cast<int64_t>(n1);
    out.sumOfScores = static_cast<int64_t>(sum1);
    out.mean = static_cast<int64_t>(mean1);
    out.totalSumOfSquares = static_cast<int64_t>(squares1);
    if (out.nCount == 1) {
        out.standardDeviation = 0;  // one score has no spread
    } else {
        const float variance = static_cast<float>(out.totalSumOfSquares) / (static_cast<float>(out.nCount) - 1.0f);
        const float sd = std::sqrt(variance);
        if (!std::isfinite(sd) || sd >= 9.2233720e18f) return refuse("its deviation is out of range");
        out.standardDeviation = roundHalfEven(sd);
    }
    return out;
}

}  // namespace

Task<ComparisionDataModel> QRealtimeDBManager::retrieveComparisionDataModel(std::string gameId) {
    auto db = db_;
    if (!db) throw TaskException(TaskError{"retrieveComparisionDataModel: no database", -1});
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    currentUserId();  // the database's rights follow the signed-in user
    const std::string path = "sharedData/gameComparisionData/" + gameId;
    auto read = db->get(path);
    DataSnapshot s = co_await read;
    auto record = recordOf(s);
    if (!record) {
        Log::warning("The comparison record of " + gameId + " is not a record; a new record is used");
        co_return ComparisionDataModel{};
    }
    co_return *record;
}

Task<void> QRealtimeDBManager::saveCalculatedComparisionScore(std::string gameId, GameScoreViewModel scoreModel) {
    auto db = db_;
    if (!db) throw TaskException(TaskError{"saveCalculatedComparisionScore: no database", -1});
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    const std::string uid = currentUserId();
    if (uid.empty()) {
        Log::warning("saveCalculatedComparisionScore: nobody is signed in, nothing written");
        throw TaskException(TaskError{"no signed-in user", -1});
    }
    const std::string path = "sharedData/gameComparisionData/" + gameId;
    const int64_t s = scoreModel.score;

    // Folded in at the server against the record as it stands there, again if another
    // user's update lands first.
    services::TransactionHandler fold = [gameId, s](const DataSnapshot& current) -> std::optional<nlohmann::json> {
        auto record = recordOf(current);
        if (!record) {
            Log::error("Comparison record of " + gameId + " left as it is: it is not a record");
            return std::nullopt;
        }
        auto next = withScore(*record, s, gameId);
        if (!next) return std::nullopt;
        return nlohmann::json(next->toJson());
    };
    auto transaction = db->runTransaction(path, fold);
    co_await transaction;
}

double QRealtimeDBManager::retrieveCalculatedComparisionScore(const std::string& gameId, int x) const {
    if (x <= 0) return 0;
    if (!checkIdentifier(gameId, "game id")) return 0;
    DataSnapshot s = sharedDataSnapshot.child("gameComparisionData/" + gameId);
    std::optional<std::string> raw = s.rawJson();
    if (!raw || raw->empty()) return 0;
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(*raw, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    const ComparisionDataModel record = ComparisionDataModel::fromJson(j);
    if (record.standardDeviation <= 0) return 0;

    const __int128 diff = static_cast<__int128>(x) - record.mean;
    if (!fitsInt64(diff)) return 0;
    const float z = static_cast<float>(static_cast<int64_t>(diff)) / static_cast<float>(record.standardDeviation);
    if (!std::isfinite(z)) return 0;
    return NORMSDIST(static_cast<double>(z)) * 100.0;
}

double QRealtimeDBManager::NORMSDIST(double z) {
    const double sign = z < 0 ? -1.0 : 1.0;
    return 0.5 * (1.0 + sign * erf(std::fabs(z) / 1.4142135623730951));
}

// Abramowitz and Stegun 7.1.26.
double QRealtimeDBManager::erf(double x) {
    const double a1 = 0.254829592;
    const double a2 = -0.284496736;
    const double a3 = 1.421413741;
    const double a4 = -1.453152027;
    const double a5 = 1.061405429;
    const double p = 0.3275911;
    const double t = 1.0 / (1.0 + p * std::fabs(x));
    return 1.0 - t * (a1 + t * (a2 + t * (a3 + t * (a4 + t * a5)))) * std::exp(-x * x);
}
