// State and life of the account manager: wiring of the services, the panel and its modes,
// the overlay, the message lines, the cloud gate and anonymous sign-in.
#include "cloud/auth/QAuthManager.h"

#include <utility>

#include "cloud/auth/IAuthAnalytics.h"
#include "cloud/auth/IAuthShell.h"
#include "cloud/auth/QAuthAwait.h"
#include "cloud/auth/QAuthPanelBuilder.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/Backends.h"
#include "services/Settings.h"
#include "services/auth/AuthError.h"
#include "services/auth/AuthProviderIds.h"
#include "services/auth/EmbeddedAuthService.h"
#include "services/auth/providers/AppleFederatedSignInFlow.h"
#include "services/auth/providers/TestAppleIdProvider.h"
#include "services/auth/providers/TestAppleSignIn.h"
#include "services/auth/providers/TestGoogleSignIn.h"

using engine::Log;
using engine::Task;
using services::AuthErrorCode;

// The database layer's view of the account side.
class QAuthManager::Session : public QDbUserSession {
public:
    // Holds the manager through a Ref, because the database layer shares ownership of this session
    // and may still hold it when the manager is gone.
    explicit Session(QAuthManager* m) : manager_(m) {}
    // Gives "" both when the manager is gone and when nobody is signed in, so the caller can't
    // tell the two apart. The id is read from currentUser at each call and not cached here.
    std::string currentUserId() const override {
        QAuthManager* m = manager_.get();
        return m && m->currentUser ? m->currentUser->uid : std::string();
    }
    engine::Event<>& OnUserLogged() override { return QAuthManager::OnUserLogged; }
    void hideSignInBlocker() override { manager_.with([](QAuthManager& m) { m.hideBlocker(); }); }

private:
    engine::Ref<QAuthManager> manager_;
};

// ---- wiring ----

void QAuthManager::setAuthService(std::shared_ptr<services::AuthService> service) { auth = std::move(service); }
void QAuthManager::setGoogleSignIn(std::shared_ptr<services::GoogleSignIn> client) { google_ = std::move(client); }
void QAuthManager::setAppleSignInPlugin(std::shared_ptr<services::AppleSignIn> plugin) { applePlugin_ = std::move(plugin); }
void QAuthManager::setAppleFederatedFlow(std::shared_ptr<services::FederatedSignInFlow> flow) {
    appleFederated_ = std::move(flow);
}

// Creates the session on the first call and hands out the same object afterwards.
std::shared_ptr<QDbUserSession> QAuthManager::userSession() {
    if (!session_) session_ = std::make_shared<Session>(this);
    return session_;
}

// Fills only the services that are still null, so one set through a setter wins over Backends, and
// Backends wins over the embedded ones. Several flows call it again before using auth; once all
// three are set it returns without creating anything.
void QAuthManager::ensureServices() {
    if (!auth) auth = services::Backends::get<services::AuthService>();
    if (!google_) google_ = services::Backends::get<services::GoogleSignIn>();
    if (!applePlugin_) applePlugin_ = services::Backends::get<services::AppleSignIn>();
    if (auth && google_ && applePlugin_) return;

    // The embedded stand-ins: one Apple ID service behind both Apple routes.
    auto appleId = std::make_shared<services::TestAppleIdProvider>();
    if (!auth) {
        auto embedded = std::make_shared<services::EmbeddedAuthService>();
        // A flow set through setAppleFederatedFlow takes precedence. Otherwise one is built on the
        // appleId object that the test plug-in below also gets, so both Apple routes see the same
        // identities.
        auto federated = appleFederated_ ? appleFederated_ : std::make_shared<services::AppleFederatedSignInFlow>(appleId);
        embedded->setFederatedSignInFlow(services::AuthProviderIds::Apple, federated);
        // Kept in the member so that later Apple steps use the same flow object that the embedded
        // service was given.
        if (!appleFederated_) appleFederated_ = federated;
        auth = embedded;
        services::Backends::set<services::AuthService>(auth);
    }
    if (!google_) google_ = std::make_shared<services::TestGoogleSignIn>();
    if (!applePlugin_) applePlugin_ = std::make_shared<services::TestAppleSignIn>(appleId);
}

// Looked up afresh at each call and may be null. Coroutines therefore ask again after a co_await
// instead of keeping the pointer.
QRealtimeDBManager* QAuthManager::database() const { return QManagers::QRDB.get(); }

// ---- life ----

void QAuthManager::awake() {
    inst = this;
    QManagers::QAUTH = this;
    // A client id assigned before awake wins over the setting.
    if (webClientId.empty()) webClientId = services::Settings::get("googleWebClientId", "");
    // Builds a panel only if none was wired in. The returned roots are remembered because
    // onDestroy has to remove them.
    if (!authPanelParent) builtPanel_ = QAuthPanelBuilder::build(*this);
    setHiddenMode();
    hideBlocker();
    if (engine::Button* back = closeAuthPanelButton.get()) {
        // The handler captures a Ref and not this, since a click could arrive after the manager
        // has been destroyed.
        engine::Ref<QAuthManager> self(this);
        back->onClick.add(this, [self] { self.with([](QAuthManager& m) { m.setHiddenMode(); }); });
    }
}

void QAuthManager::start() {
    // A second call would subscribe every handler again, and each sign-in would then be processed
    // twice.
    if (started_) return;
    started_ = true;
    ensureServices();
    engine::Ref<QAuthManager> self(this);
    QFirebaseManager::OnFirebaseInitialized.add(this, [self] { self.with([](QAuthManager& m) { m.firebaseInitOnReady(); }); });
    // The order of these three matters: refreshUser sets currentUser from the service, and
    // checkUserNodeAfterSignIn reads it to decide whose node to check.
    OnUserLogged.add(this, [self] { self.with([](QAuthManager& m) { m.refreshUser(); }); });
    OnUserLogged.add(this, [self] { self.with([](QAuthManager& m) { m.resetPanels(); }); });
    OnUserLogged.add(this, [self] { self.with([](QAuthManager& m) { m.checkUserNodeAfterSignIn(); }); });
    if (QRealtimeDBManager* rdb = database()) {
        // The session is handed over before the snapshot handler is added, so the database layer
        // can name the current user by the time that handler compares ids.
        rdb->setUserSession(userSession());
        rdb->OnSnapshotReady.add(this, [self] { self.with([](QAuthManager& m) { m.onSnapshotForNodeCheck(); }); });
    }
    InitSignInWithGoogle();
    InitAppleSignIn();
    // A manager that starts after the gate has opened (added to a running scene) opens it
    // for itself on the next frame.
    if (QFirebaseManager* gate = QManagers::QFM.get(); gate && gate->isInitialized())
        engine::MainThread::post([self] { self.with([](QAuthManager& m) { m.firebaseInitOnReady(); }); });
}

void QAuthManager::update() {
    // The plug-in is driven once per frame from here; the pointer is null where Apple sign-in is
    // not in use.
    if (appleAuthManager) appleAuthManager->update();
}

void QAuthManager::onDestroy() {
    // Destroys only the roots that awake built. A panel wired in from outside is not in this list
    // and is left alone.
    for (auto& root : builtPanel_)
        if (engine::GameObject* g = root.get()) engine::GameObject::destroy(g);
    builtPanel_.clear();
    // The events are static: handlers of this run must not meet the next manager's run.
    if (!inst || inst.get() == this) {
        // clear() drops the handlers of all subscribers, not just this manager's. That is why it
        // is skipped when a newer manager has already put itself into inst.
        OnUserLogged.clear();
        OnUserAccountMerged.clear();
    }
}

// ---- panel ----

namespace {
// A reference that is not set is skipped, so a panel that lacks some parts can still be switched.
void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->setActive(on);
}
// For a reference to a component, this switches the whole game object that carries it. A Ref to a
// GameObject picks the non-template overload above.
template <class C>
void setActive(const engine::Ref<C>& c, bool on) {
    if (C* p = c.get()) p->gameObject()->setActive(on);
}
void clearInput(const engine::Ref<engine::InputField>& f) {
    if (engine::InputField* p = f.get()) p->setText("");
}
}  // namespace

void QAuthManager::setAuthPanelActive(bool isActive, bool isAccountMerging, bool isLoginPanelActive,
                                      bool isRegisterPanelActive, bool isAnonLoginButtonActive, bool isGoBackButtonActive) {
    // Each call sets the whole group of flags, so nothing is left over from the mode before.
    // setSignedOutMode, for example, passes true, false, true, true, true, false: panel, both
    // forms, both switch buttons and the anonymous button on, merging and back button off. The
    // password-reset panel is not part of the group.
    setActive(authPanelParent, isActive);
    isAccountMergingActive = isAccountMerging;
    setActive(loginPanelParent, isLoginPanelActive);
    setActive(switchToLoginPanelButton, isLoginPanelActive);
    setActive(registerPanelParent, isRegisterPanelActive);
    setActive(switchToRegisterPanelButton, isRegisterPanelActive);
    setActive(continueAnonymouslyButton, isAnonLoginButtonActive);
    setActive(closeAuthPanelButton, isGoBackButtonActive);
}

// Swaps the two forms only; the switch buttons and isAccountMergingActive keep the values of the
// last setAuthPanelActive call.
void QAuthManager::loginPanelButtonClicked() {
    setActive(loginPanelParent, true);
    setActive(registerPanelParent, false);
}

void QAuthManager::registerPanelButtonClicked() {
    setActive(loginPanelParent, false);
    setActive(registerPanelParent, true);
}

void QAuthManager::resetPasswordPanelButtonClicked() { setActive(resetPasswordPanelParent, true); }
void QAuthManager::resetPasswordGoBackPanelButtonClicked() { setActive(resetPasswordPanelParent, false); }

bool QAuthManager::isAuthPanelShown() const {
    engine::GameObject* g = authPanelParent.get();
    return g && g->activeSelf();
}

// ---- message lines ----

void QAuthManager::showDialog(engine::Image* box, engine::Text* label, const std::string& message, bool isPositive) {
    // Entry 0 of the palette is used for negative messages and entry 1 for positive ones.
    std::vector<engine::Color> colors = Seam<IAuthShell>::get().dialogColors();
    if (box) {
        const size_t i = isPositive ? 1 : 0;
        // With a palette too short for the index, the box keeps its present colour but is still
        // shown.
        if (i < colors.size()) box->setColor(colors[i]);
        box->gameObject()->setActive(true);
    }
    if (label) label->setPlainText(message);
}

void QAuthManager::setLoginDialogText(const std::string& message, bool isPositive) {
    showDialog(authLoginDialogContainer.get(), authLoginDialogText.get(), message, isPositive);
}

void QAuthManager::setRegisterDialogText(const std::string& message, bool isPositive) {
    showDialog(authRegisterDialogContainer.get(), authRegisterDialogText.get(), message, isPositive);
}

void QAuthManager::setResetPasswordDialogText(const std::string& message, bool isPositive) {
    showDialog(resetPasswordDialogContainer.get(), resetPasswordDialogText.get(), message, isPositive);
}

void QAuthManager::setDialogText(const std::string& message) {
    if (engine::Text* t = authLoginDialogText.get()) t->setPlainText(message);
}

// ---- overlay ----

void QAuthManager::showBlocker() { setActive(blockerContainer, true); }
// The overlay is a plain on/off flag and not a count: one hide removes it however many shows came
// before, so overlapping calls share it.
void QAuthManager::hideBlocker() { setActive(blockerContainer, false); }
bool QAuthManager::isBlockerShown() const {
    engine::GameObject* g = blockerContainer.get();
    return g && g->activeSelf();
}

// ---- sign-in bookkeeping ----

void QAuthManager::refreshUser() {
    ensureServices();
    // currentUser is a copy of the service's user. It does not follow later changes, so flows that
    // alter the account have to read it again.
    currentUser = auth ? auth->currentUser() : std::nullopt;
}

// Runs as an OnUserLogged handler, so typed passwords and old messages are gone once a user is
// announced. The password-reset form is not included.
void QAuthManager::resetPanels() {
    clearInput(loginEmailText);
    clearInput(loginPasswordText);
    clearInput(registerUsernameText);
    clearInput(registerEmailText);
    clearInput(registerPasswordText);
    setActive(authLoginDialogContainer, false);
    setActive(authRegisterDialogContainer, false);
    if (engine::Text* t = authLoginDialogText.get()) t->setPlainText("");
    if (engine::Text* t = authRegisterDialogText.get()) t->setPlainText("");
}

void QAuthManager::clearPasswordInputs() {
    clearInput(loginPasswordText);
    clearInput(registerPasswordText);
}

void QAuthManager::raiseUserLogged() {
    if (!OnUserLogged.empty()) OnUserLogged.raise();
}

// ---- the user's node ----

Task<std::optional<engine::TaskError>> QAuthManager::writeNewUserNode(std::string uid, std::string name,
                                                                      std::string email, std::string flow) {
    engine::Ref<QAuthManager> self(this);
    // Reported as no failure, so without a database layer the sign-in that called this still
    // counts as complete.
    if (!database()) {
        Log::error(flow + ": no database layer, the user node was not written");
        co_return std::nullopt;
    }
    // Raised before the first wait, so that a snapshot arriving during this write does not start a
    // second one through onSnapshotForNodeCheck. No return lies between here and the decrement,
    // which keeps the count balanced.
    ++nodeWritesRunning_;
    auto read = QAuthAwait::settled(database()->getSnapshotManually());
    co_await read;
    std::optional<engine::TaskError> failure;
    // The manager may have been destroyed during the wait. No member is touched until this test
    // has passed, and the database is looked up again for the same reason.
    if (self) {
        if (QRealtimeDBManager* rdb = database()) {
            auto save = QAuthAwait::settled(rdb->saveNewUser(uid, name, email));
            auto saved = co_await save;
            if (saved.isFaulted()) failure = *saved.error();
        } else {
            failure = engine::TaskError{"the database layer is gone", -1};
        }
    } else {
        // Returned as a failure and not as an empty result, because an empty result would tell the
        // caller that the record was written.
        failure = engine::TaskError{"the account manager is gone", -1};
    }
    if (failure) Log::error("saveNewUser failed: " + failure->message);
    if (self) --nodeWritesRunning_;
    co_return failure;
}

// Only arms the check; the node itself is examined when its next snapshot arrives. Storing "" also
// drops a check still pending for an earlier user.
void QAuthManager::checkUserNodeAfterSignIn() {
    // A registration writes the node itself; its own failure is handled there.
    nodeCheckUid_ = currentUser && nodeWritesRunning_ == 0 ? currentUser->uid : std::string();
}

void QAuthManager::onSnapshotForNodeCheck() {
    if (nodeCheckUid_.empty()) return;
    QRealtimeDBManager* rdb = database();
    if (!rdb || rdb->snapshotUserId() != nodeCheckUid_) return;  // a read of someone else's node
    // Disarmed before anything else happens: writeNewUserNode below reads the node again, and the
    // snapshot from that read must not start another check.
    const std::string uid = std::exchange(nodeCheckUid_, std::string());
    // signInAnonymously raises OnUserLogged before its own write, so the check is armed while the
    // count is 0. If the snapshot lands during that write, the count is 1 and the check ends here,
    // leaving the record to the running write.
    if (!currentUser || currentUser->uid != uid || nodeWritesRunning_ > 0) return;
    // The presence of the "userId" child is what counts as having a record; other children alone
    // do not stop the write.
    if (rdb->GetCurrentSnapshot().hasChild("userId")) return;
    Log::warning("The signed-in user's node has no record: writing it from the account");
    auto write = writeNewUserNode(uid, currentUser->displayName, currentUser->email, "checkUserNode");
    (void)write;  // logged by the write itself
}

// ---- the gate ----

void QAuthManager::firebaseInitOnReady() {
    ensureServices();
    currentUser = auth ? auth->currentUser() : std::nullopt;
    // A user kept from an earlier run goes through the same event as a fresh sign-in, so
    // subscribers need no separate start-up path.
    if (currentUser) {
        setHiddenMode();
        raiseUserLogged();
        return;
    }
    // Before onboarding is complete the panel stays as it was, which after awake means hidden.
    if (Seam<IAuthShell>::get().CheckIfWholeOnboardingCompleted()) setSignedOutMode();
}

// ---- anonymous sign-in ----

Task<void> QAuthManager::continueAnonymouslyButtonClicked() { return signInAnonymously(); }

void QAuthManager::afterAnonymousFailure(const engine::TaskError& error) {
    // Nobody is signed in: the panel stays (or comes back) with a way to retry.
    if (currentUser) return;
    setSignedOutMode();
    setLoginDialogText("Error: " + error.message, false);
}

Task<void> QAuthManager::signInAnonymously() {
    engine::Ref<QAuthManager> self(this);
    ensureServices();
    // The local shared_ptr keeps the service alive across the wait even if the manager is
    // destroyed meanwhile.
    auto service = auth;
    if (!service) co_return;
    showBlocker();
    auto call = QAuthAwait::settled(service->signInAnonymously());
    auto done = co_await call;
    // With the manager gone, the panel, overlay and currentUser must not be touched, so the flow
    // ends here.
    if (!self) co_return;
    if (done.isFaulted()) {
        hideBlocker();
        const engine::TaskError& e = *done.error();
        // Cancellation differs from other errors only in the log line; both go on to
        // afterAnonymousFailure.
        if (services::AuthError::codeOf(e) == AuthErrorCode::Cancelled)
            Log::error("SignInAnonymouslyAsync was canceled.");
        else
            Log::error("SignInAnonymouslyAsync encountered an error: " + e.message);
        afterAnonymousFailure(e);
        co_return;
    }
    const services::SignInResult result = done.result();
    // Set before the event is raised, so handlers find the new user in place.
    currentUser = result.user;
    raiseUserLogged();
    // Handlers of the event run other code that may destroy the manager, hence another test
    // although nothing was awaited.
    if (!self) co_return;

    // A fresh node only for an account this call created.
    if (result.isNew) {
        // An anonymous account has no name or address, so both are passed empty. The overlay stays
        // up until this write has ended.
        auto write = QAuthAwait::settled(writeNewUserNode(result.user.uid, "", "", "signInAnonymously"));
        auto written = co_await write;
        if (!self) co_return;
        // Two layers are tested: the task itself finished, and its optional holds an error. A
        // filled optional means that the save failed.
        if (written.isSucceeded() && written.result()) {
            // Not a success: the panel offers the way in again (the account stays signed in,
            // and its node is written at the next sign-in or start).
            hideBlocker();
            setSignedOutMode();
            setLoginDialogText("Error: " + written.result()->message, false);
            co_return;
        }
    }
    setHiddenMode();
    hideBlocker();
    // An existing account that is merely signed in again sends no events.
    if (result.isNew) {
        Seam<IAuthAnalytics>::get().FireAuthPanelEvent(eFireAuthPanelEventType::AUTH_PANEL_CONTINUE_ANONYMOUSLY);
        Seam<IAuthAnalytics>::get().TrackAttributionEvent(IAuthAnalytics::kAttributionContinueAnonymously);
    }
}
