#pragma once
// The nonce of an Apple sign-in: a random raw nonce from a secure generator, and its
// SHA-256 digest. The digest goes to the provider with the login request; the raw nonce
// goes to the accounts service with the provider's identity token.
#include <string>

namespace services {

class SHA256NonceGenerator {
public:
    // length characters from a 64-character set ('0'-'9', 'A'-'Z' without 'W', 'a'-'z',
    // '-', '.', '_'), drawn without bias. Throws std::invalid_argument for length <= 0
    // ("Expected nonce to have positive length").
    static std::string GenerateRandomString(int length);
    // SHA-256 of the UTF-8 bytes of rawNonce as 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
};

} // namespace services
