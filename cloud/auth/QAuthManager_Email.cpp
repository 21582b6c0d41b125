// E-mail accounts: registration, linking an anonymous account to e-mail, login and the
// password-reset mail. Every outcome goes to the message line of the form that started it.
#include <sodium.h>

#include "cloud/auth/IAuthAnalytics.h"
#include "cloud/auth/IAuthShell.h"
#include "cloud/auth/QAuthAwait.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"
#include "services/auth/AuthError.h"

using engine::Log;
using engine::Task;
using services::AuthErrorCode;

namespace {

// An unassigned field gives an empty string, so a missing field and an empty one look the same to
// the flows below, which send the text on as it is.
std::string inputText(const engine::Ref<engine::InputField>& f) {
    engine::InputField* p = f.get();
    return p ? p->text() : std::string();
}

// clear() alone would only set the length to zero and leave the characters in memory.
// sodium_memzero overwrites them and is not optimised away as a plain memset may be. The overwrite
// has to come first, while size() still tells how much there is.
void wipe(std::string& secret) {
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

bool cancelled(const engine::TaskError& e) { return services::AuthError::codeOf(e) == AuthErrorCode::Cancelled; }

IAuthAnalytics& analytics() { return Seam<IAuthAnalytics>::get(); }

// The message line and the failure events of the registration or the login form.
struct EmailForm {
    // Pointer to the setter of the form's own message line, so reportFailure can serve both forms
    // without knowing which one it has. The flag is false for errors and true for good news.
    void (QAuthManager::*say)(const std::string& message, bool isPositive);
    const char* cancelledText;
    eFireAuthPanelEventType failEvent;
    std::string_view failAttribution;
};

constexpr EmailForm kRegisterForm{&QAuthManager::setRegisterDialogText, "Creating user was canceled",
                                  eFireAuthPanelEventType::AUTH_PANEL_REGISTER_FAIL,
                                  IAuthAnalytics::kAttributionRegistrationFailure};
constexpr EmailForm kLoginForm{&QAuthManager::setLoginDialogText, "Signing in was canceled",
                               eFireAuthPanelEventType::AUTH_PANEL_LOGIN_FAIL,
                               IAuthAnalytics::kAttributionLoginFailure};

// A failed registration or login: a cancel is said on the form's line, any other error is
// said there and reported to analytics.
void reportFailure(QAuthManager& manager, const EmailForm& form, const engine::TaskError& e) {
    // A cancel is the user's own choice, so it returns before the analytics calls and is not
    // counted as a failure.
    if (cancelled(e)) {
        (manager.*form.say)(form.cancelledText, false);
        return;
    }
    (manager.*form.say)("Error: " + e.message, false);
    analytics().FireAuthPanelEvent(form.failEvent);
    analytics().TrackAttributionEvent(form.failAttribution);
}

}  // namespace

// ---- registration ----

Task<void> QAuthManager::registerUser() {
    // The flag is read once, when the operation starts. Both routes hand back their own Task, so
    // this method needs no coroutine frame.
    if (isAccountMergingActive) return linkAnonymousUser();
    return registerNewUser();
}

Task<void> QAuthManager::registerNewUser() {
    // The manager can be destroyed while a request is running. The Ref then turns empty, which is
    // why each wait is followed by a test of self before any member is touched.
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) co_return;
    // The texts are read before the first wait, so later edits in the fields cannot mix with the
    // account being created.
    const std::string name = inputText(registerUsernameText);
    const std::string email = inputText(registerEmailText);
    std::string password = inputText(registerPasswordText);

    showBlocker();
    auto call = QAuthAwait::settled(service->createUserWithEmailAndPassword(email, password));
    // Wiped as soon as the request has been started, so the password does not stay in this frame
    // for as long as the server takes to answer.
    wipe(password);
    auto done = co_await call;
    if (!self) co_return;
    hideBlocker();
    clearPasswordInputs();
    // The outcome is inspected here instead of being caught as an exception. The blocker is
    // already hidden at this point, so the form can be used again after an error.
    if (done.isFaulted()) {
        reportFailure(*this, kRegisterForm, *done.error());
        co_return;
    }
    const services::SignInResult result = done.result();
    currentUser = result.user;
    setRegisterDialogText("User created successfully", true);

    // The account's display name and address; their outcomes do not stop the flow.
    auto nameChange = QAuthAwait::settled(updateUsername(name));
    co_await nameChange;
    if (!self) co_return;
    auto emailChange = QAuthAwait::settled(updateEmail(email));
    co_await emailChange;
    if (!self) co_return;

    auto write = QAuthAwait::settled(writeRegisteredUserNode(result.user.uid, name, email, "registerUser"));
    auto written = co_await write;
    // On false the helper has already hidden the blocker and shown the error, so there is nothing
    // left to do but stop.
    if (!self || !written.isSucceeded() || !written.result()) co_return;
    finishRegistration(false);
}

// Shared by e-mail and provider registration. The strings are taken by value because the coroutine
// outlives the expressions they were passed from. When it returns true the blocker is still
// showing, and the caller has to hide it, as finishRegistration and RegisterProviderUser do.
Task<bool> QAuthManager::writeRegisteredUserNode(std::string uid, std::string name, std::string email, std::string flow) {
    engine::Ref<QAuthManager> self(this);
    showBlocker();
    auto write = QAuthAwait::settled(writeNewUserNode(std::move(uid), std::move(name), std::move(email), std::move(flow)));
    auto written = co_await write;
    if (!self) co_return false;
    // The result carries an error when there is one, so a set result on a completed write means
    // failure and an empty one means the node was written.
    if (written.isSucceeded() && written.result()) {
        // The account exists but its node could not be written: not a success. The user stays
        // signed in; the node is written at the next sign-in or start.
        hideBlocker();
        setRegisterDialogText("Error: " + written.result()->message, false);
        co_return false;
    }
    co_return true;
}

// ---- linking an anonymous account ----

Task<bool> QAuthManager::mergeAccounts(std::string newAccountMail, std::string newAccountPassword) {
    // Yields true only once the credential is linked. Each failure after the request is shown on
    // the registration line here, so the caller just stops on false.
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) {
        wipe(newAccountPassword);
        co_return false;
    }
    auto credential = services::AuthCredential::emailPassword(newAccountMail, newAccountPassword);
    wipe(newAccountPassword);
    showBlocker();
    auto call = QAuthAwait::settled(service->linkWithCredential(credential));
    // Replaced by an empty credential before the wait, for the same reason as the password wipe
    // above.
    credential = services::AuthCredential();
    auto done = co_await call;
    if (!self) co_return false;
    hideBlocker();
    if (done.isFaulted()) {
        const engine::TaskError& e = *done.error();
        if (cancelled(e)) setRegisterDialogText("Merge accounts was canceled.", false);
        else setRegisterDialogText("Can not merge accounts. Encountered an error: " + e.message, false);
        co_return false;
    }
    currentUser = done.result().user;
    setRegisterDialogText("Credentials successfully linked", true);
    co_return true;
}

Task<void> QAuthManager::linkAnonymousUser() {
    engine::Ref<QAuthManager> self(this);
    const std::string name = inputText(registerUsernameText);
    const std::string email = inputText(registerEmailText);
    // This copy must outlive the merge because the re-authentication needs the password again, so
    // each exit before that point wipes it.
    std::string password = inputText(registerPasswordText);

    auto merge = QAuthAwait::settled(mergeAccounts(email, password));
    auto merged = co_await merge;
    if (!self) {
        wipe(password);
        co_return;
    }
    clearPasswordInputs();
    if (!merged.isSucceeded() || !merged.result()) {
        wipe(password);
        co_return;
    }
    auto reauth = QAuthAwait::settled(reAuthUser(email, password));
    wipe(password);
    // The outcome is not looked at: the account is already linked, and a failed re-authentication
    // does not stop the remaining steps.
    co_await reauth;
    if (!self) co_return;

    setRegisterDialogText("User created successfully", true);
    auto nameChange = QAuthAwait::settled(updateUsername(name));
    co_await nameChange;
    if (!self) co_return;
    auto emailChange = QAuthAwait::settled(updateEmail(email));
    co_await emailChange;
    if (!self) co_return;

    // The node stays with everything stored while anonymous; only name and address change.
    showBlocker();
    if (QRealtimeDBManager* rdb = database()) {
        auto read = QAuthAwait::settled(rdb->getSnapshotManually());
        // The read is waited for before the two updates below are made, and its outcome is not
        // examined.
        co_await read;
        if (!self) co_return;
        // The database is asked for again, since the plain pointer obtained before the wait may no
        // longer be valid after it.
        if (QRealtimeDBManager* rdb2 = database()) {
            rdb2->updateUsername(name);
            rdb2->updateEmail(email);
        }
    }
    finishRegistration(true);
}

void QAuthManager::finishRegistration(bool accountMerged) {
    // Listeners of either event may destroy the manager, so self is tested after each raise. The
    // panel and the blocker are put away first, so listeners run with the screen already closed.
    engine::Ref<QAuthManager> self(this);
    setHiddenMode();
    hideBlocker();
    raiseUserLogged();
    if (!self) return;
    if (accountMerged && !OnUserAccountMerged.empty()) OnUserAccountMerged.raise();
    if (!self) return;
    Seam<IAuthShell>::get().SetUserRegisteredBadgeEarned();
    analytics().FireAuthPanelEvent(eFireAuthPanelEventType::AUTH_PANEL_REGISTER_SUCCESS);
    analytics().TrackAttributionEvent(IAuthAnalytics::kAttributionRegistrationSuccess);
}

// ---- login ----

Task<void> QAuthManager::loginUser() {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) co_return;
    const std::string email = inputText(loginEmailText);
    std::string password = inputText(loginPasswordText);

    showBlocker();
    auto call = QAuthAwait::settled(service->signInWithEmailAndPassword(email, password));
    // The request has been started, so the local copy is wiped before the wait.
    wipe(password);
    auto done = co_await call;
    if (!self) co_return;
    hideBlocker();
    clearPasswordInputs();
    if (done.isFaulted()) {
        reportFailure(*this, kLoginForm, *done.error());
        co_return;
    }
    setLoginDialogText("User signed in successfully.", true);
    currentUser = done.result().user;
    setHiddenMode();
    raiseUserLogged();
    // raiseUserLogged runs foreign listeners, so the manager may be gone here even though there
    // was no wait.
    if (!self) co_return;
    analytics().FireAuthPanelEvent(eFireAuthPanelEventType::AUTH_PANEL_LOGIN_SUCCESS);
    analytics().TrackAttributionEvent(IAuthAnalytics::kAttributionLoginSuccess);
}

// ---- password reset ----

Task<void> QAuthManager::resetPassword() {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) co_return;
    const std::string email = inputText(resetPasswordEmail);

    showBlocker();
    auto call = QAuthAwait::settled(service->sendPasswordResetEmail(email));
    auto done = co_await call;
    if (!self) co_return;
    hideBlocker();
    if (done.isFaulted()) {
        const engine::TaskError& e = *done.error();
        // Failures on this form go to its own line without the "Error: " prefix and send no
        // analytics event, which is why reportFailure is not used.
        if (cancelled(e)) setResetPasswordDialogText("Resetting password is canceled", false);
        else setResetPasswordDialogText(e.message, false);
        co_return;
    }
    Log::info("password reset email sent successfully.");
    setResetPasswordDialogText("Successfully sent password reset mail", true);
    // Sent only after the service has accepted the request, so it counts mails asked for
    // successfully and not button presses.
    analytics().FireAuthPanelEvent(eFireAuthPanelEventType::AUTH_PANEL_FORGOT_PASSWORD);
}
