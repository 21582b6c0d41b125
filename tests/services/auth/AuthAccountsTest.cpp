// Anonymous and e-mail accounts, the stored session, updates, the recent-login rule,
// password reset and deletion.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/services/auth/AuthFixture.h"

using namespace services;
using namespace authtest;
namespace fs = std::filesystem;

namespace {

// Drives an embedded accounts service through its public calls and checks results, error codes and
// exact messages. Options are set before start(), because the service is built from them there.
// Each call returns a task that finishes once the main-thread queue is pumped; ok() and failure()
// do that pumping, while messageOf() just reads the error. The current user and the stored
// accounts carry over from step to step, so the order of calls within a test matters. Time stands
// still unless a test moves the device clock, and restart() builds a new service on the same
// files.
class AuthAccountsTest : public AuthFixture {};

// Returns just the nine permission bits. A failed stat gives 0xFFFF, which no value masked with
// 0777 can equal, so a missing file fails the comparison instead of passing as some mode.
unsigned modeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0xFFFF;
    return st.st_mode & 0777;
}

// Lists the mail files sorted by path, since directory iteration has no defined order. Passing the
// error code makes a missing outbox folder give an empty list instead of throwing, so a test can
// ask for the mails before one has been written.
std::vector<fs::path> outboxMails(const EmbeddedAuthService& a) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(a.outboxPath(), ec)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(AuthAccountsTest, AnonymousSignInCompletesFromTheQueueAndIsRestoredAfterARestart) {
    start();
    EXPECT_FALSE(auth->currentUser());
    auto t = auth->signInAnonymously();
    EXPECT_FALSE(t.isCompleted());  // never inside the call
    EXPECT_FALSE(auth->currentUser());
    SignInResult r = ok(t);
    EXPECT_TRUE(r.isNew);
    EXPECT_TRUE(r.user.isAnonymous);
    // An assertion that stops the test, unlike the EXPECT checks around it: the uid is the
    // reference for the comparisons that follow.
    ASSERT_EQ(r.user.uid.size(), 28u);
    for (char c : r.user.uid) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    EXPECT_EQ(r.user.email, "");
    ASSERT_TRUE(auth->currentUser());
    EXPECT_EQ(auth->currentUser()->uid, r.user.uid);

    // Asking again while anonymous gives the same account, not a new one.
    SignInResult again = ok(auth->signInAnonymously());
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.user.uid, r.user.uid);

    // The old service is destroyed before the new one opens the files, so the user found
    // afterwards can come from nothing but the stored session.
    restart();
    ASSERT_TRUE(auth->currentUser());
    EXPECT_EQ(auth->currentUser()->uid, r.user.uid);
    EXPECT_TRUE(auth->currentUser()->isAnonymous);

    // The accounts file and its folder are the owner's only.
    EXPECT_EQ(modeOf(auth->databasePath()), 0600u);
    EXPECT_EQ(modeOf(fs::path(auth->databasePath()).parent_path()), 0700u);

    // Signing out has to reach the stored session too. Without the second restart a sign-out that
    // cleared just the copy in memory would go unnoticed.
    auth->signOut();
    EXPECT_FALSE(auth->currentUser());
    restart();
    EXPECT_FALSE(auth->currentUser());
}

TEST_F(AuthAccountsTest, RegistrationAndLoginReportEachErrorWithItsMessage) {
    start();
    // One row of either table below: the input with the code and the exact text it must produce.
    // The text is compared in full, so rewording a message in the service means changing it here.
    struct Case {
        std::string email, password;
        AuthErrorCode code;
        std::string message;
    };
    const std::vector<Case> registration = {
        {"", "secret1", AuthErrorCode::MissingEmail, "An email address must be provided."},
        {"not-an-address", "secret1", AuthErrorCode::InvalidEmail, "The email address is badly formatted."},
        {"a@b", "secret1", AuthErrorCode::InvalidEmail, "The email address is badly formatted."},
        {"ann@example.com", "", AuthErrorCode::MissingPassword, "A password must be provided."},
        {"ann@example.com", "12345", AuthErrorCode::WeakPassword,
         "The given password is invalid. [ Password should be at least 6 characters ]"},
    };
    for (const Case& c : registration) {
        auto t = auth->createUserWithEmailAndPassword(c.email, c.password);
        EXPECT_EQ(failure(t), c.code) << c.email << " / " << c.password.size();
        // failure() has to come first: messageOf() does not pump the queue and gives an empty
        // string for a task that is still pending.
        EXPECT_EQ(messageOf(t), c.message);
        // The task's raw error carries the enum value as a plain integer. The fallback to 0 keeps
        // a missing error from being dereferenced.
        EXPECT_EQ(t.error() ? t.error()->code : 0, static_cast<int>(c.code));
    }
    EXPECT_FALSE(auth->currentUser());

    SignInResult made = registerUser("Ann@Example.com", "secret1");
    EXPECT_TRUE(made.isNew);
    EXPECT_FALSE(made.user.isAnonymous);
    EXPECT_EQ(made.user.email, "ann@example.com");
    EXPECT_EQ(made.user.providerIds, std::vector<std::string>{"password"});

    auto dup = auth->createUserWithEmailAndPassword("ANN@example.com", "another1");
    EXPECT_EQ(failure(dup), AuthErrorCode::EmailAlreadyInUse);
    EXPECT_EQ(messageOf(dup), "The email address is already in use by another account.");

    auth->signOut();
    // Registration leaves the new user signed in, hence the sign-out before this table; the loop
    // checks after each row that a failed login has not set a current user. An unknown address and
    // a wrong password give different codes here, which holds while enumeration protection is off.
    const std::vector<Case> login = {
        {"ann@example.com", "secret2", AuthErrorCode::WrongPassword,
         "The password is invalid or the user does not have a password."},
        {"bob@example.com", "secret1", AuthErrorCode::UserNotFound,
         "There is no user record corresponding to this identifier. The user may have been deleted."},
        {"ann@example.com", "", AuthErrorCode::MissingPassword, "A password must be provided."},
        {"ann@", "secret1", AuthErrorCode::InvalidEmail, "The email address is badly formatted."},
    };
    for (const Case& c : login) {
        auto t = auth->signInWithEmailAndPassword(c.email, c.password);
        EXPECT_EQ(failure(t), c.code) << c.email;
        EXPECT_EQ(messageOf(t), c.message);
        EXPECT_FALSE(auth->currentUser());
    }
    SignInResult in = ok(auth->signInWithEmailAndPassword("ann@EXAMPLE.com", "secret1"));
    EXPECT_FALSE(in.isNew);
    EXPECT_EQ(in.user.uid, made.user.uid);
    EXPECT_EQ(auth->currentUser()->uid, made.user.uid);
}

// Three wrong passwords use up the limit, so the fourth attempt is refused even though its
// password is right: the brake is checked ahead of the password. The lockout lasts 5 minutes and
// the clock moves 6, after which the same login works.
TEST_F(AuthAccountsTest, RepeatedWrongPasswordsAreBrakedForAWhile) {
    options.maxFailedSignIns = 3;
    options.failedSignInLockoutMs = 5 * kMinute;
    start();
    registerUser("ann@example.com", "secret1");
    auth->signOut();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(failure(auth->signInWithEmailAndPassword("ann@example.com", "guess00")), AuthErrorCode::WrongPassword);
    auto blocked = auth->signInWithEmailAndPassword("ann@example.com", "secret1");
    EXPECT_EQ(failure(blocked), AuthErrorCode::TooManyRequests);
    EXPECT_EQ(messageOf(blocked),
              "We have blocked all requests from this device due to unusual activity. Try again later.");
    advanceMinutes(6);
    ok(auth->signInWithEmailAndPassword("ann@example.com", "secret1"));
}

// With protection on, a wrong password for a known address and a login for an unknown one give the
// same code. The provider lookup returns an empty list even for the registered address, and a
// reset request for an unknown address succeeds without writing a mail, so none of these answers
// tells whether an account exists.
TEST_F(AuthAccountsTest, EnumerationProtectionHidesWhichAddressesHaveAccounts) {
    options.emailEnumerationProtection = true;
    start();
    registerUser("ann@example.com", "secret1");
    auth->signOut();
    EXPECT_EQ(failure(auth->signInWithEmailAndPassword("ann@example.com", "wrong00")), AuthErrorCode::InvalidCredential);
    EXPECT_EQ(failure(auth->signInWithEmailAndPassword("bob@example.com", "wrong00")), AuthErrorCode::InvalidCredential);
    EXPECT_TRUE(ok(auth->fetchProvidersForEmail("ann@example.com")).empty());
    ok(auth->sendPasswordResetEmail("bob@example.com"));  // silent, and no mail
    EXPECT_TRUE(outboxMails(*auth).empty());
}

TEST_F(AuthAccountsTest, SensitiveChangesNeedARecentLoginAndReauthenticationRenewsIt) {
    start();
    SignInResult ann = registerUser("ann@example.com", "secret1");
    // Registering bob makes him the current user, so ann has to sign in again. That login, at
    // minute 0, is the one the recent-login window is measured from.
    registerUser("bob@example.com", "bobpass1");
    ok(auth->signInWithEmailAndPassword("ann@example.com", "secret1"));

    advanceMinutes(4);  // inside the window
    ok(auth->updateEmail("ann2@example.com"));
    EXPECT_EQ(auth->currentUser()->email, "ann2@example.com");

    // The e-mail change at minute 4 did not renew the login. The age is now 4 + 2 = 6 minutes,
    // counted from the sign-in, and both the password and the address change are refused.
    advanceMinutes(2);  // six minutes after the login
    auto late = auth->updatePassword("newpass1");
    EXPECT_EQ(failure(late), AuthErrorCode::RequiresRecentLogin);
    EXPECT_EQ(messageOf(late),
              "This operation is sensitive and requires recent authentication. Log in again before retrying this request.");
    EXPECT_EQ(failure(auth->updateEmail("ann3@example.com")), AuthErrorCode::RequiresRecentLogin);

    // Two ways to fail: the wrong password for the current user, and a correct password that
    // belongs to another account. The second must not switch the session to bob. The password
    // change after them is still refused, so a failed attempt does not renew the login.
    EXPECT_EQ(failure(auth->reauthenticate(AuthCredential::emailPassword("ann2@example.com", "nope123"))),
              AuthErrorCode::WrongPassword);
    EXPECT_EQ(failure(auth->reauthenticate(AuthCredential::emailPassword("bob@example.com", "bobpass1"))),
              AuthErrorCode::UserMismatch);
    EXPECT_EQ(failure(auth->updatePassword("newpass1")), AuthErrorCode::RequiresRecentLogin);

    ok(auth->reauthenticate(AuthCredential::emailPassword("ann2@example.com", "secret1")));
    EXPECT_EQ(auth->currentUser()->uid, ann.user.uid);
    ok(auth->updatePassword("newpass1"));

    // The refused attempts must have left the old password in place until the accepted change.
    // From here the new password works with the new address alone: the old password is wrong, and
    // the old address no longer finds an account.
    auth->signOut();
    EXPECT_EQ(failure(auth->signInWithEmailAndPassword("ann2@example.com", "secret1")), AuthErrorCode::WrongPassword);
    EXPECT_EQ(ok(auth->signInWithEmailAndPassword("ann2@example.com", "newpass1")).user.uid, ann.user.uid);
    EXPECT_EQ(failure(auth->signInWithEmailAndPassword("ann@example.com", "newpass1")), AuthErrorCode::UserNotFound);
}

TEST_F(AuthAccountsTest, NameAndEmailUpdatesAreStoredAndChecked) {
    start();
    EXPECT_EQ(failure(auth->updateDisplayName("Ann")), AuthErrorCode::NoSignedInUser);
    // Bob is registered first so that his address is taken and ann ends up as the current user.
    registerUser("bob@example.com", "bobpass1");
    SignInResult ann = registerUser("ann@example.com", "secret1");
    EXPECT_EQ(ann.user.displayName, "");

    ok(auth->updateDisplayName("Ann Smith"));
    EXPECT_EQ(auth->currentUser()->displayName, "Ann Smith");
    ok(auth->updateDisplayName(""));  // an empty name is accepted
    EXPECT_EQ(auth->currentUser()->displayName, "");
    ok(auth->updateDisplayName("Ann"));

    EXPECT_EQ(failure(auth->updateEmail("BOB@example.com")), AuthErrorCode::EmailAlreadyInUse);
    EXPECT_EQ(failure(auth->updateEmail("ann at example")), AuthErrorCode::InvalidEmail);
    advanceMinutes(30);
    ok(auth->updateEmail("ann@example.com"));  // the same address: nothing to change, no login needed
    // After 30 minutes the login is too old for a real change, so it is renewed before the address
    // moves to example.org.
    ok(auth->reauthenticate(AuthCredential::emailPassword("ann@example.com", "secret1")));
    ok(auth->updateEmail("ann@example.org"));

    // Reads the values back through a new service: the last name set and the last address accepted
    // must be the stored ones.
    restart();
    ASSERT_TRUE(auth->currentUser());
    EXPECT_EQ(auth->currentUser()->displayName, "Ann");
    EXPECT_EQ(auth->currentUser()->email, "ann@example.org");
    auth->signOut();
    EXPECT_EQ(ok(auth->signInWithEmailAndPassword("ann@example.org", "secret1")).user.uid, ann.user.uid);
}

TEST_F(AuthAccountsTest, ResetMailCarriesACodeThatWorksOnce) {
    start();
    SignInResult ann = registerUser("ann@example.com", "secret1");
    auth->signOut();
    EXPECT_EQ(failure(auth->sendPasswordResetEmail("bob@example.com")), AuthErrorCode::UserNotFound);
    EXPECT_EQ(failure(auth->sendPasswordResetEmail("bob")), AuthErrorCode::InvalidEmail);
    // Neither the unknown nor the malformed address may leave a mail behind, so the count of one
    // further down belongs to ann's request alone.
    EXPECT_TRUE(outboxMails(*auth).empty());

    ok(auth->sendPasswordResetEmail("ANN@example.com"));
    auto mails = outboxMails(*auth);
    ASSERT_EQ(mails.size(), 1u);
    // The mail holds a working reset code in plain text, so the file and its folder get the same
    // owner-only modes as the accounts file.
    EXPECT_EQ(modeOf(mails[0]), 0600u);
    EXPECT_EQ(modeOf(auth->outboxPath()), 0700u);
    auto mail = nlohmann::json::parse(fileBytes(mails[0]));
    EXPECT_EQ(mail["to"], "ann@example.com");
    std::string code = mail["resetCode"];
    EXPECT_GE(code.size(), 43u);
    // The code must also stand in the text a person reads, not just in its own JSON field.
    EXPECT_NE(mail["body"].get<std::string>().find(code), std::string::npos);

    EXPECT_EQ(failure(auth->confirmPasswordReset(code, "short")), AuthErrorCode::WeakPassword);  // the code stays good
    // The near miss must not use up the real code, which is accepted on the next line. A second
    // use of that code then gets the same answer as a code that was never issued.
    EXPECT_EQ(failure(auth->confirmPasswordReset(code + "x", "renewed1")), AuthErrorCode::InvalidActionCode);
    ok(auth->confirmPasswordReset(code, "renewed1"));
    auto again = auth->confirmPasswordReset(code, "renewed2");
    EXPECT_EQ(failure(again), AuthErrorCode::InvalidActionCode);
    EXPECT_EQ(messageOf(again),
              "The action code is invalid. This can happen if the code is malformed, expired, or has already been used.");
    EXPECT_EQ(failure(auth->signInWithEmailAndPassword("ann@example.com", "secret1")), AuthErrorCode::WrongPassword);
    EXPECT_EQ(ok(auth->signInWithEmailAndPassword("ann@example.com", "renewed1")).user.uid, ann.user.uid);

    // A newer mail replaces the older code; a code expires.
    ok(auth->sendPasswordResetEmail("ann@example.com"));
    advanceMinutes(1);
    ok(auth->sendPasswordResetEmail("ann@example.com"));
    mails = outboxMails(*auth);
    // The mail already used stays in the outbox, so index 0 is that one, 1 the older and 2 the
    // newer of the two just sent. This relies on the file names sorting in the order of sending.
    ASSERT_EQ(mails.size(), 3u);
    std::string older = nlohmann::json::parse(fileBytes(mails[1]))["resetCode"];
    std::string newer = nlohmann::json::parse(fileBytes(mails[2]))["resetCode"];
    EXPECT_EQ(failure(auth->confirmPasswordReset(older, "renewed3")), AuthErrorCode::InvalidActionCode);
    // The replaced code was tried before the clock moved, so its refusal cannot be put down to
    // age. The newer code is now 61 minutes old and reports expiry, a different error from an
    // invalid code.
    advanceMinutes(61);
    EXPECT_EQ(failure(auth->confirmPasswordReset(newer, "renewed3")), AuthErrorCode::ExpiredActionCode);
}

TEST_F(AuthAccountsTest, DeletionIsRefusedWithoutARecentLoginAndKeepsTheAccount) {
    start();
    SignInResult ann = registerUser("ann@example.com", "secret1");
    advanceMinutes(10);
    auto refused = auth->deleteUser();
    EXPECT_EQ(failure(refused), AuthErrorCode::RequiresRecentLogin);
    ASSERT_TRUE(auth->currentUser());  // still signed in, account intact
    EXPECT_EQ(auth->currentUser()->uid, ann.user.uid);
    // The provider list still naming "password" shows that the refusal came before any part of the
    // account was removed.
    EXPECT_EQ(ok(auth->fetchProvidersForEmail("ann@example.com")), std::vector<std::string>{"password"});

    ok(auth->reauthenticate(AuthCredential::emailPassword("ann@example.com", "secret1")));
    // Deletion ends the session as well as the account. The lookup, the login and a second
    // deletion each show one side of that, and the restart shows that no stored session brings the
    // user back.
    ok(auth->deleteUser());
    EXPECT_FALSE(auth->currentUser());
    EXPECT_TRUE(ok(auth->fetchProvidersForEmail("ann@example.com")).empty());
    EXPECT_EQ(failure(auth->signInWithEmailAndPassword("ann@example.com", "secret1")), AuthErrorCode::UserNotFound);
    EXPECT_EQ(failure(auth->deleteUser()), AuthErrorCode::NoSignedInUser);
    restart();
    EXPECT_FALSE(auth->currentUser());
    // The address is free again.
    EXPECT_TRUE(registerUser("ann@example.com", "secret1").isNew);
}

TEST_F(AuthAccountsTest, LinkingAnAnonymousAccountToEmailKeepsTheUserId) {
    start();
    registerUser("bob@example.com", "bobpass1");
    // Bob is signed in with a full account, so this starts a new anonymous user instead of
    // returning the current one. Its uid is the one that must survive the link.
    SignInResult anon = ok(auth->signInAnonymously());
    EXPECT_EQ(failure(auth->linkWithCredential(AuthCredential::emailPassword("bob@example.com", "secret1"))),
              AuthErrorCode::EmailAlreadyInUse);
    EXPECT_EQ(failure(auth->linkWithCredential(AuthCredential::emailPassword("ann@example.com", "123"))),
              AuthErrorCode::WeakPassword);
    // Both failed links must leave the account as it was; a partly applied link would have cleared
    // the anonymous flag.
    EXPECT_TRUE(auth->currentUser()->isAnonymous);

    SignInResult linked = ok(auth->linkWithCredential(AuthCredential::emailPassword("ann@example.com", "secret1")));
    EXPECT_FALSE(linked.isNew);
    EXPECT_EQ(linked.user.uid, anon.user.uid);
    EXPECT_FALSE(linked.user.isAnonymous);
    EXPECT_EQ(linked.user.email, "ann@example.com");
    EXPECT_EQ(auth->currentUser()->uid, anon.user.uid);
    EXPECT_FALSE(auth->currentUser()->isAnonymous);
    // An account holds one password provider, so a second address is refused even though nobody
    // uses it.
    EXPECT_EQ(failure(auth->linkWithCredential(AuthCredential::emailPassword("ann@example.org", "secret1"))),
              AuthErrorCode::ProviderAlreadyLinked);

    auth->signOut();
    EXPECT_EQ(failure(auth->linkWithCredential(AuthCredential::emailPassword("x@example.com", "secret1"))),
              AuthErrorCode::NoSignedInUser);
    EXPECT_EQ(ok(auth->signInWithEmailAndPassword("ann@example.com", "secret1")).user.uid, anon.user.uid);
}

TEST_F(AuthAccountsTest, DisabledAccountsCannotSignInAndAreNotRestored) {
    start();
    SignInResult ann = registerUser("ann@example.com", "secret1");
    ASSERT_TRUE(auth->setUserDisabled(ann.user.uid, true));
    // Disabling the signed-in user ends the session at once, without waiting for the next sign-in.
    // The correct password is then answered with UserDisabled, and enabling the account makes the
    // same login work again.
    EXPECT_FALSE(auth->currentUser());
    auto t = auth->signInWithEmailAndPassword("ann@example.com", "secret1");
    EXPECT_EQ(failure(t), AuthErrorCode::UserDisabled);
    EXPECT_EQ(messageOf(t), "The user account has been disabled by an administrator.");
    ASSERT_TRUE(auth->setUserDisabled(ann.user.uid, false));
    ok(auth->signInWithEmailAndPassword("ann@example.com", "secret1"));
}

TEST_F(AuthAccountsTest, InjectedCancellationsAndFailuresEndOnlyTheirOperation) {
    start();
    // Each injected failure hits the next operation of its own kind. Three tasks are pending
    // together: a and b take the failures, while c repeats b's address and still comes out as new,
    // which shows that the failed call stored nothing.
    auth->failNext(AuthOperation::SignInAnonymously, AuthErrorCode::Cancelled);
    auth->failNext(AuthOperation::CreateUser, AuthErrorCode::NetworkRequestFailed);
    auto a = auth->signInAnonymously();
    auto b = auth->createUserWithEmailAndPassword("ann@example.com", "secret1");
    auto c = auth->createUserWithEmailAndPassword("ann@example.com", "secret1");
    EXPECT_EQ(failure(a), AuthErrorCode::Cancelled);
    EXPECT_EQ(messageOf(a), "The operation was cancelled.");
    EXPECT_EQ(failure(b), AuthErrorCode::NetworkRequestFailed);
    EXPECT_EQ(messageOf(b),
              "A network error (such as timeout, interrupted connection or unreachable host) has occurred.");
    EXPECT_TRUE(ok(c).isNew);
}

TEST_F(AuthAccountsTest, TasksCompleteInCallOrderAndSurviveTheServiceGoingAway) {
    start();
    std::vector<int> order;
    // The callbacks record completion whatever the outcome, so the order is what is tested here.
    // All three tasks are queued before the single pump.
    auth->signInAnonymously().then([&](const engine::Task<SignInResult>&) { order.push_back(1); });
    auth->updateDisplayName("x").then([&](const engine::Task<void>&) { order.push_back(2); });
    auth->fetchProvidersForEmail("a@example.com").then([&](const engine::Task<std::vector<std::string>>&) { order.push_back(3); });
    engine::MainThread::pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    // The service is destroyed while this task is still pending. The task must end with a failure
    // when the queue is pumped, because a caller waiting on it would otherwise never hear back.
    auto orphan = auth->signInAnonymously();
    auth.reset();
    EXPECT_EQ(failure(orphan), AuthErrorCode::Failure);
}

TEST_F(AuthAccountsTest, AnUnreadableAccountsFileIsSetAsideAndTheServiceStartsEmpty) {
    // The broken file has to be in place before start(), at the path the service opens. It is
    // longer than a few stray bytes and has no valid database header, so opening it cannot pass
    // for a fresh, empty database.
    fs::path dir = rt->writableRoot() / "cloud";
    fs::create_directories(dir);
    { std::ofstream(dir / "auth.sqlite", std::ios::binary) << std::string(4096, '\x7f') << "not a database"; }
    start();
    EXPECT_TRUE(auth->isAvailable());
    EXPECT_FALSE(auth->currentUser());
    EXPECT_TRUE(logged("Accounts database is not readable"));
    // The bad file is renamed rather than deleted, so its contents can still be examined. The
    // suffix after the prefix varies, hence the search by prefix: rfind with position 0 matches at
    // the start of the name or not at all.
    bool kept = false;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("auth.sqlite.unreadable-", 0) == 0) kept = true;
    EXPECT_TRUE(kept);
    EXPECT_TRUE(ok(auth->signInAnonymously()).isNew);
}

} // namespace
