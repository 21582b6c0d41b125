#pragma once
// Compact signed ID tokens: base64url(header) "." base64url(JSON claims) "." base64url(an
// Ed25519 signature over the first two parts). The stand-in providers issue them with
// their signing seed; the accounts service verifies them with the provider's public key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/auth/IdTokenClaims.h"

namespace services {

class IdToken {
public:
    using PublicKey = std::array<unsigned char, 32>;
    using Seed = std::array<unsigned char, 32>;

    enum class Check { Ok, Malformed, BadSignature, WrongIssuer, WrongAudience, Expired, NonceMismatch };

    struct Expectation {
        PublicKey publicKey{};
        std::string issuer;
        std::string audience;
        int64_t nowSeconds = 0;
        // When set, the token's nonce claim must equal this (lower-case hex digest).
        std::optional<std::string> nonceDigest;
    };

    // Signs any claims object with the seed's key pair.
    static std::string sign(const nlohmann::json& claims, const Seed& seed);
    // Checks form, signature, issuer, audience, expiry and nonce; fills out on Ok.
    static Check verify(const std::string& token, const Expectation& expect, IdTokenClaims& out);
    static const char* describe(Check c);

    // 32 bytes from 64 hexadecimal digits, nullopt otherwise.
    static std::optional<std::array<unsigned char, 32>> key32FromHex(const std::string& hex);
    static PublicKey publicKeyOf(const Seed& seed);
};

} // namespace services
