#pragma once
// The whole app, headless, for the shell's tests: "Main" as the app builds it (core, cloud,
// shell, game framework) through the app's own builder, on the embedded database, accounts
// and preferences in a temporary writable folder that restart() keeps, as an app start
// would. The device clock, its time zone and the server clock are set by the test.
//
//   class ShellTest : public qtest::ShellHarness {};
//   TEST_F(ShellTest, OpensTheGamesView) {
//       ASSERT_TRUE(continueAnonymously());
//       ASSERT_TRUE(waitForFirstBuild());
//       tapObject("GamesTab");
//       EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Games);
//   }
//
// The onboarding is behind the user at the first start: the device holds the flags a member's
// sign-in from the welcome view leaves ("onboarded", "personalization", "calibration"), so a
// start without a stored user shows the sign-in panel. A fixture that tests the onboarding
// empties presetOnboardingFlags in its constructor (a fresh install).
//
// Screen points are pixels from the bottom-left corner of the 540 x 960 screen, y up.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/auth/IAuthShell.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/scene/QLoadingScene.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/IQEventManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/IQWorkoutManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "services/Backends.h"
#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedAnalytics.h"
#include "services/analytics/EmbeddedAttribution.h"
#include "services/auth/EmbeddedAuthService.h"
#include "services/database/EmbeddedDatabase.h"
#include "engine/prefs/Prefs.h"
#include "shell/QShellMainScene.h"
#include "shell/onboarding/fittest/Fit_SceneBuilder.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/ui/QUIManager.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/ScreenPoints.h"
#include "tests/support/SeamReset.h"

namespace qtest {

class ShellHarness : public ::testing::Test {
protected:
    static constexpr int64_t kServerMs = 1736164800000;  // 2025-01-06 12:00 UTC, a Monday
    static constexpr int64_t kDeviceMs = 1736164800000;

    void SetUp() override {
        engine::Log::setEnabled(true);
        engine::Log::clearCapture();
        engine::Log::startCapture();
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() / ("quorvel-shell-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::DeviceClock::setFixedUtcMs(deviceMs);
        engine::DeviceClock::setTimeZoneOffsetMinutes(timeZoneMinutes);
        start();
    }

    void TearDown() override {
        stop();
        engine::Log::stopCapture();
        engine::DeviceClock::useRealClock();
        engine::DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Everything anew on the same folder: the stored user, database and preferences stay.
    void restart() {
        stop();
        start();
    }

    // --- clocks ---------------------------------------------------------------------------
    void setDeviceUtcMs(int64_t ms) {
        deviceMs = ms;
        engine::DeviceClock::setFixedUtcMs(ms);
    }
    void setTimeZoneMinutes(int minutes) {
        timeZoneMinutes = minutes;
        engine::DeviceClock::setTimeZoneOffsetMinutes(minutes);
    }
    // The server clock reads this value (ms since 1970) whenever it is asked.
    int64_t serverMs = kServerMs;
    int64_t deviceMs = kDeviceMs;
    int timeZoneMinutes = 0;
    // Device flags set before the first start (see above).
    std::vector<std::string> presetOnboardingFlags{"onboarded", "personalization", "calibration"};
    // Runs after "Main" is built at each start, before its components wake (as the app's
    // developer options are added).
    std::function<void(engine::Scene&)> afterMainBuilt;

    // --- frames and input -----------------------------------------------------------------
    void step(int frames = 1) { rt->step(frames); }
    void advance(double seconds) { rt->advance(seconds); }
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 600) { return rt->stepUntil(pred, maxFrames); }

    void tap(engine::Vec2 screen) {
        script_.tap(engine::Time::frameCount + 1, screen);
        step(2);
    }
    // A press, a move and a release, each in the next frame (that frame is stepped).
    void press(engine::Vec2 screen) {
        script_.press(engine::Time::frameCount + 1, screen);
        step();
    }
    void moveTo(engine::Vec2 screen) {
        script_.move(engine::Time::frameCount + 1, screen);
        step();
    }
    void release(engine::Vec2 screen) {
        script_.release(engine::Time::frameCount + 1, screen);
        step();
    }
    // The first active object with this name (a UI object).
    static engine::GameObject* object(const std::string& name) { return engine::GameObject::find(name); }
    static engine::Vec2 screenPointOf(const engine::GameObject* uiObject) { return qtest::screenPointOf(uiObject); }
    // Taps the centre of the active UI object with this name; false when there is none.
    bool tapObject(const std::string& name) {
        engine::GameObject* go = object(name);
        if (!go) return false;
        tap(screenPointOf(go));
        return true;
    }

    // --- sign-in --------------------------------------------------------------------------
    QAuthManager* auth() const { return QManagers::QAUTH.get(); }
    bool gateOpen() const {
        QFirebaseManager* gate = QManagers::QFM.get();
        return gate && gate->isInitialized();
    }
    bool signInPanelShown() const { return auth() && auth()->isAuthPanelShown(); }
    // Continues without an account from the sign-in panel, as a user would.
    bool continueAnonymously() {
        if (!stepUntil([&] { return gateOpen() && signInPanelShown(); })) return false;
        if (!tapObject("ContinueAnonymouslyButton")) return false;
        return stepUntil([&] { return auth()->currentUser.has_value() && !auth()->isBlockerShown(); });
    }
    // Signs in without the panel (the account manager's own call).
    bool signInAnonymously() {
        if (!stepUntil([&] { return gateOpen() && auth(); })) return false;
        auth()->signInAnonymously();
        return stepUntil([&] { return auth()->currentUser.has_value() && !auth()->isBlockerShown(); });
    }
    // Registers an e-mail account through the panel's registration form.
    bool registerMember(const std::string& email, const std::string& password, const std::string& name = "Ada") {
        if (!stepUntil([&] { return gateOpen() && auth(); })) return false;
        auth()->registerUsernameText->setText(name);
        auth()->registerEmailText->setText(email);
        auth()->registerPasswordText->setText(password);
        auth()->registerUser();
        return stepUntil([&] { return auth()->currentUser.has_value() && !auth()->isBlockerShown(); });
    }
    // Signs in anonymously and waits for the views of the first snapshot.
    bool startSignedIn() { return signInAnonymously() && waitForFirstBuild(); }
    // Until the shell has built its views from the first snapshot.
    bool waitForFirstBuild(int maxFrames = 600) {
        return stepUntil([&] { return ui() && ui()->firstSnapshotWeekday() >= 0; }, maxFrames);
    }
    std::string uid() const { return auth() && auth()->currentUser ? auth()->currentUser->uid : std::string(); }

    // --- the app's parts ------------------------------------------------------------------
    static QUIManager* ui() { return QManagers::QUIM.get(); }
    static QSceneManager* scenes() { return QManagers::QSCM.get(); }
    static QRealtimeDBManager* rdb() { return QManagers::QRDB.get(); }
    static QGamePresetManager* presets() { return QManagers::QGPM.get(); }
    std::shared_ptr<services::EmbeddedDatabase> database() const { return db_; }
    services::DataSnapshot serverValue(const std::string& path) const { return db_->serverValue(path); }
    std::string userPath(const std::string& rel) const { return "users/" + uid() + "/" + rel; }

    // Gives a catalogue id the demo game's scene, so that a card of that id plays it.
    static void giveDemoScene(const std::string& gameId) { DemoTapGame::registerScene(gameId); }
    // Steps until no scene transition runs.
    bool waitForTransition(int maxFrames = 900) {
        return stepUntil([&] { return scenes() && !scenes()->isTransitionRunning(); }, maxFrames);
    }
    bool waitForGame(const std::string& id, int maxFrames = 900) {
        return stepUntil(
            [&] {
                engine::Scene* s = engine::SceneManager::getSceneByName(id);
                return s && engine::SceneManager::activeScene() == s && !scenes()->isTransitionRunning();
            },
            maxFrames);
    }

    // --- what the sinks recorded ----------------------------------------------------------
    // Analytics events as "name|parameter|value" ("name" without a parameter).
    std::vector<std::string> analyticsEvents() const {
        std::vector<std::string> out;
        auto a = services::BackendSlot<services::AnalyticsService, services::EmbeddedAnalytics>::embedded();
        if (!a) return out;
        for (const auto& e : a->events()) {
            if (e.parameterName.empty()) out.push_back(e.name);
            else if (auto* s = std::get_if<std::string>(&e.value)) out.push_back(e.name + "|" + e.parameterName + "|" + *s);
            else out.push_back(e.name + "|" + e.parameterName);
        }
        return out;
    }
    int analyticsCount(std::string_view event) const {
        int n = 0;
        for (const auto& e : analyticsEvents()) n += e == event;
        return n;
    }
    // Tracked attribution events by name (their tokens are settings).
    int attributionCount(std::string_view eventName) const {
        auto a = services::BackendSlot<services::AttributionService, services::EmbeddedAttribution>::embedded();
        if (!a) return 0;
        const std::string token = QAttributionEvents::tokenOf(eventName);
        int n = 0;
        for (const auto& e : a->events()) n += !token.empty() && e.token == token;
        return n;
    }
    static const std::vector<engine::HapticRecord>& haptics() { return engine::Haptics::history(); }
    // The earned-badge pop-up: whether it shows, and its close (after waiting up to
    // waitFrames for it); false when it did not show.
    static bool badgePopUpShown() {
        QBadgeManager* b = QManagers::QBDG.get();
        return b && b->badgePopUpPanel && b->badgePopUpPanel->activeSelf();
    }
    bool closeBadgePopUp(int waitFrames = 0) {
        if (!badgePopUpShown() && !stepUntil([] { return badgePopUpShown(); }, waitFrames)) return false;
        return tapObject("BadgePopUpCloseButton");
    }
    static bool logged(std::string_view text) { return engine::Log::contains(text); }
    static int logCount(std::string_view text) { return engine::Log::count(text); }
    static bool screenshot(const std::string& file) { return engine::RenderPipeline::saveScreenshot(file); }

    const std::filesystem::path& folder() const { return folder_; }
    std::unique_ptr<engine::HeadlessRuntime> rt;

private:
    void start() {
        engine::HeadlessOptions o;
        o.writableRoot = folder_;
        rt = std::make_unique<engine::HeadlessRuntime>(o);
        if (!started_) {
            started_ = true;
            for (const auto& flag : presetOnboardingFlags) engine::Prefs::setInt(flag, 1);
        }
        resetSeams();
        services::Backends::clear();
        engine::Haptics::clearHistory();
        services::Backends::set<services::AuthService>(
            std::make_shared<services::EmbeddedAuthService>(services::EmbeddedAuthOptions::fromSettings().fastHashingForTests()));
        engine::SceneManager::clearRegistry();
        QLoadingScene::registerScene();
        Fit_SceneBuilder::registerScene();
        engine::SceneManager::registerAddress("Main", [this](engine::Scene& s) {
            QShellMainScene::build(s);
            if (afterMainBuilt) afterMainBuilt(s);
        });
        engine::Scene* main = engine::SceneManager::loadAddressNow("Main");
        engine::SceneManager::setActiveScene(main);
        db_ = std::dynamic_pointer_cast<services::EmbeddedDatabase>(services::Backends::database());
        if (db_) db_->setServerClock([this] { return serverMs; });
        step();
        rt->stepUntil([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady; }, 120);
    }
    void stop() {
        script_.clear();
        db_.reset();
        rt.reset();
        services::Backends::clear();
        resetSeams();
    }
    static void resetSeams() {
        resetCoreSeams();
        qtest::resetSeams<IAuthShell>();
    }

    std::filesystem::path folder_;
    bool started_ = false;
    std::shared_ptr<services::EmbeddedDatabase> db_;
    engine::ScriptedInput script_;
};

} // namespace qtest
