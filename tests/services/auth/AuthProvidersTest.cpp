// Google and Apple sign-in through the stand-in providers: token checks, sign-in, joining
// an existing account, linking, the federated Apple path and the plug-in.
#include <set>
#include <stdexcept>
#include <vector>

#include "services/auth/AuthProviderIds.h"
#include "services/auth/providers/AppleFederatedSignInFlow.h"
#include "services/auth/providers/SHA256NonceGenerator.h"
#include "services/auth/providers/TestAppleSignIn.h"
#include "services/auth/providers/TestGoogleSignIn.h"
#include "tests/services/auth/AuthFixture.h"

using namespace services;
using namespace authtest;

namespace {

class AuthProvidersTest : public AuthFixture {
protected:
    TestIdentity carol = TestIdentityProvider::identityFor("carol@gmail.com", "Carol Jones");
};

// The account is found again by the Google identity: a second token for the same person gives the
// same uid with isNew false. Provider lookup ignores case, returns an empty list for an unknown
// address and fails for a malformed one.
TEST_F(AuthProvidersTest, GoogleSignInCreatesAnAccountOnceAndMarksOnlyThatCallNew) {
    start();
    SignInResult first = ok(auth->signInWithCredential(AuthCredential::google(googleToken(carol))));
    EXPECT_TRUE(first.isNew);
    EXPECT_FALSE(first.user.isAnonymous);
    EXPECT_EQ(first.user.email, "carol@gmail.com");
    EXPECT_EQ(first.user.displayName, "Carol Jones");
    EXPECT_EQ(first.user.providerIds, std::vector<std::string>{"google.com"});
    EXPECT_EQ(first.providerId, "google.com");

    auth->signOut();
    SignInResult second = ok(auth->signInWithCredential(AuthCredential::google(googleToken(carol))));
    EXPECT_FALSE(second.isNew);
    EXPECT_EQ(second.user.uid, first.user.uid);
    EXPECT_EQ(ok(auth->fetchProvidersForEmail("Carol@gmail.com")), std::vector<std::string>{"google.com"});
    EXPECT_TRUE(ok(auth->fetchProvidersForEmail("nobody@gmail.com")).empty());
    EXPECT_EQ(failure(auth->fetchProvidersForEmail("nobody")), AuthErrorCode::InvalidEmail);
}

TEST_F(AuthProvidersTest, AGoogleAccountWithAKnownVerifiedAddressJoinsThatAccount) {
    start();
    SignInResult member = registerUser("carol@gmail.com", "secret1");
    auth->signOut();

    TestIdentity unverified = carol;
    // The copy differs from carol in this flag alone. Joining on an unverified address would let
    // whoever claims the address into the existing account, so the service refuses and signs
    // nobody in.
    unverified.emailVerified = false;
    auto refused = auth->signInWithCredential(AuthCredential::google(googleToken(unverified)));
    EXPECT_EQ(failure(refused), AuthErrorCode::AccountExistsWithDifferentCredentials);
    EXPECT_FALSE(auth->currentUser());

    SignInResult joined = ok(auth->signInWithCredential(AuthCredential::google(googleToken(carol))));
    EXPECT_FALSE(joined.isNew);  // an existing member's node must not be replaced
    EXPECT_EQ(joined.user.uid, member.user.uid);
    // Joining adds the provider next to the password instead of replacing it, and the list keeps
    // the order in which they were added.
    EXPECT_EQ(ok(auth->fetchProvidersForEmail("carol@gmail.com")), (std::vector<std::string>{"password", "google.com"}));
}

TEST_F(AuthProvidersTest, TokensThatFailAnyCheckAreRefusedAndCreateNothing) {
    start();
    // Each issuer is wrong in one respect: the first has the right issuer name but another key,
    // the second the right key but another issuer name. That way each case reaches the check it is
    // meant for.
    TestIdentityProvider stranger(TestIdentityProvider::GoogleIssuer, kStrangerSeed);
    TestIdentityProvider wrongIssuer("https://accounts.example.com", kGoogleSeed);
    std::string good = googleToken(carol);
    std::string tampered = good;
    // Flips the lowest bit of the fifth character after the first dot, which lies in the payload.
    // The signature no longer covers what the token says.
    tampered[tampered.find('.') + 5] ^= 1;

    // The last field is the reason expected in the log. An empty one means that no particular
    // reason is required, just the refusal.
    struct Case {
        const char* what;
        std::string token;
        const char* logged;
    };
    // The fourth argument of issueIdToken is the lifetime in seconds, so -1 gives a token that has
    // already expired on the fixed clock. The claims without a subject expire 600 seconds ahead,
    // which leaves the missing subject as the reason for the refusal.
    const std::vector<Case> cases = {
        {"wrong audience", google->issueIdToken(carol, "99999999999-other.apps.googleusercontent.com"), "wrong audience"},
        {"expired", google->issueIdToken(carol, kGoogleClient, "", -1), "expired"},
        {"signed by another key", stranger.issueIdToken(carol, kGoogleClient), "bad signature"},
        {"tampered payload", tampered, ""},
        {"other issuer", wrongIssuer.issueIdToken(carol, kGoogleClient), "wrong issuer"},
        {"not a token", "abc.def", "malformed"},
        {"empty", "", "malformed"},
        {"no subject", google->signClaims({{"iss", TestIdentityProvider::GoogleIssuer}, {"aud", kGoogleClient},
                                           {"exp", kT0 / 1000 + 600}}),
         "malformed"},
    };
    for (const Case& c : cases) {
        // Clearing the capture ties the log lines checked below to this case; a reason logged for
        // an earlier row could otherwise satisfy a later one.
        engine::Log::clearCapture();
        auto t = auth->signInWithCredential(AuthCredential::google(c.token));
        EXPECT_EQ(failure(t), AuthErrorCode::InvalidCredential) << c.what;
        // The caller gets the same text for each case, while the precise reason goes to the log.
        EXPECT_EQ(messageOf(t), "The supplied auth credential is incorrect, malformed or has expired.");
        if (*c.logged) {
            EXPECT_TRUE(logged(std::string("Google ID token refused: ") + c.logged)) << c.what;
        }
        // The log may give the reason but must not contain the token itself. The empty token is
        // skipped because find("") matches at position 0 of any line and would fail the check.
        for (auto& line : engine::Log::captured()) {
            if (!c.token.empty()) {
                EXPECT_EQ(line.text.find(c.token), std::string::npos) << c.what;
            }
        }
        EXPECT_FALSE(auth->currentUser()) << c.what;
    }
    EXPECT_TRUE(ok(auth->fetchProvidersForEmail("carol@gmail.com")).empty());

    // A token that is still good an instant before its expiry is refused at it.
    std::string shortLived = google->issueIdToken(carol, kGoogleClient, "", 60);
    // Issued at 1700000000 s for 60 seconds, the token expires at 1700000060 s, and the clock now
    // stands exactly there. The expiry moment itself counts as too late.
    engine::DeviceClock::advanceMs(60000);
    EXPECT_EQ(failure(auth->signInWithCredential(AuthCredential::google(shortLived))), AuthErrorCode::InvalidCredential);
}

TEST_F(AuthProvidersTest, LinkingAnAnonymousAccountToGoogleKeepsTheUserId) {
    start();
    SignInResult anon = ok(auth->signInAnonymously());
    // The anonymous account has no address or name of its own, so both are taken from the Google
    // token while the uid stays.
    SignInResult linked = ok(auth->linkWithCredential(AuthCredential::google(googleToken(carol))));
    EXPECT_FALSE(linked.isNew);
    EXPECT_EQ(linked.user.uid, anon.user.uid);
    EXPECT_FALSE(linked.user.isAnonymous);
    EXPECT_EQ(linked.user.email, "carol@gmail.com");
    EXPECT_EQ(linked.user.displayName, "Carol Jones");
    // Finishing a link re-authenticates with the same credential.
    ok(auth->reauthenticate(AuthCredential::google(googleToken(carol))));
    EXPECT_EQ(failure(auth->linkWithCredential(AuthCredential::google(googleToken(carol)))),
              AuthErrorCode::ProviderAlreadyLinked);

    auth->signOut();
    SignInResult back = ok(auth->signInWithCredential(AuthCredential::google(googleToken(carol))));
    EXPECT_FALSE(back.isNew);
    EXPECT_EQ(back.user.uid, anon.user.uid);

    // Another anonymous user cannot take that Google account, nor its address.
    auth->signOut();
    ok(auth->signInAnonymously());
    // Carol's Google identity already belongs to the first user, and linking does not move it or
    // merge the two accounts.
    auto taken = auth->linkWithCredential(AuthCredential::google(googleToken(carol)));
    EXPECT_EQ(failure(taken), AuthErrorCode::CredentialAlreadyInUse);
    EXPECT_EQ(messageOf(taken), "This credential is already associated with a different user account.");
    TestIdentity sameAddress = TestIdentityProvider::identityFor("carol@gmail.com", "Other");
    // A different subject makes this another Google account with the same address. It passes the
    // check on the identity and is stopped by the one on the address, hence a different code from
    // the link above.
    sameAddress.subject = "999";
    EXPECT_EQ(failure(auth->linkWithCredential(AuthCredential::google(googleToken(sameAddress)))),
              AuthErrorCode::EmailAlreadyInUse);
    EXPECT_TRUE(auth->currentUser()->isAnonymous);
    // The token is valid but leads to another user, so it cannot confirm the current one.
    EXPECT_EQ(failure(auth->reauthenticate(AuthCredential::google(googleToken(carol)))), AuthErrorCode::UserMismatch);
}

TEST_F(AuthProvidersTest, TheGoogleClientStandInIssuesTokensForItsConfiguration) {
    start();
    // Uses the same seed as the fixture's Google provider, so the service can verify the
    // signatures on this client's tokens with the key it was given.
    TestGoogleSignIn client(kGoogleSeed);
    client.setNextAccount(carol);
    // Signing in before configure() must fail: there is no client id yet to issue a token for.
    auto unconfigured = client.signIn();
    EXPECT_EQ(failure(unconfigured), AuthErrorCode::Failure);

    client.configure({kGoogleClient, true, true, true, false});
    auto t = client.signIn();
    EXPECT_FALSE(t.isCompleted());
    GoogleSignInUser u = ok(t);
    EXPECT_EQ(u.email, "carol@gmail.com");
    EXPECT_EQ(u.displayName, "Carol Jones");
    EXPECT_FALSE(u.idToken.empty());
    // The token goes through the service as well, which shows that the client's output passes the
    // real checks and not just that the fields are filled.
    EXPECT_TRUE(ok(auth->signInWithCredential(AuthCredential::google(u.idToken))).isNew);

    // Cancellation and failure each apply to the next sign-in alone. The text given to failNext
    // reaches the caller unchanged.
    client.cancelNext();
    EXPECT_EQ(failure(client.signIn()), AuthErrorCode::Cancelled);
    client.failNext("Developer error");
    auto failed = client.signIn();
    EXPECT_EQ(failure(failed), AuthErrorCode::Failure);
    EXPECT_EQ(messageOf(failed), "Developer error");

    // Configured for another client id, its tokens do not fit this app.
    client.configure({"00000000000-zzzz.apps.googleusercontent.com", true, true, true, false});
    // The signature is still good, but the audience is now the other client id, which the service
    // does not accept.
    auth->signOut();
    EXPECT_EQ(failure(auth->signInWithCredential(AuthCredential::google(ok(client.signIn()).idToken))),
              AuthErrorCode::InvalidCredential);
}

TEST_F(AuthProvidersTest, TheFederatedAppleSignInVerifiesTheNonceAndRegistersOnlyNewAccounts) {
    start();
    // The flow shares the provider object that the test configures, so setAppleId and cancelNext
    // below affect sign-ins made through the service.
    auth->setFederatedSignInFlow(AuthProviderIds::Apple, std::make_shared<AppleFederatedSignInFlow>(appleId));
    TestIdentity dave{"000123.abc", "dave@icloud.com", "Dave Brown", true};
    appleId->setAppleId(dave);
    const FederatedProviderData apple{"apple.com", {"email", "name"}};

    SignInResult first = ok(auth->signInWithProvider(apple));
    EXPECT_TRUE(first.isNew);
    EXPECT_EQ(first.user.email, "dave@icloud.com");
    EXPECT_EQ(first.user.displayName, "Dave Brown");
    EXPECT_EQ(first.user.providerIds, std::vector<std::string>{"apple.com"});
    auth->signOut();
    SignInResult second = ok(auth->signInWithProvider(apple));
    EXPECT_FALSE(second.isNew);
    EXPECT_EQ(second.user.uid, first.user.uid);

    auth->signOut();
    appleId->cancelNext();
    EXPECT_EQ(failure(auth->signInWithProvider(apple)), AuthErrorCode::Cancelled);
    // No flow has been registered for this provider id, so the service refuses the request before
    // any sign-in begins.
    EXPECT_EQ(failure(auth->signInWithProvider({"github.com", {}})), AuthErrorCode::OperationNotAllowed);
    EXPECT_FALSE(auth->currentUser());

    // The identity token names the digest of one raw nonce; any other raw nonce is refused.
    std::string raw = SHA256NonceGenerator::GenerateRandomString(32);
    // The token is issued with the digest of raw, and the caller later hands in raw itself. The
    // service hashes that value and compares it with the digest in the token, which ties the token
    // to this one request.
    AppleIdCredential c = appleId->authorize(SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(raw), true, true);
    std::string token(c.identityToken.begin(), c.identityToken.end());
    std::string code(c.authorizationCode.begin(), c.authorizationCode.end());
    // Another random nonce, no nonce at all, and the right one with a space added. The last shows
    // that the value is hashed exactly as given, without trimming.
    for (const std::string& wrong : {SHA256NonceGenerator::GenerateRandomString(32), std::string(), raw + " "}) {
        engine::Log::clearCapture();
        EXPECT_EQ(failure(auth->signInWithCredential(AuthCredential::oauth("apple.com", token, wrong, code))),
                  AuthErrorCode::InvalidCredential);
        EXPECT_FALSE(auth->currentUser());
    }
    // The capture is cleared at the start of each pass, so this line comes from the last one, the
    // nonce with the added space.
    EXPECT_TRUE(logged("Apple ID token refused: nonce digest mismatch"));
    // A token made for another app is refused too.
    std::string otherApp = appleId->tokens().issueIdToken(dave, "com.other.app",
                                                          SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(raw));
    EXPECT_EQ(failure(auth->signInWithCredential(AuthCredential::oauth("apple.com", otherApp, raw, code))),
              AuthErrorCode::InvalidCredential);
    // The same token is accepted once the right raw nonce comes with it, so the refusals above
    // were due to the nonce. They did not use the token up either.
    EXPECT_EQ(ok(auth->signInWithCredential(AuthCredential::oauth("apple.com", token, raw, code))).user.uid, first.user.uid);
}

TEST_F(AuthProvidersTest, TheApplePlugInIsUnsupportedOnLinuxAndAnswersFromItsUpdate) {
    start();
    TestAppleSignIn plugin(appleId);
#if !defined(__APPLE__)
    EXPECT_FALSE(plugin.isCurrentPlatformSupported());
#endif
    // Forces support on so that the rest of the test can run on a platform where the plug-in
    // reports none.
    plugin.setPlatformSupportedForTests(true);
    TestIdentity erin{"000456.def", "erin@icloud.com", "Erin Gray", true};
    appleId->setAppleId(erin);

    std::string raw = SHA256NonceGenerator::GenerateRandomString(32);
    std::string digest = SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(raw);
    // Quick login works just for an Apple ID that has authorised the app before. The first attempt
    // therefore ends as cancelled, and the same call succeeds after the full login below.
    auto quick = plugin.quickLogin(digest);
    engine::MainThread::pump();
    EXPECT_FALSE(quick.isCompleted());  // nothing happens before the plug-in's update
    plugin.update();
    settle(quick);
    ASSERT_TRUE(quick.isFaulted());  // this Apple ID has not authorised the app yet
    // The plug-in reports its own error enum as an integer. That is why the task is settled and
    // compared directly here instead of going through failure(), which reads AuthErrorCode values.
    EXPECT_EQ(quick.error()->code, static_cast<int>(AppleAuthorizationErrorCode::Canceled));

    auto full = plugin.loginWithAppleId(AppleLoginIncludeEmail | AppleLoginIncludeFullName, digest);
    plugin.update();
    AppleIdCredential c = ok(full);
    EXPECT_EQ(c.user, erin.subject);
    EXPECT_EQ(c.email, "erin@icloud.com");
    EXPECT_EQ(c.fullName, "Erin Gray");
    // The credential carries the token and the code as bytes, while the service takes strings.
    auto text = [](const std::vector<unsigned char>& b) { return std::string(b.begin(), b.end()); };
    SignInResult r = ok(auth->signInWithCredential(
        AuthCredential::oauth("apple.com", text(c.identityToken), raw, text(c.authorizationCode))));
    EXPECT_TRUE(r.isNew);
    EXPECT_EQ(r.user.email, "erin@icloud.com");

    // Later, the quick login works and carries neither address nor name.
    std::string raw2 = SHA256NonceGenerator::GenerateRandomString(32);
    auto again = plugin.quickLogin(SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(raw2));
    plugin.update();
    AppleIdCredential c2 = ok(again);
    EXPECT_EQ(c2.email, "");
    EXPECT_EQ(c2.fullName, "");
    auth->signOut();
    SignInResult r2 = ok(auth->signInWithCredential(
        AuthCredential::oauth("apple.com", text(c2.identityToken), raw2, text(c2.authorizationCode))));
    // The account is recognised although the credential's address and name fields are empty, so a
    // returning user does not depend on them.
    EXPECT_FALSE(r2.isNew);
    EXPECT_EQ(r2.user.uid, r.user.uid);
    // A credential cannot be replayed with the first login's nonce.
    EXPECT_EQ(failure(auth->signInWithCredential(
                  AuthCredential::oauth("apple.com", text(c2.identityToken), raw, text(c2.authorizationCode)))),
              AuthErrorCode::InvalidCredential);

    // Without platform support the call still returns a task and answers on update(), with
    // NotHandled. The caller can wait for it in the same way as for a real login.
    plugin.setPlatformSupportedForTests(false);
    auto unsupported = plugin.quickLogin(digest);
    plugin.update();
    settle(unsupported);
    ASSERT_TRUE(unsupported.isFaulted());
    EXPECT_EQ(unsupported.error()->code, static_cast<int>(AppleAuthorizationErrorCode::NotHandled));
}

TEST(SHA256NonceGeneratorTest, RawNoncesUseTheSixtyFourCharacterSetAndDigestsAreLowerCaseHex) {
    // Zero and a negative length both have to throw. ADD_FAILURE records a miss without throwing,
    // so it does not end up in the catch below.
    for (int bad : {0, -1}) {
        try {
            SHA256NonceGenerator::GenerateRandomString(bad);
            ADD_FAILURE() << "no error for length " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Expected nonce to have positive length");
        }
    }
    // The set has 10 digits, 25 capitals, 26 small letters and 3 signs, which makes 64. The
    // capital W is absent, and the check on the seen characters below keeps it that way.
    const std::string charset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    std::set<char> seen;
    std::set<std::string> distinct;
    // 200 strings of 32 characters give 6400 draws. With even odds, the chance that one of the 64
    // characters never appears is about 64 * (63/64)^6400, far below one in a billion, so the
    // check on the full set does not fail by luck.
    for (int i = 0; i < 200; ++i) {
        std::string n = SHA256NonceGenerator::GenerateRandomString(32);
        ASSERT_EQ(n.size(), 32u);
        for (char ch : n) {
            EXPECT_NE(charset.find(ch), std::string::npos) << ch;
            seen.insert(ch);
        }
        distinct.insert(n);
    }
    EXPECT_EQ(seen.count('W'), 0u);
    EXPECT_EQ(seen.size(), 64u);  // 6400 draws reach every character
    EXPECT_EQ(distinct.size(), 200u);
    EXPECT_EQ(SHA256NonceGenerator::GenerateRandomString(1).size(), 1u);
    // The standard SHA-256 result for "abc", which pins both the hash and its form: 64 hex digits
    // in lower case, without separators. A digest in capitals would fail here.
    EXPECT_EQ(SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

} // namespace
