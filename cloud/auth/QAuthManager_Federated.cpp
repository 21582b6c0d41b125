// Google and Apple sign-in: sign in to a known account, link the credential to the signed-in
// (anonymous) user, or register a new account. Failures reach the log only.
#include <sodium.h>

#include <stdexcept>

#include "cloud/auth/IAuthShell.h"
#include "cloud/auth/QAuthAwait.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"
#include "services/auth/AuthError.h"
#include "services/auth/AuthProviderIds.h"
#include "services/auth/providers/AppleLoginOptions.h"
#include "services/auth/providers/SHA256NonceGenerator.h"

using engine::Log;
using engine::Task;
using services::AuthCredential;
using services::AuthErrorCode;

namespace {

constexpr const char* kGoogle = "Google";
constexpr const char* kApple = "Apple";

bool cancelled(const engine::TaskError& e) { return services::AuthError::codeOf(e) == AuthErrorCode::Cancelled; }

// Overwrites the characters before dropping them, because clear() by itself leaves them in the
// buffer.
void wipe(std::string& secret) {
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace

// ---- Google ----

void QAuthManager::InitSignInWithGoogle() {
    ensureServices();
    // Without a Google client there is nothing to configure, and SignInWithGoogle then returns at
    // once too. webClientId has to be set before this call, as it is read here.
    if (!google_) return;
    services::GoogleSignInConfiguration c;
    c.webClientId = webClientId;
    // The e-mail and the ID token are both needed later: SignInWithGoogle looks the account up by
    // the address and builds the Firebase credential from the token.
    c.requestEmail = true;
    c.requestIdToken = true;
    c.requestProfile = true;
    c.useGameSignIn = false;
    google_->configure(c);
}

Task<bool> QAuthManager::CheckGoogleUserExists(std::string email) {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) co_return false;
    auto call = QAuthAwait::settled(service->fetchProvidersForEmail(email));
    auto done = co_await call;
    if (done.isFaulted()) {
        Log::error("FetchProvidersForEmailAsync encountered an error: " + done.error()->message);
        // A failed lookup gives the same answer as an unknown address. SignInWithGoogle copes with
        // that, because linking a credential that is already taken falls back to signing in.
        co_return false;
    }
    // A known address has at least one sign-in provider: a list with one entry gives true, an
    // empty list false.
    co_return !done.result().empty();
}

Task<void> QAuthManager::SignInWithGoogle() {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto client = google_;
    // Both the Google client and the auth service are required, and checking them first avoids
    // showing the Google dialog when its result could not be used.
    if (!client || !auth) co_return;
    auto call = QAuthAwait::settled(client->signIn());
    auto done = co_await call;
    if (!self) co_return;
    if (done.isFaulted()) {
        if (cancelled(*done.error())) Log::error("Google Sign-In canceled.");
        else Log::error("Google Sign-In encountered an error: " + done.error()->message);
        co_return;
    }
    services::GoogleSignInUser account = done.result();
    AuthCredential credential = AuthCredential::google(account.idToken);
    // The credential has been built from the token, so the separate copy is erased before the
    // lookup waits on the network.
    wipe(account.idToken);

    auto lookup = QAuthAwait::settled(CheckGoogleUserExists(account.email));
    auto known = co_await lookup;
    if (!self) co_return;
    const bool exists = known.isSucceeded() && known.result();
    // Linking needs an unknown address and a signed-in user. For example, a new address with an
    // anonymous user is linked and keeps its uid, while the same address with no user at all goes
    // to the sign-in below.
    if (!exists && currentUser) {
        auto link = QAuthAwait::settled(linkWithProviderCredential(credential, kGoogle));
        co_await link;
    } else {
        // A known address signs in to its account (an anonymous user is replaced); an unknown
        // one is created by the sign-in, and only then gets a fresh node.
        auto signIn = QAuthAwait::settled(signInWithProviderCredential(credential, kGoogle));
        co_await signIn;
    }
}

// ---- shared steps ----

void QAuthManager::finishLoginLine(const std::string& provider) {
    // For "Google" the line reads "Google user signed in successfully." Raising the event comes
    // last because a listener may destroy the manager, so a caller has to test its own Ref before
    // it touches members again.
    setLoginDialogText(provider + " user signed in successfully.", true);
    setHiddenMode();
    raiseUserLogged();
}

// Signs in with a ready credential from Google or Apple, and is also the way out when linking
// finds the credential in use. Errors are logged here, so callers need not look at the outcome.
Task<void> QAuthManager::signInWithProviderCredential(AuthCredential credential, std::string provider) {
    engine::Ref<QAuthManager> self(this);
    auto service = auth;
    if (!service) co_return;
    showBlocker();
    auto call = QAuthAwait::settled(service->signInWithCredential(credential));
    // The request has been started, so the credential is emptied and not kept in the frame during
    // the wait.
    credential = AuthCredential();
    auto done = co_await call;
    if (!self) co_return;
    hideBlocker();
    if (done.isFaulted()) {
        if (cancelled(*done.error())) Log::error("Firebase Authentication canceled.");
        else Log::error("Firebase Authentication encountered an error: " + done.error()->message);
        co_return;
    }
    auto finish = QAuthAwait::settled(finishProviderSignIn(done.result(), provider));
    co_await finish;
}

Task<void> QAuthManager::finishProviderSignIn(services::SignInResult result, std::string provider) {
    // Set before the branch because RegisterProviderUser takes the uid, name and address for the
    // new node from currentUser.
    currentUser = result.user;
    // Only an account created by this very sign-in gets a node written. Running that step for a
    // returning user would put a fresh node over the stored one.
    if (result.isNew) {
        auto reg = QAuthAwait::settled(RegisterProviderUser(provider));
        // No member is touched after this wait, so no Ref to the manager is needed in this method.
        co_await reg;
        co_return;
    }
    finishLoginLine(provider);
}

Task<void> QAuthManager::linkWithProviderCredential(AuthCredential credential, std::string provider) {
    engine::Ref<QAuthManager> self(this);
    auto service = auth;
    if (!service) co_return;
    showBlocker();
    auto call = QAuthAwait::settled(service->linkWithCredential(credential));
    // Unlike in signInWithProviderCredential, the credential is kept across the wait, since either
    // the fallback sign-in or the re-authentication in LinkProviderUser still needs it.
    auto done = co_await call;
    if (!self) co_return;
    hideBlocker();
    if (done.isFaulted()) {
        const AuthErrorCode code = services::AuthError::codeOf(*done.error());
        // Only these two codes mean that another account owns the credential or its address. Other
        // errors, such as a cancel, leave the current user as it is.
        if (code == AuthErrorCode::CredentialAlreadyInUse || code == AuthErrorCode::EmailAlreadyInUse) {
            // The credential belongs to another account: sign in to that account, as for a
            // known address (the anonymous progress stays with the anonymous account).
            Log::info(provider + " credential belongs to another account; signing in to it");
            auto signIn = QAuthAwait::settled(signInWithProviderCredential(credential, provider));
            credential = AuthCredential();
            co_await signIn;
            co_return;
        }
        if (code == AuthErrorCode::Cancelled) Log::error("LinkWithCredentialAsync was canceled.");
        else Log::error("LinkWithCredentialAsync encountered an error: " + done.error()->message);
        co_return;
    }
    // Updated before LinkProviderUser, which falls back on this value if the service reports no
    // user after the re-authentication.
    currentUser = done.result().user;
    setRegisterDialogText("Credentials successfully linked to " + provider + " account", true);
    auto finish = QAuthAwait::settled(LinkProviderUser(credential, provider));
    co_await finish;
}

// Last part of linking: re-authenticates, copies the name and address into the database and then
// announces the login. The existing node is updated and not rewritten, so what the user stored
// before linking is kept.
Task<void> QAuthManager::LinkProviderUser(AuthCredential credential, std::string provider) {
    engine::Ref<QAuthManager> self(this);
    auto service = auth;
    if (!service) co_return;
    showBlocker();
    auto call = QAuthAwait::settled(service->reauthenticate(credential));
    credential = AuthCredential();
    auto done = co_await call;
    if (!self) co_return;
    hideBlocker();
    // A failed re-authentication does not undo the link.
    if (done.isFaulted()) {
        if (cancelled(*done.error())) Log::error("ReauthenticateAsync was canceled.");
        else Log::error("ReauthenticateAsync encountered an error: " + done.error()->message);
    }
    // The user is read again so that the name and address below are the service's latest. If it
    // reports none, the user set by the link stays in place.
    if (auto now = service->currentUser()) currentUser = now;
    if (QRealtimeDBManager* rdb = database(); rdb && currentUser) {
        rdb->updateUsername(currentUser->displayName);
        rdb->updateEmail(currentUser->email);
    }
    finishLoginLine(provider);
    // The login event may have destroyed the manager, so this test has to come before the merge
    // event is read.
    if (!self) co_return;
    if (!OnUserAccountMerged.empty()) OnUserAccountMerged.raise();
}

Task<void> QAuthManager::RegisterProviderUser(std::string provider) {
    engine::Ref<QAuthManager> self(this);
    setRegisterDialogText(provider + " user created successfully", true);
    // A copy is taken, so the values stay the same even if currentUser changes. With no user the
    // fields are those of a default AuthUser.
    const services::AuthUser user = currentUser ? *currentUser : services::AuthUser{};
    // The last argument names the flow: for "Apple" it becomes "RegisterAppleUser".
    auto write =
        QAuthAwait::settled(writeRegisteredUserNode(user.uid, user.displayName, user.email, "Register" + provider + "User"));
    auto written = co_await write;
    if (!self || !written.isSucceeded() || !written.result()) co_return;
    setHiddenMode();
    // A successful write leaves the blocker showing, so it has to be hidden here.
    hideBlocker();
    raiseUserLogged();
    if (!self) co_return;
    Seam<IAuthShell>::get().SetUserRegisteredBadgeEarned();
}

// ---- Apple through the plug-in ----

void QAuthManager::InitAppleSignIn() {
    ensureServices();
    // appleAuthManager stays unset on platforms without support. The Apple button tests it to
    // choose between SignInWithApple and SignAppleOnAndroid, so this has to run before the button
    // can take the plug-in route.
    if (applePlugin_ && applePlugin_->isCurrentPlatformSupported()) appleAuthManager = applePlugin_;
}

Task<void> QAuthManager::SignInWithApple() {
    engine::Ref<QAuthManager> self(this);
    auto plugin = appleAuthManager;
    if (!plugin) {
        Log::error("Sign in with Apple is not available on this platform");
        co_return;
    }
    std::string rawNonce = services::SHA256NonceGenerator::GenerateRandomString(32);
    // Apple gets only the hash and puts it into the identity token. Firebase gets the raw value
    // and can hash it for comparison, which ties the token to this one attempt. Passing the same
    // form to both would make that check fail.
    const std::string nonce = services::SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(rawNonce);

    // The quick login is tried first, as it can succeed for someone who has already authorised the
    // app. Any failure, a cancel included, leads on to the full dialog with the same nonce.
    auto quick = QAuthAwait::settled(plugin->quickLogin(nonce));
    auto quickDone = co_await quick;
    if (!self) co_return;
    if (quickDone.isSucceeded()) {
        // False marks a returning Apple user, so HandleSignInWithUser signs in and does not link,
        // even if someone is signed in now.
        auto step = QAuthAwait::settled(PerformAppleFirebaseAuthentication(quickDone.result(), rawNonce, false));
        wipe(rawNonce);
        co_await step;
        co_return;
    }
    auto full = QAuthAwait::settled(
        plugin->loginWithAppleId(services::AppleLoginIncludeEmail | services::AppleLoginIncludeFullName, nonce));
    auto fullDone = co_await full;
    if (!self) co_return;
    if (fullDone.isFaulted()) {
        // No further step will use the nonce, so it is erased on this exit as well.
        wipe(rawNonce);
        Log::error("Sign in with Apple failed with authorization error code " + std::to_string(fullDone.error()->code));
        co_return;
    }
    // True marks a login through the full dialog, which lets HandleSignInWithUser link the
    // credential to a signed-in user.
    auto step = QAuthAwait::settled(PerformAppleFirebaseAuthentication(fullDone.result(), rawNonce, true));
    wipe(rawNonce);
    co_await step;
}

Task<void> QAuthManager::PerformAppleFirebaseAuthentication(services::AppleIdCredential credential, std::string rawNonce,
                                                            bool isFirstTime) {
    std::string identityToken(credential.identityToken.begin(), credential.identityToken.end());
    std::string authorizationCode(credential.authorizationCode.begin(), credential.authorizationCode.end());
    // The byte buffers are a second copy of both tokens besides the strings made above, so they
    // are erased separately.
    sodium_memzero(credential.identityToken.data(), credential.identityToken.size());
    sodium_memzero(credential.authorizationCode.data(), credential.authorizationCode.size());
    AuthCredential firebaseCredential =
        AuthCredential::oauth(services::AuthProviderIds::Apple, identityToken, rawNonce, authorizationCode);
    // The credential now carries what is needed, so the token strings and the nonce are erased
    // before the sign-in starts.
    wipe(identityToken);
    wipe(authorizationCode);
    wipe(rawNonce);
    auto handle = QAuthAwait::settled(HandleSignInWithUser(firebaseCredential, isFirstTime));
    firebaseCredential = AuthCredential();
    Log::info(std::string("isFirsttime = ") + (isFirstTime ? "True" : "False"));
    co_await handle;
}

Task<void> QAuthManager::HandleSignInWithUser(AuthCredential credential, bool isFirstTime) {
    // Both conditions count. With the full dialog and a signed-in user the credential is linked;
    // with a quick login, or with nobody signed in, it goes to the plain sign-in.
    if (isFirstTime && currentUser) {
        auto link = QAuthAwait::settled(linkWithProviderCredential(credential, kApple));
        credential = AuthCredential();
        co_await link;
        co_return;
    }
    // Signed in, or created by this sign-in (then registered with a fresh node).
    auto signIn = QAuthAwait::settled(signInWithProviderCredential(credential, kApple));
    credential = AuthCredential();
    co_await signIn;
}

// ---- Apple through the federated provider ----

Task<void> QAuthManager::SignAppleOnAndroid() {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) co_return;

    // Without the federated provider there is no credential to link, so even a signed-in user then
    // takes the direct sign-in below.
    if (currentUser && appleFederated_) {
        // Linking: the provider's own flow yields the credential, linked to the signed-in user.
        services::FederatedProviderData data{services::AuthProviderIds::Apple, {"email", "name"}};
        auto flow = QAuthAwait::settled(appleFederated_->run(data));
        auto got = co_await flow;
        if (!self) co_return;
        if (got.isFaulted()) {
            if (cancelled(*got.error())) Log::error("SignInWithProviderAsync was canceled.");
            else Log::error("SignInWithProviderAsync encountered an error: " + got.error()->message);
            co_return;
        }
        // From here on this is the common linking path, including its fallback to a sign-in when
        // the Apple credential belongs to another account.
        auto link = QAuthAwait::settled(linkWithProviderCredential(got.result(), kApple));
        co_await link;
        co_return;
    }

    services::FederatedProviderData data{services::AuthProviderIds::Apple, {"email", "name"}};
    showBlocker();
    auto call = QAuthAwait::settled(service->signInWithProvider(data));
    auto done = co_await call;
    if (!self) co_return;
    hideBlocker();
    if (done.isFaulted()) {
        if (cancelled(*done.error())) Log::error("SignInWithProviderAsync was canceled.");
        else Log::error("SignInWithProviderAsync encountered an error: " + done.error()->message);
        co_return;
    }
    const services::SignInResult result = done.result();
    Log::info(Log::format("User signed in successfully: {0} ({1})", {result.user.displayName, result.user.uid}));
    // The service has already signed the user in, so signInWithProviderCredential is skipped, and
    // the result goes straight to the step that tells new accounts from returning ones.
    auto finish = QAuthAwait::settled(finishProviderSignIn(result, kApple));
    co_await finish;
}
