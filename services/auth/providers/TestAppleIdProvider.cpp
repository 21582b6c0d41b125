/*
 * Plays Apple's part in a sign-in by issuing identity tokens for one configured test account. The
 * constructor prepares the token issuer and the account, and authorize then builds credentials
 * from them. The object remembers whether the account has already authorised the app, which
 * decides if e-mail and name are handed out. A scripted outcome is only stored here; the caller
 * must take it before calling authorize.
 */
#include "services/auth/providers/TestAppleIdProvider.h"

#include <sodium.h>

#include "engine/core/Log.h"
#include "services/Settings.h"

namespace services {
namespace {
std::vector<unsigned char> bytesOf(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }

std::string randomCode() {
    if (sodium_init() < 0) engine::Log::error("Crypto library could not start");
    unsigned char b[24];
    randombytes_buf(b, sizeof b);
    // 24 bytes encode to exactly 32 characters, and the array has one more for the terminating
    // zero.
    char out[sodium_base64_ENCODED_LEN(24, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(out, sizeof out, b, sizeof b, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return out;
}
} // namespace

TestAppleIdProvider::TestAppleIdProvider()
    : TestAppleIdProvider(Settings::get("appleTestProviderSigningSeed", ""), Settings::get("appleClientId", "")) {}

// The subject from identityFor is reshaped in the body: "12345" would become "000123.45". It needs
// at least three characters, since substr(3) throws on a shorter one.
TestAppleIdProvider::TestAppleIdProvider(std::string signingSeedHex, std::string audience)
    : tokens_(TestIdentityProvider::AppleIssuer, std::move(signingSeedHex)),
      audience_(std::move(audience)),
      appleId_(TestIdentityProvider::identityFor(Settings::get("appleTestAccountEmail", "apple.user@example.com"),
                                                 Settings::get("appleTestAccountName", "Apple User"))) {
    // Apple account ids look like "000123.0123abcd....0123".
    appleId_.subject = "000" + appleId_.subject.substr(0, 3) + "." + appleId_.subject.substr(3);
}

// The new identity counts as not yet authorised, so its next authorize is a first one again. Its
// subject is used as given, without the reshaping done in the constructor.
void TestAppleIdProvider::setAppleId(const TestIdentity& who) {
    appleId_ = who;
    authorized_ = false;
}

AppleIdCredential TestAppleIdProvider::authorize(const std::string& nonce, bool includeEmail, bool includeFullName) {
    const bool first = !authorized_;
    // The first authorisation is used up even if nothing was asked for: a first call without
    // e-mail followed by one with it leaves the e-mail "" both times.
    authorized_ = true;
    AppleIdCredential c;
    c.user = appleId_.subject;
    c.identityToken = bytesOf(tokens_.issueIdToken(appleId_, audience_, nonce, 600, first && includeFullName));
    c.authorizationCode = bytesOf(randomCode());
    if (first && includeEmail) c.email = appleId_.email;
    if (first && includeFullName) c.fullName = appleId_.name;
    return c;
}

std::optional<AppleAuthorizationErrorCode> TestAppleIdProvider::takeScripted() {
    auto s = scripted_;
    scripted_.reset();
    return s;
}

std::string TestAppleIdProvider::messageOf(AppleAuthorizationErrorCode code) {
    switch (code) {
    case AppleAuthorizationErrorCode::Canceled: return "The user canceled the authorization attempt.";
    case AppleAuthorizationErrorCode::InvalidResponse: return "The authorization request received an invalid response.";
    case AppleAuthorizationErrorCode::NotHandled: return "The authorization request was not handled.";
    case AppleAuthorizationErrorCode::Failed: return "The authorization attempt failed.";
    // Unknown shares the closing text with values outside the enum.
    case AppleAuthorizationErrorCode::Unknown: break;
    }
    return "The authorization attempt failed for an unknown reason.";
}

// Keeps Apple's own number as the task's code, for example 1001 for Canceled, unlike the federated
// flow, which rejects with AuthErrorCode values.
engine::TaskError TestAppleIdProvider::errorOf(AppleAuthorizationErrorCode code) {
    return {messageOf(code), static_cast<int>(code)};
}

} // namespace services
