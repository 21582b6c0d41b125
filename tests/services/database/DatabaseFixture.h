/*
 * Tests derive from DatabaseFixture and work on db, which is opened online for user u1 before each
 * test and dropped before the runtime goes down. Results and listener events arrive through the
 * main-thread queue, so a test makes a call, pumps, and then looks at the task or at an EventLog.
 * read() takes the client's path and needs pumping, while raw() looks straight at the server's
 * side. Device and server clocks are fixed at different values, so a time taken from the wrong one
 * shows up.
 */
#pragma once
// A headless runtime with an embedded database in its temporary data folder, fixed device
// and server clocks, and helpers to pump the main-thread queue and record listener events.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "services/database/DatabaseReference.h"
#include "services/database/EmbeddedDatabase.h"
#include "services/database/ServerValue.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

using nlohmann::json;

// The function from fn() keeps a pointer to this object, so the log must stay where it is for as
// long as events can still be delivered to it.
struct EventLog {
    std::vector<services::ValueEvent> events;
    services::ValueListener fn() {
        return [this](const services::ValueEvent& e) { events.push_back(e); };
    }
    size_t size() const { return events.size(); }
    // Needs at least one event; tests assert size() first where that is in doubt.
    const services::ValueEvent& last() const { return events.back(); }
};

class DatabaseFixture : public EngineFixture {
protected:
    static constexpr int64_t kDeviceMs = 1'700'000'000'000;
    static constexpr int64_t kServerMs = 1'700'000'360'000;  // the server runs 6 minutes ahead

    void SetUp() override {
        EngineFixture::SetUp();
        engine::DeviceClock::setFixedUtcMs(kDeviceMs);
        db = open();
    }
    // Runs SetUp() backwards: the database lets go of its file before the runtime that owns the
    // folder is torn down.
    void TearDown() override {
        db.reset();
        engine::DeviceClock::useRealClock();
        EngineFixture::TearDown();
    }

    std::filesystem::path dbFile() const { return rt->writableRoot() / "cloud" / "rtdb.sqlite"; }

    // Server time and user are set on the new object, so after a reopen() the server clock is back
    // at kServerMs. An empty uid leaves the user unset.
    std::shared_ptr<services::EmbeddedDatabase> open(bool online = true, std::string uid = "u1") {
        services::EmbeddedDatabaseOptions o;
        o.file = dbFile();
        o.startOnline = online;
        o.pushIdSeed = 7;
        auto d = std::make_shared<services::EmbeddedDatabase>(o);
        d->setServerTimeMs(kServerMs);
        if (!uid.empty()) d->setAuthUid(uid);
        return d;
    }
    // Closes the database and opens the file again, as after a restart of the app.
    void reopen(bool online = true) {
        // The old database must be gone before the file is opened again. Clearing the queue then
        // discards callbacks it had posted, as the end of a process would.
        db.reset();
        engine::MainThread::clear();
        db = open(online);
    }

    void pump() { engine::MainThread::pump(); }
    // Pumps up to 50 times until the task completes, then once more for callbacks queued by the
    // completion itself. True means completed, not succeeded, so a failed task gives true as well.
    template <class T>
    bool finish(const engine::Task<T>& t) {
        for (int i = 0; i < 50 && !t.isCompleted(); ++i) pump();
        pump();
        return t.isCompleted();
    }
    // A read that completes with an error yields an empty snapshot and does not fail the test by
    // itself.
    services::DataSnapshot read(const std::string& path) {
        auto t = db->get(path);
        EXPECT_TRUE(finish(t)) << path;
        return t.isSucceeded() ? t.result() : services::DataSnapshot();
    }
    std::string raw(const std::string& path) { return db->serverValue(path).rawJson().value_or("<none>"); }
    static services::DatabaseErrorCode codeOf(const engine::TaskError* e) {
        return e ? services::DatabaseError::codeOf(*e) : services::DatabaseErrorCode::None;
    }

    std::shared_ptr<services::EmbeddedDatabase> db;
};

} // namespace qtest
