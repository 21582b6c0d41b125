// Badges: the data file, each condition family at and just below its threshold, the check
// pass, earning by condition, the pop-up, failed saves, creations racing saves, the reset at
// sign-out and a new user's first passes.
#include <set>

#include "tests/shell/progress/ProgressFixture.h"

using namespace qtest;
using CONDITION = IQBadgeManager::CONDITION;

namespace {

class BadgeTest : public ProgressFixture {
protected:
    int64_t storedTime(const std::string& path) const {
        return db()->serverValue(userPath("achievements/" + path + "/timestamp")).intValue().value_or(0);
    }
    // One check pass after the change of the node that the last write brought.
    void pass() {
        rt->advance(1.1);
        settle();
    }
    std::vector<std::string> pageNames() const {
        std::vector<std::string> out;
        for (const auto& p : badges()->createdBadgeDetails)
            if (p) out.push_back(p->badgeNameText->text());
        return out;
    }
    bool popUpShown() const { return badges()->badgePopUpPanel->activeSelf(); }
    bool tapClose() { return tapObject("BadgePopUpCloseButton"); }
};

TEST_F(BadgeTest, TheDataFileHoldsOneBadgePerConditionInConditionOrder) {
    const auto& list = badges()->badges;
    ASSERT_EQ(list.size(), 94u);
    std::set<std::string> paths;
    int last = -1;
    for (const auto& b : list) {
        SCOPED_TRACE(b->path);
        const int c = static_cast<int>(b->condition);
        EXPECT_GT(c, last);
        EXPECT_NE(c, 3);
        last = c;
        EXPECT_TRUE(paths.insert(b->path).second);
        EXPECT_FALSE(b->name.empty());
        EXPECT_FALSE(b->description.empty());
        EXPECT_TRUE(b->icon);
        if (c >= 6) {
            EXPECT_EQ(b->path, Badge::conditionName(b->condition));
        }
    }
    // The one-off badges use the keys their actions and checks read.
    EXPECT_EQ(badge(CONDITION::REMINDERSET)->path, "SetReminder");
    EXPECT_EQ(badge(CONDITION::HOWTOPLAYUSED)->path, "HowToPlayWatched");
    EXPECT_EQ(badge(CONDITION::USERREGISTERED)->path, "UserRegistered");
    EXPECT_EQ(badge(CONDITION::COMPLETEDFIRSTWORKOUT)->path, "CompleteFirstWorkout");
    EXPECT_EQ(badge(CONDITION::COMPLETEDFIRSTGAME)->path, "CompleteFirstGame");
    EXPECT_EQ(badge(CONDITION::ACTIVE30MINS)->name, "Active 30 minutes");
    EXPECT_EQ(badge(CONDITION::ACTIVE30MINS)->description, "Play at least 30 minutes");

    // Entries that cannot be used are skipped; the rest are kept.
    auto parsed = Badge::listFromJson(R"([{"path":"A1","name":"a","description":"d","condition":"STREAK3DAYS"},
        {"path":"A2","condition":"NOSUCHTHING"}, {"path":"a/b","condition":"STREAK7DAYS"},
        {"path":"A1","condition":"STREAK7DAYS"}, 12, {"path":"A3","condition":"STREAK7DAYS"}])");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1]->path, "A3");
    EXPECT_TRUE(Badge::listFromJson("{not json").empty());
    EXPECT_TRUE(logged("Badge data could not be read"));
}

struct Threshold {
    CONDITION condition;
    const char* path;  // below the user's node
    nlohmann::json below, at;
};

TEST_F(BadgeTest, EachConditionFamilyIsReachedAtItsThresholdAndNotJustBelow) {
    using J = nlohmann::json;
    auto workouts = [](const char* name, int n) {
        J list = J::object();
        for (int i = 0; i < n; ++i) list["w" + std::to_string(i)] = {{"timestamp", "1"}, {"workoutName", name}};
        return list;
    };
    const std::vector<Threshold> cases = {
        {CONDITION::ACTIVE30MINS, "gameActivity/totalPlayTime", 29.9, 30.0},
        {CONDITION::ACTIVE300MINS, "gameActivity/totalPlayTime", 299.5, 300},
        {CONDITION::COMPLETE10GAMES, "gameActivity/totalPlayCount", 9, 10},
        {CONDITION::COMPLETE250GAMES, "gameActivity/totalPlayCount", 249, 250},
        {CONDITION::COMPLETE10WORKOUTS, "workoutActivity/totalWorkoutCount", 9, 10},
        {CONDITION::COMPLETE100WORKOUTS, "workoutActivity/totalWorkoutCount", 99.0, 100.0},
        {CONDITION::STREAK3DAYS, "streak/continuousCurrentStreak", 2, 3},
        {CONDITION::STREAK30DAYS, "streak/continuousCurrentStreak", 29, 30},
        {CONDITION::MEMORY250QPS, "performanceScores/mainCategoryQPS/0", J{{"QPS", 249}}, J{{"QPS", 250}}},
        {CONDITION::ATTENTION750QPS, "performanceScores/mainCategoryQPS/1", J{{"QPS", 749}}, J{{"QPS", 750}}},
        {CONDITION::COORDINATION1000QPS, "performanceScores/mainCategoryQPS/4", J{{"QPS", 999}}, J{{"QPS", 1000}}},
        {CONDITION::PROBLEMSOLVING10GAMES, "performanceScores/mainCategoryQPS/2", J{{"playCount", 9}}, J{{"playCount", 10}}},
        {CONDITION::PERCEPTION250GAMES, "performanceScores/mainCategoryQPS/3", J{{"playCount", 249}}, J{{"playCount", 250}}},
        {CONDITION::COFFEEBREAK1TIME, "workoutActivity/workoutScore", J(nullptr), workouts("Coffee Break", 1)},
        {CONDITION::ZOOMWORKOUT10TIME, "workoutActivity/workoutScore", workouts("Zoom Games", 9), workouts("Zoom Games", 10)},
        {CONDITION::MORNINGBRAIN5TIME, "workoutActivity/workoutScore", workouts("Morning Brain Warm up", 4),
         workouts("Morning Brain Warm up", 5)},
    };
    ASSERT_TRUE(signIn());
    for (const Threshold& c : cases) {
        SCOPED_TRACE(Badge::conditionName(c.condition));
        if (c.below.is_null()) db()->otherClientRemove(userPath(c.path));
        else db()->otherClientSet(userPath(c.path), c.below);
        settle();
        EXPECT_FALSE(badges()->CheckCondition(c.condition));
        setValue(c.path, c.at);
        EXPECT_TRUE(badges()->CheckCondition(c.condition));
        db()->otherClientRemove(userPath(c.path));
        settle();
        EXPECT_FALSE(badges()->CheckCondition(c.condition));  // missing data never earns
    }
    // Workout badges count workouts, whatever the number of games.
    setValue("gameActivity/totalPlayCount", 300);
    EXPECT_TRUE(badges()->CheckCondition(CONDITION::COMPLETE250GAMES));
    EXPECT_FALSE(badges()->CheckCondition(CONDITION::COMPLETE10WORKOUTS));
    // A category's tiers up to its score; a category without the value, or a value of the
    // wrong kind, earns nothing.
    setValue("performanceScores/mainCategoryQPS/1", {{"QPS", 750}, {"playCount", "lots"}});
    EXPECT_TRUE(badges()->CheckCondition(CONDITION::ATTENTION500QPS));
    EXPECT_TRUE(badges()->CheckCondition(CONDITION::ATTENTION750QPS));
    EXPECT_FALSE(badges()->CheckCondition(CONDITION::ATTENTION1000QPS));
    EXPECT_FALSE(badges()->CheckCondition(CONDITION::MEMORY250QPS));
    EXPECT_FALSE(badges()->CheckCondition(CONDITION::ATTENTION10GAMES));
    EXPECT_TRUE(logged("Badge check skipped a value that is no number at playCount"));
    // Values outside the table, and the reserved 3, are never reached.
    EXPECT_FALSE(badges()->CheckCondition(static_cast<CONDITION>(3)));
    EXPECT_FALSE(badges()->CheckCondition(static_cast<CONDITION>(95)));
    EXPECT_FALSE(badges()->CheckCondition(static_cast<CONDITION>(-1)));
}

TEST_F(BadgeTest, WorkoutNamesAreComparedExactlyAndANamelessEntryIsSkipped) {
    ASSERT_TRUE(signIn());
    setValue("workoutActivity/workoutScore", {{"a", {{"workoutName", "coffee break"}}},
                                              {"b", {{"workoutName", "Coffee Break "}}},
                                              {"c", {{"timestamp", "1"}}},
                                              {"d", {{"workoutName", "Coffee Break"}}},
                                              {"e", {{"workoutName", 7}}},
                                              {"f", {{"workoutName", "Zoom Games"}}}});
    EXPECT_TRUE(badges()->CheckCondition(CONDITION::COFFEEBREAK1TIME));
    EXPECT_FALSE(badges()->CheckCondition(CONDITION::COFFEEBREAK5TIME));
    EXPECT_TRUE(badges()->CheckCondition(CONDITION::ZOOMWORKOUT1TIME));
    EXPECT_FALSE(badges()->CheckCondition(CONDITION::TOTALBRAIN1TIME));
    // The nameless entries are reported once for the snapshot, not once per badge.
    EXPECT_EQ(logCount("Badge check skipped a workout entry without a name: c"), 1);
    EXPECT_EQ(logCount("Badge check skipped a workout entry without a name: e"), 1);
}

TEST_F(BadgeTest, APassStoresAndAnnouncesNewBadgesAndAPassWithNothingNewStillEnds) {
    ASSERT_TRUE(signIn());
    quiet();
    int ready = 0;
    badges()->OnBadgesReady.add([&] { ++ready; });
    // Nothing new: no pop-up, no haptic, the pass still ends.
    badges()->ControlBadges();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(badges()->badgesReady);
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(heavyHaptics(), 0);

    setValue("gameActivity/totalPlayCount", 25);
    pass();
    EXPECT_GE(ready, 2);
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(heavyHaptics(), 1);
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"10 Games", "25 Games"}));
    EXPECT_EQ(badges()->earnedBadgesSwipeParent->pageCount(), 2);
    EXPECT_TRUE(storedEarned("COMPLETE10GAMES"));
    EXPECT_TRUE(storedEarned("COMPLETE25GAMES"));
    EXPECT_FALSE(storedEarned("COMPLETE50GAMES"));
    // The pass after the stored write loads the earning time.
    pass();
    EXPECT_EQ(badge(CONDITION::COMPLETE10GAMES)->earnedTimestamp, storedTime("COMPLETE10GAMES"));
    EXPECT_EQ(heavyHaptics(), 1);

    // Closing removes the pages: the next pop-up shows only its own badge.
    ASSERT_TRUE(tapClose());
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(badges()->earnedBadgesSwipeParent->pageCount(), 0);
    setValue("gameActivity/totalPlayTime", 31.5);
    pass();
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"Active 30 minutes"}));
    EXPECT_EQ(badges()->earnedBadgesSwipeParent->pageCount(), 1);
    EXPECT_EQ(heavyHaptics(), 2);
}

TEST_F(BadgeTest, OneOffBadgesAreEarnedWhereTheirActionHappensAndOnlyOnce) {
    ASSERT_TRUE(signIn());
    quiet();
    badges()->SetBadgeEarned(CONDITION::REMINDERSET);
    settle();
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"Reminder Set"}));
    EXPECT_EQ(heavyHaptics(), 0);  // no haptic for an action's badge
    EXPECT_TRUE(storedEarned("SetReminder"));
    const int64_t earned = storedTime("SetReminder");
    EXPECT_EQ(earned, engine::DeviceClock::utcNowMs());
    badges()->OnBadgePopUpCloseButtonClicked();

    // The pass finds the stored flag: the badge and its time are loaded, nothing announced.
    engine::DeviceClock::advanceMs(60000);
    pass();
    EXPECT_TRUE(badge(CONDITION::REMINDERSET)->IsBadgeEarned());
    EXPECT_EQ(badge(CONDITION::REMINDERSET)->GetBadgeEarnedTimestamp(), earned);
    EXPECT_FALSE(popUpShown());

    // Earned again: nothing happens, the stored time stays.
    badges()->SetBadgeEarned(CONDITION::REMINDERSET);
    settle();
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(storedTime("SetReminder"), earned);

    // After a reset (sign-out) and before the next pass, the store still knows it.
    badges()->ResetAllBadges();
    EXPECT_FALSE(badge(CONDITION::REMINDERSET)->IsBadgeEarned());
    badges()->SetBadgeEarned(CONDITION::REMINDERSET);
    settle();
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(storedTime("SetReminder"), earned);
    EXPECT_TRUE(badge(CONDITION::REMINDERSET)->IsBadgeEarned());
}

TEST_F(BadgeTest, ResettingClearsTheBadgesInMemoryOnlyAndTheNextPassLoadsThemSilently) {
    ASSERT_TRUE(signIn());
    setValue("gameActivity/totalPlayCount", 10);
    pass();
    pass();
    badges()->OnBadgePopUpCloseButtonClicked();
    ASSERT_TRUE(badge(CONDITION::COMPLETE10GAMES)->IsBadgeEarned());
    const int64_t earned = storedTime("COMPLETE10GAMES");
    badges()->ResetAllBadges();
    for (const auto& b : badges()->badges) {
        EXPECT_FALSE(b->IsBadgeEarned());
        EXPECT_EQ(b->GetBadgeEarnedTimestamp(), 0);
    }
    EXPECT_TRUE(storedEarned("COMPLETE10GAMES"));
    badges()->ControlBadges();
    EXPECT_TRUE(badge(CONDITION::COMPLETE10GAMES)->IsBadgeEarned());
    EXPECT_EQ(badge(CONDITION::COMPLETE10GAMES)->GetBadgeEarnedTimestamp(), earned);
    EXPECT_FALSE(popUpShown());
}

TEST_F(BadgeTest, AFailedSaveIsRetriedByLaterPassesButAnnouncedOnce) {
    ASSERT_TRUE(signIn());
    quiet();
    db()->failNext(userPath("achievements/ACTIVE30MINS"), 2, services::DatabaseErrorCode::NetworkError);
    setValue("gameActivity/totalPlayTime", 45);
    pass();
    EXPECT_EQ(heavyHaptics(), 1);
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"Active 30 minutes"}));
    EXPECT_FALSE(storedEarned("ACTIVE30MINS"));
    badges()->OnBadgePopUpCloseButtonClicked();
    // Later passes save it again (the first retry fails too) without announcing it.
    for (int i = 0; i < 3 && !storedEarned("ACTIVE30MINS"); ++i) {
        refresh();
        pass();
    }
    EXPECT_TRUE(storedEarned("ACTIVE30MINS"));
    EXPECT_EQ(heavyHaptics(), 1);
    EXPECT_FALSE(popUpShown());

    // The same for a one-off badge: its flag is what the pass reads, so the pass saves it
    // again itself.
    db()->failNext(userPath("achievements/HowToPlayWatched"), 1, services::DatabaseErrorCode::NetworkError);
    badges()->SetBadgeEarned(CONDITION::HOWTOPLAYUSED);
    settle();
    EXPECT_TRUE(popUpShown());
    EXPECT_FALSE(storedEarned("HowToPlayWatched"));
    badges()->OnBadgePopUpCloseButtonClicked();
    refresh();
    pass();
    EXPECT_TRUE(storedEarned("HowToPlayWatched"));
    EXPECT_FALSE(popUpShown());
}

TEST_F(BadgeTest, ACreationRacingASaveLeavesTheBadgeEarned) {
    ASSERT_TRUE(signIn());
    quiet();
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order);
        // The entries are gone (a node before its first pass); a pass on that snapshot
        // creates them while the registration's save is under way.
        db()->otherClientRemove(userPath("achievements"));
        settle();
        badges()->ResetAllBadges();
        if (order == 0) {
            badges()->SetBadgeEarned(CONDITION::USERREGISTERED);
            badges()->ControlBadges();
        } else {
            badges()->ControlBadges();
            step();  // the creations go out first
            badges()->SetBadgeEarned(CONDITION::USERREGISTERED);
        }
        settle();
        pass();
        EXPECT_TRUE(storedEarned("UserRegistered"));
        EXPECT_EQ(db()->serverValue(userPath("achievements")).childrenCount(), 94u);
        badges()->OnBadgePopUpCloseButtonClicked();
    }
}

TEST_F(BadgeTest, ANewUsersFirstSnapshotLeadsToABoundedNumberOfPasses) {
    int passes = 0, snapshots = 0;
    badges()->OnBadgesReady.add([&] { ++passes; });
    rdb()->OnSnapshotReady.add([&] { ++snapshots; });
    ASSERT_TRUE(signIn());
    for (int i = 0; i < 10; ++i) pass();
    // Every entry is created in one write; the passes settle after a handful.
    EXPECT_EQ(db()->serverValue(userPath("achievements")).childrenCount(), 94u);
    EXPECT_LE(snapshots, 8);
    EXPECT_LE(passes, snapshots);
    EXPECT_GE(passes, 1);
    const int before = passes;
    for (int i = 0; i < 5; ++i) pass();
    EXPECT_EQ(passes, before);  // nothing more changes the node
}

}  // namespace
