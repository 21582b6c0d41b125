/*
 * Runs the account manager against real embedded services, so that tests can drive its panel and
 * then look at the account, the database node and the calls made to the shell and analytics. SetUp
 * fixes the clock, prepares the keys and calls startApp(), which builds services and managers,
 * connects them and steps until the gate is due to open. restart() goes through stopApp() and
 * startApp() on the same folder, with new objects and counters at zero. Most tests fill a form,
 * start a task, and pass it to finish() or result(), which step the frames it needs.
 */
#pragma once
// A headless app with the cloud gate, the task timer, the database layer on an embedded
// database and the account manager on an embedded accounts service, with stand-in Google
// and Apple providers on fixed test keys. Both stores are files in a writable folder kept
// across restart(), which builds everything anew as an app start would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cloud/auth/IAuthAnalytics.h"
#include "cloud/auth/IAuthShell.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "services/Backends.h"
#include "services/auth/AuthProviderIds.h"
#include "services/auth/EmbeddedAuthService.h"
#include "services/auth/providers/AppleFederatedSignInFlow.h"
#include "services/auth/providers/TestAppleIdProvider.h"
#include "services/auth/providers/TestAppleSignIn.h"
#include "services/auth/providers/TestGoogleSignIn.h"
#include "services/auth/providers/TestIdentityProvider.h"
#include "services/database/EmbeddedDatabase.h"
#include "tests/support/EngineFixture.h"

namespace qauthtest {

inline const std::string kGoogleClient = "12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.googleusercontent.com";
inline const std::string kAppleClient = "com.quorvel.tests";
inline const std::string kGoogleSeed = "1111111111111111111111111111111111111111111111111111111111111111";
inline const std::string kAppleSeed = "2222222222222222222222222222222222222222222222222222222222222222";
constexpr int64_t kT0 = 1700000000000;  // device UTC ms at the start of each test
constexpr int64_t kMinute = 60000;

// Reads the whole file as bytes; a file that is missing or cannot be opened gives an empty string.
inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class AuthManagerFixture : public qtest::EngineFixture {
protected:
    // Called again by restart(), so the new runtime gets the same folder. Preferences are kept out
    // of that folder and are not among the files a restart carries over.
    engine::HeadlessOptions options() override {
        engine::HeadlessOptions o;
        o.writableRoot = folder;
        o.inMemoryPrefs = true;
        return o;
    }

    void SetUp() override {
        // Set before the base SetUp, because options() reads it. The process id and the test name
        // keep tests that run at the same time in separate folders.
        folder = std::filesystem::temp_directory_path() /
                 ("quorvel-acct-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an aborted run with the same process id may have left, so the test starts
        // without accounts.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        EngineFixture::SetUp();
        // Time for the recent-login check moves only as the tests say, through advanceMinutes().
        engine::DeviceClock::setFixedUtcMs(kT0);
        // With no implementation registered, calls go to the fallback, and the reset gives it an
        // empty record. shell() and analytics() read that record.
        Seam<IAuthShell>::clear();
        Seam<IAuthShell>::resetFallback();
        Seam<IAuthAnalytics>::clear();
        Seam<IAuthAnalytics>::resetFallback();
        // Made from the same seed as the Google sign-in in startApp(), so the public key given to
        // the accounts service matches the tokens that sign-in issues.
        googleTokens = std::make_unique<services::TestIdentityProvider>(services::TestIdentityProvider::GoogleIssuer,
                                                                       kGoogleSeed);
        authOptions.googleClientId = kGoogleClient;
        authOptions.googlePublicKeyHex = googleTokens->publicKeyHex();
        // One provider serves both the Apple plugin and the federated flow, and its public key is
        // the one the accounts service checks against.
        appleId = std::make_shared<services::TestAppleIdProvider>(kAppleSeed, kAppleClient);
        authOptions.appleClientId = kAppleClient;
        authOptions.applePublicKeyHex = appleId->tokens().publicKeyHex();
        // Password hashing is slow by design; the cheap setting keeps tests that register and log
        // in several times quick.
        authOptions.fastHashingForTests();
        startApp();
    }

    void TearDown() override {
        // Needs the runtime, since it steps a frame, and so comes before the base TearDown.
        stopApp();
        EngineFixture::TearDown();
        engine::MainThread::clear();
        engine::DeviceClock::useRealClock();
        Seam<IAuthShell>::clear();
        Seam<IAuthAnalytics>::clear();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(folder, ec);
    }

    // Services and managers as the app builds them; the gate opens a few frames later.
    // Hooks run before the first frame (so before the managers' start steps).
    virtual void beforeStart() {}

    void startApp() {
        services::EmbeddedDatabaseOptions dbo;
        dbo.file = folder / "cloud" / "rtdb.sqlite";
        // A fixed seed makes the generated push ids repeatable from run to run.
        dbo.pushIdSeed = 7;
        db = std::make_shared<services::EmbeddedDatabase>(dbo);
        auth = std::make_shared<services::EmbeddedAuthService>(authOptions);
        federated = std::make_shared<services::AppleFederatedSignInFlow>(appleId);
        // The same flow object is given to the manager below, so both sides work with one
        // instance.
        auth->setFederatedSignInFlow(services::AuthProviderIds::Apple, federated);
        google = std::make_shared<services::TestGoogleSignIn>(kGoogleSeed);
        applePlugin = std::make_shared<services::TestAppleSignIn>(appleId);

        managers = engine::GameObject::create("Managers");
        managers->addComponent<KitTaskManager>();
        managers->addComponent<QFirebaseManager>();
        rdb = managers->addComponent<QRealtimeDBManager>();
        // The services are handed over before any frame is stepped, so the start steps already
        // find them.
        rdb->setDatabase(db);
        rdb->OnSnapshotReady.add([this] { ++snapshots; });
        am = managers->addComponent<QAuthManager>();
        am->setAuthService(auth);
        am->setGoogleSignIn(googleClient());
        am->setAppleSignInPlugin(applePlugin);
        am->setAppleFederatedFlow(federated);
        am->webClientId = kGoogleClient;
        // These events are static and outlive the manager. stopApp() clears them; otherwise a
        // restart would add a second handler and each login would count twice.
        QAuthManager::OnUserLogged.add([this] { ++userLogged; });
        QAuthManager::OnUserAccountMerged.add([this] { ++merged; });
        beforeStart();
        step(6);  // start steps, then the gate
    }

    void stopApp() {
        if (managers) engine::GameObject::destroy(managers);
        managers = nullptr;
        am = nullptr;
        rdb = nullptr;
        // Gives the engine a frame to carry out the destruction while the services still exist.
        step();
        QAuthManager::OnUserLogged.clear();
        QAuthManager::OnUserAccountMerged.clear();
        QFirebaseManager::OnFirebaseInitialized.clear();
        // Runs what is still queued for the main thread before the services are released.
        engine::MainThread::pump();
        auth.reset();
        db.reset();
        services::Backends::clear();
    }

    // Quits and starts the app again on the same files.
    void restart() {
        // Must come before rt.reset(), because stopping steps the old runtime.
        stopApp();
        rt.reset();
        engine::MainThread::clear();
        // The counters start again, so afterwards they tell only what the new start caused. A
        // userLogged of 0 then means that no session was restored. The folder and the clock are
        // left as they are.
        userLogged = 0;
        merged = 0;
        snapshots = 0;
        rt = std::make_unique<engine::HeadlessRuntime>(options());
        startApp();
    }

    virtual std::shared_ptr<services::GoogleSignIn> googleClient() { return google; }

    // Steps frames until the task has completed; whether it succeeded.
    template <class T>
    bool finish(const engine::Task<T>& t, int maxFrames = 240) {
        // A task that is still running after maxFrames is not an error here; finish() then returns
        // false, as it does for a failed one.
        for (int i = 0; i < maxFrames && !t.isCompleted(); ++i) step();
        step(3);  // let the listener's re-read land
        return t.isSucceeded();
    }
    template <class T>
    T result(const engine::Task<T>& t) {
        // Expects the task itself to succeed, whatever its value. A refused re-authentication is a
        // task that succeeds with false, so EXPECT_FALSE(result(...)) tests the answer and not a
        // failed task.
        EXPECT_TRUE(finish(t));
        return t.result();
    }

    // The cast relies on the fallback being the InMemory type. Calls are recorded there only while
    // no implementation is registered.
    IAuthShell::InMemory& shell() { return static_cast<IAuthShell::InMemory&>(Seam<IAuthShell>::fallback()); }
    IAuthAnalytics::InMemory& analytics() {
        return static_cast<IAuthAnalytics::InMemory&>(Seam<IAuthAnalytics>::fallback());
    }
    int analyticsCount(const std::string& call) const {
        int n = 0;
        for (const auto& c : static_cast<IAuthAnalytics::InMemory&>(Seam<IAuthAnalytics>::fallback()).calls) n += c == call;
        return n;
    }

    services::DataSnapshot node(const std::string& uid, const std::string& rel = "") const {
        // Reads the server's side, without writes that still wait in the client's queue. An empty
        // rel gives the whole user node: ("u1", "email") reads users/u1/email and ("u1", "") reads
        // users/u1.
        return db->serverValue(rel.empty() ? "users/" + uid : "users/" + uid + "/" + rel);
    }
    std::string nodeText(const std::string& uid, const std::string& rel) const {
        auto s = node(uid, rel);
        // The marker keeps a missing value apart from one that is stored as empty text.
        return s.exists() ? s.valueText() : std::string("<absent>");
    }
    // Empty when nobody is signed in and also between stopApp() and startApp(), when am is null.
    std::string uid() const { return am && am->currentUser ? am->currentUser->uid : std::string(); }

    // Fills a form's inputs as the user types them.
    static void type(const engine::Ref<engine::InputField>& f, const std::string& s) { f->setText(s); }
    void fillRegistration(const std::string& name, const std::string& email, const std::string& password) {
        type(am->registerUsernameText, name);
        type(am->registerEmailText, email);
        type(am->registerPasswordText, password);
    }
    void fillLogin(const std::string& email, const std::string& password) {
        type(am->loginEmailText, email);
        type(am->loginPasswordText, password);
    }
    // Registers an e-mail account through the panel and leaves it signed in.
    std::string registerMember(const std::string& name, const std::string& email, const std::string& password) {
        fillRegistration(name, email, password);
        // Only an EXPECT, so after a failed registration the test goes on with an empty uid.
        EXPECT_TRUE(finish(am->registerUser()));
        return uid();
    }
    std::string signInAnonymous() {
        EXPECT_TRUE(finish(am->signInAnonymously()));
        return uid();
    }
    // Progress stored in a user's node by the stores (a reminder time and a game score path).
    void storeProgress() {
        // Stored as the text "7:45" under reminder/time, which the deletion tests look for.
        rdb->saveReminderTime(7, 45);
        step(5);
    }

    std::string loginLine() const { return am->authLoginDialogText->text(); }
    std::string registerLine() const { return am->authRegisterDialogText->text(); }
    std::string resetLine() const { return am->resetPasswordDialogText->text(); }
    bool shown(const engine::Ref<engine::GameObject>& g) const { return g && g->activeSelf(); }
    template <class C>
    bool shown(const engine::Ref<C>& c) const {
        // Looks at the object's own active flag, not at its parents', so a child of a hidden panel
        // can still count as shown. A null reference counts as hidden.
        return c && c->gameObject()->activeSelf();
    }
    // Moves the device clock alone and runs no frames.
    void advanceMinutes(int64_t m) { engine::DeviceClock::advanceMs(m * kMinute); }

    std::filesystem::path folder;
    services::EmbeddedAuthOptions authOptions;
    std::unique_ptr<services::TestIdentityProvider> googleTokens;
    std::shared_ptr<services::TestAppleIdProvider> appleId;
    std::shared_ptr<services::EmbeddedDatabase> db;
    std::shared_ptr<services::EmbeddedAuthService> auth;
    std::shared_ptr<services::AppleFederatedSignInFlow> federated;
    std::shared_ptr<services::TestGoogleSignIn> google;
    std::shared_ptr<services::TestAppleSignIn> applePlugin;
    // Plain pointers to engine objects; stopApp() destroys the object and sets them to null, and
    // startApp() fills them anew. Do not keep copies across restart().
    engine::GameObject* managers = nullptr;
    QRealtimeDBManager* rdb = nullptr;
    QAuthManager* am = nullptr;
    int userLogged = 0;
    int merged = 0;
    int snapshots = 0;
};

} // namespace qauthtest
