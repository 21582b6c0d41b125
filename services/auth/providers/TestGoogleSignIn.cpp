/*
 * Decides the outcome of a sign-in at once inside signIn() and delivers it through the main-thread
 * queue. A scripted outcome wins over a missing configuration, which wins over an invalid
 * provider. Past those checks the user is built from the current account, with the optional fields
 * the stored configuration asks for, so configure() has to come before a successful signIn().
 */
#include "services/auth/providers/TestGoogleSignIn.h"

#include "engine/core/MainThread.h"
#include "services/Settings.h"
#include "services/auth/AuthError.h"

namespace services {

TestGoogleSignIn::TestGoogleSignIn() : TestGoogleSignIn(Settings::get("googleTestProviderSigningSeed", "")) {}

TestGoogleSignIn::TestGoogleSignIn(std::string signingSeedHex)
    : provider_(TestIdentityProvider::GoogleIssuer, std::move(signingSeedHex)),
      account_(TestIdentityProvider::identityFor(Settings::get("googleTestAccountEmail", "test.user@example.com"),
                                                 Settings::get("googleTestAccountName", "Test User"))) {}

void TestGoogleSignIn::configure(const GoogleSignInConfiguration& configuration) { config_ = configuration; }

engine::Task<GoogleSignInUser> TestGoogleSignIn::signIn() {
    engine::Promise<GoogleSignInUser> p;
    Scripted scripted = scripted_;
    // Cleared before the script is acted on, so it shapes this one call and the next signIn() runs
    // normally.
    scripted_ = Scripted::None;
    std::optional<engine::TaskError> error;
    GoogleSignInUser user;
    if (scripted == Scripted::Cancel) {
        error = AuthError::make(AuthErrorCode::Cancelled);
    } else if (scripted == Scripted::Fail) {
        error = engine::TaskError{failMessage_, static_cast<int>(AuthErrorCode::Failure)};
    } else if (!config_) {
        error = engine::TaskError{"The Google sign-in client is not configured.", static_cast<int>(AuthErrorCode::Failure)};
    } else if (!provider_.valid()) {
        error = engine::TaskError{"The Google sign-in provider is not available.", static_cast<int>(AuthErrorCode::Failure)};
    } else {
        user.userId = account_.subject;
        if (config_->requestIdToken) user.idToken = provider_.issueIdToken(account_, config_->webClientId);
        if (config_->requestEmail) user.email = account_.email;
        if (config_->requestProfile) user.displayName = account_.name;
        // Set during the call, so isSignedIn() can be true before the caller sees the result; the
        // failing branches leave it as it was.
        signedIn_ = true;
    }
    engine::MainThread::post([p, error, user]() mutable {
        if (error) p.reject(*error);
        else p.resolve(user);
    });
    return p.task();
}

void TestGoogleSignIn::signOut() { signedIn_ = false; }

} // namespace services
