// The account manager's start at the cloud gate, anonymous sign-in, the sign-in panel's
// modes, message lines and busy overlay.
#include <unistd.h>

#include <vector>

#include "cloud/auth/QAuthPanelBuilder.h"
#include "core/QManagers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/Input.h"
#include "tests/cloud/auth/AuthManagerFixture.h"

using namespace qauthtest;
using services::AuthErrorCode;
using services::AuthOperation;

namespace {

// Drives the account manager through its public calls and its panel's buttons, against an auth
// service that can be told to fail its next call. A test starts a sign-in, runs frames until it
// has landed, and then reads the outcome from the manager's current user, the panel's switches,
// the log and the user's node. The login count is shared with the fixture and starts again at
// restart(), which is why one login is expected both before and after it.
class QAuthManagerTest : public AuthManagerFixture {};

TEST_F(QAuthManagerTest, WakesIntoTheRegistryWithTheHiddenPanel) {
    EXPECT_EQ(QAuthManager::inst.get(), am);
    EXPECT_EQ(QManagers::QAUTH.get(), am);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_FALSE(am->isAccountMergingActive);
    // No stored user and onboarding not completed: the gate shows nothing and raises nothing.
    EXPECT_TRUE(logged("Firebase init in dependencies"));
    EXPECT_EQ(userLogged, 0);
    EXPECT_FALSE(am->currentUser);
    // The Google client is configured at start; the Apple plug-in is not supported here.
    ASSERT_TRUE(google->configuration());
    EXPECT_EQ(google->configuration()->webClientId, kGoogleClient);
    EXPECT_TRUE(google->configuration()->requestEmail && google->configuration()->requestIdToken &&
                google->configuration()->requestProfile);
    EXPECT_FALSE(google->configuration()->useGameSignIn);
    EXPECT_FALSE(am->appleAuthManager);
}

TEST_F(QAuthManagerTest, AnonymousSignInCreatesTheUserAndItsNodeAndARestartRestoresIt) {
    auto t = am->continueAnonymouslyButtonClicked();
    // Checked before a frame has run: the overlay goes up inside the click itself, leaving no gap
    // in which a second press could get through.
    EXPECT_TRUE(am->isBlockerShown());
    ASSERT_TRUE(finish(t));
    EXPECT_EQ(userLogged, 1);
    ASSERT_TRUE(am->currentUser);
    EXPECT_TRUE(am->currentUser->isAnonymous);
    const std::string id = uid();
    EXPECT_EQ(id.size(), 28u);
    EXPECT_EQ(nodeText(id, "userId"), id);
    EXPECT_EQ(nodeText(id, "userName"), "");
    EXPECT_EQ(nodeText(id, "email"), "");
    EXPECT_EQ(nodeText(id, "streak/numberOfGamesTarget"), "5");
    EXPECT_TRUE(logged("User saved successfully"));
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_GE(snapshots, 1);  // the database layer mirrors the new node
    EXPECT_EQ(rdb->snapshotUserId(), id);
    EXPECT_EQ(analyticsCount("FireAuthPanelEvent:5"), 1);
    EXPECT_EQ(analyticsCount("TrackAttributionEvent:continue_anonymously"), 1);

    // This has to precede the restart: the 7:45 read back below shows that the node outlived the
    // old manager, since a user without a stored time reads 12:30.
    storeProgress();
    restart();
    // The stored user is back at the gate: one OnUserLogged, the panel never shows.
    EXPECT_EQ(userLogged, 1);
    ASSERT_TRUE(am->currentUser);
    EXPECT_EQ(uid(), id);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_EQ(rdb->snapshotUserId(), id);
    EXPECT_EQ(rdb->retrieveReminderTime(), "7:45");
    step(30);
    EXPECT_EQ(userLogged, 1);
}

TEST_F(QAuthManagerTest, AManagerStartedAfterTheGateRestoresTheStoredUserItself) {
    const std::string id = signInAnonymous();
    engine::GameObject::destroy(am);
    step();
    EXPECT_FALSE(QAuthManager::inst);
    // The true argument counts inactive canvases too, so a hidden panel left behind by the
    // destroyed manager would be noticed.
    EXPECT_EQ(managers->getComponentsInChildren<engine::Canvas>(true).size(), 0u);
    am = managers->addComponent<QAuthManager>();
    // The service and the handler are in place before the first frame, because the restore runs
    // during step(3) and its one event would otherwise be missed.
    am->setAuthService(auth);
    int again = 0;
    QAuthManager::OnUserLogged.add([&] { ++again; });
    step(3);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(uid(), id);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_EQ(rdb->snapshotUserId(), id);  // the database layer follows the new manager
    EXPECT_EQ(managers->getComponentsInChildren<engine::Canvas>(true).size(), 2u);
}

TEST_F(QAuthManagerTest, WithoutAStoredUserTheGateShowsThePanelOnceOnboardingIsComplete) {
    // Set before the restart because the gate decides at start; with the flag off and no stored
    // user the panel stays hidden, as the first test shows.
    shell().wholeOnboardingCompleted = true;
    restart();
    EXPECT_EQ(userLogged, 0);
    EXPECT_TRUE(am->isAuthPanelShown());
    EXPECT_TRUE(shown(am->loginPanelParent));
    EXPECT_TRUE(shown(am->registerPanelParent));
    EXPECT_TRUE(shown(am->continueAnonymouslyButton));
    // Back leads to the hidden mode, which here would leave neither a user nor a panel to sign in
    // with.
    EXPECT_FALSE(shown(am->closeAuthPanelButton));
    EXPECT_FALSE(am->isAccountMergingActive);
}

TEST_F(QAuthManagerTest, AFailedOrCancelledAnonymousSignInLeavesAWayToRetry) {
    struct Case {
        AuthErrorCode code;
        const char* log;
    };
    for (Case c : {Case{AuthErrorCode::NetworkRequestFailed,
                        "SignInAnonymouslyAsync encountered an error: A network error (such as timeout, interrupted "
                        "connection or unreachable host) has occurred."},
                   Case{AuthErrorCode::Cancelled, "SignInAnonymouslyAsync was canceled."}}) {
        SCOPED_TRACE(c.log);
        // Needed in both rounds, since the first failure leaves the panel up and the second could
        // then not prove that it opened it.
        am->setHiddenMode();  // as onboarding does before its anonymous sign-in
        // Covers one call only, which is why the retry after the loop gets through without any
        // reset.
        auth->failNext(AuthOperation::SignInAnonymously, c.code);
        auto t = am->signInAnonymously();
        finish(t);
        EXPECT_TRUE(logged(c.log));
        EXPECT_EQ(userLogged, 0);
        EXPECT_FALSE(am->currentUser);
        EXPECT_FALSE(am->isBlockerShown());
        // Not a dead screen: the panel is up with the anonymous button and the error.
        EXPECT_TRUE(am->isAuthPanelShown());
        EXPECT_TRUE(shown(am->continueAnonymouslyButton));
        EXPECT_FALSE(shown(am->closeAuthPanelButton));
        EXPECT_TRUE(shown(am->authLoginDialogContainer));
        // A backward search from position 0 can match only at the start: a line such as "Error:
        // no" gives 0, while the same words further in give npos.
        EXPECT_EQ(loginLine().rfind("Error: ", 0), 0u);
        EXPECT_TRUE(auth->currentUser() == std::nullopt);
    }
    // The retry through the panel's button succeeds and closes the panel.
    am->continueAnonymouslyButton->press();
    step(30);
    EXPECT_EQ(userLogged, 1);
    EXPECT_TRUE(am->currentUser);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_FALSE(shown(am->authLoginDialogContainer));  // cleared by the sign-in
    EXPECT_EQ(loginLine(), "");
}

TEST_F(QAuthManagerTest, PanelModesSwitchButtonsAndTheBackButton) {
    struct Mode {
        // Same order as the arguments of setAuthPanelActive: panel, merging, login form, register
        // form, anonymous button, back button.
        bool active, merging, login, reg, anon, back;
    };
    // In the hidden row the forms still count as shown although the panel does not, so shown()
    // must not be taken to mean visible on screen.
    const std::vector<Mode> modes = {
        {false, false, true, true, true, false},  // hidden
        {true, false, true, true, true, false},   // gate, after sign-out
        {true, false, true, false, false, true},  // onboarding's already-member choice
        {true, true, true, true, false, true},    // linking mode
    };
    // The modes follow one another on the same manager without a reset. The register form goes off
    // in the third and on again in the fourth, so a mode has to set what it shows as well as what
    // it hides.
    for (const Mode& m : modes) {
        am->setAuthPanelActive(m.active, m.merging, m.login, m.reg, m.anon, m.back);
        EXPECT_EQ(am->isAuthPanelShown(), m.active);
        EXPECT_EQ(am->isAccountMergingActive, m.merging);
        EXPECT_EQ(shown(am->loginPanelParent), m.login);
        EXPECT_EQ(shown(am->switchToLoginPanelButton), m.login);
        EXPECT_EQ(shown(am->registerPanelParent), m.reg);
        EXPECT_EQ(shown(am->switchToRegisterPanelButton), m.reg);
        EXPECT_EQ(shown(am->continueAnonymouslyButton), m.anon);
        EXPECT_EQ(shown(am->closeAuthPanelButton), m.back);
    }
    // Switch buttons show one form and hide the other; the reset form opens over them.
    am->switchToRegisterPanelButton->getComponent<engine::Button>()->press();
    EXPECT_FALSE(shown(am->loginPanelParent));
    EXPECT_TRUE(shown(am->registerPanelParent));
    am->switchToLoginPanelButton->getComponent<engine::Button>()->press();
    EXPECT_TRUE(shown(am->loginPanelParent));
    EXPECT_FALSE(shown(am->registerPanelParent));
    am->forgotPasswordButton->press();
    EXPECT_TRUE(shown(am->resetPasswordPanelParent));
    am->resetPasswordPanelGoBackButton->press();
    EXPECT_FALSE(shown(am->resetPasswordPanelParent));
    // The back button takes the hidden mode.
    am->closeAuthPanelButton->press();
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_FALSE(am->isAccountMergingActive);
}

TEST_F(QAuthManagerTest, MessageLinesTakeTheShellColoursAndShowTextAsItStands) {
    // Entry 0 is used for a failure and entry 1 for a success, chosen by the second argument of
    // the calls below.
    const auto colors = shell().colors;
    am->setLoginDialogText("<b>Error</b>: no", false);
    EXPECT_TRUE(shown(am->authLoginDialogContainer));
    EXPECT_EQ(am->authLoginDialogContainer->color(), colors[0]);
    EXPECT_EQ(loginLine(), "<b>Error</b>: no");
    // With rich text on, the tags would be taken as markup and vanish from the line.
    EXPECT_FALSE(am->authLoginDialogText->supportRichText());
    am->setRegisterDialogText("fine", true);
    EXPECT_EQ(am->authRegisterDialogContainer->color(), colors[1]);
    am->setResetPasswordDialogText("sent", true);
    EXPECT_EQ(am->resetPasswordDialogContainer->color(), colors[1]);
    EXPECT_EQ(resetLine(), "sent");

    // setDialogText only replaces the text: a hidden box stays hidden, its colour stays.
    am->authLoginDialogContainer->gameObject()->setActive(false);
    am->setDialogText("User profile updated successfully.");
    EXPECT_FALSE(shown(am->authLoginDialogContainer));
    EXPECT_EQ(am->authLoginDialogContainer->color(), colors[0]);
    EXPECT_EQ(loginLine(), "User profile updated successfully.");
}

TEST_F(QAuthManagerTest, PasswordInputsAreMaskedAndEveryInputIsLimited) {
    for (auto* f : {am->loginPasswordText.get(), am->registerPasswordText.get()}) {
        ASSERT_TRUE(f);
        f->setText("hunter22");
        EXPECT_EQ(f->contentType, engine::ContentType::Password);
        // One asterisk per character, eight for hunter22; the component that draws the text is
        // checked separately because it is what reaches the screen.
        EXPECT_EQ(f->displayText(), "********");
        EXPECT_EQ(f->textComponent->text(), "********");
        EXPECT_EQ(f->characterLimit, QAuthPanelBuilder::kPasswordLimit);
    }
    EXPECT_EQ(am->registerUsernameText->characterLimit, QAuthPanelBuilder::kNameLimit);
    for (auto* f : {am->loginEmailText.get(), am->registerEmailText.get(), am->resetPasswordEmail.get()})
        EXPECT_EQ(f->characterLimit, QAuthPanelBuilder::kEmailLimit);
    // The limit also holds for text set by code: of 100 characters kNameLimit remain, which needs
    // a limit no higher than 100.
    am->registerUsernameText->setText(std::string(100, 'a'));
    EXPECT_EQ(am->registerUsernameText->text().size(), static_cast<size_t>(QAuthPanelBuilder::kNameLimit));
}

TEST_F(QAuthManagerTest, TheOverlaySwallowsPointersWhileACallRuns) {
    am->setSignedOutMode();
    // Lets the layout settle first, because the tap position is read from the button's rectangle.
    step(2);
    int clicks = 0;
    am->continueAnonymouslyButton->onClick.add([&] { ++clicks; });
    engine::Vec2 at = am->continueAnonymouslyButton->rectTransform()->worldRect().center();
    // Press and release get a frame each, so that the event system can see them as two separate
    // steps of one click.
    auto tap = [&] {
        engine::Input::pointerDown(0, at);
        step();
        engine::Input::pointerUp(0, at);
        step();
    };
    am->showBlocker();
    step();
    tap();
    EXPECT_EQ(clicks, 0);
    am->hideBlocker();
    step();
    tap();
    EXPECT_GE(clicks, 1);  // the button's own sign-in started too
    step(30);
    EXPECT_TRUE(am->currentUser);
}

}  // namespace
