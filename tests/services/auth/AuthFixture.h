#pragma once
// A headless runtime with a fixed device clock, stand-in Google and Apple providers with
// fixed test keys, and an embedded accounts service in the runtime's temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "services/auth/AuthError.h"
#include "services/auth/EmbeddedAuthService.h"
#include "services/auth/providers/TestAppleIdProvider.h"
#include "services/auth/providers/TestIdentityProvider.h"
#include "tests/support/EngineFixture.h"

namespace authtest {

inline const std::string kGoogleClient = "12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.googleusercontent.com";
inline const std::string kAppleClient = "com.quorvel.tests";
inline const std::string kGoogleSeed = "1111111111111111111111111111111111111111111111111111111111111111";
inline const std::string kAppleSeed = "2222222222222222222222222222222222222222222222222222222222222222";
inline const std::string kStrangerSeed = "3333333333333333333333333333333333333333333333333333333333333333";
constexpr int64_t kT0 = 1700000000000;  // device UTC ms at the start of each test
constexpr int64_t kMinute = 60000;

// Runs the main-thread queue until the task has completed.
template <class T>
void settle(const engine::Task<T>& t) {
    for (int i = 0; i < 1000 && !t.isCompleted(); ++i) engine::MainThread::pump();
}

// The value of a task that must succeed.
template <class T>
T ok(const engine::Task<T>& t) {
    settle(t);
    EXPECT_TRUE(t.isSucceeded()) << (t.error() ? t.error()->message : std::string("not completed"));
    return t.result();
}
inline void ok(const engine::Task<void>& t) {
    settle(t);
    EXPECT_TRUE(t.isSucceeded()) << (t.error() ? t.error()->message : std::string("not completed"));
}

// The error kind of a task that must fail (None when it succeeded).
template <class T>
services::AuthErrorCode failure(const engine::Task<T>& t) {
    settle(t);
    EXPECT_TRUE(t.isFaulted());
    return services::AuthError::codeOf(t.error());
}

// The message of a failed task ("" otherwise).
template <class T>
std::string messageOf(const engine::Task<T>& t) {
    return t.error() ? t.error()->message : std::string();
}

inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class AuthFixture : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::DeviceClock::setFixedUtcMs(kT0);
        google = std::make_unique<services::TestIdentityProvider>(services::TestIdentityProvider::GoogleIssuer, kGoogleSeed);
        appleId = std::make_shared<services::TestAppleIdProvider>(kAppleSeed, kAppleClient);
        options.googleClientId = kGoogleClient;
        options.googlePublicKeyHex = google->publicKeyHex();
        options.appleClientId = kAppleClient;
        options.applePublicKeyHex = appleId->tokens().publicKeyHex();
        options.fastHashingForTests();
    }
    void TearDown() override {
        auth.reset();
        engine::MainThread::clear();
        engine::DeviceClock::useRealClock();
        EngineFixture::TearDown();
    }

    services::EmbeddedAuthService& start() {
        auth = std::make_unique<services::EmbeddedAuthService>(options);
        return *auth;
    }
    // A new service on the same files, as after an app restart.
    services::EmbeddedAuthService& restart() {
        auth.reset();
        engine::MainThread::pump();
        return start();
    }
    void advanceMinutes(int64_t m) { engine::DeviceClock::advanceMs(m * kMinute); }

    services::SignInResult registerUser(const std::string& email, const std::string& password) {
        return ok(auth->createUserWithEmailAndPassword(email, password));
    }
    std::string googleToken(const services::TestIdentity& who) const { return google->issueIdToken(who, kGoogleClient); }

    std::unique_ptr<services::TestIdentityProvider> google;
    std::shared_ptr<services::TestAppleIdProvider> appleId;
    services::EmbeddedAuthOptions options;
    std::unique_ptr<services::EmbeddedAuthService> auth;
};

} // namespace authtest
