#pragma once
// The members of the cloud layer's QRealtimeDBManager that core and the games call: the
// saved level read at game start, the saves started when a result is submitted, the cached
// reads the game-over view is filled from, and the games' statistics.
//
// Reads are synchronous reads of the last cached copy of the user's node; saves return a
// task and nobody waits for them. The cloud layer's QRealtimeDBManager implements this and
// registers itself (Seam<IQRealtimeDB>::set(this, this)); until then calls go to InMemory.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/models/GameModel.h"
#include "core/models/GameScoreConfigModel.h"
#include "core/models/GameScoreViewModel.h"
#include "engine/core/Task.h"

class IQRealtimeDB {
public:
    class InMemory;
    virtual ~IQRealtimeDB() = default;

    // A play's statistics: names to boxed values in the game's order.
    using StatValue = std::variant<int32_t, int64_t, float, double, std::string>;
    using StatData = std::vector<std::pair<std::string, StatValue>>;
    // Description key ("0-numberOfCorrectMoves") to label, in the game's order.
    using StatDescriptions = std::vector<std::pair<std::string, std::string>>;

    // The level of the game's newest stored result; 1 when there is none. The value comes
    // from outside: callers clamp it before they use it.
    virtual int32_t retrieveSavedLevel(const std::string& gameId) const = 0;
    // The score of the newest high-score entry; -1 when there is none.
    virtual int32_t retrieveHighScore(const std::string& gameId) const = 0;
    // (label, best value) of the game's headline statistic; ("Best Stat ", 0) without one.
    virtual std::pair<std::string, int64_t> retrieveMainBestStatTuple(const std::string& gameId) const = 0;
    // Percentile (0 to 100) of score x among all users.
    virtual double retrieveCalculatedComparisionScore(const std::string& gameId, int x) const = 0;

    // Saves started by the score hand-over. The score record is shared: the save sets its
    // timestamp once the server time has arrived, after the game scene may be gone.
    virtual engine::Task<bool> saveQPS(std::optional<GameModel> gameModel, GameScoreViewModel scoreModel,
                                       GameScoreConfigModel configModel) = 0;
    virtual engine::Task<bool> saveGameScore(std::shared_ptr<GameScoreViewModel> model) = 0;
    virtual engine::Task<void> saveCalculatedComparisionScore(std::string gameId, GameScoreViewModel scoreModel) = 0;
    virtual engine::Task<void> saveGameLengthAsync(std::string gameId, double gameSpan) = 0;
    virtual engine::Task<void> saveCognitiveLengthAsync(std::optional<GameModel> gameModel, double gameSpan) = 0;

    // The games' statistics: history, bests and descriptions; returns at once and copies
    // what it is given.
    virtual void saveStat(const std::string& gameId, const StatData& data, const StatDescriptions& statDescriptions) = 0;
};

// The stand-in: a user node kept in maps. Saves land from the main-thread queue (never
// inside the call), so reads right after a save still see the state before it, as with the
// cloud copy. Every call is recorded.
class IQRealtimeDB::InMemory : public IQRealtimeDB {
public:
    struct Call {
        std::string member;  // "saveGameScore", "saveStat", ...
        std::string gameId;
        double value = 0;    // the span of the play-time saves, the score of the others
    };
    std::vector<Call> calls;

    // Results in the order they landed, per game.
    std::map<std::string, std::vector<GameScoreViewModel>> gameScores;
    // The best score per game (a game without one has no entry).
    std::map<std::string, int32_t> highScores;
    // Statistics per game: bests by name, the descriptions last written, every history entry.
    std::map<std::string, std::map<std::string, int64_t>> statBests;
    std::map<std::string, StatDescriptions> statDescriptions;
    std::map<std::string, std::vector<StatData>> statHistory;
    // Percentile per game (the shared comparison data); a game without one gives 0.
    std::map<std::string, double> percentiles;
    // Play time per game, in minutes.
    std::map<std::string, double> gameLengths;

    int32_t retrieveSavedLevel(const std::string& gameId) const override;
    int32_t retrieveHighScore(const std::string& gameId) const override;
    std::pair<std::string, int64_t> retrieveMainBestStatTuple(const std::string& gameId) const override;
    double retrieveCalculatedComparisionScore(const std::string& gameId, int x) const override;

    engine::Task<bool> saveQPS(std::optional<GameModel> gameModel, GameScoreViewModel scoreModel,
                               GameScoreConfigModel configModel) override;
    engine::Task<bool> saveGameScore(std::shared_ptr<GameScoreViewModel> model) override;
    engine::Task<void> saveCalculatedComparisionScore(std::string gameId, GameScoreViewModel scoreModel) override;
    engine::Task<void> saveGameLengthAsync(std::string gameId, double gameSpan) override;
    engine::Task<void> saveCognitiveLengthAsync(std::optional<GameModel> gameModel, double gameSpan) override;
    void saveStat(const std::string& gameId, const StatData& data, const StatDescriptions& descriptions) override;

    int count(std::string_view member) const;
    // A stored result, as if an earlier play had landed (tests).
    void addStoredResult(const GameScoreViewModel& result);

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // queued saves land only while it lives
};
