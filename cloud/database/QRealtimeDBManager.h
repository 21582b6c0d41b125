#pragma once
// QRealtimeDBManager: the app's only door to the realtime database.
//
// It starts when a user signs in (the session's OnUserLogged), keeps a value listener on
// the signed-in user's node "users"/{uid}, answers every change with one full read of the
// node into `snapshot` and then raises OnSnapshotReady. Every retrieve... reads that copy
// synchronously (a pointer copy of an immutable tree, however long the history grows) and
// gives its store's default where a path is missing; every save... is asynchronous and
// goes to the database, whose listener then brings the change back into the copy. So a
// read right after a save still sees the state before it.
//
// Soundness rules kept by every store:
// - An operation takes the signed-in user's id when it starts and writes only into that
//   user's node; when the user signs out or another user signs in before a write is made,
//   the write is dropped (logged) and the operation fails.
// - Keys made from game ids and statistic names must be identifiers ([A-Za-z0-9_]+);
//   workout names, badge paths and notification keys must be valid database keys. A bad
//   key fails the operation before anything is written (reads give their default).
// - A malformed stored value (a text where a number belongs, a bad entry in a list) is
//   skipped with a log line; the entries after it are still read.
// - Counters and totals use the database's server increment (and the enjoyed flag and
//   the high-score list a transaction), so two plays or devices never lose an update.
// - A full read that lands after a newer one is dropped (reads are numbered).
//
// The stores are split over several files: QRealtimeDBManager.cpp (life, listener,
// copies, paths), _Clock (server clock), _Scores (scores and levels), _Activity,
// _Notifications (notifications, reminders, calibration), _Streak (streak and badges),
// _User (user node and account records). The performance-score, game-statistics and
// comparison stores are declared below and defined in files of their own.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/database/QDbUserSession.h"
#include "core/models/ComparisionDataModel.h"
#include "core/models/GameModel.h"
#include "core/models/GameScoreConfigModel.h"
#include "core/models/GameScoreViewModel.h"
#include "core/models/NotificationModel.h"
#include "core/models/StreakModel.h"
#include "core/models/UserModel.h"
#include "core/models/WorkoutModel.h"
#include "core/seams/IQRealtimeDB.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "services/database/DataSnapshot.h"
#include "services/database/DatabaseReference.h"
#include "services/database/IRealtimeDatabase.h"

class QRealtimeDBManager : public engine::Component, public IQRealtimeDB {
public:
    // ---- value types of the stores ----
    // One "gameActivity"/"playTime" entry.
    struct PlayTimeEntry {
        std::string timestamp;  // server ms as decimal text; "" when missing
        double lenght = 0;      // minutes; 0 when not a number
        bool operator==(const PlayTimeEntry&) const = default;
    };
    // The onboarding answers a new user's node starts with.
    struct OnboardingAnswers {
        std::string ageGroup = "-1";
        std::vector<char> interests{'a', 'b', 'c', 'd', 'e', 'f'};
    };
    // A play's statistics: names to boxed values in the game's order.
    using StatValue = std::variant<int32_t, int64_t, float, double, std::string>;
    using StatData = std::vector<std::pair<std::string, StatValue>>;
    // Description key ("0-numberOfCorrectMoves") to label, in the game's order.
    using StatDescriptions = std::vector<std::pair<std::string, std::string>>;
    // One performance-score history entry.
    struct QPSHistoricalEntry {
        int64_t score = 0;
        std::string timestamp;
    };

    static inline engine::Ref<QRealtimeDBManager> inst;

    QRealtimeDBManager() = default;
    ~QRealtimeDBManager() override;

    // ---- wiring (set by the app before or after start) ----
    void setDatabase(std::shared_ptr<services::IRealtimeDatabase> db);
    const std::shared_ptr<services::IRealtimeDatabase>& database() const { return db_; }
    // The account side: current user id, OnUserLogged, the sign-in overlay. Subscribes
    // firebaseDatabaseInit to its OnUserLogged once this component has started.
    void setUserSession(std::shared_ptr<QDbUserSession> session);
    // The answers a new user's node is created with (the onboarding manager's values).
    void setOnboardingAnswersProvider(std::function<OnboardingAnswers()> provider);

    // ---- shell hooks: the shell subscribes ----
    // The connection watch: true shows the offline panel, false hides it.
    engine::Event<bool> OnControlOfflinePanel;
    // After a workout's last-finish date was written (the workout cards refresh).
    engine::Event<> OnWorkoutLastPlayedStateChanged;
    // After a received notification was stored and trimmed (the notification list refreshes).
    engine::Event<> OnNotificationPanelUpdate;

    // ---- life and copies ----
    void awake() override;
    void start() override;
    void onDestroy() override;

    void firebaseDatabaseInit();
    void startListening();
    void stopListening();
    engine::Task<void> getSharedSnapshot();
    engine::Task<void> getSnapshot();
    engine::Task<void> getSnapshotManually();
    const services::DataSnapshot& GetCurrentSnapshot() const { return snapshot; }
    const services::DataSnapshot& GetSharedSnapshot() const { return sharedDataSnapshot; }
    // The user whose node `snapshot` holds ("" when none).
    const std::string& snapshotUserId() const { return snapshotUid_; }
    engine::Event<> OnSnapshotReady;

    // ---- server clock ----
    engine::Task<std::string> GetTimeAsync();

    // ---- game scores and levels ----
    // The record's timestamp is set on the caller's (shared) record once the clock answers.
    engine::Task<bool> saveGameScore(std::shared_ptr<GameScoreViewModel> model);
    engine::Task<void> saveHighScore(GameScoreViewModel model);
    int32_t retrieveHighScore(const std::string& gameId) const;
    int32_t retrieveSavedLevel(const std::string& gameId) const;
    int64_t retrieveGameLastPlayedDate(const std::string& gameId) const;
    std::array<int32_t, 3> retrieveHighScores(const std::string& gameId) const;
    std::array<int64_t, 3> retrieveHighScoreDates(const std::string& gameId) const;
    std::map<std::string, std::map<int64_t, int32_t>> RetrieveAllGameHistoricalDatas() const;

    // ---- activity ----
    engine::Task<void> saveGameLengthAsync(std::string gameId, double gameSpan);
    double retrieveGameLength(const std::string& gameId) const;
    engine::Task<void> saveGamePlayCountAsync(std::string gameId);
    int64_t retrieveGamePlayCount(const std::string& gameId) const;
    engine::Task<void> saveEnjoyedThisGame(std::string gameId);
    bool retrieveEnjoyedThisGame(const std::string& gameId) const;
    engine::Task<void> saveTotalPlayLengthAsync(double gameSpan);
    double retrieveTotalPlayLength() const;
    engine::Task<void> savePlayLengthAsync(double gameSpan);
    std::map<std::string, PlayTimeEntry> retrieveTotalPlayLengthDict() const;
    engine::Task<void> saveTotalPlayCountAsync();
    int64_t retrieveTotalPlayCount() const;
    engine::Task<void> saveTotalWorkoutCountAsync();
    double retrieveTotalWorkoutCount() const;
    engine::Task<void> saveWorkoutScoreAsync(WorkoutModel model);
    engine::Task<void> saveWorkoutLastPlayedDateAsync(WorkoutModel model);
    std::map<std::string, std::string> retrieveWorkoutLastPlayedDateAsync() const;
    // Fails without writing when the game has no catalogue entry (nullopt).
    engine::Task<void> saveCognitiveLengthAsync(std::optional<GameModel> gameModel, double gameSpan);
    double retrieveCognitiveLength(const GameModel& gameModel) const;
    std::vector<double> retrieveCognitiveLengthDict() const;
    std::map<std::string, double> retrieveSubCategoryLenghtDictionary() const;
    engine::Task<bool> resetCognitiveLengthDict();

    // ---- notifications, reminders, calibration ----
    // The stored notifications kept: the newest ones.
    static constexpr size_t kMaxNotifications = 10;
    engine::Task<void> saveReceivedNotificationAsync(NotificationModel notificationModel);
    std::map<std::string, NotificationModel> retrieveAllReceivedNotifications() const;
    engine::Task<void> setNotificationAsReadAsync(std::string notificationID);
    engine::Task<void> removeNotification(std::string key);
    void controlNotificationCount();
    void saveReminderTime(int hour, int minute);
    std::string retrieveReminderTime() const;
    void saveReminderDays(std::vector<bool> days);
    std::array<bool, 7> retrieveReminderDays() const;
    engine::Task<void> saveAgeGroup(std::string data);
    std::string retrieveAgeGroup() const;
    engine::Task<void> saveInterests(std::vector<char> data);
    std::vector<char> retrieveInterests() const;

    // ---- streak and badges ----
    engine::Task<void> saveStreakAsync(std::string json);
    // The weekly reset; the monthly count of goal days is carried into the fresh record.
    engine::Task<bool> resetStreakAsync(int continuousBestStreak, int continuousCurrentStreak, int64_t lastActiveEpoch,
                                        int target, int monthlyTotalActiveDay = 0);
    StreakModel retrieveStreak() const;
    std::optional<std::string> retrieveActiveStreak() const;
    std::optional<std::string> retrieveContinuousBestStreak() const;
    std::optional<std::string> retrieveContinuousCurrentStreak() const;
    std::optional<std::string> retrieveLastActiveDayIndex() const;
    std::string retrieveNumberOfGamesPlayedToday() const;
    std::string retrieveNumberOfGamesTarget() const;
    engine::Task<void> saveNumberOfGamesPlayedTodayAsync(int todayPlayed);
    engine::Task<void> saveActiveStreak(int activeStreak);
    engine::Task<void> saveNumberOfGamesTargetStreakAsync(int target);
    engine::Task<void> saveLastActiveDayIndexAsync(int lastActiveDay);
    engine::Task<void> saveMonthlyTotalActiveDayAsync(int monthlyTotalActiveDay);
    // Badge entries are created only while absent: an entry earned meanwhile is kept.
    engine::Task<void> createBadge(std::string badgePath);
    // Creates the absent entries of several badges in one write (one change of the node).
    engine::Task<void> createBadges(std::vector<std::string> badgePaths);
    engine::Task<void> saveBadge(std::string badgePath);
    engine::Task<std::pair<bool, int64_t>> retrieveBadge(std::string badgePath);

    // ---- user node and account records ----
    // Creates the node of a newly created account; a node that already holds an account's
    // record or progress is kept as it is.
    engine::Task<void> saveNewUser(std::string userId, std::string displayName, std::string email);
    void updateUsername(std::string userName);
    void updateEmail(std::string email);
    engine::Task<void> DeleteUser();

    // ---- the games' entry point for statistics ----
    // Starts the history, bests and descriptions writes of the statistics store below and
    // returns at once; the caller's dictionary is copied.
    void saveStat(const std::string& gameId, const StatData& data, const StatDescriptions& statDescriptions);

    // =====================================================================================
    // Performance scores, game statistics and comparison statistics: declared here,
    // defined in the files of those stores (not in this layer's first files).
    // =====================================================================================
    // Performance scores.
    engine::Task<bool> saveQPS(std::optional<GameModel> gameModel, GameScoreViewModel scoreModel,
                               GameScoreConfigModel configModel);
    engine::Task<int64_t> saveQPSTotalPlayCountAsync(std::optional<GameModel> gameModel);
    int64_t retrieveQPSTotalPlayCount(const GameModel& gameModel) const;
    engine::Task<void> saveMainCategoryQPSAverageAsync(std::optional<GameModel> gameModel, int64_t average);
    int64_t retrieveMainCategoryQPSAverage(const GameModel& gameModel) const;
    engine::Task<void> saveMainCategoryQPSHistorical(std::optional<GameModel> gameModel, int64_t newQPS);
    engine::Task<void> saveMainCategoryQPSMonthly(std::optional<GameModel> gameModel, int64_t QPS);
    engine::Task<bool> saveSubCategoryQPSDictionaryAsync(std::optional<GameModel> gameModel, int64_t calculatedMainQPS);
    // Slot default 1; a present category without "QPS" gives an empty slot.
    std::array<std::optional<int64_t>, 5> retrieveMainCategoryQPSAverageDict() const;
    std::array<std::array<int64_t, 2>, 5> retrieveMainCategoryQPSMonthly() const;
    // Slot default: none; a present category gives its history, oldest first.
    std::array<std::optional<std::vector<QPSHistoricalEntry>>, 5> retrieveMainCategoryQPSHistorical() const;
    std::map<std::string, std::map<std::string, double>> retrieveSubCategoryQPSDictionary() const;
    // Game statistics (saveStat above starts the first three).
    engine::Task<void> saveStatHistoricalAsync(std::string gameId, std::shared_ptr<StatData> data);
    engine::Task<void> saveBestStat(std::string gameId, std::shared_ptr<const StatData> data, std::string statName);
    engine::Task<void> saveStatDescriptions(std::string gameId, std::string descriptions);
    int64_t retrieveBestStat(const std::string& gameId, const std::string& statName) const;
    std::pair<std::string, int64_t> retrieveMainBestStatTuple(const std::string& gameId) const;
    // Comparison statistics.
    engine::Task<void> saveCalculatedComparisionScore(std::string gameId, GameScoreViewModel scoreModel);
    engine::Task<ComparisionDataModel> retrieveComparisionDataModel(std::string gameId);
    double retrieveCalculatedComparisionScore(const std::string& gameId, int x) const;
    static double NORMSDIST(double z);
    static double erf(double x);
    // =====================================================================================

private:
    // ---- helpers shared by the stores (in every store file) ----
    // Coroutine rule of this class: make the awaited task a local first
    // (`auto write = writeSet(...); co_await write;`) and build paths before the statement
    // that awaits. GCC 12 destroys temporaries of a full-expression holding co_await twice
    // (and refuses initializer lists there). After each co_await, test a Ref to this
    // component before touching a member.
    // The signed-in user's id now ("" when none); keeps the database's rights in step.
    std::string currentUserId();
    // Throws a failed-task error (and logs) unless uid is still the signed-in user.
    void requireUser(const std::string& uid, std::string_view operation);
    // "users/{uid}/k1/k2..."; keys already checked by the caller.
    static std::string userPath(const std::string& uid, std::initializer_list<std::string_view> keys);
    // Key checks: log and return false on a bad key.
    static bool checkIdentifier(std::string_view key, std::string_view what);
    static bool checkDatabaseKey(std::string_view key, std::string_view what);
    // Throws a failed-task error for a bad key (the operation stops before any write).
    [[noreturn]] static void failKey(std::string_view key, std::string_view what);
    // The cached node's child at keys (absent when there is no copy).
    services::DataSnapshot cached(std::initializer_list<std::string_view> keys) const;
    // Parsers of a value's text; a present but malformed value is logged and gives nullopt.
    static std::optional<int32_t> parseInt32(const services::DataSnapshot& s, std::string_view where);
    static std::optional<int64_t> parseInt64(const services::DataSnapshot& s, std::string_view where);
    static std::optional<double> parseNumber(const services::DataSnapshot& s, std::string_view where);
    // Writes, each first checking that uid is still signed in.
    engine::Task<void> writeSet(const std::string& uid, const std::string& path, nlohmann::json value,
                                std::string_view operation);
    engine::Task<void> writeRaw(const std::string& uid, const std::string& path, std::string json,
                                std::string_view operation);
    engine::Task<void> writeUpdate(const std::string& uid, const std::string& path, nlohmann::json children,
                                   std::string_view operation);
    engine::Task<void> writeRemove(const std::string& uid, const std::string& path, std::string_view operation);
    // Logs the failure of a task nobody awaits.
    static void logUnobserved(const engine::Task<void>& t, std::string_view operation);

    void HandleValueChanged(const services::ValueEvent& args);
    void HandleConnectionStateChanged(const services::ValueEvent& args);
    void listenConnectionState();
    void subscribeSession();
    engine::Task<void> readUserNode(bool raiseEvent);
    engine::Task<void> SetServerTime();
    engine::Task<bool> saveHighScoreTransaction(std::string uid, GameScoreViewModel model);
    void trimNotifications(const services::DataSnapshot& list);
    // Reads the user's stored notifications afresh and trims them.
    engine::Task<void> trimStoredNotifications(std::string uid);
    engine::Task<void> saveReminderTimeAsync(int hour, int minute);
    engine::Task<void> saveReminderDaysAsync(std::vector<bool> days);
    engine::Task<void> updateUserField(std::string field, std::string value);
    engine::Task<void> saveStreakMember(std::string member, int value, std::string_view operation);
    std::optional<std::string> streakRawText(std::string_view member) const;
    // retrieveBadge's creations of absent entries: gathered while the caller runs (a whole
    // badge pass) and written together from the main-thread queue.
    void queueBadgeCreation(const std::string& badgePath);
    void flushBadgeCreations();
    // Whether the copy holds a read of the signed-in user's node.
    bool hasCopyOfCurrentUser();

    std::shared_ptr<services::IRealtimeDatabase> db_;
    std::shared_ptr<QDbUserSession> session_;
    std::function<OnboardingAnswers()> onboarding_;
    engine::EventHandle sessionHandle_ = 0;
    bool started_ = false;

    services::DatabaseReference dbReference;
    services::DataSnapshot snapshot;
    services::DataSnapshot sharedDataSnapshot;
    bool hasCopy_ = false;
    std::string snapshotUid_;
    services::DatabaseReference dbRefForListening;
    std::optional<services::ListenerId> listenerId_;
    std::string listeningUid_;
    std::optional<services::DatabaseReference> connectionRef;
    std::optional<services::ListenerId> connectionListenerId_;
    bool connectionWatchScheduled_ = false;
    uint64_t readSeq_ = 0;
    uint64_t appliedSeq_ = 0;
    uint64_t sharedReadSeq_ = 0;
    uint64_t sharedAppliedSeq_ = 0;
    std::vector<std::string> badgeCreationQueue_;
    std::string badgeCreationUid_;
    bool badgeFlushPosted_ = false;
    std::set<std::string> badgeCreationsInFlight_;
};
