// No password, token or reset code is written in the clear to the log, the accounts file
// or anywhere else in the data folder but the reset mail itself.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "services/auth/AuthProviderIds.h"
#include "services/auth/PasswordHasher.h"
#include "services/auth/providers/AppleFederatedSignInFlow.h"
#include "tests/services/auth/AuthFixture.h"

using namespace services;
using namespace authtest;
namespace fs = std::filesystem;

namespace {

class AuthSecretsTest : public AuthFixture {};

// Walks through linking, a failed and a good sign-in, reauthentication, a password change, a reset
// and two federated sign-ins, then searches the log and the stored files for what was typed or
// issued on the way. The four passwords differ in the middle, so none is contained in another and
// a hit points at one step.
TEST_F(AuthSecretsTest, SecretsNeverReachTheLogOrTheAccountsFile) {
    const std::string pw1 = "Zq7-first-Secret!";
    const std::string pw2 = "Zq7-second-Secret!";
    const std::string pw3 = "Zq7-third-Secret!";
    const std::string pw4 = "Zq7-fourth-Secret!";
    start();
    auth->setFederatedSignInFlow(AuthProviderIds::Apple, std::make_shared<AppleFederatedSignInFlow>(appleId));
    ok(auth->signInAnonymously());
    ok(auth->linkWithCredential(AuthCredential::emailPassword("ann@example.com", pw1)));
    auth->signOut();
    failure(auth->signInWithEmailAndPassword("ann@example.com", pw2));  // a wrong one, too
    ok(auth->signInWithEmailAndPassword("ann@example.com", pw1));
    ok(auth->reauthenticate(AuthCredential::emailPassword("ann@example.com", pw1)));
    ok(auth->updatePassword(pw3));
    ok(auth->sendPasswordResetEmail("ann@example.com"));
    // Takes the first entry of the folder, and directory order is unspecified, so the outbox must
    // hold exactly this one mail when the line runs.
    fs::path mail = *fs::directory_iterator(auth->outboxPath());
    std::string code = nlohmann::json::parse(fileBytes(mail))["resetCode"];
    ok(auth->confirmPasswordReset(code, pw4));
    std::string token = googleToken(TestIdentityProvider::identityFor("zed@gmail.com", "Zed"));
    auth->signOut();
    ok(auth->signInWithCredential(AuthCredential::google(token)));
    auth->signOut();
    SignInResult apple = ok(auth->signInWithProvider({"apple.com", {"email", "name"}}));
    EXPECT_TRUE(apple.isNew);
    // The checks come after a restart, so lines logged while the accounts are loaded again are
    // searched too.
    restart();

    // The last entry is the part of the token behind its final dot, "c" for "a.b.c". Searching for
    // it alone catches a token that was logged or stored in pieces.
    const std::vector<std::string> secrets = {pw1, pw2, pw3, pw4, code, token, token.substr(token.rfind('.') + 1)};
    for (auto& line : engine::Log::captured())
        for (auto& s : secrets) EXPECT_EQ(line.text.find(s), std::string::npos) << line.text;

    // Every file the service keeps, except the mail that carries the code to its owner.
    std::string stored;
    // Leaves out files lying directly in the outbox. The rest are joined into one string, so one
    // search per secret covers them.
    for (auto& e : fs::recursive_directory_iterator(rt->writableRoot()))
        if (e.is_regular_file() && e.path().parent_path() != fs::path(auth->outboxPath())) stored += fileBytes(e.path());
    // In an empty string no secret would be found and the loop below would pass without having
    // looked at anything.
    ASSERT_FALSE(stored.empty());
    for (auto& s : secrets) EXPECT_EQ(stored.find(s), std::string::npos) << "found in a stored file";
    // Counter-check that the search reached the accounts: the hash of a password is there although
    // the password is not.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
}

// A hash string carries its own salt and cost, so either hasher can verify what the other made.
// The hasher's own limits matter for new hashes and for needsRehash().
TEST(PasswordHasherTest, HashesAreArgon2idSaltedAndVerifyWhateverTheCurrentCost) {
    PasswordHasher fast(PasswordHasher::minimumOpsLimit(), PasswordHasher::minimumMemLimit());
    PasswordHasher interactive(PasswordHasher::interactiveOpsLimit(), PasswordHasher::interactiveMemLimit());
    auto a = fast.hash("correct horse");
    auto b = fast.hash("correct horse");
    ASSERT_TRUE(a && b);
    // rfind with position 0 can match at the start only, which makes this a starts-with test.
    EXPECT_EQ(a->rfind("$argon2id$", 0), 0u);
    EXPECT_NE(*a, *b);  // salted
    EXPECT_TRUE(fast.verify(*a, "correct horse"));
    EXPECT_FALSE(fast.verify(*a, "correct horsE"));
    // An empty or malformed stored hash counts as a wrong password and gives false.
    EXPECT_FALSE(fast.verify("", "correct horse"));
    EXPECT_FALSE(fast.verify("$argon2id$garbage", "correct horse"));
    auto strong = interactive.hash("correct horse");
    ASSERT_TRUE(strong);
    // The encoded form gives memory in KiB: 65536 KiB is 64 MiB, or 67108864 bytes, the limit the
    // shipped settings carry.
    EXPECT_NE(strong->find("m=65536,t=2"), std::string::npos);
    EXPECT_TRUE(fast.verify(*strong, "correct horse"));
    EXPECT_TRUE(interactive.needsRehash(*a));
    EXPECT_FALSE(interactive.needsRehash(*strong));
}

// A new hash needs the plain password, which the service has at hand during a login, so the
// renewal is expected there and not at the restart.
TEST_F(AuthSecretsTest, AHashMadeWithAnOlderCostIsRenewedAtTheNextLogin) {
    start();
    registerUser("ann@example.com", "secret1");
    // Has to be changed before restart(), as the running service was started with the old cost.
    options.passwordHashOpsLimit = 3;
    restart();
    auth->signOut();
    ok(auth->signInWithEmailAndPassword("ann@example.com", "secret1"));
    restart();
    EXPECT_NE(fileBytes(auth->databasePath()).find("t=3"), std::string::npos);
    // Signing in once more proves that the renewed hash still belongs to the same password.
    auth->signOut();
    ok(auth->signInWithEmailAndPassword("ann@example.com", "secret1"));
}

} // namespace
