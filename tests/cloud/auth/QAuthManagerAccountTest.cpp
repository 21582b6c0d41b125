// Account changes (re-authentication, name, e-mail, password), sign-out and deletion.
#include <unistd.h>

#include "services/auth/AuthError.h"
#include "tests/cloud/auth/AuthManagerFixture.h"

using namespace qauthtest;
using services::AuthError;
using services::AuthErrorCode;
using services::AuthOperation;

namespace {

class QAuthManagerAccountTest : public AuthManagerFixture {};

TEST_F(QAuthManagerAccountTest, ReauthenticationInsideAndOutsideTheRecentLoginWindow) {
    // With no user the task still completes, with false as its answer, and leaves no overlay
    // behind.
    EXPECT_FALSE(result(am->reAuthUser("x@example.com", "secret12")));  // nobody signed in
    EXPECT_FALSE(am->isBlockerShown());

    const std::string id = registerMember("Hal", "hal@example.com", "secret12");
    // Kept as a task and not awaited yet, because the overlay can be seen only while the call is
    // running.
    auto wrong = am->reAuthUser("hal@example.com", "not-it");
    EXPECT_TRUE(am->isBlockerShown());
    EXPECT_FALSE(result(wrong));
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_TRUE(logged("ReauthenticateAsync encountered an error: " + AuthError::message(AuthErrorCode::WrongPassword)));

    // Within the window a sensitive change goes through at once.
    EXPECT_TRUE(result(am->updateEmail("hal2@example.com")).completed());
    EXPECT_EQ(auth->currentUser()->email, "hal2@example.com");

    // Past it the change is refused until the user proves the password again.
    advanceMinutes(6);
    // Six minutes after the registration the recent login has run out. The wrong password above
    // did not renew it.
    QAuthChangeResult refused = result(am->updateEmail("hal3@example.com"));
    EXPECT_EQ(refused.status, QAuthChangeResult::Status::Failed);
    // The error may be read because the status is Failed.
    EXPECT_EQ(AuthError::codeOf(*refused.error), AuthErrorCode::RequiresRecentLogin);
    EXPECT_EQ(loginLine(), AuthError::message(AuthErrorCode::RequiresRecentLogin));
    EXPECT_TRUE(logged("Email info not updated, failed."));
    EXPECT_EQ(auth->currentUser()->email, "hal2@example.com");
    QAuthChangeResult weak = result(am->updatePassword("newsecret"));
    EXPECT_EQ(AuthError::codeOf(*weak.error), AuthErrorCode::RequiresRecentLogin);

    // Uses the address from the first change; success starts a new window, so the same change that
    // was refused now goes through.
    EXPECT_TRUE(result(am->reAuthUser("hal2@example.com", "secret12")));
    EXPECT_TRUE(logged("User reauthenticated successfully."));
    EXPECT_TRUE(result(am->updateEmail("hal3@example.com")).completed());
    EXPECT_EQ(loginLine(), "User email updated successfully.");
    EXPECT_EQ(am->currentUser->email, "hal3@example.com");
    // The account keeps its id through changes of address.
    EXPECT_EQ(uid(), id);
}

TEST_F(QAuthManagerAccountTest, NameEmailAndPasswordChangesAreStoredInTheAccountAndTheNode) {
    // As with re-authentication, having no user gives false and not a failed task.
    EXPECT_FALSE(result(am->updateUsername("Nobody")));  // no user: no call, no overlay
    EXPECT_FALSE(logged("User profile updated successfully."));

    const std::string id = registerMember("Ira", "ira@example.com", "secret12");
    // The account settings' sequence: change the account, then write the node.
    ASSERT_TRUE(result(am->updateUsername("Iris")));
    EXPECT_EQ(loginLine(), "User profile updated successfully.");
    // Changing the account does not write the node; the caller does that as a second step, and
    // only after the first succeeded.
    rdb->updateUsername("Iris");
    ASSERT_TRUE(result(am->updateEmail("iris@example.com")).completed());
    rdb->updateEmail("iris@example.com");
    ASSERT_TRUE(result(am->updatePassword("secret34")).completed());
    EXPECT_TRUE(logged("Password updated successfully."));
    step(5);

    EXPECT_EQ(am->currentUser->displayName, "Iris");
    EXPECT_EQ(auth->currentUser()->displayName, "Iris");
    EXPECT_EQ(auth->currentUser()->email, "iris@example.com");
    EXPECT_EQ(nodeText(id, "userName"), "Iris");
    EXPECT_EQ(nodeText(id, "email"), "iris@example.com");
    EXPECT_EQ(nodeText(id, "userId"), id);

    am->signOutClicked();
    step(20);
    fillLogin("iris@example.com", "secret12");
    // The result is left unchecked on purpose of the next line: what counts is that the old
    // password signs nobody in.
    finish(am->loginUser());
    EXPECT_FALSE(am->currentUser);
    fillLogin("iris@example.com", "secret34");
    ASSERT_TRUE(finish(am->loginUser()));
    EXPECT_EQ(uid(), id);
    // Comes from the account as stored by the service, since signing out dropped the earlier
    // currentUser.
    EXPECT_EQ(am->currentUser->displayName, "Iris");
}

TEST_F(QAuthManagerAccountTest, ACancelledOrFailedChangeIsAFailureAndChangesNothing) {
    registerMember("Jo", "jo@example.com", "secret12");

    // Applies to one call only, so each failure below is set up again just before the call it is
    // meant for.
    auth->failNext(AuthOperation::UpdateDisplayName, AuthErrorCode::Cancelled);
    // This method answers with a plain bool, so a cancelled change and a failed one look alike to
    // the caller; only the dialog line and the log tell them apart.
    EXPECT_FALSE(result(am->updateUsername("Joan")));
    EXPECT_EQ(loginLine(), "User info not updated, canceled.");
    EXPECT_TRUE(logged("UpdateUserProfileAsync was canceled."));
    auth->failNext(AuthOperation::UpdateDisplayName, AuthErrorCode::NetworkRequestFailed);
    EXPECT_FALSE(result(am->updateUsername("Joan")));
    EXPECT_EQ(loginLine(), AuthError::message(AuthErrorCode::NetworkRequestFailed));
    EXPECT_EQ(auth->currentUser()->displayName, "Jo");

    auth->failNext(AuthOperation::UpdateEmail, AuthErrorCode::Cancelled);
    QAuthChangeResult email = result(am->updateEmail("joan@example.com"));
    EXPECT_EQ(email.status, QAuthChangeResult::Status::Cancelled);
    // failed() is true for Cancelled as well as Failed, so a caller that asks only this does not
    // take a cancelled change for a done one.
    EXPECT_TRUE(email.failed());
    EXPECT_EQ(loginLine(), "Email info not updated, canceled.");
    EXPECT_EQ(auth->currentUser()->email, "jo@example.com");

    auth->failNext(AuthOperation::UpdatePassword, AuthErrorCode::Cancelled);
    QAuthChangeResult pass = result(am->updatePassword("secret34"));
    EXPECT_TRUE(pass.failed());
    // The overlay must go on the cancelled path too, or the panel would stay blocked.
    EXPECT_FALSE(am->isBlockerShown());
    am->signOutClicked();
    step(20);
    fillLogin("jo@example.com", "secret12");  // the old password still holds
    EXPECT_TRUE(finish(am->loginUser()));
}

TEST_F(QAuthManagerAccountTest, SignOutEndsTheSessionAndShowsThePanelWithoutBackButton) {
    const std::string id = registerMember("Kim", "kim@example.com", "secret12");
    // Registration made calls of its own; clearing the records lets the exact comparisons below
    // see those of the sign-out alone.
    shell().calls.clear();
    analytics().calls.clear();
    const std::string before = node(id).rawJson().value_or("");
    // Taken before the sign-out, to show later that a write to the node no longer raises a
    // snapshot.
    const int snapshotsBefore = snapshots;

    am->signOutClicked();
    EXPECT_FALSE(am->currentUser);
    EXPECT_FALSE(auth->currentUser());
    EXPECT_TRUE(am->isAuthPanelShown());
    EXPECT_TRUE(shown(am->loginPanelParent));
    EXPECT_TRUE(shown(am->registerPanelParent));
    EXPECT_TRUE(shown(am->continueAnonymouslyButton));
    EXPECT_FALSE(shown(am->closeAuthPanelButton));
    // Compares the full list in order, straight after the click. The tab change is not in it yet,
    // because it follows after a short delay.
    EXPECT_EQ(shell().calls, (std::vector<std::string>{"controlUIPanels", "ResetAllBadges"}));
    EXPECT_EQ(analytics().calls, (std::vector<std::string>{"FireSettingsViewEvent:7"}));
    // Time enough for the delayed return to the first tab.
    advance(0.25);
    EXPECT_EQ(shell().count("handleTabMenuClick:0"), 1);

    // The node is untouched and no longer mirrored.
    EXPECT_EQ(node(id).rawJson().value_or(""), before);
    // The write is made on the database directly under the old id. It changes the node, but the
    // manager's listener is gone and the snapshot count stays.
    db->setAuthUid(id);
    finish(db->set("users/" + id + "/reminder/time", nlohmann::json("9:0")));
    step(5);
    EXPECT_EQ(snapshots, snapshotsBefore);

    restart();  // and it stays signed out
    EXPECT_FALSE(am->currentUser);
    EXPECT_EQ(userLogged, 0);
}

TEST_F(QAuthManagerAccountTest, DeletionIsRefusedWithoutARecentLoginAndDoneWithOne) {
    const std::string id = registerMember("Lea", "lea@example.com", "secret12");
    storeProgress();
    // Long enough for the login made by registering to be too old for a deletion.
    advanceMinutes(10);
    shell().calls.clear();

    QAuthChangeResult refused = result(am->DeleteUserAccount());
    EXPECT_EQ(refused.status, QAuthChangeResult::Status::Failed);
    EXPECT_EQ(AuthError::codeOf(*refused.error), AuthErrorCode::RequiresRecentLogin);
    EXPECT_TRUE(logged("DeleteAsync encountered an error: " + AuthError::message(AuthErrorCode::RequiresRecentLogin)));
    EXPECT_FALSE(logged("User deleted successfully."));
    // Everything stays: the account, the session, the node and its mirror.
    EXPECT_EQ(uid(), id);
    EXPECT_TRUE(auth->currentUser());
    // The node must survive a refused deletion; removing it before the account's answer is known
    // would lose the user's progress.
    EXPECT_EQ(nodeText(id, "reminder/time"), "7:45");
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_TRUE(shell().calls.empty());
    // A new value that can be read back through the manager shows that saving and mirroring still
    // work after the refusal.
    rdb->saveReminderTime(8, 15);
    step(5);
    EXPECT_EQ(rdb->retrieveReminderTime(), "8:15");

    ASSERT_TRUE(result(am->reAuthUser("lea@example.com", "secret12")));
    QAuthChangeResult done = result(am->DeleteUserAccount());
    EXPECT_TRUE(done.completed());
    EXPECT_TRUE(logged("User deleted successfully."));
    // Once the deletion is allowed, the node goes together with the account.
    EXPECT_FALSE(node(id).exists());
    EXPECT_FALSE(am->currentUser);
    EXPECT_FALSE(auth->currentUser());
    EXPECT_TRUE(am->isAuthPanelShown());
    // The record was cleared before the refused attempt, so the single call belongs to the
    // deletion that went through.
    EXPECT_EQ(shell().count("ResetAllBadges"), 1);
    advance(0.25);
    EXPECT_EQ(shell().count("handleTabMenuClick:0"), 1);

    fillLogin("lea@example.com", "secret12");
    finish(am->loginUser());
    // The account itself is gone: the answer is an unknown user, not a wrong password.
    EXPECT_EQ(loginLine(), "Error: " + AuthError::message(AuthErrorCode::UserNotFound));
    restart();
    EXPECT_FALSE(am->currentUser);
}

TEST_F(QAuthManagerAccountTest, DeletingOfflineEndsTheSessionAtOnceAndTheNodeGoesWhenTheConnectionIsBack) {
    // The second pass registers a new address in the same folder and, unlike the first, quits the
    // app while the removal is still waiting.
    for (bool restartBeforeReconnecting : {false, true}) {
        SCOPED_TRACE(restartBeforeReconnecting ? "across a restart" : "in the same run");
        const std::string id = registerMember("Ola", restartBeforeReconnecting ? "ola2@example.com" : "ola@example.com",
                                              "secret12");
        storeProgress();
        // Done after the progress was stored, so the server holds a node that the deletion has to
        // remove.
        db->goOffline();
        step(2);
        shell().calls.clear();

        // The account is deleted and the session ends without waiting for the connection.
        QAuthChangeResult done = result(am->DeleteUserAccount());
        EXPECT_TRUE(done.completed());
        EXPECT_TRUE(logged("User deleted successfully."));
        EXPECT_FALSE(am->currentUser);
        EXPECT_FALSE(auth->currentUser());
        EXPECT_TRUE(am->isAuthPanelShown());
        EXPECT_EQ(shell().count("ResetAllBadges"), 1);
        // Nothing more is saved under the deleted id; the removal waits in the queue.
        rdb->saveReminderTime(9, 30);
        step(5);
        EXPECT_TRUE(logged("saveReminderTime: nobody is signed in, nothing written"));
        // The server has not heard of the removal yet and still shows the old value, not the 9:30
        // that was tried after the deletion.
        EXPECT_TRUE(node(id).exists());
        EXPECT_EQ(nodeText(id, "reminder/time"), "7:45");
        // The removal is one of the queued writes; without it nothing would be left to clear the
        // node later.
        EXPECT_GE(db->pendingWriteCount(), 1u);

        // The new database object opens the same file, so the queued removal has to be found there
        // and sent, although its user can no longer sign in.
        if (restartBeforeReconnecting) restart();  // the app starts online again
        else db->goOnline();
        step(10);
        EXPECT_FALSE(node(id).exists());
        EXPECT_EQ(db->pendingWriteCount(), 0u);
        // Also the starting point for the next pass, which needs nobody signed in.
        EXPECT_FALSE(am->currentUser);
    }
}

}  // namespace
