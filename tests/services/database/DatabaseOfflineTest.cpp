// Offline writes, the persisted queue across restarts, server values resolved at the
// flush, the file on disk, and a crash in the middle of writing.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "tests/services/database/DatabaseFixture.h"

using namespace qtest;
using services::DatabaseErrorCode;
using services::ServerValue;

namespace {

class DatabaseOfflineTest : public DatabaseFixture {};

// Five writes are made offline. Each shows up in the local view at once, while its task stays open
// and the server stays untouched until the connection is back.
TEST_F(DatabaseOfflineTest, OfflineWritesShowLocallyWaitAndFlushInOrder) {
    EventLog log;
    db->addValueListener("users/u1", log.fn());
    pump();
    db->goOffline();
    auto a = db->set("users/u1/x", 1);
    auto b = db->set("users/u1/x", 2);
    // Two children in one update count as one queued write and raise one event.
    auto c = db->updateChildren("users/u1", json{{"y", "t"}, {"x", 3}});
    auto list = db->reference("users/u1/list");
    // Every push() makes a new key, so the two values become separate children. The keys sort in
    // the order they were made, which lets lastChild() find n = 2 further down.
    auto p1 = list.push().setValue(json{{"n", 1}});
    auto p2 = list.push().setValue(json{{"n", 2}});
    pump();
    // One first event and five for the writes.
    EXPECT_EQ(log.size(), 6u);  // one local event per write
    EXPECT_EQ(log.last().snapshot.child("x").valueText(), "3");
    EXPECT_EQ(read("users/u1/x").valueText(), "3");  // a listened node reads from the local view
    for (int i = 0; i < 5; ++i) pump();
    EXPECT_FALSE(a.isCompleted());
    EXPECT_FALSE(p2.isCompleted());
    EXPECT_FALSE(db->serverValue("users/u1").exists());
    EXPECT_EQ(db->pendingWriteCount(), 5u);

    std::vector<char> acks;
    // The callbacks are attached in a different order from the writes, so the order checked below
    // can only come from the flush.
    a.then([&](const auto&) { acks.push_back('a'); });
    c.then([&](const auto&) { acks.push_back('c'); });
    b.then([&](const auto&) { acks.push_back('b'); });
    p2.then([&](const auto&) { acks.push_back('2'); });
    p1.then([&](const auto&) { acks.push_back('1'); });
    db->goOnline();
    pump();
    EXPECT_EQ(acks, (std::vector<char>{'a', 'b', 'c', '1', '2'}));  // acknowledged in the order written
    EXPECT_TRUE(a.isSucceeded() && b.isSucceeded() && c.isSucceeded() && p1.isSucceeded() && p2.isSucceeded());
    EXPECT_EQ(raw("users/u1/x"), "3");
    EXPECT_EQ(db->serverValue("users/u1/list").lastChild().child("n").valueText(), "2");
    EXPECT_EQ(log.size(), 6u);  // the flush changed nothing that was not already shown
}

TEST_F(DatabaseOfflineTest, UncachedReadsWaitForTheConnection) {
    // Puts the value on the server without this client having seen it, so there is nothing local
    // to answer from.
    ASSERT_FALSE(db->otherClientSet("users/u1/far", 5));
    db->goOffline();
    // Neither fails nor reports an absent node while offline; the task stays open until the
    // connection returns.
    auto t = db->get("users/u1/far");
    for (int i = 0; i < 5; ++i) pump();
    EXPECT_FALSE(t.isCompleted());
    db->goOnline();
    ASSERT_TRUE(finish(t));
    EXPECT_EQ(t.result().valueText(), "5");
    // Read once, it is cached: offline it answers from the local view.
    db->goOffline();
    auto again = db->get("users/u1/far");
    EXPECT_TRUE(finish(again));
}

TEST_F(DatabaseOfflineTest, QueueSurvivesARestartAndServerTimesAreThoseOfTheFlush) {
    db->setPersistenceEnabled(true);
    db->setPersistenceEnabled(true);  // idempotent
    db->goOffline();
    // The server's time is unknown while offline, so a placeholder is queued and gets its number
    // only at the flush.
    db->set("serverTime", ServerValue::timestamp());
    db->set("users/u1/gameActivity/totalPlayTime", 2.5);
    db->reference("users/u1/gameActivity/playTime").push().setValue(json{{"timestamp", "123"}, {"lenght", 2.5}});
    db->set("users/u1/stamp", json{{"at", ServerValue::timestamp()}});
    // Keys in an update may be paths, so this one write reaches two nodes at different places.
    db->updateChildren("users/u1", json{{"calibration/ageGroup", "2"}, {"reminder/time", "8:0"}});
    // Undoes the earlier write of 2.5. If the queue were replayed out of order, the value would be
    // left on the server at the end.
    db->remove("users/u1/gameActivity/totalPlayTime");
    pump();
    // The local view estimates the server time meanwhile.
    EXPECT_EQ(db->localValue("users/u1/stamp/at").valueText(), std::to_string(kServerMs));
    ASSERT_EQ(db->pendingWriteCount(), 6u);

    reopen(false);  // the app is restarted, still offline
    // reopen() made a new object, so persistence is switched on again for it.
    db->setPersistenceEnabled(true);
    EXPECT_EQ(db->pendingWriteCount(), 6u);
    EXPECT_FALSE(db->serverValue("users/u1").exists());
    EXPECT_EQ(db->localValue("users/u1/calibration/ageGroup").valueText(), "2");
    // The local view is rebuilt from the stored queue, with the removal applied as well.
    EXPECT_FALSE(db->localValue("users/u1/gameActivity/totalPlayTime").exists());
    EventLog log;
    db->addValueListener("users/u1/stamp/at", log.fn());
    pump();
    ASSERT_EQ(log.size(), 1u);

    // The server clock moves on by 90 seconds, so the time of the flush differs from the estimate
    // made when writing, and the checks can tell which one was stored.
    const int64_t flushMs = kServerMs + 90'000;
    db->setServerTimeMs(flushMs);
    db->goOnline();
    pump();
    EXPECT_EQ(db->pendingWriteCount(), 0u);
    EXPECT_EQ(raw("serverTime"), std::to_string(flushMs));
    EXPECT_EQ(raw("users/u1/stamp"), "{\"at\":" + std::to_string(flushMs) + "}");
    EXPECT_EQ(db->serverValue("users/u1/gameActivity/playTime").childrenCount(), 1u);
    EXPECT_FALSE(db->serverValue("users/u1/gameActivity/totalPlayTime").exists());
    EXPECT_EQ(raw("users/u1/reminder"), R"({"time":"8:0"})");
    // The first event showed the estimate, kServerMs; the second shows the final value.
    ASSERT_EQ(log.size(), 2u);  // the estimate was replaced by the server's time
    EXPECT_EQ(log.last().snapshot.valueText(), std::to_string(flushMs));

    // Flushed writes are gone from the queue and the data is on disk.
    reopen(false);
    EXPECT_EQ(db->pendingWriteCount(), 0u);
    EXPECT_EQ(raw("users/u1/stamp"), "{\"at\":" + std::to_string(flushMs) + "}");
}

// Counterpart to the test above: without setPersistenceEnabled() a queued write is lost with the
// object.
TEST_F(DatabaseOfflineTest, WithoutPersistenceTheQueueStaysInMemory) {
    db->goOffline();
    db->set("users/u1/x", 1);
    reopen(false);
    EXPECT_EQ(db->pendingWriteCount(), 0u);
    EXPECT_FALSE(db->localValue("users/u1/x").exists());
}

TEST_F(DatabaseOfflineTest, ServerIncrementsAddToWhatTheServerHolds) {
    ASSERT_TRUE(finish(db->set("users/u1/c", 5)));
    // The explicit int64_t keeps the sum a whole number: 5 + 2 is stored as 7.
    ASSERT_TRUE(finish(db->updateChildren("users/u1", json{{"c", ServerValue::increment(int64_t{2})}})));
    EXPECT_EQ(raw("users/u1/c"), "7");
    // An absent node counts as 0, so adding 3 gives 3.
    ASSERT_TRUE(finish(db->set("users/u1/absent", ServerValue::increment(int64_t{3}))));
    EXPECT_EQ(raw("users/u1/absent"), "3");
    ASSERT_TRUE(finish(db->set("users/u1/s", "x")));
    // Text is no number and counts as 0 too, so "x" is replaced by 1.5.
    ASSERT_TRUE(finish(db->set("users/u1/s", ServerValue::increment(1.5))));
    EXPECT_EQ(raw("users/u1/s"), "1.5");
    // Offline, and another client adds meanwhile: both increments count.
    db->goOffline();
    db->set("users/u1/c", ServerValue::increment(int64_t{1}));
    db->set("users/u1/c", ServerValue::increment(int64_t{1}));
    // The local view adds both queued steps to the last known 7.
    EXPECT_EQ(db->localValue("users/u1/c").valueText(), "9");
    ASSERT_FALSE(db->otherClientSet("users/u1/c", 100));
    db->goOnline();
    pump();
    // The queue holds the increments, not the 9 they made locally. Applied to the other client's
    // 100 they give 102, and the local view follows.
    EXPECT_EQ(raw("users/u1/c"), "102");
    EXPECT_EQ(db->localValue("users/u1/c").valueText(), "102");
}

TEST_F(DatabaseOfflineTest, FileIsOwnerOnlyInWalModeAndKeepsTheTree) {
    ASSERT_TRUE(finish(db->setRawJson("users/u1", R"({"userId":"u1","userName":"","email":"","n":{"10":1.25,"9":true}})")));
    struct stat st{};
    ASSERT_EQ(::stat(dbFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dbFile().parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // SQLite may have removed the side file by now, so it is checked only if present. The mask
    // 0077 covers the bits of group and others.
    if (::stat((dbFile().string() + "-wal").c_str(), &st) == 0) {
        EXPECT_EQ(st.st_mode & 0077, 0u);
    }

    sqlite3* raw3 = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &raw3), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw3, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
    sqlite3_close(raw3);

    reopen();
    // Children come back in key order, not in the order written. Keys that are whole numbers sort
    // by value, 9 before 10, and empty strings are kept as values.
    EXPECT_EQ(raw("users/u1"), R"({"email":"","n":{"9":true,"10":1.25},"userId":"u1","userName":""})");
}

TEST_F(DatabaseOfflineTest, AnUnreadableFileIsKeptAsideAndANewOneMade) {
    db.reset();
    std::filesystem::remove(dbFile());
    // The side files go too; otherwise SQLite could find a log that belongs to the deleted
    // database beside the new content.
    std::filesystem::remove(dbFile().string() + "-wal");
    std::filesystem::remove(dbFile().string() + "-shm");
    {
        // The block closes the stream, so the 4096 bytes are on disk before the database opens the
        // file.
        std::ofstream f(dbFile(), std::ios::binary);
        f << std::string(4096, 'x');
    }
    db = open();
    // Starting over must give a real file again, not a database held in memory.
    EXPECT_TRUE(db->storedOnDisk());
    ASSERT_TRUE(finish(db->set("users/u1/x", 1)));
    bool keptAside = false;
    for (const auto& e : std::filesystem::directory_iterator(dbFile().parent_path()))
        if (e.path().filename().string().find("rtdb.sqlite.unreadable-") == 0) keptAside = true;
    EXPECT_TRUE(keptAside);
    reopen();
    EXPECT_EQ(raw("users/u1/x"), "1");
}

// A child process writes as fast as it can and reports each acknowledged write on a pipe;
// it is killed in the middle. Every acknowledged write must be there afterwards, and the
// file must read back whole.
TEST_F(DatabaseOfflineTest, AKilledWriterLosesNoAcknowledgedWrite) {
    // Closed before fork(), because an open SQLite connection must not be carried into a child
    // process.
    db.reset();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string file = dbFile().string();
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        // The child builds its own database on the same file. It leaves through _exit() or the
        // kill, so it does not run the parent's test teardown.
        services::EmbeddedDatabaseOptions o;
        o.file = file;
        auto child = std::make_shared<services::EmbeddedDatabase>(o);
        child->setAuthUid("u1");
        json big = json::object();
        // 40 fields of 64 characters make about 2.5 KB per write. With the index i added below, a
        // whole entry has 41 children, the number checked after the kill.
        for (int k = 0; k < 40; ++k) big["f" + std::to_string(k)] = std::string(64, 'a' + k % 26);
        for (int i = 0;; ++i) {
            big["i"] = i;
            auto t = child->set("users/u1/log/" + std::to_string(i), big);
            while (!t.isCompleted()) engine::MainThread::pump();
            // Exit code 3 stands for a failed write and 4 for a failed report; either would show
            // in the status printed by the parent.
            if (!t.isSucceeded()) ::_exit(3);
            // Sent only after the task has succeeded, so an index in the pipe stands for an
            // acknowledged write.
            if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(4);
        }
    }
    ::close(fds[1]);
    // Indexes start at 0, so after 150 reports last is 149.
    int last = -1, got = 0;
    while (got < 150 && ::read(fds[0], &last, sizeof last) == sizeof last) ++got;
    ::kill(pid, SIGKILL);
    // Writes reported before the kill but not yet read were acknowledged too and must be counted.
    // The loop ends because the parent closed its own write end and the child's went with the
    // process, so read() reports the end of the pipe.
    int v;
    while (::read(fds[0], &v, sizeof v) == sizeof v) last = v;  // acks already in the pipe
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Fails if the child had already exited with 3 or 4, in which case nothing was cut off in the
    // middle.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
    ASSERT_GE(last, 149);

    sqlite3* raw3 = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw3), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // Checked by SQLite itself before the service opens the file again. A sound file gives the
    // single row "ok".
    ASSERT_EQ(sqlite3_prepare_v2(raw3, "PRAGMA integrity_check", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok");
    sqlite3_finalize(s);
    sqlite3_close(raw3);

    db = open();
    auto logSnap = db->serverValue("users/u1/log");
    for (int i = 0; i <= last; ++i) {
        auto e = logSnap.child(std::to_string(i));
        ASSERT_TRUE(e.exists()) << "acknowledged write " << i << " lost";
        ASSERT_EQ(e.childrenCount(), 41u) << i;
    }
    // A write that was under way is there whole or not at all.
    auto next = logSnap.child(std::to_string(last + 1));
    // The child may have been killed between storing this entry and reporting it, so both outcomes
    // are allowed, but not a part of the 41 children.
    if (next.exists()) {
        EXPECT_EQ(next.childrenCount(), 41u);
    }
    // The recovered file must take new writes as well, not just be readable.
    ASSERT_TRUE(finish(db->set("users/u1/after", true)));
}

} // namespace
