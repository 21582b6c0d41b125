#pragma once
// A headless runtime with an embedded in-memory database, the database layer on a scene
// object, and a stand-in sign-in that yields a user id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cloud/database/QDbUserSession.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/database/EmbeddedDatabase.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

class TestUserSession : public QDbUserSession {
public:
    std::string uid;
    int blockerHides = 0;
    engine::Event<> logged;

    std::string currentUserId() const override { return uid; }
    engine::Event<>& OnUserLogged() override { return logged; }
    void hideSignInBlocker() override { ++blockerHides; }
};

class DbLayerFixture : public EngineFixture {
protected:
    static constexpr int64_t kServerMs = 1735689600000;  // 2025-01-01 00:00 UTC
    static constexpr int64_t kDeviceMs = 1700000000000;  // a device clock far off

    void SetUp() override {
        EngineFixture::SetUp();
        engine::DeviceClock::setFixedUtcMs(kDeviceMs);
        services::EmbeddedDatabaseOptions o;
        o.file = ":memory:";
        o.pushIdSeed = 7;
        db = std::make_shared<services::EmbeddedDatabase>(o);
        db->setServerClock([this] { return serverMs; });
        session = std::make_shared<TestUserSession>();
        auto* go = engine::GameObject::create("Managers");
        rdb = go->addComponent<QRealtimeDBManager>();
        rdb->setDatabase(db);
        rdb->setUserSession(session);
        rdb->OnSnapshotReady.add([this] { ++snapshots; });
        step();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::DeviceClock::useRealClock();
    }

    // Signs in (the account side raises OnUserLogged) and lets the first read land.
    void signIn(const std::string& uid) {
        session->uid = uid;
        session->logged.raise();
        settle();
    }
    void settle(int frames = 3) { step(frames); }

    // An enabled catalogue entry in a main category and its sub-categories.
    static GameModel game(std::string id, int32_t mainCategory, std::vector<eGameSubCategory> subs) {
        GameModel g;
        g.gameId = std::move(id);
        g.gameMainCategory = mainCategory;
        g.gameSubCategoryList = std::move(subs);
        g.isEnabled = true;
        return g;
    }

    services::DataSnapshot server(const std::string& path) const { return db->serverValue(path); }
    nlohmann::json serverJson(const std::string& path) const { return nlohmann::json(db->serverValue(path).value()); }
    std::string user(const std::string& rel) const { return "users/" + session->uid + "/" + rel; }

    // Awaits a task by pumping frames; returns whether it succeeded.
    template <class T>
    bool finish(const engine::Task<T>& t, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && !t.isCompleted(); ++i) step();
        return t.isSucceeded();
    }

    int64_t serverMs = kServerMs;
    std::shared_ptr<services::EmbeddedDatabase> db;
    std::shared_ptr<TestUserSession> session;
    QRealtimeDBManager* rdb = nullptr;
    int snapshots = 0;
};

}  // namespace qtest
