// E-mail accounts through the sign-in panel: registration, login, the password-reset mail,
// linking an anonymous account, and the password kept out of every log and file.
#include <unistd.h>

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/auth/AuthError.h"
#include "tests/cloud/auth/AuthManagerFixture.h"

using namespace qauthtest;
using services::AuthError;
using services::AuthErrorCode;
using services::AuthOperation;

namespace {

// Drives the panel the way a user would: each test fills the inputs, calls the manager's method,
// lets finish() run the task to its end, then compares message lines, database nodes, analytics
// calls and counters. The counters and captured calls add up over a whole test, so tests with
// several attempts clear them, or remember the earlier value, before they measure again.
class QAuthManagerEmailTest : public AuthManagerFixture {
protected:
    // The reset mails in the outbox, oldest first.
    std::vector<nlohmann::json> outbox() const {
        // The iterator takes an error code, so an outbox folder that does not exist yet gives an
        // empty list instead of an exception. Tests rely on this to check that no mail was sent.
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(auth->outboxPath(), ec)) files.push_back(e.path());
        // Directory iteration has no defined order, so the order of the mails comes from sorting
        // the file paths.
        std::sort(files.begin(), files.end());
        std::vector<nlohmann::json> mails;
        for (auto& f : files) mails.push_back(nlohmann::json::parse(fileBytes(f)));
        return mails;
    }
};

// Covers the full success path in one go: account, node, badge, analytics and panel state all have
// to agree after a single registerUser().
TEST_F(QAuthManagerEmailTest, RegistrationCreatesTheAccountAndItsNodeAndSignsIn) {
    fillRegistration("Ada", "Ada@Example.com", "secret12");
    // The task is kept instead of being passed straight to finish(), because the blocker can only
    // be seen while the registration is still running. By the end of the test it must be gone
    // again.
    auto t = am->registerUser();
    EXPECT_TRUE(am->isBlockerShown());
    ASSERT_TRUE(finish(t));
    ASSERT_TRUE(am->currentUser);
    const std::string id = uid();
    EXPECT_FALSE(am->currentUser->isAnonymous);
    EXPECT_EQ(am->currentUser->displayName, "Ada");
    EXPECT_EQ(nodeText(id, "userId"), id);
    EXPECT_EQ(nodeText(id, "userName"), "Ada");
    // The node keeps the address with the capitals the user typed, although accounts are matched
    // without regard to case, as the login and duplicate tests show.
    EXPECT_EQ(nodeText(id, "email"), "Ada@Example.com");
    EXPECT_EQ(nodeText(id, "streak/numberOfGamesTarget"), "5");
    EXPECT_EQ(userLogged, 1);
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);
    EXPECT_EQ(analyticsCount("FireAuthPanelEvent:0"), 1);
    EXPECT_EQ(analyticsCount("TrackAttributionEvent:registration_success"), 1);
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_FALSE(am->isAuthPanelShown());
    // The sign-in empties the forms and hides their message lines.
    for (auto* f : {am->registerUsernameText.get(), am->registerEmailText.get(), am->registerPasswordText.get()})
        EXPECT_EQ(f->text(), "");
    EXPECT_FALSE(shown(am->authRegisterDialogContainer));
    EXPECT_EQ(registerLine(), "");
}

// Bea is registered and signed out first, so that one account exists to collide with and nobody is
// signed in when the failing attempts start.
TEST_F(QAuthManagerEmailTest, RegistrationErrorsShowTheServiceTextAndKeepTheUserOut) {
    registerMember("Bea", "bea@example.com", "secret12");
    am->signOutClicked();
    step(20);
    analytics().calls.clear();

    struct Case {
        const char* email;
        const char* password;
        AuthErrorCode code;
    };
    for (Case c : {Case{"new@example.com", "abc", AuthErrorCode::WeakPassword},
                   Case{"BEA@example.com", "secret34", AuthErrorCode::EmailAlreadyInUse},
                   Case{"not-an-address", "secret34", AuthErrorCode::InvalidEmail},
                   Case{"", "secret34", AuthErrorCode::MissingEmail}}) {
        SCOPED_TRACE(c.email);
        analytics().calls.clear();
        fillRegistration("Someone", c.email, c.password);
        finish(am->registerUser());
        EXPECT_EQ(registerLine(), "Error: " + AuthError::message(c.code));
        EXPECT_TRUE(shown(am->authRegisterDialogContainer));
        // Colour 0 marks a failure here and on the login dialog; the reset dialog uses colour 1
        // for success.
        EXPECT_EQ(am->authRegisterDialogContainer->color(), shell().colors[0]);
        EXPECT_FALSE(am->currentUser);
        // The 1 is Bea's own registration, so a failed attempt must not raise the counter.
        EXPECT_EQ(userLogged, 1);
        EXPECT_FALSE(am->isBlockerShown());
        EXPECT_EQ(analyticsCount("FireAuthPanelEvent:1"), 1);
        EXPECT_EQ(analyticsCount("TrackAttributionEvent:registration_failure"), 1);
        // The password input is emptied after use; the other inputs stay for a correction.
        EXPECT_EQ(am->registerPasswordText->text(), "");
        EXPECT_EQ(am->registerEmailText->text(), c.email);
    }
    // A cancelled creation: its own line, no analytics.
    analytics().calls.clear();
    // The address and password are acceptable this time, so the injected cancellation alone
    // decides the outcome.
    auth->failNext(AuthOperation::CreateUser, AuthErrorCode::Cancelled);
    fillRegistration("Someone", "new@example.com", "secret34");
    finish(am->registerUser());
    EXPECT_EQ(registerLine(), "Creating user was canceled");
    EXPECT_TRUE(analytics().calls.empty());
    EXPECT_FALSE(am->currentUser);
}

// Signing in must only read the node. The raw JSON is taken after the sign-out and compared at the
// end, which would reveal even one added or changed field.
TEST_F(QAuthManagerEmailTest, LoginShowsEachOutcomeAndWritesNothing) {
    const std::string id = registerMember("Cem", "cem@example.com", "secret12");
    // Puts recognisable data into the node, among it the reminder time 7:45, which the end of the
    // test reads back.
    storeProgress();
    am->signOutClicked();
    step(20);
    // A missing node becomes an empty string here, and two empty strings would compare equal. The
    // reminder check at the end makes sure that real data was there.
    const std::string before = node(id).rawJson().value_or("");
    analytics().calls.clear();

    struct Case {
        const char* email;
        const char* password;
        std::string line;
    };
    // One row has a known address with a wrong password, the other an unknown address with a
    // valid-looking password. Each must show its own text.
    const std::vector<Case> failures = {
        {"cem@example.com", "wrong-pass", "Error: The password is invalid or the user does not have a password."},
        {"nobody@example.com", "secret12",
         "Error: There is no user record corresponding to this identifier. The user may have been deleted."},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.email);
        analytics().calls.clear();
        fillLogin(c.email, c.password);
        finish(am->loginUser());
        EXPECT_EQ(loginLine(), c.line);
        EXPECT_EQ(am->authLoginDialogContainer->color(), shell().colors[0]);
        EXPECT_FALSE(am->currentUser);
        EXPECT_TRUE(am->isAuthPanelShown());
        // As on the registration form, the password is emptied after a failed attempt while the
        // address stays for another try.
        EXPECT_EQ(am->loginPasswordText->text(), "");
        EXPECT_EQ(am->loginEmailText->text(), c.email);
        EXPECT_EQ(analyticsCount("FireAuthPanelEvent:3"), 1);
        EXPECT_EQ(analyticsCount("TrackAttributionEvent:login_failure"), 1);
    }
    analytics().calls.clear();
    // The credentials are right, so without the injected cancellation this login would succeed.
    auth->failNext(AuthOperation::SignIn, AuthErrorCode::Cancelled);
    fillLogin("cem@example.com", "secret12");
    finish(am->loginUser());
    EXPECT_EQ(loginLine(), "Signing in was canceled");
    EXPECT_TRUE(analytics().calls.empty());

    // The registration has already raised the counter, so the check is made against the value just
    // before this login.
    const int loggedBefore = userLogged;
    // Capitals in the address must lead to the same account, which the id comparison proves.
    fillLogin("CEM@example.com", "secret12");
    ASSERT_TRUE(finish(am->loginUser()));
    EXPECT_EQ(uid(), id);
    EXPECT_EQ(userLogged, loggedBefore + 1);
    EXPECT_TRUE(logged("snapshot time"));
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_EQ(analyticsCount("FireAuthPanelEvent:2"), 1);
    EXPECT_EQ(analyticsCount("TrackAttributionEvent:login_success"), 1);
    EXPECT_EQ(node(id).rawJson().value_or(""), before);
    // Reads through rdb instead of the node, so it shows that the stored progress is available to
    // the game after the login.
    EXPECT_EQ(rdb->retrieveReminderTime(), "7:45");
}

// Follows a reset from the request to the login with the new password. The unknown address goes
// first, so the later count of exactly one mail also shows that the refused request left nothing
// behind.
TEST_F(QAuthManagerEmailTest, PasswordResetMailCarriesACodeThatWorksOnce) {
    registerMember("Dee", "dee@example.com", "oldpass1");
    am->signOutClicked();
    step(20);

    am->resetPasswordPanelButtonClicked();
    am->resetPasswordEmail->setText("nobody@example.com");
    finish(am->resetPassword());
    EXPECT_EQ(resetLine(), AuthError::message(AuthErrorCode::UserNotFound));  // no "Error: " prefix
    EXPECT_TRUE(outbox().empty());

    am->resetPasswordEmail->setText("dee@example.com");
    ASSERT_TRUE(finish(am->resetPassword()));
    EXPECT_EQ(resetLine(), "Successfully sent password reset mail");
    EXPECT_EQ(am->resetPasswordDialogContainer->color(), shell().colors[1]);
    EXPECT_TRUE(logged("password reset email sent successfully."));
    EXPECT_EQ(analyticsCount("FireAuthPanelEvent:4"), 1);
    EXPECT_TRUE(shown(am->resetPasswordPanelParent));  // stays open until its back button

    auto mails = outbox();
    // Stops the test on any other count, because the lines below index the first mail.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["to"], "dee@example.com");
    const std::string code = mails[0]["resetCode"];
    // Must stop the test on an empty code: find("") returns 0 for any string, so the log check
    // below would then fail on every line for the wrong reason.
    ASSERT_FALSE(code.empty());
    for (const auto& line : engine::Log::captured()) EXPECT_EQ(line.text.find(code), std::string::npos) << line.text;

    ASSERT_TRUE(finish(auth->confirmPasswordReset(code, "newpass1")));
    // The task is kept in a variable so that its error can be read after finish(). The code was
    // used up by the call before, so the second password must not take effect.
    auto again = auth->confirmPasswordReset(code, "otherpass");
    finish(again);
    EXPECT_EQ(AuthError::codeOf(again.error()), AuthErrorCode::InvalidActionCode);

    // Both passwords are tried, because a successful login with the new one alone would not show
    // that the old one had stopped working.
    fillLogin("dee@example.com", "oldpass1");
    finish(am->loginUser());
    EXPECT_FALSE(am->currentUser);
    fillLogin("dee@example.com", "newpass1");
    ASSERT_TRUE(finish(am->loginUser()));
    EXPECT_TRUE(am->currentUser);

    auth->failNext(AuthOperation::SendPasswordReset, AuthErrorCode::Cancelled);
    finish(am->resetPassword());
    EXPECT_EQ(resetLine(), "Resetting password is canceled");
}

// Registering in linking mode upgrades the existing account instead of creating a second one. The
// unchanged id is what keeps the progress attached, since the nodes are stored by id.
TEST_F(QAuthManagerEmailTest, LinkingAnAnonymousAccountKeepsItsIdAndProgress) {
    const std::string id = signInAnonymous();
    storeProgress();
    // The anonymous sign-in may already have been counted, so the link is measured as one more
    // than this value.
    const int before = userLogged;
    am->setAuthPanelActive(true, true, true, true, false, true);  // linking mode of the account settings
    fillRegistration("Eli", "eli@example.com", "secret12");
    ASSERT_TRUE(finish(am->registerUser()));
    EXPECT_EQ(uid(), id);
    EXPECT_FALSE(am->currentUser->isAnonymous);
    EXPECT_EQ(am->currentUser->email, "eli@example.com");
    EXPECT_EQ(am->currentUser->displayName, "Eli");
    EXPECT_EQ(nodeText(id, "userName"), "Eli");
    EXPECT_EQ(nodeText(id, "email"), "eli@example.com");
    EXPECT_EQ(nodeText(id, "userId"), id);
    EXPECT_EQ(nodeText(id, "reminder/time"), "7:45");  // the anonymous progress stays
    EXPECT_EQ(userLogged, before + 1);
    // Tells a link apart from a plain registration, which would also raise userLogged and earn the
    // badge.
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);
    EXPECT_EQ(analyticsCount("FireAuthPanelEvent:0"), 1);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_TRUE(logged("User reauthenticated successfully."));

    // The member logs in with the linked credentials after a restart of the session.
    am->signOutClicked();
    step(20);
    fillLogin("eli@example.com", "secret12");
    ASSERT_TRUE(finish(am->loginUser()));
    EXPECT_EQ(uid(), id);
}

// A refused link must leave the anonymous session as it was: same id, still anonymous, nothing
// merged and the panel still open for another try.
TEST_F(QAuthManagerEmailTest, LinkingToAnAddressInUseFailsAndLeavesTheUserAnonymous) {
    registerMember("Fay", "fay@example.com", "secret12");
    am->signOutClicked();
    step(20);
    const std::string id = signInAnonymous();
    analytics().calls.clear();
    am->setAuthPanelActive(true, true, true, true, false, true);
    // The address matches Fay's apart from its capitals, which is enough for the link to be
    // refused.
    fillRegistration("Other", "FAY@example.com", "secret34");
    finish(am->registerUser());
    EXPECT_EQ(registerLine(), "Can not merge accounts. Encountered an error: " +
                                  AuthError::message(AuthErrorCode::EmailAlreadyInUse));
    // A failed link sends no analytics, unlike a failed registration, which sends a panel event
    // and an attribution event.
    EXPECT_TRUE(analytics().calls.empty());
    EXPECT_EQ(merged, 0);
    EXPECT_EQ(uid(), id);
    EXPECT_TRUE(am->currentUser->isAnonymous);
    // An empty text means the field exists but is blank; nodeText returns "<absent>" for a path
    // that is not there. The refused address must not have reached the node.
    EXPECT_EQ(nodeText(id, "email"), "");
    EXPECT_TRUE(am->isAuthPanelShown());

    // This address is free, so the cancelled line can only come from the injected result.
    auth->failNext(AuthOperation::Link, AuthErrorCode::Cancelled);
    fillRegistration("Other", "other@example.com", "secret34");
    finish(am->registerUser());
    EXPECT_EQ(registerLine(), "Merge accounts was canceled.");
    EXPECT_TRUE(am->currentUser->isAnonymous);
}

// Sends both passwords through every flow that handles one (linking, failed and successful login,
// reauthentication and password change), then searches everything those flows could have written
// to.
TEST_F(QAuthManagerEmailTest, ThePasswordIsNeverInTheLogTheDatabaseOrTheAccountsFile) {
    // Both texts are long and distinctive, so a plain search is enough and a chance match is very
    // unlikely.
    const std::string first = "Sentinel-Pw-3f9a1c";
    const std::string second = "Sentinel-Pw-77be20";
    const std::string id = signInAnonymous();
    am->setAuthPanelActive(true, true, true, true, false, true);
    fillRegistration("Gus", "gus@example.com", first);
    ASSERT_TRUE(finish(am->registerUser()));
    am->signOutClicked();
    step(20);
    // The wrong password contains the right one, so the search for the first text also catches a
    // leaked mistyped password.
    fillLogin("gus@example.com", first + "x");  // a failed login
    finish(am->loginUser());
    fillLogin("gus@example.com", first);
    ASSERT_TRUE(finish(am->loginUser()));
    ASSERT_TRUE(result(am->reAuthUser("gus@example.com", first)));
    // Puts the second text through the password change, so it too has been handled before the
    // search starts.
    ASSERT_TRUE(result(am->updatePassword(second)).completed());
    EXPECT_EQ(uid(), id);

    // Takes every regular file below the test folder, whatever its name, so files that the
    // databases write beside themselves are searched as well.
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    // The loop below would pass without searching anything if the folder were empty. These flags
    // prove that the accounts file and the database file were among those read.
    bool sawAccounts = false, sawDatabase = false;
    for (const auto& f : files) {
        sawAccounts |= f.filename() == "auth.sqlite";
        sawDatabase |= f.filename() == "rtdb.sqlite";
        const std::string bytes = fileBytes(f);
        EXPECT_EQ(bytes.find(first), std::string::npos) << f;
        EXPECT_EQ(bytes.find(second), std::string::npos) << f;
    }
    EXPECT_TRUE(sawAccounts);
    EXPECT_TRUE(sawDatabase);
    // An empty text would pass the next search without proving anything, so the node must have
    // content first.
    EXPECT_FALSE(node(id).rawJson().value_or("").empty());
    EXPECT_EQ(node(id).rawJson().value_or("").find(first), std::string::npos);
    for (const auto& line : engine::Log::captured()) {
        EXPECT_EQ(line.text.find(first), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(second), std::string::npos) << line.text;
    }
    // Nor on screen: the inputs are empty and no label holds it.
    EXPECT_EQ(am->loginPasswordText->text(), "");
    EXPECT_EQ(am->registerPasswordText->text(), "");
}

// Creating the account and writing its node are separate steps, and here only the second fails.
// The loop repairs that half-finished state in two ways: by logging in again, and by starting
// again with the saved session.
TEST_F(QAuthManagerEmailTest, ARegistrationWhoseNodeWriteFailsIsNoSuccessAndTheNodeComesAtTheNextSignIn) {
    const std::string denied = "Error: " + services::DatabaseError::defaultMessage(services::DatabaseErrorCode::PermissionDenied);
    for (bool bySignIn : {true, false}) {
        SCOPED_TRACE(bySignIn ? "repaired at the next sign-in" : "repaired at the next start");
        const std::string email = bySignIn ? "max@example.com" : "mia@example.com";
        analytics().calls.clear();
        shell().calls.clear();
        // Both rounds share one fixture, so the counter and the recorded calls are reset to let
        // each round expect zero.
        userLogged = 0;
        am->setSignedOutMode();  // the panel the user registers in
        // Only the registration's write is refused; the repair later in the round writes to the
        // same place and must succeed.
        db->failNext("users", 1, services::DatabaseErrorCode::PermissionDenied);
        fillRegistration(bySignIn ? "Max" : "Mia", email, "secret12");
        // finish() returns true although the node write failed, so callers have to look at the
        // registration line to learn of the failure.
        EXPECT_TRUE(finish(am->registerUser()));
        ASSERT_TRUE(am->currentUser);
        const std::string id = uid();
        // The failure is on the registration line; nothing announces a success.
        EXPECT_TRUE(am->isAuthPanelShown());
        EXPECT_FALSE(am->isBlockerShown());
        EXPECT_EQ(registerLine(), denied);
        EXPECT_TRUE(logged("saveNewUser failed: Permission denied"));
        EXPECT_EQ(userLogged, 0);
        EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 0);
        EXPECT_EQ(analyticsCount("FireAuthPanelEvent:0"), 0);
        EXPECT_EQ(analyticsCount("TrackAttributionEvent:registration_success"), 0);
        // The account exists and is signed in, yet it has no node. The rest of the round starts
        // from this state.
        EXPECT_FALSE(node(id).exists());

        if (bySignIn) {
            fillLogin(email, "secret12");
            EXPECT_TRUE(finish(am->loginUser()));
        } else {
            // No login follows this restart, so the matching id below shows that the session
            // itself survived.
            restart();
        }
        step(10);
        EXPECT_EQ(uid(), id);
        EXPECT_TRUE(logged("The signed-in user's node has no record: writing it from the account"));
        EXPECT_EQ(nodeText(id, "userId"), id);
        // The node held nothing to copy from, so the name and address must have come from the
        // account.
        EXPECT_EQ(nodeText(id, "userName"), bySignIn ? "Max" : "Mia");
        EXPECT_EQ(nodeText(id, "email"), email);
        EXPECT_EQ(nodeText(id, "streak/numberOfGamesTarget"), "5");
        EXPECT_EQ(rdb->retrieveStreak().numberOfGamesTarget, 5);
        EXPECT_FALSE(am->isAuthPanelShown());

        // A node with its record is left alone at later starts.
        storeProgress();
        // The repair message from the first half is still in the capture and would make the
        // negative check below fail.
        engine::Log::clearCapture();
        restart();
        step(10);
        EXPECT_FALSE(logged("The signed-in user's node has no record"));
        EXPECT_EQ(nodeText(id, "reminder/time"), "7:45");
        // Leaves nobody signed in, so the second round registers its own account from the same
        // starting point.
        am->signOutClicked();
        step(20);
    }
}

// The anonymous counterpart of the test above: the failure appears on the login line, and the same
// button repairs it.
TEST_F(QAuthManagerEmailTest, AnAnonymousSignInWhoseNodeWriteFailsShowsThePanelAndTheRetryWritesIt) {
    // One refusal only, so the first attempt uses it up and the second press can write the node.
    db->failNext("users", 1, services::DatabaseErrorCode::PermissionDenied);
    EXPECT_TRUE(finish(am->continueAnonymouslyButtonClicked()));
    ASSERT_TRUE(am->currentUser);
    const std::string id = uid();
    EXPECT_TRUE(am->isAuthPanelShown());
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_EQ(loginLine(), "Error: Permission denied");
    EXPECT_EQ(analyticsCount("FireAuthPanelEvent:5"), 0);
    EXPECT_EQ(analyticsCount("TrackAttributionEvent:continue_anonymously"), 0);
    EXPECT_FALSE(node(id).exists());
    // Gives the check that follows a sign-in time to run, so that the node's absence afterwards
    // means something.
    step(20);
    EXPECT_FALSE(node(id).exists());  // the check of this sign-in leaves it to the flow that failed

    // Continuing again signs in to the same account, whose node is written now.
    EXPECT_TRUE(finish(am->continueAnonymouslyButtonClicked()));
    step(10);
    EXPECT_EQ(uid(), id);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_EQ(nodeText(id, "userId"), id);
    // An anonymous account has no name, so the field is written but blank. The age group of -1
    // below is part of the same fresh record.
    EXPECT_EQ(nodeText(id, "userName"), "");
    EXPECT_EQ(nodeText(id, "calibration/ageGroup"), "-1");
}

}  // namespace
