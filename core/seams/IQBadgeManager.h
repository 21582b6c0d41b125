/*
 * Separates asking for a badge from keeping it. A caller names a CONDITION and passes it to
 * SetBadgeEarned, and the implementation behind the interface decides what that means. InMemory
 * answers with two containers: a log that grows with every request and a set that holds each
 * condition once.
 */
#pragma once
// The member of the shell's QBadgeManager that core calls: earning the badge of an action
// where the action happens. The shell's QBadgeManager implements this and registers itself
// (Seam<IQBadgeManager>::set(this, this)); until then InMemory keeps the earned set.
#include <set>
#include <vector>

class IQBadgeManager {
public:
    // Only declared here, because it derives from IQBadgeManager and so needs the finished class
    // first.
    class InMemory;
    virtual ~IQBadgeManager() = default;

    // The badge conditions in badge-table order; value 3 has no badge.
    enum class CONDITION : int {
        REMINDERSET = 0,
        HOWTOPLAYUSED = 1,
        USERREGISTERED = 2,
        // The numbering jumps from 2 to 4, so code that walks the values from 0 to 94 has to step
        // over 3.
        COMPLETEDFIRSTWORKOUT = 4,
        COMPLETEDFIRSTGAME = 5,
        ACTIVE30MINS = 6,
        ACTIVE60MINS = 7,
        ACTIVE120MINS = 8,
        ACTIVE180MINS = 9,
        ACTIVE300MINS = 10,
        COMPLETE10GAMES = 11,
        COMPLETE25GAMES = 12,
        COMPLETE50GAMES = 13,
        COMPLETE100GAMES = 14,
        COMPLETE250GAMES = 15,
        COMPLETE10WORKOUTS = 16,
        COMPLETE25WORKOUTS = 17,
        COMPLETE50WORKOUTS = 18,
        COMPLETE100WORKOUTS = 19,
        COMPLETE250WORKOUTS = 20,
        STREAK3DAYS = 21,
        STREAK7DAYS = 22,
        STREAK14DAYS = 23,
        STREAK30DAYS = 24,
        // Five groups of four steps (250, 500, 750, 1000), so a value is 25 + 4 * group + step,
        // both counted from 0. PERCEPTION750QPS is group 3, step 2: 25 + 12 + 2 = 39.
        MEMORY250QPS = 25,
        MEMORY500QPS = 26,
        MEMORY750QPS = 27,
        MEMORY1000QPS = 28,
        ATTENTION250QPS = 29,
        ATTENTION500QPS = 30,
        ATTENTION750QPS = 31,
        ATTENTION1000QPS = 32,
        PROBLEMSOLVING250QPS = 33,
        PROBLEMSOLVING500QPS = 34,
        PROBLEMSOLVING750QPS = 35,
        PROBLEMSOLVING1000QPS = 36,
        PERCEPTION250QPS = 37,
        PERCEPTION500QPS = 38,
        PERCEPTION750QPS = 39,
        PERCEPTION1000QPS = 40,
        COORDINATION250QPS = 41,
        COORDINATION500QPS = 42,
        COORDINATION750QPS = 43,
        COORDINATION1000QPS = 44,
        // The same five groups in the same order, now with five steps (10, 25, 50, 100, 250): 45 +
        // 5 * group + step. PROBLEMSOLVING100GAMES is 45 + 10 + 3 = 58.
        MEMORY10GAMES = 45,
        MEMORY25GAMES = 46,
        MEMORY50GAMES = 47,
        MEMORY100GAMES = 48,
        MEMORY250GAMES = 49,
        ATTENTION10GAMES = 50,
        ATTENTION25GAMES = 51,
        ATTENTION50GAMES = 52,
        ATTENTION100GAMES = 53,
        ATTENTION250GAMES = 54,
        PROBLEMSOLVING10GAMES = 55,
        PROBLEMSOLVING25GAMES = 56,
        PROBLEMSOLVING50GAMES = 57,
        PROBLEMSOLVING100GAMES = 58,
        PROBLEMSOLVING250GAMES = 59,
        PERCEPTION10GAMES = 60,
        PERCEPTION25GAMES = 61,
        PERCEPTION50GAMES = 62,
        PERCEPTION100GAMES = 63,
        PERCEPTION250GAMES = 64,
        COORDINATION10GAMES = 65,
        COORDINATION25GAMES = 66,
        COORDINATION50GAMES = 67,
        COORDINATION100GAMES = 68,
        COORDINATION250GAMES = 69,
        // Five groups of five steps (1, 5, 10, 25, 50) from 70 on: TOTALBRAIN25TIME is 70 + 15 + 3
        // = 88.
        COFFEEBREAK1TIME = 70,
        COFFEEBREAK5TIME = 71,
        COFFEEBREAK10TIME = 72,
        COFFEEBREAK25TIME = 73,
        COFFEEBREAK50TIME = 74,
        ZOOMWORKOUT1TIME = 75,
        ZOOMWORKOUT5TIME = 76,
        ZOOMWORKOUT10TIME = 77,
        ZOOMWORKOUT25TIME = 78,
        ZOOMWORKOUT50TIME = 79,
        QUICKSTRETCHING1TIME = 80,
        QUICKSTRETCHING5TIME = 81,
        QUICKSTRETCHING10TIME = 82,
        QUICKSTRETCHING25TIME = 83,
        QUICKSTRETCHING50TIME = 84,
        TOTALBRAIN1TIME = 85,
        TOTALBRAIN5TIME = 86,
        TOTALBRAIN10TIME = 87,
        TOTALBRAIN25TIME = 88,
        TOTALBRAIN50TIME = 89,
        MORNINGBRAIN1TIME = 90,
        MORNINGBRAIN5TIME = 91,
        MORNINGBRAIN10TIME = 92,
        MORNINGBRAIN25TIME = 93,
        MORNINGBRAIN50TIME = 94,
    };

    // Marks the badge of a condition as earned; nothing once it is earned.
    virtual void SetBadgeEarned(CONDITION condition) = 0;
};

class IQBadgeManager::InMemory : public IQBadgeManager {
public:
    std::vector<CONDITION> requests;  // every call, in order
    std::set<CONDITION> earned;

    // The set ignores a repeat while the log keeps it: two calls with REMINDERSET leave two
    // requests and one earned entry.
    void SetBadgeEarned(CONDITION condition) override {
        requests.push_back(condition);
        earned.insert(condition);
    }
};
