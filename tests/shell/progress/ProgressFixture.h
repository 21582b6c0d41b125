#pragma once
// The main scene's core, cloud and game-framework managers with the daily goal and the
// badges on top (streak bar and badge pop-up on a canvas of their own), headless, on the
// embedded services; a user signed in anonymously. The test sets the server clock, the
// device clock and the time zone, plants streak records and node values, and finishes
// games through the score manager's event.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/QCloudScene.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "core/boot/QMainScene.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/framework/QGameFrameworkBuilder.h"
#include "core/framework/QScoreManager.h"
#include "core/kit/KitDateTime.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/IQEventManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "services/Backends.h"
#include "services/auth/EmbeddedAuthService.h"
#include "services/database/EmbeddedDatabase.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/progress/QProgressBuilder.h"
#include "shell/progress/QStreakManager.h"

namespace qtest {

class ProgressFixture : public ::testing::Test {
protected:
    using Date = Kit::KitDateTime::Date;

    void SetUp() override {
        engine::Log::setEnabled(true);
        engine::Log::clearCapture();
        engine::Log::startCapture();
        engine::DeviceClock::setFixedUtcMs(localMs(2025, 1, 6, 12));
        engine::DeviceClock::setTimeZoneOffsetMinutes(timeZoneMinutes);
        serverMs = localMs(2025, 1, 6, 12);
        rt = std::make_unique<engine::HeadlessRuntime>();
        resetSeams();
        services::Backends::clear();
        engine::Haptics::clearHistory();
        services::Backends::set<services::AuthService>(std::make_shared<services::EmbeddedAuthService>(
            services::EmbeddedAuthOptions::fromSettings().fastHashingForTests()));
        engine::SceneManager::clearRegistry();
        engine::SceneManager::registerAddress("Main", [](engine::Scene& s) {
            QMainScene::build(s);
            QCloudScene::build(s);
            engine::Canvas* canvas = engine::UI::canvas("MainCanvas", 0);
            engine::RectTransform* home = engine::UI::object(canvas->gameObject(), "HomeContent", {1000, 1200});
            engine::RectTransform* templates = engine::RectTransform::create("Templates");
            templates->gameObject()->setActive(false);
            QProgressBuilder::build(home->gameObject(), canvas->gameObject(), templates->gameObject());
            QGameFrameworkBuilder::build(canvas);
        });
        engine::Scene* main = engine::SceneManager::loadAddressNow("Main");
        engine::SceneManager::setActiveScene(main);
        db = std::dynamic_pointer_cast<services::EmbeddedDatabase>(services::Backends::database());
        ASSERT_TRUE(db);
        db->setServerClock([this] { return serverMs; });
        rt->stepUntil([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady; }, 120);
    }

    void TearDown() override {
        db.reset();
        rt.reset();
        services::Backends::clear();
        resetSeams();
        engine::Log::stopCapture();
        engine::DeviceClock::useRealClock();
        engine::DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
    }

    static void resetSeams() {
        Seam<IQUIManager>::clear();
        Seam<IQRealtimeDB>::clear();
        Seam<IQEventManager>::clear();
        Seam<IQBadgeManager>::clear();
        Seam<IQBadgeManager>::resetFallback();
    }

public:
    // --- clocks ---------------------------------------------------------------------------
    // The UTC ms whose local time (in the fixture's zone) is the given date and hour.
    int64_t localMs(int y, int mo, int d, int h = 12, int mi = 0) const {
        return Kit::KitDateTime::toMs(Kit::KitDateTime::make(y, mo, d, h, mi)) - int64_t(timeZoneMinutes) * 60000;
    }

protected:
    void setTimeZone(int minutes) {
        timeZoneMinutes = minutes;
        engine::DeviceClock::setTimeZoneOffsetMinutes(minutes);
    }
    // Moves the server clock (the device clock follows) to a local date at noon.
    void goTo(int y, int mo, int d, int h = 12) {
        serverMs = localMs(y, mo, d, h);
        engine::DeviceClock::setFixedUtcMs(serverMs);
    }

    // --- frames -----------------------------------------------------------------------------
    void step(int frames = 1) { rt->step(frames); }
    // Steps until the database has nothing pending and the main-thread queue is empty for a
    // few frames in a row (every write has come back and every check has run).
    void settle(int maxFrames = 600) {
        int quiet = 0;
        for (int i = 0; i < maxFrames && quiet < 4; ++i) {
            step();
            quiet = (db->pendingWriteCount() == 0 && engine::MainThread::pending() == 0) ? quiet + 1 : 0;
        }
    }
    // Settles across the badge passes that follow snapshots 1 s later (their writes bring
    // snapshots of their own).
    void quiet() {
        for (int i = 0; i < 3; ++i) {
            rt->advance(1.1);
            settle();
        }
    }
    // A change of the user's node that the streak and badge managers answer (as any play
    // or app start brings one).
    void refresh() {
        db->otherClientSet(userPath("touch"), ++touches_);
        settle();
    }

    // --- the user -------------------------------------------------------------------------
    bool signIn() {
        if (!rt->stepUntil([] { return QManagers::QFM && QManagers::QFM->isInitialized() && QManagers::QAUTH; }, 600))
            return false;
        QManagers::QAUTH->signInAnonymously();
        if (!rt->stepUntil([] { return QManagers::QAUTH->currentUser.has_value(); }, 600)) return false;
        if (!rt->stepUntil([&] { return db->serverValue(userPath("streak")).exists(); }, 600)) return false;
        settle();
        return true;
    }
    std::string uid() const {
        auto* a = QManagers::QAUTH.get();
        return a && a->currentUser ? a->currentUser->uid : std::string();
    }
    std::string userPath(const std::string& rel) const { return "users/" + uid() + "/" + rel; }

    // --- the streak record ------------------------------------------------------------------
    void plantStreak(const StreakModel& m) {
        db->otherClientSet(userPath("streak"), nlohmann::json::parse(m.toJson().dump()));
        settle();
    }
    StreakModel storedStreak() const { return StreakModel::fromJson(nlohmann::json(db->serverValue(userPath("streak")).value())); }
    // Finishes a game as the score manager reports one.
    void finishGames(int n) {
        for (int i = 0; i < n; ++i) {
            QManagers::QSCRM->OnGameComplete.raise();
            settle();
        }
    }
    // One day of the app: the day's first refresh, then its games.
    void playDay(int y, int mo, int d, int games) {
        goTo(y, mo, d);
        refresh();
        finishGames(games);
    }

    // --- node values ------------------------------------------------------------------------
    void setValue(const std::string& rel, const nlohmann::json& v) {
        db->otherClientSet(userPath(rel), v);
        settle();
    }

    static QStreakManager* streaks() { return QManagers::QSTRK.get(); }
    static QBadgeManager* badges() { return QManagers::QBDG.get(); }
    static QRealtimeDBManager* rdb() { return QManagers::QRDB.get(); }
    static int heavyHaptics() {
        int n = 0;
        for (const auto& h : engine::Haptics::history()) n += h.type == engine::HapticType::HeavyImpact;
        return n;
    }
    static bool logged(std::string_view text) { return engine::Log::contains(text); }
    static int logCount(std::string_view text) { return engine::Log::count(text); }

    int timeZoneMinutes = 0;
    int64_t serverMs = 0;
    std::unique_ptr<engine::HeadlessRuntime> rt;
    std::shared_ptr<services::EmbeddedDatabase> db;

private:
    int touches_ = 0;
};

// Every member of a streak record, in the stored order, for readable failures.
inline std::string describe(const StreakModel& m) { return m.toJson().dump(); }

} // namespace qtest
