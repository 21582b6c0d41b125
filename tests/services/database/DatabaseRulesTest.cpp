// Access rules, transactions and injected server failures.
#include "tests/services/database/DatabaseFixture.h"

using namespace qtest;
using services::DatabaseErrorCode;
using services::ServerValue;

namespace {

// Requests go through db, and the results are checked twice: by the state of the returned task,
// and by what raw, serverValue and localValue show afterwards. The tests never sign in at their
// start, so they rely on the fixture having signed in u1. A refused request is already faulted
// when the call returns, while an accepted one needs finish or pump before its outcome can be
// read.
class DatabaseRulesTest : public DatabaseFixture {
protected:
    // All five arguments are int64_t, so a swapped pair compiles silently. The order is mean,
    // deviation, sum, sum of squares, count.
    static json record(int64_t mean, int64_t sd, int64_t sum, int64_t squares, int64_t n) {
        return json{{"mean", mean}, {"standardDeviation", sd}, {"sumOfScores", sum}, {"totalSumOfSquares", squares}, {"nCount", n}};
    }
};

TEST_F(DatabaseRulesTest, UsersReachOnlyTheirOwnNode) {
    struct Case {
        std::optional<std::string> uid;
        std::string path;
        bool allowed;
    };
    // The order of the first two cases matters. The write to users/u1 replaces the whole node,
    // including the gameScores branch of the case before it, which is why only {"v":1} is left at
    // the end.
    const std::vector<Case> cases = {
        {"u1", "users/u1/gameScores/G/highScores/k", true},
        {"u1", "users/u1", true},
        {"u1", "users/u2/gameScores", false},
        {"u1", "users", false},
        {"u1", "/", false},
        {"u1", "somethingElse/x", false},
        {std::nullopt, "users/u1/x", false},
        {"", "users//x", false},
    };
    for (const auto& c : cases) {
        db->setAuthUid(c.uid);
        auto w = db->set(c.path, json{{"v", 1}});
        auto r = db->get(c.path);
        ASSERT_TRUE(finish(w) && finish(r)) << c.path;
        EXPECT_EQ(w.isSucceeded(), c.allowed) << "write " << c.path;
        EXPECT_EQ(r.isSucceeded(), c.allowed) << "read " << c.path;
        // users//x contains an empty key, so the path check refuses it and the error is not
        // PermissionDenied. That case only has to fail.
        if (!c.allowed && c.path != "users//x") {
            EXPECT_EQ(codeOf(w.error()), DatabaseErrorCode::PermissionDenied) << c.path;
            EXPECT_EQ(w.error()->message, "Permission denied");
        }
    }
    // Nothing refused was written, not even locally.
    EXPECT_EQ(raw("/"), R"({"users":{"u1":{"v":1}}})");
    EXPECT_EQ(db->localValue("/").rawJson(), raw("/"));
}

TEST_F(DatabaseRulesTest, ListenersOnAForeignNodeGetOneErrorAndSignOutEndsOwnListeners) {
    EventLog foreign, own;
    db->addValueListener("users/u2", foreign.fn());
    db->addValueListener("users/u1", own.fn());
    pump();
    ASSERT_EQ(foreign.size(), 1u);
    ASSERT_TRUE(foreign.last().error);
    EXPECT_EQ(foreign.last().error->code, DatabaseErrorCode::PermissionDenied);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_TRUE(own.last().ok());
    // otherClientSet returns an error if there is one, so a false result means the write went
    // through. The foreign listener would have had something to report here if it were still
    // registered.
    ASSERT_FALSE(db->otherClientSet("users/u2/x", 1));
    pump();
    EXPECT_EQ(foreign.size(), 1u);  // dropped after its error

    db->setAuthUid(std::nullopt);  // signed out
    pump();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own.last().error->code, DatabaseErrorCode::PermissionDenied);
    // Signing in again does not revive the listener that sign-out ended. The write that follows
    // changes its node, yet the log stays at two events.
    db->setAuthUid("u1");
    ASSERT_FALSE(db->otherClientSet("users/u1/x", 1));
    pump();
    EXPECT_EQ(own.size(), 2u);
}

TEST_F(DatabaseRulesTest, SharedNodesAcceptOnlyTheServerTimeAndValidComparisonRecords) {
    EXPECT_TRUE(finish(db->set("serverTime", ServerValue::timestamp())));
    EXPECT_EQ(raw("serverTime"), std::to_string(kServerMs));
    // A literal number is refused even for a signed-in user; only the timestamp placeholder is
    // accepted, and the server replaces it with its own time.
    EXPECT_EQ(codeOf(db->set("serverTime", 5).error()), DatabaseErrorCode::PermissionDenied);
    EXPECT_EQ(read("serverTime").valueText(), std::to_string(kServerMs));

    const std::string rec = "sharedData/gameComparisionData/Math";
    struct Case {
        const char* what;
        json value;
        bool allowed;
    };
    // From the seed record (15 scores summing to 43000) plus a score of 1000.
    const std::vector<Case> first = {
        {"count not one more", record(2866, 1836, 43000, 47233333, 15), false},
        {"extra member", [] { auto r = record(2750, 1835, 44000, 50502197, 16); r["x"] = 1; return r; }(), false},
        {"missing member", [] { auto r = record(2750, 1835, 44000, 50502197, 16); r.erase("mean"); return r; }(), false},
        {"text member", [] { auto r = record(2750, 1835, 44000, 50502197, 16); r["mean"] = "2750"; return r; }(), false},
        {"fraction", [] { auto r = record(2750, 1835, 44000, 50502197, 16); r["standardDeviation"] = 1835.5; return r; }(), false},
        {"mean not sum / count", record(9999, 1835, 44000, 50502197, 16), false},
        {"negative deviation", record(2750, -1, 44000, 50502197, 16), false},
        {"valid", record(2750, 1835, 44000, 50502197, 16), true},
    };
    // No record is stored yet, so the rules count from the seed and the first accepted count is
    // 16. Refused cases leave that starting point alone; the valid one moves it to 17, so it has
    // to stay last. Its numbers: 43000 + 1000 = 44000, and 44000 / 16 = 2750.
    for (const auto& c : first) {
        auto t = db->setRawJson(rec, c.value.dump());
        ASSERT_TRUE(finish(t)) << c.what;
        EXPECT_EQ(t.isSucceeded(), c.allowed) << c.what;
    }
    EXPECT_EQ(read(rec + "/nCount").valueText(), "16");
    // Partial writes, removal and writes above a record are refused.
    EXPECT_TRUE(db->set(rec + "/mean", 1).isFaulted());
    EXPECT_TRUE(db->remove(rec).isFaulted());
    // An empty map deletes what it replaces, so this write would wipe the Math record from above.
    EXPECT_TRUE(db->set("sharedData", json{{"gameComparisionData", json::object()}}).isFaulted());
    EXPECT_TRUE(db->set("sharedData/other/x", 1).isFaulted());
    // The mean is compared as a whole number: 45000 / 17 is 2647.06 and 2647 passes.
    EXPECT_TRUE(finish(db->set(rec, record(2647, 1840, 45000, 53000000, 17))));
    db->setAuthUid(std::nullopt);
    // 47700 / 18 is exactly 2650 and 18 follows 17, so the numbers are in order and the missing
    // sign-in alone causes the refusal.
    EXPECT_TRUE(db->set(rec, record(2650, 1840, 47700, 53000000, 18)).isFaulted());
    EXPECT_TRUE(db->get("sharedData").isFaulted());
}

TEST_F(DatabaseRulesTest, TransactionsRetryWhenTheValueChangesUnderThem) {
    ASSERT_TRUE(finish(db->set("users/u1/count", 1)));
    int calls = 0;
    // The handler can run more than once for one transaction, so it must build its result from the
    // snapshot it is given. An absent or non-integer value counts as 0.
    auto add = [&](const services::DataSnapshot& cur) -> std::optional<json> {
        ++calls;
        return json(cur.intValue().value_or(0) + 10);
    };
    auto t = db->runTransaction("users/u1/count", add);
    EXPECT_EQ(calls, 0);            // never inside the call
    engine::MainThread::pumpOne();  // the handler runs on the value 1...
    EXPECT_EQ(calls, 1);
    // The first run produced 11 from the value 1. This change makes that result stale, so it is
    // dropped and the handler runs again on 5, which gives 15. A full pump instead of pumpOne
    // could commit the 11 before the other client gets its turn.
    ASSERT_FALSE(db->otherClientSet("users/u1/count", 5));  // ...and another client changes it
    ASSERT_TRUE(finish(t));
    ASSERT_TRUE(t.isSucceeded());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(t.result().committed);
    EXPECT_EQ(t.result().snapshot.valueText(), "15");
    EXPECT_EQ(raw("users/u1/count"), "15");

    // Abort: nothing written.
    auto none = db->runTransaction("users/u1/count", [](const services::DataSnapshot&) { return std::optional<json>(); });
    ASSERT_TRUE(finish(none));
    // An empty optional is a normal outcome, not a failure: the task has a result, with committed
    // false and the current value in the snapshot.
    EXPECT_FALSE(none.result().committed);
    EXPECT_EQ(none.result().snapshot.valueText(), "15");

    // Offline it waits for the connection.
    db->goOffline();
    auto later = db->runTransaction("users/u1/count", add);
    // A fixed number of pumps is used because waiting with finish could not succeed while the
    // connection is down.
    for (int i = 0; i < 5; ++i) pump();
    EXPECT_FALSE(later.isCompleted());
    db->goOnline();
    ASSERT_TRUE(finish(later));
    EXPECT_EQ(raw("users/u1/count"), "25");

    // The rules hold for transactions too; a handler that throws fails the task.
    auto foreign = db->runTransaction("users/u2/count", add);
    EXPECT_EQ(codeOf(foreign.error()), DatabaseErrorCode::PermissionDenied);
    auto throws = db->runTransaction("users/u1/count", [](const services::DataSnapshot&) -> std::optional<json> {
        throw std::runtime_error("bad handler");
    });
    ASSERT_TRUE(finish(throws));
    ASSERT_TRUE(throws.isFaulted());
    EXPECT_EQ(throws.error()->message, "bad handler");
    EXPECT_EQ(raw("users/u1/count"), "25");
}

TEST_F(DatabaseRulesTest, TheComparisonRecordUpdateWorksAsATransaction) {
    const std::string rec = "sharedData/gameComparisionData/Math";
    auto fold = [](int64_t score) {
        return [score](const services::DataSnapshot& cur) -> std::optional<json> {
            // The fallbacks are the seed record's numbers, so the first transaction can start from
            // an absent record.
            int64_t n = cur.child("nCount").intValue().value_or(15), sum = cur.child("sumOfScores").intValue().value_or(43000);
            int64_t mean = cur.child("mean").intValue().value_or(2866), s = cur.child("totalSumOfSquares").intValue().value_or(47233333);
            // For a score of 1000 on the seed: n2 = 16, sum2 = 44000, mean2 = 2750, d = 1000 -
            // (2866 + 2750) / 2 = -1808, and s2 = 47233333 + 3268864 = 50502197, the valid record
            // of the rules test.
            int64_t n2 = n + 1, sum2 = sum + score, mean2 = sum2 / n2, d = score - (mean + mean2) / 2, s2 = s + d * d;
            // The deviation is a fixed 1. The rules tie the mean to sum and count but do not tie
            // the deviation to the squares, so the record is accepted.
            return json{{"mean", mean2}, {"standardDeviation", 1}, {"sumOfScores", sum2}, {"totalSumOfSquares", s2}, {"nCount", n2}};
        };
    };
    // Both transactions are started before either has run. Each must build on the other's result:
    // two records computed from the seed would both carry count 16, and the second would be
    // refused. The sum 43000 + 1000 + 3000 = 47000 comes out the same in either order.
    auto a = db->runTransaction(rec, fold(1000));
    auto b = db->runTransaction(rec, fold(3000));
    ASSERT_TRUE(finish(a) && finish(b));
    ASSERT_TRUE(a.isSucceeded() && b.isSucceeded());
    EXPECT_EQ(read(rec + "/nCount").valueText(), "17");
    EXPECT_EQ(read(rec + "/sumOfScores").valueText(), "47000");
}

TEST_F(DatabaseRulesTest, InjectedFailuresFailTheTaskAndTakeTheWriteBack) {
    EventLog log;
    db->addValueListener("users/u1/a", log.fn());
    // Delivers the first event, for the absent node, before the write is made. The count of three
    // events below depends on it.
    pump();
    db->failNext("users/u1/a", 1, DatabaseErrorCode::NetworkError);
    auto t = db->set("users/u1/a/b", 1);
    auto other = db->set("users/u1/z", 1);  // outside the prefix
    ASSERT_TRUE(finish(t));
    EXPECT_EQ(codeOf(t.error()), DatabaseErrorCode::NetworkError);
    EXPECT_TRUE(other.isSucceeded());
    EXPECT_FALSE(db->serverValue("users/u1/a").exists());
    EXPECT_FALSE(db->localValue("users/u1/a").exists());
    ASSERT_EQ(log.size(), 3u);  // absent, the local write, taken back
    EXPECT_FALSE(log.last().snapshot.exists());
    EXPECT_TRUE(finish(db->set("users/u1/a/b", 2)));  // only the next one failed
    EXPECT_EQ(raw("users/u1/a"), R"({"b":2})");

    // Limited to reads, the two failures are spent on r1 and r2. The write between them passes
    // without using one up, and r3 finds none left.
    db->failNext("users/u1", 2, DatabaseErrorCode::WriteCanceled, services::EmbeddedDatabase::Reads);
    auto r1 = db->get("users/u1");
    auto w = db->set("users/u1/a/b", 3);
    auto r2 = db->get("users/u1/a");
    auto r3 = db->get("users/u1/a");
    // Only the last request is waited for; the checks below rely on the earlier ones having
    // completed by then.
    ASSERT_TRUE(finish(r3));
    EXPECT_EQ(codeOf(r1.error()), DatabaseErrorCode::WriteCanceled);
    EXPECT_TRUE(w.isSucceeded());
    EXPECT_EQ(codeOf(r2.error()), DatabaseErrorCode::WriteCanceled);
    EXPECT_TRUE(r3.isSucceeded());

    // Offline writes fail at the flush, each on its own.
    db->goOffline();
    // The failure is set while offline but is not spent when the writes are queued. The flush
    // sends q1 first, which uses it up, so q2 goes through.
    db->failNext("users/u1/q", 1, DatabaseErrorCode::PermissionDenied);
    auto q1 = db->set("users/u1/q/1", 1);
    auto q2 = db->set("users/u1/q/2", 2);
    db->goOnline();
    ASSERT_TRUE(finish(q2));
    EXPECT_TRUE(q1.isFaulted());
    EXPECT_TRUE(q2.isSucceeded());
    EXPECT_EQ(raw("users/u1/q"), R"({"2":2})");
}

TEST_F(DatabaseRulesTest, RulesCanBeSwitchedOffForDevelopment) {
    db->setRulesEnabled(false);
    db->setAuthUid(std::nullopt);
    // This write breaks the rules twice, with nobody signed in and a path outside the known nodes,
    // so it can succeed only with the rules off.
    EXPECT_TRUE(finish(db->set("anything/at/all", 1)));
    EXPECT_TRUE(read("anything").exists());
}

} // namespace
