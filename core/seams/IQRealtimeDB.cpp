/*
 * Keeps a user's results and statistics in maps and imitates the delay of a remote store. Reads
 * answer from the maps at once. Saves note the call first, and those that change a map do so later
 * from the main-thread queue. landLater does the queueing for saves that return a task, while
 * saveStat posts its own work. Both check the life_ token before touching the object.
 */
#include "core/seams/IQRealtimeDB.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <type_traits>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The text of a boxed value parsed as a 32-bit integer (a fractional float does not parse).
std::optional<int32_t> asInt32(const IQRealtimeDB::StatValue& v) {
    return std::visit(
        [](const auto& x) -> std::optional<int32_t> {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                int32_t out = 0;
                auto r = std::from_chars(x.data(), x.data() + x.size(), out);
                // The whole text must be used up: "12" gives 12, while "12a", " 12" and an empty
                // string give nothing.
                if (r.ec != std::errc() || r.ptr != x.data() + x.size()) return std::nullopt;
                return out;
            } else if constexpr (std::is_integral_v<T>) {
                if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) return std::nullopt;
                return static_cast<int32_t>(x);
            } else {
                if (x != static_cast<T>(static_cast<int64_t>(x))) return std::nullopt;
                if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) return std::nullopt;
                return static_cast<int32_t>(x);
            }
        },
        v);
}

// Completes from the main-thread queue; the work is skipped once the stand-in is gone.
template <class T>
Task<T> landLater(std::weak_ptr<int> life, std::function<T()> work) {
    Promise<T> p;
    // Holding life weakly lets it expire with the database object, so work that captured this is
    // not run on a destroyed one. Check and work run back to back, which holds as long as the
    // object is destroyed on the main thread.
    MainThread::post([p, life, work = std::move(work)]() mutable {
        if (life.expired()) {
            p.reject({"the database stand-in is gone", -1});
            return;
        }
        // A void result cannot be passed to resolve as a value, hence the two branches.
        if constexpr (std::is_void_v<T>) {
            work();
            p.resolve();
        } else {
            p.resolve(work());
        }
    });
    return p.task();
}

} // namespace

int32_t IQRealtimeDB::InMemory::retrieveSavedLevel(const std::string& gameId) const {
    auto it = gameScores.find(gameId);
    if (it == gameScores.end() || it->second.empty()) return 1;
    // The last result stored counts, not the highest level: levels 3, 5, 4 give 4.
    return it->second.back().level;
}

int32_t IQRealtimeDB::InMemory::retrieveHighScore(const std::string& gameId) const {
    auto it = highScores.find(gameId);
    return it == highScores.end() ? -1 : it->second;
}

std::pair<std::string, int64_t> IQRealtimeDB::InMemory::retrieveMainBestStatTuple(const std::string& gameId) const {
    auto d = statDescriptions.find(gameId);
    if (d == statDescriptions.end() || d->second.empty()) return {"Best Stat ", 0};
    const auto& [key, label] = d->second.front();
    std::string name;
    // Keeping only letters turns "0-numberOfCorrectMoves" into "numberOfCorrectMoves", the name
    // saveStat files the best under. A headline statistic therefore needs a name made of letters
    // only, or the lookup misses and best stays 0.
    for (char c : key)
        if (std::isalpha(static_cast<unsigned char>(c))) name += c;
    int64_t best = 0;
    if (auto b = statBests.find(gameId); b != statBests.end())
        if (auto v = b->second.find(name); v != b->second.end()) best = v->second;
    return {label, best};
}

// x only decides whether there is a score to compare; above 0, the game's stored percentile is
// returned whatever x is.
double IQRealtimeDB::InMemory::retrieveCalculatedComparisionScore(const std::string& gameId, int x) const {
    if (x <= 0) return 0;
    auto it = percentiles.find(gameId);
    return it == percentiles.end() ? 0.0 : it->second;
}

Task<bool> IQRealtimeDB::InMemory::saveQPS(std::optional<GameModel> gameModel, GameScoreViewModel scoreModel,
                                           GameScoreConfigModel) {
    calls.push_back({"saveQPS", gameModel ? gameModel->gameId : scoreModel.gameId, double(scoreModel.score)});
    // Nothing is stored; the task just reports whether a catalogue entry was given.
    return landLater<bool>(life_, [gameModel] { return gameModel.has_value(); });
}

Task<bool> IQRealtimeDB::InMemory::saveGameScore(std::shared_ptr<GameScoreViewModel> model) {
    // A null record is answered at once and leaves no entry in calls.
    if (!model) return Task<bool>::fromResult(false);
    calls.push_back({"saveGameScore", model->gameId, double(model->score)});
    return landLater<bool>(life_, [this, model] {
        // Stamped before the copy is stored, so the caller's shared record and the stored result
        // carry the same time.
        model->timestamp = DeviceClock::utcNowMs();
        addStoredResult(*model);
        return true;
    });
}

Task<void> IQRealtimeDB::InMemory::saveCalculatedComparisionScore(std::string gameId, GameScoreViewModel scoreModel) {
    calls.push_back({"saveCalculatedComparisionScore", gameId, double(scoreModel.score)});
    return landLater<void>(life_, [] {});
}

Task<void> IQRealtimeDB::InMemory::saveGameLengthAsync(std::string gameId, double gameSpan) {
    calls.push_back({"saveGameLengthAsync", gameId, gameSpan});
    return landLater<void>(life_, [this, gameId, gameSpan] { gameLengths[gameId] += gameSpan; });
}

Task<void> IQRealtimeDB::InMemory::saveCognitiveLengthAsync(std::optional<GameModel> gameModel, double gameSpan) {
    calls.push_back({"saveCognitiveLengthAsync", gameModel ? gameModel->gameId : std::string(), gameSpan});
    // This failure is set at once, without the queue, but the call has already been recorded.
    if (!gameModel) return Task<void>::fromError({"no catalogue entry for the game", -1});
    return landLater<void>(life_, [] {});
}

void IQRealtimeDB::InMemory::saveStat(const std::string& gameId, const StatData& data,
                                      const StatDescriptions& descriptions) {
    calls.push_back({"saveStat", gameId, 0});
    // The data is captured by copy because the caller's references may be gone when this runs.
    MainThread::post([this, life = std::weak_ptr<int>(life_), gameId, data, descriptions] {
        if (life.expired()) return;
        statHistory[gameId].push_back(data);
        auto& bests = statBests[gameId];
        for (const auto& [name, value] : data) {
            auto v = asInt32(value);
            // A value that is no 32-bit integer sets no best, though the history entry above still
            // holds it.
            if (!v) continue;
            auto it = bests.find(name);
            // The first value is taken even if negative; after that 7, 5, 9 leave 9.
            if (it == bests.end() || *v >= it->second) bests[name] = *v;
        }
        statDescriptions[gameId] = descriptions;
    });
}

int IQRealtimeDB::InMemory::count(std::string_view member) const {
    int n = 0;
    for (const auto& c : calls) n += c.member == member;
    return n;
}

// Writes at once, without the queue. Appending keeps the newest result last, which
// retrieveSavedLevel relies on.
void IQRealtimeDB::InMemory::addStoredResult(const GameScoreViewModel& result) {
    gameScores[result.gameId].push_back(result);
    auto it = highScores.find(result.gameId);
    // A first result sets the high score even at 0, which keeps it distinct from the -1 for no
    // entry.
    if (it == highScores.end() || result.score > it->second) highScores[result.gameId] = result.score;
}
