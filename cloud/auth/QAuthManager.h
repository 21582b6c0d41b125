#pragma once
// QAuthManager: the app's only client of the accounts service. It holds the signed-in user,
// owns the full-screen sign-in panel (login, registration and password-reset forms, the
// continue-anonymously button, the Google and Apple buttons, the back button), shows a busy
// overlay while an accounts call runs, and raises OnUserLogged whenever a user has been
// signed in, registered or linked, and at the cloud gate for a user kept from an earlier run.
//
// The operations are split over several files: QAuthManager.cpp (state, panel, overlay,
// message lines, the gate, anonymous sign-in), _Email (registration, login, password reset,
// linking an anonymous account to e-mail), _Federated (Google and Apple), _Account
// (re-authentication, name, e-mail and password changes, sign-out, deletion).
//
// Soundness rules kept by every flow:
// - A user node is written only for an account that the accounts service has just created
//   (SignInResult::isNew), or, at a sign-in or start, for a signed-in account whose node has
//   no record (its first write failed); a node that holds a record is never replaced.
// - A registration whose node write fails is not a success: the panel stays with the failure
//   on its line, and no success event, badge or sign-in event follows.
// - Password inputs are masked and emptied once the call that used them has completed;
//   no password, token or reset code is logged or shown.
// - Every flow that shows the overlay hides it again when its call completes.
// - Message texts that come from the service are shown as plain text.
//
// The flows return tasks so that callers (and tests) can wait for their end; the panel's
// buttons start them without waiting.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/auth/QAuthChangeResult.h"
#include "cloud/database/QDbUserSession.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/auth/AuthCredential.h"
#include "services/auth/AuthService.h"
#include "services/auth/FederatedSignInFlow.h"
#include "services/auth/SignInResult.h"
#include "services/auth/providers/AppleIdCredential.h"
#include "services/auth/providers/AppleSignIn.h"
#include "services/auth/providers/GoogleSignIn.h"

class QRealtimeDBManager;

class QAuthManager : public engine::Component {
public:
    static inline engine::Ref<QAuthManager> inst;

    // Raised after every successful sign-in, registration or link, and at the gate with a
    // stored user. Static: subscribers need no manager at hand.
    static inline engine::Event<> OnUserLogged;
    // Raised right after OnUserLogged when an anonymous account was linked to e-mail,
    // Google or Apple credentials.
    static inline engine::Event<> OnUserAccountMerged;

    // ---- state ----
    std::shared_ptr<services::AuthService> auth;
    std::optional<services::AuthUser> currentUser;

    // ---- the sign-in panel (built by QAuthPanelBuilder when the manager wakes without one) ----
    engine::Ref<engine::GameObject> authPanelParent;
    engine::Ref<engine::GameObject> loginPanelParent;
    engine::Ref<engine::GameObject> registerPanelParent;
    engine::Ref<engine::GameObject> switchToLoginPanelButton;
    engine::Ref<engine::GameObject> switchToRegisterPanelButton;
    engine::Ref<engine::GameObject> resetPasswordPanelParent;
    engine::Ref<engine::Button> closeAuthPanelButton;
    engine::Ref<engine::Button> continueAnonymouslyButton;
    engine::Ref<engine::InputField> loginEmailText;
    engine::Ref<engine::InputField> loginPasswordText;
    engine::Ref<engine::InputField> registerUsernameText;
    engine::Ref<engine::InputField> registerEmailText;
    engine::Ref<engine::InputField> registerPasswordText;
    engine::Ref<engine::InputField> resetPasswordEmail;
    engine::Ref<engine::Button> loginButton;
    engine::Ref<engine::Button> registerButton;
    engine::Ref<engine::Button> resetPasswordButton;
    engine::Ref<engine::Button> resetPasswordPanelGoBackButton;
    engine::Ref<engine::Button> forgotPasswordButton;
    engine::Ref<engine::Button> googleSignInButton;
    engine::Ref<engine::Button> appleSignInButton;
    engine::Ref<engine::Image> authLoginDialogContainer;
    engine::Ref<engine::Text> authLoginDialogText;
    engine::Ref<engine::Image> authRegisterDialogContainer;
    engine::Ref<engine::Text> authRegisterDialogText;
    engine::Ref<engine::Image> resetPasswordDialogContainer;
    engine::Ref<engine::Text> resetPasswordDialogText;
    // When true the registration form links e-mail credentials to the current (anonymous)
    // user instead of creating an account.
    bool isAccountMergingActive = false;
    // Full-screen busy overlay that swallows input while an accounts call runs.
    engine::Ref<engine::GameObject> blockerContainer;

    // The Apple sign-in plug-in where the platform supports it (set by InitAppleSignIn).
    std::shared_ptr<services::AppleSignIn> appleAuthManager;
    // Google web client identifier (the setting "googleWebClientId" unless set before start).
    std::string webClientId;

    // ---- wiring (before start; whatever is not set comes from services::Backends, else the
    // embedded implementations in the writable data folder) ----
    void setAuthService(std::shared_ptr<services::AuthService> service);
    void setGoogleSignIn(std::shared_ptr<services::GoogleSignIn> client);
    // The plug-in; InitAppleSignIn keeps it only when it reports the platform as supported.
    void setAppleSignInPlugin(std::shared_ptr<services::AppleSignIn> plugin);
    // The provider side of the federated Apple route, used to link Apple to a signed-in user.
    void setAppleFederatedFlow(std::shared_ptr<services::FederatedSignInFlow> flow);
    const std::shared_ptr<services::GoogleSignIn>& googleSignIn() const { return google_; }
    // What the database layer needs of the account side; handed to QRealtimeDBManager at start.
    std::shared_ptr<QDbUserSession> userSession();

    // ---- life ----
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // ---- panel, overlay and message lines ----
    void setAuthPanelActive(bool isActive, bool isAccountMerging, bool isLoginPanelActive, bool isRegisterPanelActive,
                            bool isAnonLoginButtonActive, bool isGoBackButtonActive);
    void loginPanelButtonClicked();
    void registerPanelButtonClicked();
    void resetPasswordPanelButtonClicked();
    void resetPasswordGoBackPanelButtonClicked();
    void setLoginDialogText(const std::string& message, bool isPositive);
    void setRegisterDialogText(const std::string& message, bool isPositive);
    void setResetPasswordDialogText(const std::string& message, bool isPositive);
    // Replaces the login message text only (neither shows the box nor changes its colour).
    void setDialogText(const std::string& message);
    void showBlocker();
    void hideBlocker();
    bool isBlockerShown() const;
    bool isAuthPanelShown() const;

    // ---- the gate and anonymous sign-in ----
    void firebaseInitOnReady();
    engine::Task<void> continueAnonymouslyButtonClicked();
    engine::Task<void> signInAnonymously();

    // ---- e-mail accounts ----
    engine::Task<void> registerUser();
    engine::Task<void> loginUser();
    engine::Task<void> resetPassword();
    engine::Task<bool> mergeAccounts(std::string newAccountMail, std::string newAccountPassword);

    // ---- Google and Apple ----
    void InitSignInWithGoogle();
    engine::Task<void> SignInWithGoogle();
    engine::Task<bool> CheckGoogleUserExists(std::string email);
    void InitAppleSignIn();
    engine::Task<void> SignInWithApple();
    engine::Task<void> SignAppleOnAndroid();

    // ---- account changes, sign-out, deletion ----
    engine::Task<bool> reAuthUser(std::string newAccountMail, std::string newAccountPassword);
    engine::Task<bool> updateUsername(std::string username);
    engine::Task<QAuthChangeResult> updateEmail(std::string email);
    engine::Task<QAuthChangeResult> updatePassword(std::string pass);
    void signOutClicked();
    // Deletes the account first; then starts the removal of its node and signs out at once
    // (the removal does not wait for the connection: it stays queued until it is back, also
    // across a restart). A deletion the service refuses keeps the account, its node and the
    // session and reports the failure.
    engine::Task<QAuthChangeResult> DeleteUserAccount();

    // Panel modes used by the app.
    void setHiddenMode() { setAuthPanelActive(false, false, true, true, true, false); }
    void setSignedOutMode() { setAuthPanelActive(true, false, true, true, true, false); }

private:
    class Session;

    void ensureServices();
    QRealtimeDBManager* database() const;
    void refreshUser();
    void resetPanels();
    void raiseUserLogged();
    void clearPasswordInputs();
    void showDialog(engine::Image* box, engine::Text* label, const std::string& message, bool isPositive);
    void afterAnonymousFailure(const engine::TaskError& error);
    // Reads the node afresh and writes the record of a new account into it; the failure of
    // the write (logged), or none. Without a database layer there is nothing to write (none).
    engine::Task<std::optional<engine::TaskError>> writeNewUserNode(std::string uid, std::string name, std::string email,
                                                                    std::string flow);
    // The same for a registration, under the overlay; a failure goes to the registration
    // line and gives false.
    engine::Task<bool> writeRegisteredUserNode(std::string uid, std::string name, std::string email, std::string flow);
    // After a sign-in or start: once the signed-in user's node is read, a node without its
    // record gets one from the account's own data.
    void checkUserNodeAfterSignIn();
    void onSnapshotForNodeCheck();
    engine::Task<void> registerNewUser();
    engine::Task<void> linkAnonymousUser();
    // The end of a registration, new or linked (accountMerged): the panel hides, the user is
    // announced, then the merge, the registered badge and the success events.
    void finishRegistration(bool accountMerged);

    // Google and Apple steps.
    engine::Task<void> signInWithProviderCredential(services::AuthCredential credential, std::string provider);
    engine::Task<void> finishProviderSignIn(services::SignInResult result, std::string provider);
    engine::Task<void> LinkProviderUser(services::AuthCredential credential, std::string provider);
    engine::Task<void> RegisterProviderUser(std::string provider);
    engine::Task<void> linkWithProviderCredential(services::AuthCredential credential, std::string provider);
    engine::Task<void> PerformAppleFirebaseAuthentication(services::AppleIdCredential credential, std::string rawNonce,
                                                          bool isFirstTime);
    engine::Task<void> HandleSignInWithUser(services::AuthCredential credential, bool isFirstTime);
    void finishLoginLine(const std::string& provider);
    void signOutSteps();

    std::shared_ptr<services::GoogleSignIn> google_;
    std::shared_ptr<services::AppleSignIn> applePlugin_;
    std::shared_ptr<services::FederatedSignInFlow> appleFederated_;
    std::shared_ptr<Session> session_;
    // The panel's canvases when the manager built them; they go with the manager.
    std::vector<engine::Ref<engine::GameObject>> builtPanel_;
    bool started_ = false;
    // Node writes of the registration flows under way (the check after a sign-in waits for them).
    int nodeWritesRunning_ = 0;
    // The user whose node is to be checked when its next read lands ("" when none).
    std::string nodeCheckUid_;
};
