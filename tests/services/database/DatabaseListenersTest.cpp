// Value listeners and task completions: when they fire (never inside the call), how often
// (once per change that alters the listened value), and in which order.
#include "tests/services/database/DatabaseFixture.h"

using namespace qtest;
using services::DatabaseErrorCode;

namespace {

class DatabaseListenersTest : public DatabaseFixture {};

// An absent node still gives a first event, so a listener learns that there is nothing. The
// snapshot keeps the last path segment as its key.
TEST_F(DatabaseListenersTest, FirstEventComesOnTheNextPumpAlsoForAnAbsentNode) {
    EventLog log;
    db->addValueListener("users/u1", log.fn());
    EXPECT_EQ(log.size(), 0u);  // not inside the call
    pump();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log.last().ok());
    EXPECT_FALSE(log.last().snapshot.exists());
    EXPECT_EQ(log.last().snapshot.key(), "u1");
}

// Runs a table of writes against a listener on stats and one on its sibling streak. The counts add
// up over the steps, so an extra event in one step also upsets the later ones.
TEST_F(DatabaseListenersTest, EachEffectiveChangeFiresOnceAndNoOpWritesFireNothing) {
    EventLog node, sibling;
    db->addValueListener("users/u1/stats", node.fn());
    db->addValueListener("users/u1/streak", sibling.fn());
    pump();
    // Drops the first events, which come without any change, so that counting starts at 0.
    node.events.clear();
    sibling.events.clear();

    // The write is kept as a function because it must start only after the step before it has
    // completed. The flag says whether the listener on stats is due one event.
    struct Step {
        const char* what;
        std::function<engine::Task<void>()> write;
        bool changes;
    };
    // A write is judged by its effect: 3.0 equals the stored 3, and an update that repeats b
    // alters nothing. An update of b and c together is one change, and null in an update removes
    // that child. Five of the ten steps change stats, so the count ends at 5.
    const std::vector<Step> steps = {
        {"set", [&] { return db->set("users/u1/stats/G/bests/a", 3); }, true},
        {"same set", [&] { return db->set("users/u1/stats/G/bests/a", 3.0); }, false},
        {"raw JSON", [&] { return db->setRawJson("users/u1/stats/G/descriptions", R"({"0-a":"A "})"); }, true},
        {"same raw JSON", [&] { return db->setRawJson("users/u1/stats/G/descriptions", R"({"0-a":"A "})"); }, false},
        {"update", [&] { return db->updateChildren("users/u1/stats/G/bests", json{{"b", 1}, {"c", 2}}); }, true},
        {"same update", [&] { return db->updateChildren("users/u1/stats/G/bests", json{{"b", 1}}); }, false},
        {"update removing", [&] { return db->updateChildren("users/u1/stats/G/bests", json{{"c", nullptr}}); }, true},
        {"remove absent", [&] { return db->remove("users/u1/stats/G/none"); }, false},
        {"remove", [&] { return db->remove("users/u1/stats/G/descriptions"); }, true},
        {"elsewhere", [&] { return db->set("users/u1/reminder/time", "9:5"); }, false},
    };
    size_t expected = 0;
    for (const auto& s : steps) {
        auto t = s.write();
        // Nothing has been pumped since the write, so an event seen here would have been raised
        // inside the call.
        EXPECT_EQ(node.size(), expected) << s.what << ": fired inside the call";
        EXPECT_TRUE(finish(t)) << s.what;
        EXPECT_TRUE(t.isSucceeded()) << s.what;
        if (s.changes) ++expected;
        EXPECT_EQ(node.size(), expected) << s.what;
    }
    EXPECT_EQ(sibling.size(), 0u);
    // What is left after the steps: c was removed by null, and descriptions by remove(). The value
    // of a still reads 3, not 3.0.
    EXPECT_EQ(*node.last().snapshot.rawJson(), R"({"G":{"bests":{"a":3,"b":1}}})");

    // Removing the listened node itself is a change too, reported with a snapshot that does not
    // exist.
    ASSERT_TRUE(finish(db->remove("users/u1/stats")));
    EXPECT_FALSE(node.last().snapshot.exists());
}

// Both writes are made before one pump. Each event must carry the value as of its own write; a
// snapshot taken at delivery would show 2 twice.
TEST_F(DatabaseListenersTest, TwoQuickChangesGiveTwoEventsWithTheirOwnValues) {
    EventLog log;
    db->addValueListener("users/u1/gameActivity/totalPlayCount", log.fn());
    pump();
    db->set("users/u1/gameActivity/totalPlayCount", 1);
    db->set("users/u1/gameActivity/totalPlayCount", 2);
    pump();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.events[1].snapshot.valueText(), "1");
    EXPECT_EQ(log.events[2].snapshot.valueText(), "2");
}

TEST_F(DatabaseListenersTest, ListenerEventLandsBeforeTheWriteCompletes) {
    std::vector<std::string> order;
    db->addValueListener("users/u1/x", [&](const services::ValueEvent& e) { order.push_back("event " + e.snapshot.valueText()); });
    pump();
    // Drops the first event for the still absent node, so the list holds only what the write and
    // the read cause.
    order.clear();
    db->set("users/u1/x", 1).then([&](const engine::Task<void>&) { order.push_back("ack"); });
    db->get("users/u1/x").then([&](const engine::Task<services::DataSnapshot>& t) { order.push_back("read " + t.result().valueText()); });
    EXPECT_TRUE(order.empty());
    pump();
    // One pump delivers all three. The event precedes the acknowledgement, so code that runs on
    // completion finds its listeners up to date, and the read made after the write sees 1.
    EXPECT_EQ(order, (std::vector<std::string>{"event 1", "ack", "read 1"}));
}

TEST_F(DatabaseListenersTest, HandlersMayRemoveThemselvesAndOthersKeepTheirEvents) {
    int once = 0;
    EventLog other;
    // Declared before the call because the handler captures it by reference. The id is filled in
    // when addValueListener() returns, which is early enough since handlers do not run inside that
    // call.
    services::ListenerId self = 0;
    self = db->addValueListener("users/u1/n", [&](const services::ValueEvent&) {
        ++once;
        db->removeValueListener(self);
    });
    db->addValueListener("users/u1/n", other.fn());
    pump();
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(finish(db->set("users/u1/n", i)));
    // The handler removed itself during its first event. The other listener on the same node got
    // that first event and three more for the writes, four in total.
    EXPECT_EQ(once, 1);
    EXPECT_EQ(other.size(), 4u);

    // Removed before its pending event is delivered: the event is dropped.
    EventLog late;
    auto id = db->addValueListener("users/u1/n", late.fn());
    db->removeValueListener(id);
    pump();
    EXPECT_EQ(late.size(), 0u);
}

TEST_F(DatabaseListenersTest, ConnectionNodeFollowsTheConnection) {
    EventLog log;
    db->addValueListener(".info/connected", log.fn());
    pump();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.last().snapshot.boolValue(), true);
    db->goOffline();
    db->goOffline();  // no change, no event
    pump();
    ASSERT_EQ(log.size(), 2u);
    // As text a boolean is written with a capital letter, "False", unlike in JSON.
    EXPECT_EQ(log.last().snapshot.valueText(), "False");
    db->goOnline();
    pump();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.last().snapshot.boolValue(), true);
    EXPECT_EQ(read(".info/connected").boolValue(), true);
    // Read only.
    EXPECT_TRUE(db->set(".info/connected", false).isFaulted());

    // A client that starts offline reports false at once.
    auto offline = open(false);
    EventLog log2;
    offline->addValueListener(".info/connected", log2.fn());
    pump();
    ASSERT_EQ(log2.size(), 1u);
    EXPECT_EQ(log2.last().snapshot.boolValue(), false);
}

// otherClientSet() changes the server's data as a second client and returns an error only if it
// was refused, so ASSERT_FALSE means the write went through. The last argument is the user that
// client acts as.
TEST_F(DatabaseListenersTest, ChangesFromAnotherClientReachListeners) {
    EventLog log;
    db->addValueListener("users/u1/notifications", log.fn());
    pump();
    ASSERT_FALSE(db->otherClientSet("users/u1/notifications/k1", json{{"notificationTitle", "t"}}, "u1"));
    EXPECT_EQ(log.size(), 1u);  // not inside the call
    pump();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.last().snapshot.child("k1/notificationTitle").valueText(), "t");

    // Another user's client is held to the rules.
    auto refused = db->otherClientSet("users/u1/notifications/k2", json{{"x", 1}}, "u2");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, DatabaseErrorCode::PermissionDenied);
    // A change elsewhere raises nothing here.
    ASSERT_FALSE(db->otherClientSet("sharedData/gameComparisionData/G", json{{"mean", 1}}));
    pump();
    EXPECT_EQ(log.size(), 2u);
}

// While completions are held, operations still take effect at once and only their results wait.
// Releasing them by hand lets a test bring about an order the normal queue would not give.
TEST_F(DatabaseListenersTest, HeldCompletionsLandInTheChosenOrder) {
    ASSERT_TRUE(finish(db->set("users/u1/v", 1)));
    db->setHoldCompletions(true);
    std::vector<std::string> landed;
    // Asked for before the write, so its result stays 1 however late it lands.
    auto first = db->get("users/u1");
    first.then([&](const auto& t) { landed.push_back("first:" + t.result().child("v").valueText()); });
    auto w = db->set("users/u1/v", 2);
    w.then([&](const auto&) { landed.push_back("write"); });
    auto second = db->get("users/u1");
    second.then([&](const auto& t) { landed.push_back("second:" + t.result().child("v").valueText()); });
    pump();
    EXPECT_TRUE(landed.empty());
    EXPECT_FALSE(w.isCompleted());            // acknowledgement delayed
    // The server has the new value although the writer has not been told yet.
    EXPECT_EQ(db->serverValue("users/u1/v").valueText(), "2");
    // A copy in the order of the calls: older read, write, newer read. Releasing one entry
    // therefore does not shift the indexes used below.
    auto held = db->heldCompletions();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0].kind, "read");
    EXPECT_EQ(held[1].kind, "write");
    EXPECT_EQ(held[1].path, "users/u1/v");
    // The newer read lands first, then the older one, then the write.
    ASSERT_TRUE(db->releaseCompletion(held[2].id));
    ASSERT_TRUE(db->releaseCompletion(held[0].id));
    pump();
    // Ending the hold lets go of what is still waiting, here the write.
    db->setHoldCompletions(false);
    pump();
    // The older read lands after the newer one and still carries 1, the case that code with
    // overlapping reads has to cope with.
    EXPECT_EQ(landed, (std::vector<std::string>{"second:2", "first:1", "write"}));
}

} // namespace
