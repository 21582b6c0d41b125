#pragma once
// The claims of a provider's ID token that the accounts service reads.
#include <cstdint>
#include <string>

namespace services {

struct IdTokenClaims {
    std::string issuer;    // "iss"
    std::string audience;  // "aud": the app's client id at the provider
    std::string subject;   // "sub": the provider's stable account id
    std::string email;     // "email", "" when absent
    bool emailVerified = false;  // "email_verified"
    std::string name;      // "name", "" when absent
    std::string nonce;     // "nonce", "" when absent (Apple: SHA-256 of the raw nonce, hex)
    int64_t issuedAt = 0;  // "iat", seconds since 1970
    int64_t expiresAt = 0; // "exp", seconds since 1970
};

} // namespace services
