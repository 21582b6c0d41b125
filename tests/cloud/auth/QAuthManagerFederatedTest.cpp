// Google and Apple sign-in through the stand-in providers: new and existing accounts,
// linking an anonymous account, refused tokens and nonces.
#include <unistd.h>

#include "engine/core/Log.h"
#include "services/auth/AuthError.h"
#include "services/auth/providers/SHA256NonceGenerator.h"
#include "tests/cloud/auth/AuthManagerFixture.h"

using namespace qauthtest;
using services::AuthError;
using services::AuthErrorCode;
using services::TestIdentity;
using services::TestIdentityProvider;

namespace {

// A Google client that hands out a prepared ID token.
class ScriptedGoogleSignIn : public services::GoogleSignIn {
public:
    // Set this before calling signIn(), which copies it into the pending answer; a later change
    // affects only the next call.
    services::GoogleSignInUser next;
    void configure(const services::GoogleSignInConfiguration&) override {}
    engine::Task<services::GoogleSignInUser> signIn() override {
        engine::Promise<services::GoogleSignInUser> p;
        // The answer is posted instead of resolved at once, so the caller gets an unfinished task,
        // as with a real dialog. The promise moves along in the closure and therefore outlives
        // this function.
        engine::MainThread::post([p, u = next]() mutable { p.resolve(u); });
        return p.task();
    }
    void signOut() override {}
};

// An Apple plug-in that answers every request with a credential issued for another nonce
// (a replayed or forged answer).
class ReplayingAppleSignIn : public services::AppleSignIn {
public:
    // Shares the fixture's provider, so the credentials are issued for the Apple ID that
    // beforeStart() selected.
    explicit ReplayingAppleSignIn(std::shared_ptr<services::TestAppleIdProvider> p) : provider_(std::move(p)) {}
    bool isCurrentPlatformSupported() const override { return true; }
    // The requested nonce is ignored here and in the full login, so neither route can produce a
    // matching answer.
    engine::Task<services::AppleIdCredential> quickLogin(const std::string&) override { return answer(); }
    engine::Task<services::AppleIdCredential> loginWithAppleId(int, const std::string&) override { return answer(); }
    void update() override {}

private:
    // Obtains a proper credential from the provider, but for the hash of a fresh random string.
    // The nonce is thus the one thing wrong with it, and a refusal can be put down to that check.
    engine::Task<services::AppleIdCredential> answer() {
        engine::Promise<services::AppleIdCredential> p;
        std::string other = services::SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(
            services::SHA256NonceGenerator::GenerateRandomString(32));
        auto c = provider_->authorize(other, true, true);
        engine::MainThread::post([p, c]() mutable { p.resolve(c); });
        return p.task();
    }
    std::shared_ptr<services::TestAppleIdProvider> provider_;
};

// Selects one Google and one Apple identity for every test, so a test only has to start a sign-in
// and then compare the account, the node and the counters.
class QAuthManagerFederatedTest : public AuthManagerFixture {
protected:
    // Uses the two identities declared below, so it must run after this object is fully
    // constructed. A call from the base constructor would not reach this override at all.
    void beforeStart() override {
        google->setNextAccount(carol);
        appleId->setAppleId(ann);
    }
    void signOut() {
        am->signOutClicked();
        step(20);
    }

    TestIdentity carol = TestIdentityProvider::identityFor("carol@gmail.com", "Carol Jones");
    TestIdentity ann = TestIdentityProvider::identityFor("ann@icloud.com", "Ann Apple");
};

// The first sign-in creates the node from the Google profile. The second must find the existing
// account and leave the node alone, even where it differs from that profile.
TEST_F(QAuthManagerFederatedTest, GoogleSignInRegistersANewUserOnceAndLeavesAnExistingNodeAlone) {
    ASSERT_TRUE(finish(am->SignInWithGoogle()));
    ASSERT_TRUE(am->currentUser);
    const std::string id = uid();
    EXPECT_FALSE(am->currentUser->isAnonymous);
    EXPECT_EQ(nodeText(id, "userName"), "Carol Jones");
    EXPECT_EQ(nodeText(id, "email"), "carol@gmail.com");
    EXPECT_EQ(nodeText(id, "streak/numberOfGamesTarget"), "5");
    EXPECT_EQ(userLogged, 1);
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_TRUE(analytics().calls.empty());  // Google and Apple send no analytics

    storeProgress();
    // Renames the member on the account and in the node, so a node rewritten from Google's data
    // would show up as "Carol Jones" instead of "Caro".
    finish(am->updateUsername("Caro"));
    rdb->updateUsername("Caro");
    step(5);
    const std::string stored = node(id).rawJson().value_or("");
    signOut();
    ASSERT_TRUE(finish(am->SignInWithGoogle()));
    EXPECT_EQ(uid(), id);
    // Both sign-ins count as logins, while the registration badge below stays at one because only
    // the first was a registration.
    EXPECT_EQ(userLogged, 2);
    EXPECT_EQ(node(id).rawJson().value_or(""), stored);  // the member's node is untouched
    EXPECT_EQ(nodeText(id, "userName"), "Caro");
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);
}

TEST_F(QAuthManagerFederatedTest, AnAddressHiddenByTheProviderLookupStillSignsInToItsAccount) {
    // With the address lookup hidden, an e-mail member signing in with Google for the same
    // address joins that account; the node stays as it is.
    authOptions.emailEnumerationProtection = true;
    // The option is changed first, so that the services start again with it in force.
    restart();
    google->setNextAccount(carol);
    const std::string id = registerMember("Carol", "carol@gmail.com", "secret12");
    storeProgress();
    const std::string stored = node(id).rawJson().value_or("");
    signOut();
    ASSERT_TRUE(finish(am->SignInWithGoogle()));
    EXPECT_EQ(uid(), id);
    // The node was registered as "Carol" while Google supplies "Carol Jones", so treating this
    // sign-in as a new user would change the stored text.
    EXPECT_EQ(node(id).rawJson().value_or(""), stored);
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);  // the registration's only
}

// The anonymous node has no name or address of its own. Linking must fill in both from Google
// while the reminder time, the sample of earlier progress, stays.
TEST_F(QAuthManagerFederatedTest, GoogleLinksAnAnonymousAccountKeepingItsIdAndProgress) {
    const std::string id = signInAnonymous();
    storeProgress();
    am->setAuthPanelActive(true, true, true, true, false, true);
    ASSERT_TRUE(finish(am->SignInWithGoogle()));
    EXPECT_EQ(uid(), id);
    EXPECT_FALSE(am->currentUser->isAnonymous);
    EXPECT_TRUE(am->currentUser->hasProvider("google.com"));
    EXPECT_EQ(nodeText(id, "userName"), "Carol Jones");
    EXPECT_EQ(nodeText(id, "email"), "carol@gmail.com");
    EXPECT_EQ(nodeText(id, "reminder/time"), "7:45");
    EXPECT_EQ(merged, 1);
    // One for the anonymous sign-in and one for the link.
    EXPECT_EQ(userLogged, 2);
    EXPECT_FALSE(am->isAuthPanelShown());
    EXPECT_FALSE(am->isBlockerShown());
}

// Linking is impossible when the Google account already belongs to a member. The manager then
// switches to that member and does not merge, so the two nodes must stay separate.
TEST_F(QAuthManagerFederatedTest, AKnownGoogleAccountReplacesTheAnonymousUserWhoseProgressStays) {
    // Creates the member first, so the later sign-in from linking mode meets a known account.
    ASSERT_TRUE(finish(am->SignInWithGoogle()));
    const std::string member = uid();
    signOut();
    const std::string anon = signInAnonymous();
    storeProgress();
    am->setAuthPanelActive(true, true, true, true, false, true);
    ASSERT_TRUE(finish(am->SignInWithGoogle()));
    EXPECT_EQ(uid(), member);
    EXPECT_EQ(merged, 0);
    EXPECT_EQ(nodeText(anon, "reminder/time"), "7:45");
    // The member never stored a reminder, so any value here would have been carried over from the
    // anonymous node.
    EXPECT_EQ(nodeText(member, "reminder/time"), "<absent>");
}

// Both tokens come from the fixture's own issuer and name the right person, so each row differs
// from an acceptable token in one respect only.
TEST_F(QAuthManagerFederatedTest, GoogleTokensWithAWrongAudienceOrExpiredAreRefused) {
    auto scripted = std::make_shared<ScriptedGoogleSignIn>();
    am->setGoogleSignIn(scripted);
    struct Case {
        const char* what;
        std::string token;
    };
    const std::vector<Case> cases = {
        {"wrong audience", googleTokens->issueIdToken(carol, "99999999999-other.apps.googleusercontent.com")},
        {"expired", googleTokens->issueIdToken(carol, kGoogleClient, "", -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rows expect the same log line, so without clearing, the second would pass on the
        // message of the first.
        engine::Log::clearCapture();
        // Name, address and subject are all correct, which shows that the decision rests on the
        // token and not on the fields beside it.
        scripted->next = {c.token, carol.name, carol.email, carol.subject};
        finish(am->SignInWithGoogle());
        EXPECT_TRUE(logged("Firebase Authentication encountered an error: " +
                           AuthError::message(AuthErrorCode::InvalidCredential)));
        EXPECT_FALSE(am->currentUser);
        // Asks the service as well as the manager, since a session could exist in one and not in
        // the other.
        EXPECT_FALSE(auth->currentUser());
        EXPECT_EQ(userLogged, 0);
        EXPECT_FALSE(am->isBlockerShown());
        // Nobody has signed in during this test, so the whole users branch must be absent, not
        // just one node.
        EXPECT_FALSE(db->serverValue("users").exists());
    }
}

// Neither outcome may reach the account service: nobody is signed in, nothing is written, and the
// blocker is lifted again.
TEST_F(QAuthManagerFederatedTest, ACancelledOrFailedGoogleDialogOnlyLogs) {
    google->cancelNext();
    finish(am->SignInWithGoogle());
    EXPECT_TRUE(logged("Google Sign-In canceled."));
    google->failNext("The sign-in window could not open.");
    finish(am->SignInWithGoogle());
    EXPECT_TRUE(logged("Google Sign-In encountered an error: The sign-in window could not open."));
    EXPECT_FALSE(am->currentUser);
    EXPECT_EQ(userLogged, 0);
    EXPECT_FALSE(am->isBlockerShown());
    EXPECT_FALSE(db->serverValue("users").exists());
}

TEST_F(QAuthManagerFederatedTest, OnLinuxTheAppleButtonTakesTheFederatedRoute) {
    // Without this object the button has no plug-in to use, which is the condition for the
    // federated route.
    ASSERT_FALSE(am->appleAuthManager);
    am->setSignedOutMode();
    am->appleSignInButton->press();
    // A button press returns no task to wait for, so the test advances a fixed number of steps
    // instead of calling finish().
    step(60);
    ASSERT_TRUE(am->currentUser);
    const std::string id = uid();
    EXPECT_TRUE(logged("User signed in successfully: Ann Apple (" + id + ")"));
    EXPECT_EQ(nodeText(id, "userName"), "Ann Apple");
    EXPECT_EQ(nodeText(id, "email"), "ann@icloud.com");
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);
    EXPECT_EQ(userLogged, 1);
    EXPECT_FALSE(am->isAuthPanelShown());

    storeProgress();
    const std::string stored = node(id).rawJson().value_or("");
    signOut();
    // Calls the route directly, without the button; the same Apple ID must lead back to the same
    // account and an unchanged node.
    ASSERT_TRUE(finish(am->SignAppleOnAndroid()));
    EXPECT_EQ(uid(), id);
    EXPECT_EQ(node(id).rawJson().value_or(""), stored);
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);

    signOut();
    appleId->cancelNext();
    finish(am->SignAppleOnAndroid());
    EXPECT_TRUE(logged("SignInWithProviderAsync was canceled."));
    EXPECT_FALSE(am->currentUser);
    EXPECT_FALSE(am->isBlockerShown());
}

// Gives the same guarantees as linking with Google: the id and progress stay, and the address from
// the provider is added.
TEST_F(QAuthManagerFederatedTest, TheFederatedAppleRouteLinksAnAnonymousAccount) {
    const std::string id = signInAnonymous();
    storeProgress();
    am->setAuthPanelActive(true, true, true, true, false, true);
    ASSERT_TRUE(finish(am->SignAppleOnAndroid()));
    EXPECT_EQ(uid(), id);
    EXPECT_TRUE(am->currentUser->hasProvider("apple.com"));
    EXPECT_FALSE(am->currentUser->isAnonymous);
    EXPECT_EQ(nodeText(id, "email"), "ann@icloud.com");
    EXPECT_EQ(nodeText(id, "reminder/time"), "7:45");
    EXPECT_EQ(merged, 1);
}

TEST_F(QAuthManagerFederatedTest, ThePluginRegistersOnTheFullLoginAndSignsInOnTheQuickOne) {
    // Must come before InitAppleSignIn(), which creates the manager object only where the platform
    // counts as supported.
    applePlugin->setPlatformSupportedForTests(true);
    am->InitAppleSignIn();
    ASSERT_TRUE(am->appleAuthManager);
    // Not yet authorised: the quick login fails, the full login registers the account.
    ASSERT_TRUE(finish(am->SignInWithApple()));
    EXPECT_TRUE(logged("isFirsttime = True"));
    ASSERT_TRUE(am->currentUser);
    const std::string id = uid();
    EXPECT_EQ(nodeText(id, "email"), "ann@icloud.com");
    EXPECT_EQ(nodeText(id, "userName"), "Ann Apple");
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);

    storeProgress();
    const std::string stored = node(id).rawJson().value_or("");
    signOut();
    // Removes the lines of the first login, so the flag checked next belongs to this one.
    engine::Log::clearCapture();
    ASSERT_TRUE(finish(am->SignInWithApple()));
    EXPECT_TRUE(logged("isFirsttime = False"));
    EXPECT_EQ(uid(), id);
    EXPECT_EQ(node(id).rawJson().value_or(""), stored);
    EXPECT_EQ(shell().count("SetUserRegisteredBadgeEarned"), 1);

    // A returning Apple ID whose quick login fails goes through the full login again: it
    // signs in to its account and keeps its node.
    signOut();
    // The single injected failure is used up by the quick login, so the full login after it goes
    // through. The unchanged node shows that the full route alone does not make someone a new
    // user.
    appleId->failNext(services::AppleAuthorizationErrorCode::Failed);
    ASSERT_TRUE(finish(am->SignInWithApple()));
    EXPECT_EQ(uid(), id);
    EXPECT_EQ(node(id).rawJson().value_or(""), stored);
}

TEST_F(QAuthManagerFederatedTest, AnAppleAnswerForAnotherNonceIsRefused) {
    // The plug-in is replaced before InitAppleSignIn(), so the sign-in below runs against it. It
    // shares the provider with the other tests, which leaves the nonce as the only difference.
    am->setAppleSignInPlugin(std::make_shared<ReplayingAppleSignIn>(appleId));
    am->InitAppleSignIn();
    finish(am->SignInWithApple());
    EXPECT_TRUE(logged("Firebase Authentication encountered an error: " +
                       AuthError::message(AuthErrorCode::InvalidCredential)));
    EXPECT_FALSE(am->currentUser);
    // The refusal must hold in the service itself, and the missing users branch below shows that
    // no node was written before the check.
    EXPECT_FALSE(auth->currentUser());
    EXPECT_EQ(userLogged, 0);
    EXPECT_FALSE(db->serverValue("users").exists());
}

}  // namespace
