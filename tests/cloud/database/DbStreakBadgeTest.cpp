// Streak record and badge entries.
#include "tests/cloud/database/DbLayerFixture.h"

using namespace qtest;

namespace {

// Checks the streak record and the badge entries, both as stored at the server and as read back
// from the local copy. Streak members can be written one at a time or as a whole record, and the
// readers give either single members as text or a filled model. Reading a badge that is absent
// also queues its creation, so a read can lead to a write in a later frame. Several tests
// therefore count snapshots, or place entries at the server before the copy knows them, to see
// what such a creation does.
class DbStreakBadgeTest : public DbLayerFixture {};

TEST_F(DbStreakBadgeTest, ResetRecordIsWrittenInMemberOrderAndReadBackByName) {
    signIn("userA");
    // The arguments are, in order, the best streak, the current streak, the epoch of the last
    // completed day and the games target. The other members start at zero, except
    // lastCompletedDayIndex, which starts at -1.
    auto t = rdb->resetStreakAsync(4, 2, 1735000000000, 5);
    ASSERT_TRUE(finish(t));
    EXPECT_TRUE(t.result());
    settle();
    EXPECT_EQ(serverJson(user("streak")),
              nlohmann::json::parse(R"({"week":[0,0,0,0,0,0,0],"lastCompletedDayIndex":-1,"lastActiveDayIndex":0,)"
                                    R"("totalActiveDay":0,"activeStreak":0,"continuousCurrentStreak":2,)"
                                    R"("continuousBestStreak":4,"numberOfGamesPlayedToday":0,"numberOfGamesTarget":5,)"
                                    R"("monthlyTotalActiveDay":0,"lastCompletedDayEpoch":1735000000000})"));
    StreakModel s = rdb->retrieveStreak();
    EXPECT_EQ(s.week, std::vector<int64_t>(7, 0));
    EXPECT_EQ(s.lastCompletedDayIndex, -1);
    EXPECT_EQ(s.continuousBestStreak, 4);
    EXPECT_EQ(s.continuousCurrentStreak, 2);
    EXPECT_EQ(s.numberOfGamesTarget, 5);
    EXPECT_EQ(s.lastCompletedDayEpoch, 1735000000000);
    // The single readers return the stored number as text, while retrieveStreak gives numbers.
    EXPECT_EQ(rdb->retrieveNumberOfGamesTarget(), "5");
    EXPECT_EQ(rdb->retrieveContinuousBestStreak(), "4");
}

TEST_F(DbStreakBadgeTest, TheWeeklyResetCarriesTheMonthlyCountAndTheMonthlyCountIsAMember) {
    signIn("userA");
    // The optional fifth argument is the monthly count to keep. Left out, as in the test above, it
    // is stored as 0.
    ASSERT_TRUE(finish(rdb->resetStreakAsync(4, 2, 1735000000000, 5, 3)));
    settle();
    EXPECT_EQ(rdb->retrieveStreak().monthlyTotalActiveDay, 3);
    // Writes this one member only; the best streak of 4 from the reset has to survive it.
    ASSERT_TRUE(finish(rdb->saveMonthlyTotalActiveDayAsync(0)));
    settle();
    EXPECT_EQ(serverJson(user("streak/monthlyTotalActiveDay")), 0);
    EXPECT_EQ(rdb->retrieveStreak().continuousBestStreak, 4);
}

TEST_F(DbStreakBadgeTest, SingleMembersAreNumbersReadBackAsRawText) {
    signIn("userA");
    // The four saves start without waiting for one another. Each touches only its own member, so
    // none undoes another, and the record ends up with exactly these four.
    rdb->saveActiveStreak(3);
    rdb->saveNumberOfGamesPlayedTodayAsync(2);
    rdb->saveNumberOfGamesTargetStreakAsync(7);
    rdb->saveLastActiveDayIndexAsync(6);
    settle(5);
    EXPECT_EQ(serverJson(user("streak")),
              (nlohmann::json{{"activeStreak", 3}, {"numberOfGamesPlayedToday", 2}, {"numberOfGamesTarget", 7},
                              {"lastActiveDayIndex", 6}}));
    EXPECT_EQ(rdb->retrieveActiveStreak(), "3");
    EXPECT_EQ(rdb->retrieveNumberOfGamesPlayedToday(), "2");
    EXPECT_EQ(rdb->retrieveNumberOfGamesTarget(), "7");
    EXPECT_EQ(rdb->retrieveLastActiveDayIndex(), "6");
    // An absent member gives an empty optional, which differs from a stored 0.
    EXPECT_FALSE(rdb->retrieveContinuousCurrentStreak().has_value());
    // Members missing from the record keep the fresh values; the week has seven days.
    StreakModel s = rdb->retrieveStreak();
    EXPECT_EQ(s.activeStreak, 3);
    EXPECT_EQ(s.week, std::vector<int64_t>(7, 0));
    // Absent here means the fresh model's 0, not the -1 that a reset writes.
    EXPECT_EQ(s.lastCompletedDayIndex, 0);
}

TEST_F(DbStreakBadgeTest, WholeRecordTextReplacesTheStreakAndBadTextWritesNothing) {
    signIn("userA");
    StreakModel m;
    m.week = {1, 2, 3, 4, 5, 6, 7};
    m.activeStreak = 9;
    ASSERT_TRUE(finish(rdb->saveStreakAsync(m.toJson().dump())));
    settle();
    EXPECT_EQ(rdb->retrieveStreak().week, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rdb->retrieveActiveStreak(), "9");
    // The text is parsed before anything is stored, so the earlier streak of 9 stays.
    auto bad = rdb->saveStreakAsync("{not json");
    finish(bad);
    EXPECT_TRUE(bad.isFaulted());
    settle();
    EXPECT_EQ(rdb->retrieveActiveStreak(), "9");
    // A plain string where the record should be gives a fresh model and a log line; the reader
    // does not fail.
    db->otherClientSet(user("streak"), "text");
    settle();
    EXPECT_EQ(rdb->retrieveStreak().activeStreak, 0);
    EXPECT_TRUE(logged("Skipped a malformed streak record"));
}

TEST_F(DbStreakBadgeTest, BadgeEntriesAreCreatedOnFirstReadThenEarned) {
    signIn("userA");
    // The answer comes at once from the copy. An absent entry reads as time 0, but the entry
    // created for it stores -1, so the first and second reads differ although the badge is
    // unearned in both.
    auto first = rdb->retrieveBadge("SetReminder");
    ASSERT_TRUE(first.isCompleted());
    EXPECT_EQ(first.result(), (std::pair<bool, int64_t>{false, 0}));
    settle();
    EXPECT_EQ(serverJson(user("achievements/SetReminder")), (nlohmann::json{{"isEnabled", false}, {"timestamp", -1}}));
    EXPECT_EQ(rdb->retrieveBadge("SetReminder").result(), (std::pair<bool, int64_t>{false, -1}));

    ASSERT_TRUE(finish(rdb->saveBadge("SetReminder")));
    settle();
    // Badge times come from the device clock, unlike score records, which take the server's.
    EXPECT_EQ(rdb->retrieveBadge("SetReminder").result(), (std::pair<bool, int64_t>{true, kDeviceMs}));
    engine::DeviceClock::advanceMs(5000);
    ASSERT_TRUE(finish(rdb->saveBadge("SetReminder")));  // earned again: the time is overwritten
    settle();
    EXPECT_EQ(rdb->retrieveBadge("SetReminder").result(), (std::pair<bool, int64_t>{true, kDeviceMs + 5000}));
}

TEST_F(DbStreakBadgeTest, OnePassOfReadsCreatesEveryAbsentEntryInOneChange) {
    signIn("userA");
    // Counted before the reads, so the difference shows how many changes the whole pass causes.
    const int before = snapshots;
    for (int i = 0; i < 20; ++i) rdb->retrieveBadge("Badge" + std::to_string(i));
    rdb->retrieveBadge("Badge3");  // read twice, created once
    settle(6);
    EXPECT_EQ(server(user("achievements")).childrenCount(), 20u);
    EXPECT_EQ(serverJson(user("achievements/Badge19")), (nlohmann::json{{"isEnabled", false}, {"timestamp", -1}}));
    // Twenty entries arrive as a single change. Written one by one, each would bring a snapshot of
    // its own.
    EXPECT_EQ(snapshots, before + 1);
    // The next pass finds every entry and writes nothing.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rdb->retrieveBadge("Badge" + std::to_string(i)).result().second, -1);
    settle(6);
    EXPECT_EQ(snapshots, before + 1);
}

TEST_F(DbStreakBadgeTest, ACreationFromAStaleCopyNeverReplacesAnEarnedEntry) {
    signIn("userA");
    // Earned at the server (another device, or a save whose change has not come back yet)
    // while this copy still lacks the entry.
    db->otherClientSet(user("achievements/UserRegistered"), {{"isEnabled", true}, {"timestamp", 42}});
    // Nothing has settled since the other client wrote, so the copy still lacks the entry and the
    // read queues a creation for it.
    EXPECT_EQ(rdb->retrieveBadge("UserRegistered").result(), (std::pair<bool, int64_t>{false, 0}));
    rdb->retrieveBadge("SetReminder");
    settle(6);
    // The queued creation gives way to the entry found at the server, while the one for the other
    // badge, which is absent there, goes through.
    EXPECT_EQ(serverJson(user("achievements/UserRegistered")), (nlohmann::json{{"isEnabled", true}, {"timestamp", 42}}));
    EXPECT_EQ(serverJson(user("achievements/SetReminder")), (nlohmann::json{{"isEnabled", false}, {"timestamp", -1}}));

    // A save started right after the read that queued the creation wins as well.
    rdb->retrieveBadge("HowToPlayWatched");
    // The creation is already queued when this save starts. Whichever of them lands first, the
    // badge must end up earned.
    rdb->saveBadge("HowToPlayWatched");
    settle(6);
    EXPECT_EQ(rdb->retrieveBadge("HowToPlayWatched").result(), (std::pair<bool, int64_t>{true, kDeviceMs}));
}

TEST_F(DbStreakBadgeTest, AMalformedBadgeNeverStopsTheOthers) {
    signIn("userA");
    // Each member falls back on its own. The first badge lacks isEnabled and reads as not earned
    // but keeps its time of 12; the second has text for a time and reads as earned at 0; the third
    // is whole.
    db->otherClientSet(user("achievements"), {{"HowToPlayWatched", {{"timestamp", 12}}},
                                              {"UserRegistered", {{"isEnabled", true}, {"timestamp", "soon"}}},
                                              {"CompleteFirstGame", {{"isEnabled", true}, {"timestamp", 77}}}});
    settle();
    EXPECT_EQ(rdb->retrieveBadge("HowToPlayWatched").result(), (std::pair<bool, int64_t>{false, 12}));
    EXPECT_EQ(rdb->retrieveBadge("UserRegistered").result(), (std::pair<bool, int64_t>{true, 0}));
    EXPECT_EQ(rdb->retrieveBadge("CompleteFirstGame").result(), (std::pair<bool, int64_t>{true, 77}));
    // An id that cannot be a key gets the answer of an absent badge, but nothing is created for
    // it: the count below stays at three.
    auto bad = rdb->retrieveBadge("a/b");
    EXPECT_EQ(bad.result(), (std::pair<bool, int64_t>{false, 0}));
    settle();
    EXPECT_EQ(server(user("achievements")).childrenCount(), 3u);
}

TEST_F(DbStreakBadgeTest, NoBadgeIsCreatedWithoutACopyOfTheSignedInUsersNode) {
    signIn("userA");
    ASSERT_TRUE(finish(rdb->saveBadge("SetReminder")));
    settle();
    // Another user signs in; a badge pass before that user's first read lands must not
    // overwrite stored badges with fresh entries.
    db->otherClientSet("users/userB/achievements/SetReminder", {{"isEnabled", true}, {"timestamp", 5}});
    session->uid = "userB";
    session->logged.raise();
    // No frame has passed since the event, so userB's data has not arrived. The answer is neither
    // userA's earned badge nor userB's stored one, and no creation may follow from it.
    EXPECT_EQ(rdb->retrieveBadge("SetReminder").result(), (std::pair<bool, int64_t>{false, 0}));
    settle();
    EXPECT_EQ(serverJson("users/userB/achievements/SetReminder"), (nlohmann::json{{"isEnabled", true}, {"timestamp", 5}}));
    EXPECT_EQ(rdb->retrieveBadge("SetReminder").result(), (std::pair<bool, int64_t>{true, 5}));
}

}  // namespace
