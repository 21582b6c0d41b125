#pragma once
// The token side of a stand-in identity provider: issues ID tokens (IdToken format, signed
// with the provider's Ed25519 seed) for its test accounts. The accounts service checks them
// with the matching public key from the settings.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/auth/IdToken.h"
#include "services/auth/providers/TestIdentity.h"

namespace services {

class TestIdentityProvider {
public:
    static constexpr const char* GoogleIssuer = "https://accounts.google.com";
    static constexpr const char* AppleIssuer = "https://appleid.apple.com";

    // seedHex: 64 hexadecimal digits; an invalid seed is logged and issues no tokens.
    TestIdentityProvider(std::string issuer, std::string seedHex);

    bool valid() const { return seed_.has_value(); }
    const std::string& issuer() const { return issuer_; }

    // A token for the identity, for the audience, valid for lifetimeSeconds from the device
    // clock; nonce is put in the "nonce" claim when not empty.
    std::string issueIdToken(const TestIdentity& who, const std::string& audience, const std::string& nonce = "",
                             int64_t lifetimeSeconds = 3600, bool includeName = true) const;
    // Signs any claims (tests use it to craft tokens).
    std::string signClaims(const nlohmann::json& claims) const;
    // The public key (hex) that verifies this provider's tokens.
    std::string publicKeyHex() const;

    // A stable test identity for an address (subject derived from the address).
    static TestIdentity identityFor(const std::string& email, const std::string& name);

private:
    std::string issuer_;
    std::optional<IdToken::Seed> seed_;
};

} // namespace services
