// The badge conditions: each family's test against the cached user node. Missing data
// never earns; a value of the wrong kind is logged and earns nothing.
#include <array>

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "shell/progress/QBadgeManager.h"

using engine::Log;
using services::DataSnapshot;

namespace {

// The thresholds of the families, in value order.
constexpr std::array<double, 5> kMinutes{30, 60, 120, 180, 300};
// Shared by three families: all games (11 to 15), all workouts (16 to 20) and games per category
// (45 to 69). A change here moves the thresholds of all three.
constexpr std::array<int64_t, 5> kCounts{10, 25, 50, 100, 250};
constexpr std::array<int64_t, 4> kStreakDays{3, 7, 14, 30};
constexpr std::array<int64_t, 4> kScores{250, 500, 750, 1000};
constexpr std::array<int64_t, 5> kWorkoutTimes{1, 5, 10, 25, 50};

// The empty snapshot is static because a reference is returned; it stands in when there is no
// database layer, so the checks find no data and earn nothing.
const DataSnapshot& node() {
    static const DataSnapshot none;
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    return rdb ? rdb->GetCurrentSnapshot() : none;
}

}  // namespace

// The one-off conditions are named in the switch; the others are found by value range, where the
// offset from the range's start is the index of the threshold. Value 8 gives kMinutes[2], which is
// 120. A range must stay as long as its array.
bool QBadgeManager::CheckCondition(CONDITION condition) {
    const int c = static_cast<int>(condition);
    switch (condition) {
        case CONDITION::REMINDERSET: return SetReminderCheck();
        case CONDITION::HOWTOPLAYUSED: return WatchedHowToPayCheck();
        case CONDITION::USERREGISTERED: return UserRegisteredCheck();
        case CONDITION::COMPLETEDFIRSTWORKOUT: return PlayedFirstWorkoutCheck();
        case CONDITION::COMPLETEDFIRSTGAME: return PlayedFirstGameCheck();
        default: break;
    }
    if (c >= 6 && c <= 10) return ActiveMinutesCheck(kMinutes[static_cast<size_t>(c - 6)]);
    if (c >= 11 && c <= 15) return CompleteGamesCountCheck(kCounts[static_cast<size_t>(c - 11)]);
    if (c >= 16 && c <= 20) return CompleteWorkoutsCountCheck(kCounts[static_cast<size_t>(c - 16)]);
    if (c >= 21 && c <= 24) return StreakDaysCheck(kStreakDays[static_cast<size_t>(c - 21)]);
    // Five categories of four scores: the quotient is the category, the remainder the score. Value
    // 34 gives i = 9, so category 2 and kScores[1], which is 500.
    if (c >= 25 && c <= 44) {
        const int i = c - 25;
        return categoryCheck(i / 4, "QPS", kScores[static_cast<size_t>(i % 4)]);
    }
    // Five categories of five counts, so the divisor is 5 here. Value 58 gives i = 13, so category
    // 2 and kCounts[3], which is 100.
    if (c >= 45 && c <= 69) {
        const int i = c - 45;
        return categoryCheck(i / 5, "playCount", kCounts[static_cast<size_t>(i % 5)]);
    }
    if (c >= 70 && c <= 94) {
        // The order must follow the condition values, and the texts must equal the stored workout
        // names exactly. Value 83 gives i = 13, so "Quick Stretching" and 25 times.
        static const std::array<std::string, 5> kWorkouts{"Coffee Break", "Zoom Games", "Quick Stretching",
                                                          "Total Brain Workout", "Morning Brain Warm up"};
        const int i = c - 70;
        return workoutCheck(kWorkouts[static_cast<size_t>(i / 5)], kWorkoutTimes[static_cast<size_t>(i % 5)]);
    }
    return false;  // 3 and every value outside the table
}

// ---- flags: the stored earned flag of a fixed achievement key ----

bool QBadgeManager::storedFlag(const char* key) {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) return false;
    // A read that has not succeeded counts as not earned; a later pass asks again.
    auto read = rdb->retrieveBadge(key);
    return read.isSucceeded() && read.result().first;
}

bool QBadgeManager::SetReminderCheck() { return storedFlag(kReminderKey); }
bool QBadgeManager::WatchedHowToPayCheck() { return storedFlag(kHowToPlayKey); }
bool QBadgeManager::UserRegisteredCheck() { return storedFlag(kRegisteredKey); }
bool QBadgeManager::PlayedFirstWorkoutCheck() { return storedFlag(kFirstWorkoutKey); }
bool QBadgeManager::PlayedFirstGameCheck() { return storedFlag(kFirstGameKey); }

// ---- numbers: reached at the threshold ----

bool QBadgeManager::reaches(const DataSnapshot& value, double threshold, const char* where) {
    // Absent data is normal, so it fails without a log line; only a value of the wrong kind is
    // reported below.
    if (!value.exists()) return false;
    if (auto i = value.intValue()) return static_cast<double>(*i) >= threshold;
    if (auto n = value.numberValue()) return *n >= threshold;
    Log::warning(std::string("Badge check skipped a value that is no number at ") + where);
    return false;
}

bool QBadgeManager::ActiveMinutesCheck(double minutes) {
    return reaches(node().child("gameActivity/totalPlayTime"), minutes, "gameActivity/totalPlayTime");
}

bool QBadgeManager::CompleteGamesCountCheck(int64_t count) {
    return reaches(node().child("gameActivity/totalPlayCount"), static_cast<double>(count), "gameActivity/totalPlayCount");
}

// Finished workouts, not games.
bool QBadgeManager::CompleteWorkoutsCountCheck(int64_t count) {
    return reaches(node().child("workoutActivity/totalWorkoutCount"), static_cast<double>(count),
                   "workoutActivity/totalWorkoutCount");
}

// The streak is taken as it stands at the check, so one that has since fallen below the threshold
// does not count.
bool QBadgeManager::StreakDaysCheck(int64_t days) {
    return reaches(node().child("streak/continuousCurrentStreak"), static_cast<double>(days),
                   "streak/continuousCurrentStreak");
}

bool QBadgeManager::categoryCheck(int category, const char* member, int64_t threshold) {
    // The categories are keyed by their number as text, "0" to "4".
    const DataSnapshot c = node().child("performanceScores/mainCategoryQPS").child(std::to_string(category));
    if (!c.exists()) return false;
    return reaches(c.child(member), static_cast<double>(threshold), member);
}

// ---- workouts: finished workouts of one name ----

bool QBadgeManager::workoutCheck(const std::string& workoutName, int64_t count) {
    const DataSnapshot list = node().child("workoutActivity/workoutScore");
    if (!list.hasChildren()) return false;
    // The list is counted once per snapshot for all twenty-five workout badges.
    if (list.node() != workoutListCounted_) {
        // Remembering the node lets the following checks on the same list go straight to the
        // lookup; a list with another node is counted afresh.
        workoutListCounted_ = list.node();
        // Old counts must go first, or a recount would add to them: four runs counted twice would
        // read as eight and earn the five-times badge.
        workoutCounts_.clear();
        list.forEachChild([&](const DataSnapshot& entry) {
            std::optional<std::string> name = entry.child("workoutName").stringValue();
            // One malformed entry never hides the others.
            if (name) ++workoutCounts_[*name];
            else Log::warning("Badge check skipped a workout entry without a name: " + entry.key());
            return true;
        });
    }
    // find leaves the map as it is, where operator[] would add a zero entry for a workout never
    // finished. A name without entries earns nothing.
    auto it = workoutCounts_.find(workoutName);
    return it != workoutCounts_.end() && it->second >= count;
}
