/*
 * Turns test identities into signed ID tokens and derives those identities from e-mail addresses.
 * issueIdToken() builds the claims and passes them to signClaims(), which signs with the seed
 * parsed in the constructor. Without a usable seed, signing and publicKeyHex() return empty
 * strings instead of failing.
 */
#include "services/auth/providers/TestIdentityProvider.h"

#include <sodium.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace services {

TestIdentityProvider::TestIdentityProvider(std::string issuer, std::string seedHex)
    : issuer_(std::move(issuer)), seed_(IdToken::key32FromHex(seedHex)) {
    if (!seed_) engine::Log::error("Test identity provider " + issuer_ + " has no valid signing seed");
    // seedHex is a by-value copy, so the caller's string is untouched; the wipe has to follow the
    // parsing in the initialiser list.
    if (!seedHex.empty()) sodium_memzero(seedHex.data(), seedHex.size());
}

std::string TestIdentityProvider::issueIdToken(const TestIdentity& who, const std::string& audience,
                                               const std::string& nonce, int64_t lifetimeSeconds,
                                               bool includeName) const {
    // Claims use whole seconds: an iat of 1700000000 with the default lifetime gives an exp of
    // 1700003600.
    int64_t now = engine::DeviceClock::utcNowMs() / 1000;
    nlohmann::json claims = {
        {"iss", issuer_}, {"aud", audience}, {"sub", who.subject}, {"iat", now}, {"exp", now + lifetimeSeconds}};
    if (!who.email.empty()) {
        claims["email"] = who.email;
        claims["email_verified"] = who.emailVerified;
    }
    if (includeName && !who.name.empty()) claims["name"] = who.name;
    if (!nonce.empty()) claims["nonce"] = nonce;
    return signClaims(claims);
}

std::string TestIdentityProvider::signClaims(const nlohmann::json& claims) const {
    if (!seed_) return {};
    return IdToken::sign(claims, *seed_);
}

std::string TestIdentityProvider::publicKeyHex() const {
    if (!seed_) return {};
    IdToken::PublicKey pk = IdToken::publicKeyOf(*seed_);
    // Thirty-two key bytes make 64 digits, plus the terminating zero that the returned string
    // drops.
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, pk.data(), pk.size());
    return std::string(hex, 64);
}

TestIdentity TestIdentityProvider::identityFor(const std::string& email, const std::string& name) {
    if (sodium_init() < 0) engine::Log::error("Crypto library could not start");
    unsigned char d[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(email.data()), email.size());
    // Twenty-one decimal digits, like the providers' numeric account ids.
    std::string sub = "1";
    // A digest byte of 47 gives the digit 7. The address is hashed as written, so a different
    // letter case gives another subject, while the name has no influence.
    for (int i = 0; i < 20; ++i) sub.push_back(static_cast<char>('0' + d[i] % 10));
    return TestIdentity{sub, email, name, true};
}

} // namespace services
