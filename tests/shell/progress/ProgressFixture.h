#pragma once
// The whole app headless (ShellHarness) with what the daily goal and the badges need on top:
// local dates in the test's time zone, days of the app (a refresh, then games finished as
// the score manager reports them), planted streak records and node values.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/framework/QScoreManager.h"
#include "core/kit/KitDateTime.h"
#include "engine/core/MainThread.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/progress/QStreakManager.h"
#include "tests/support/ShellHarness.h"

namespace qtest {

class ProgressFixture : public ShellHarness {
public:
    // The UTC ms whose local time (in the test's zone) is the given date and time.
    int64_t localMs(int y, int mo, int d, int h = 12, int mi = 0) const {
        return Kit::KitDateTime::toMs(Kit::KitDateTime::make(y, mo, d, h, mi)) - int64_t(timeZoneMinutes) * 60000;
    }

protected:
    // Moves the server clock (the device clock follows) to a local date and hour.
    void goTo(int y, int mo, int d, int h = 12) {
        serverMs = localMs(y, mo, d, h);
        setDeviceUtcMs(serverMs);
    }

    // Steps until the database has nothing pending and the main-thread queue stays empty
    // for a few frames (every write has come back and every check has run).
    void settle(int maxFrames = 600) {
        int quiet = 0;
        for (int i = 0; i < maxFrames && quiet < 4; ++i) {
            step();
            quiet = (db()->pendingWriteCount() == 0 && engine::MainThread::pending() == 0) ? quiet + 1 : 0;
        }
    }
    // Settles across the badge passes that follow snapshots 1 s later (their writes bring
    // snapshots of their own).
    void quiet() {
        for (int i = 0; i < 3; ++i) {
            advance(1.1);
            settle();
        }
    }
    // A change of the user's node, as any play or app start brings one.
    void refresh() {
        db()->otherClientSet(userPath("touch"), ++touches_);
        settle();
    }

    // Signed in anonymously, the shell built and the new node's streak record stored.
    bool signIn() {
        if (!startSignedIn()) return false;
        if (!stepUntil([&] { return db()->serverValue(userPath("streak")).exists(); })) return false;
        settle();
        return true;
    }

    void plantStreak(const StreakModel& m) {
        db()->otherClientSet(userPath("streak"), nlohmann::json::parse(m.toJson().dump()));
        settle();
    }
    StreakModel storedStreak() const {
        return StreakModel::fromJson(nlohmann::json(db()->serverValue(userPath("streak")).value()));
    }
    // Games finished, each as the score manager reports one.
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
    void setValue(const std::string& rel, const nlohmann::json& v) {
        db()->otherClientSet(userPath(rel), v);
        settle();
    }

    // The badge of a condition, and whether its entry is stored as earned.
    static std::shared_ptr<Badge> badge(IQBadgeManager::CONDITION c) {
        for (const auto& b : badges()->badges)
            if (b->condition == c) return b;
        return nullptr;
    }
    bool storedEarned(const std::string& path) const {
        return db()->serverValue(userPath("achievements/" + path + "/isEnabled")).boolValue().value_or(false);
    }

    services::EmbeddedDatabase* db() const { return database().get(); }
    static QStreakManager* streaks() { return QManagers::QSTRK.get(); }
    static QBadgeManager* badges() { return QManagers::QBDG.get(); }
    static int heavyHaptics() {
        int n = 0;
        for (const auto& h : haptics()) n += h.type == engine::HapticType::HeavyImpact;
        return n;
    }

private:
    int touches_ = 0;
};

// Every member of a streak record, in the stored order, for readable failures.
inline std::string describe(const StreakModel& m) { return m.toJson().dump(); }

} // namespace qtest
