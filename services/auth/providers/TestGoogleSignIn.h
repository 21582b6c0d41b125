#pragma once
// The stand-in Google sign-in client. The "user" picks the account set with
// setNextAccount (by default the one named by the settings "googleTestAccountEmail" and
// "googleTestAccountName"); its ID token is signed with the seed of the setting
// "googleTestProviderSigningSeed" for the configured web client id. Tests script
// cancellations and failures. Results complete from the main-thread queue.
#include <optional>
#include <string>

#include "services/auth/providers/GoogleSignIn.h"
#include "services/auth/providers/TestIdentityProvider.h"

namespace services {

class TestGoogleSignIn : public GoogleSignIn {
public:
    TestGoogleSignIn();  // seed and default account from the settings
    explicit TestGoogleSignIn(std::string signingSeedHex);

    void configure(const GoogleSignInConfiguration& configuration) override;
    engine::Task<GoogleSignInUser> signIn() override;
    void signOut() override;

    // Test controls.
    void setNextAccount(const TestIdentity& who) { account_ = who; }
    const TestIdentity& account() const { return account_; }
    void cancelNext() { scripted_ = Scripted::Cancel; }
    void failNext(std::string message) {
        scripted_ = Scripted::Fail;
        failMessage_ = std::move(message);
    }
    bool isSignedIn() const { return signedIn_; }
    const std::optional<GoogleSignInConfiguration>& configuration() const { return config_; }
    const TestIdentityProvider& provider() const { return provider_; }

private:
    enum class Scripted { None, Cancel, Fail };

    TestIdentityProvider provider_;
    TestIdentity account_;
    std::optional<GoogleSignInConfiguration> config_;
    Scripted scripted_ = Scripted::None;
    std::string failMessage_;
    bool signedIn_ = false;
};

} // namespace services
