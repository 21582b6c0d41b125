// Changes of a signed-in account (re-authentication, display name, e-mail address,
// password), sign-out and deletion.
#include <sodium.h>

#include "cloud/auth/IAuthAnalytics.h"
#include "cloud/auth/IAuthShell.h"
#include "cloud/auth/QAuthAwait.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Log.h"
#include "services/auth/AuthError.h"

using engine::Log;
using engine::Task;
using services::AuthErrorCode;

namespace {

// Tells a cancelled call from a real error by the code carried in the TaskError.
bool cancelled(const engine::TaskError& e) { return services::AuthError::codeOf(e) == AuthErrorCode::Cancelled; }

// sodium_memzero is used because a compiler may drop a plain memset on memory that is not read
// again. It clears this one string, so every holder of a copy has to wipe its own.
void wipe(std::string& secret) {
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

// Expects a finished task. One without a fault gives the default result, Completed with no error.
// A fault is copied in for cancellations too, so message() has a text in both cases.
QAuthChangeResult outcomeOf(const engine::Task<void>& t) {
    QAuthChangeResult r;
    if (!t.isFaulted()) return r;
    r.error = *t.error();
    r.status = cancelled(*t.error()) ? QAuthChangeResult::Status::Cancelled : QAuthChangeResult::Status::Failed;
    return r;
}

}  // namespace

// The arguments are taken by value because the coroutine outlives the caller's expression;
// references could dangle after the first wait. By value, the password can also be wiped here.
Task<bool> QAuthManager::reAuthUser(std::string newAccountMail, std::string newAccountPassword) {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto credential = services::AuthCredential::emailPassword(newAccountMail, newAccountPassword);
    // The credential now carries the password, so the parameter is cleared before any branch and
    // no return path has to remember it.
    wipe(newAccountPassword);
    showBlocker();
    auto service = auth;
    if (!currentUser || !service) {
        // The overlay is already up at this point, so this early return has to take it down.
        hideBlocker();
        co_return false;
    }
    auto call = QAuthAwait::settled(service->reauthenticate(credential));
    // Replaced as soon as the service has been given it, so the password does not stay in the
    // coroutine's frame during the wait.
    credential = services::AuthCredential();
    auto done = co_await call;
    if (!self) co_return false;
    hideBlocker();
    if (done.isFaulted()) {
        if (cancelled(*done.error())) Log::error("ReauthenticateAsync was canceled.");
        else Log::error("ReauthenticateAsync encountered an error: " + done.error()->message);
        co_return false;
    }
    Log::info("User reauthenticated successfully.");
    co_return true;
}

Task<bool> QAuthManager::updateUsername(std::string username) {
    engine::Ref<QAuthManager> self(this);
    auto service = auth;
    // Tested before the overlay is shown, so this return has nothing to hide.
    if (!currentUser || !service) co_return false;
    showBlocker();
    auto call = QAuthAwait::settled(service->updateDisplayName(username));
    auto done = co_await call;
    if (!self) co_return false;
    hideBlocker();
    if (done.isFaulted()) {
        const engine::TaskError& e = *done.error();
        if (cancelled(e)) {
            setDialogText("User info not updated, canceled.");
            Log::error("UpdateUserProfileAsync was canceled.");
        } else {
            Log::error("UpdateUserProfileAsync encountered an error: " + e.message);
            setDialogText(e.message);
        }
        co_return false;
    }
    setDialogText("User profile updated successfully.");
    Log::info("User profile updated successfully.");
    // The held user is a copy with the old name. If the service reports no user, the old copy is
    // kept.
    if (auto now = service->currentUser()) currentUser = now;
    co_return true;
}

Task<QAuthChangeResult> QAuthManager::updateEmail(std::string email) {
    // There is no test of currentUser here: a missing user has to come back as an error from the
    // service.
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) co_return QAuthChangeResult{QAuthChangeResult::Status::Failed,
                                              services::AuthError::make(AuthErrorCode::Failure)};
    showBlocker();
    auto call = QAuthAwait::settled(service->updateEmail(email));
    auto done = co_await call;
    // The change may have gone through even though the manager is gone, so the caller still gets
    // the real outcome; only the panel work is skipped.
    if (!self) co_return outcomeOf(done);
    hideBlocker();
    QAuthChangeResult result = outcomeOf(done);
    // Has to come before the failed() test, because failed() is true for any status but Completed.
    // A cancelled change would otherwise take the branch below and show the service's message.
    if (result.status == QAuthChangeResult::Status::Cancelled) {
        Log::info("Email info not updated, canceled.");
        setDialogText("Email info not updated, canceled.");
    } else if (result.failed()) {
        Log::info("Email info not updated, failed.");
        setDialogText(result.message());
    } else {
        setDialogText("User email updated successfully.");
        Log::info("User email updated successfully.");
        if (auto now = service->currentUser()) currentUser = now;
    }
    co_return result;
}

Task<QAuthChangeResult> QAuthManager::updatePassword(std::string pass) {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    if (!service) {
        // This path ends before the wipe further down, so it clears the password itself.
        wipe(pass);
        co_return QAuthChangeResult{QAuthChangeResult::Status::Failed, services::AuthError::make(AuthErrorCode::Failure)};
    }
    showBlocker();
    auto call = QAuthAwait::settled(service->updatePassword(pass));
    // Cleared right after the call is made and before the wait, which may last as long as the
    // network takes.
    wipe(pass);
    auto done = co_await call;
    if (!self) co_return outcomeOf(done);
    hideBlocker();
    QAuthChangeResult result = outcomeOf(done);
    // Compares with Failed and does not use failed(), so a cancelled change matches neither branch
    // and is not logged; the caller learns of it from the result.
    if (result.status == QAuthChangeResult::Status::Failed) Log::error(result.message());
    else if (result.completed()) Log::info("Password updated successfully.");
    co_return result;
}

void QAuthManager::signOutClicked() { signOutSteps(); }

// Shared by the sign-out button and by DeleteUserAccount. The database, the service and the user
// may each be missing already; the remaining steps still run.
void QAuthManager::signOutSteps() {
    // Listening stops while the old user is still set, so that no update for that user is handled
    // after the sign-out.
    if (QRealtimeDBManager* rdb = database()) rdb->stopListening();
    ensureServices();
    if (auth) auth->signOut();
    // From here on the session gives the database layer an empty user id.
    currentUser.reset();
    setSignedOutMode();
    IAuthShell& shell = Seam<IAuthShell>::get();
    shell.controlUIPanels();
    shell.ResetAllBadges();
    Seam<IAuthAnalytics>::get().FireSettingsViewEvent(eFireSettingsBaseEventType::SETTINGS_EXIT);
    // Captures nothing and looks the shell up when it runs, so the delayed call does not depend on
    // this manager still existing.
    auto home = [] { Seam<IAuthShell>::get().handleTabMenuClick(eTabMenu::Home); };
    // The return to the home tab is delayed by 0.2 seconds, through the task manager if there is
    // one and otherwise through this component's own invoke.
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(0.2f, home);
    else invoke(0.2f, home);
}

Task<QAuthChangeResult> QAuthManager::DeleteUserAccount() {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    auto service = auth;
    // Both are needed: without a known user there would be no account to name and no node to
    // remove.
    if (!service || !currentUser) {
        Log::error("DeleteAsync encountered an error: " + services::AuthError::message(AuthErrorCode::NoSignedInUser));
        co_return QAuthChangeResult{QAuthChangeResult::Status::Failed, services::AuthError::make(AuthErrorCode::NoSignedInUser)};
    }
    // The account goes first: a deletion the service refuses (a sign-in that is not recent
    // enough) keeps the account, its node and the session, and says so.
    auto call = QAuthAwait::settled(service->deleteUser());
    auto done = co_await call;
    QAuthChangeResult result = outcomeOf(done);
    if (result.status == QAuthChangeResult::Status::Cancelled) Log::error("DeleteAsync was canceled.");
    else if (result.failed()) Log::error("DeleteAsync encountered an error: " + result.message());
    else Log::info("User deleted successfully.");
    // A cancelled deletion also counts as failed() and leaves here, with the listener, the node
    // and the session untouched.
    if (!self || result.failed()) co_return result;

    // The account is gone: the session ends now, so that nothing more is saved under its id.
    // The node's removal is not waited for: offline it stays in the database's write queue
    // (kept across a restart) and reaches the server when the connection is back.
    if (QRealtimeDBManager* rdb = database()) {
        rdb->stopListening();
        // Started before signOutSteps, which empties the user id that the database layer reads
        // through the session. The continuation only logs and captures nothing, so it can run
        // after the manager is gone.
        rdb->DeleteUser().then([](const Task<void>& removed) {
            if (removed.isFaulted()) Log::error("DeleteUser failed: " + removed.error()->message);
        });
    }
    // Runs with or without a database layer. It calls stopListening a second time, so that call
    // has to tolerate being repeated.
    signOutSteps();
    co_return result;
}
