/*
 * Signs and checks compact ID tokens with libsodium's Ed25519. On the issuing side, sign encodes
 * the header and claims and appends a signature over that text. On the receiving side, verify
 * splits the text again, proves the signature and only then compares the claims with the caller's
 * Expectation. The hex and seed helpers turn configured keys into the byte arrays both sides need.
 * Calls share no mutable state.
 */
#include "services/auth/IdToken.h"

#include <sodium.h>

#include <vector>

namespace services {
namespace {

constexpr size_t kMaxTokenLength = 16384;

// The length libsodium reports includes a terminating zero, so the last character is cut off: a
// 64-byte signature asks for 87 and leaves 86.
std::string b64url(const unsigned char* data, size_t n) {
    std::string out(sodium_base64_encoded_len(n, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), data, n, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::optional<std::vector<unsigned char>> unb64url(const std::string& s) {
    // Four characters carry three bytes, so this is an upper bound with slack for the rounding: 86
    // characters give room for 67 bytes, of which 64 are used.
    std::vector<unsigned char> out(s.size() * 3 / 4 + 3);
    size_t len = 0;
    const char* end = nullptr;
    if (sodium_base642bin(out.data(), out.size(), s.data(), s.size(), nullptr, &len, &end,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
        return std::nullopt;
    // Because an end pointer is passed, libsodium reports success even when it stops at a foreign
    // character. Only this comparison rejects text with something left over.
    if (end != s.data() + s.size()) return std::nullopt;
    out.resize(len);
    return out;
}

const nlohmann::json kHeader = {{"alg", "EdDSA"}, {"typ", "JWT"}};

// A claim that is missing and one that is not a string both read as "". An "aud" given as an array
// therefore ends in WrongAudience, not in an exception.
std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

} // namespace

IdToken::PublicKey IdToken::publicKeyOf(const Seed& seed) {
    PublicKey pk{};
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk.data(), sk, seed.data());
    sodium_memzero(sk, sizeof sk);
    return pk;
}

// Returns an empty string when libsodium cannot start. Claims must hold valid UTF-8, since dump()
// throws otherwise.
std::string IdToken::sign(const nlohmann::json& claims, const Seed& seed) {
    if (sodium_init() < 0) return {};
    std::string h = kHeader.dump();
    std::string p = claims.dump();
    std::string signingInput = b64url(reinterpret_cast<const unsigned char*>(h.data()), h.size()) + "." +
                               b64url(reinterpret_cast<const unsigned char*>(p.data()), p.size());
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk, sk, seed.data());
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(signingInput.data()), signingInput.size(), sk);
    sodium_memzero(sk, sizeof sk);
    return signingInput + "." + b64url(sig, sizeof sig);
}

// The checks run in a fixed order and the first failure decides the result, so a token that is
// both expired and from another issuer reports WrongIssuer.
IdToken::Check IdToken::verify(const std::string& token, const Expectation& expect, IdTokenClaims& out) {
    if (sodium_init() < 0) return Check::Malformed;
    // The size limit comes before any decoding, which bounds the memory and parsing work one token
    // can cause.
    if (token.empty() || token.size() > kMaxTokenLength) return Check::Malformed;
    size_t d1 = token.find('.');
    if (d1 == std::string::npos) return Check::Malformed;
    size_t d2 = token.find('.', d1 + 1);
    // Exactly two dots are allowed. For "ab.cd.ef" d1 is 2 and d2 is 5.
    if (d2 == std::string::npos || token.find('.', d2 + 1) != std::string::npos) return Check::Malformed;
    auto header = unb64url(token.substr(0, d1));
    auto payload = unb64url(token.substr(d1 + 1, d2 - d1 - 1));
    auto sig = unb64url(token.substr(d2 + 1));
    // The verify call below takes no signature length and reads crypto_sign_BYTES, so a shorter
    // signature must be stopped here.
    if (!header || !payload || !sig || sig->size() != crypto_sign_BYTES) return Check::Malformed;

    // With exceptions turned off, bad JSON yields a discarded value, which then fails the
    // is_object test.
    nlohmann::json hj = nlohmann::json::parse(header->begin(), header->end(), nullptr, false);
    if (!hj.is_object() || text(hj, "alg") != "EdDSA") return Check::Malformed;

    // The signature covers the encoded text as received, the first d2 characters, so nothing has
    // to be serialised again. The claims are not parsed until this has passed.
    if (crypto_sign_verify_detached(sig->data(), reinterpret_cast<const unsigned char*>(token.data()), d2,
                                    expect.publicKey.data()) != 0)
        return Check::BadSignature;

    nlohmann::json pj = nlohmann::json::parse(payload->begin(), payload->end(), nullptr, false);
    if (!pj.is_object()) return Check::Malformed;
    IdTokenClaims c;
    c.issuer = text(pj, "iss");
    c.audience = text(pj, "aud");
    c.subject = text(pj, "sub");
    c.email = text(pj, "email");
    c.name = text(pj, "name");
    c.nonce = text(pj, "nonce");
    if (auto it = pj.find("email_verified"); it != pj.end() && it->is_boolean()) c.emailVerified = it->get<bool>();
    auto exp = pj.find("exp");
    // "exp" is required and must be a JSON integer; 1700000000.0 counts as a float and is refused.
    // "iat" is optional and stays 0 when absent.
    if (exp == pj.end() || !exp->is_number_integer()) return Check::Malformed;
    c.expiresAt = exp->get<int64_t>();
    if (auto it = pj.find("iat"); it != pj.end() && it->is_number_integer()) c.issuedAt = it->get<int64_t>();
    if (c.subject.empty()) return Check::Malformed;

    if (c.issuer != expect.issuer) return Check::WrongIssuer;
    // Without the empty test, an unset expected audience would match a token that has no "aud",
    // since both are "".
    if (expect.audience.empty() || c.audience != expect.audience) return Check::WrongAudience;
    // The expiry second itself is already too late: with exp 600, a clock at 599 passes and one at
    // 600 does not.
    if (expect.nowSeconds >= c.expiresAt) return Check::Expired;
    // No digest means the nonce is not checked; a digest that is set but empty fails. The sizes
    // are compared first because sodium_memcmp reads the same number of bytes from both sides.
    if (expect.nonceDigest) {
        if (expect.nonceDigest->empty() || c.nonce.size() != expect.nonceDigest->size() ||
            sodium_memcmp(c.nonce.data(), expect.nonceDigest->data(), c.nonce.size()) != 0)
            return Check::NonceMismatch;
    }
    // out is written only here, so after any failure the caller's claims are unchanged.
    out = std::move(c);
    return Check::Ok;
}

const char* IdToken::describe(Check c) {
    switch (c) {
    case Check::Ok: return "valid";
    case Check::Malformed: return "malformed";
    case Check::BadSignature: return "bad signature";
    case Check::WrongIssuer: return "wrong issuer";
    case Check::WrongAudience: return "wrong audience";
    case Check::Expired: return "expired";
    case Check::NonceMismatch: return "nonce digest mismatch";
    }
    return "invalid";
}

// Accepts upper and lower case digits. As with base64, decoding stops quietly at a foreign
// character, so the count and end position are tested: 64 characters with a 'g' after the first
// ten yield only 5 bytes.
std::optional<std::array<unsigned char, 32>> IdToken::key32FromHex(const std::string& hex) {
    if (hex.size() != 64) return std::nullopt;
    std::array<unsigned char, 32> out{};
    size_t len = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &len, &end) != 0 || len != 32 ||
        end != hex.data() + hex.size())
        return std::nullopt;
    return out;
}

} // namespace services
