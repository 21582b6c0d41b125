#pragma once
// Configuration of the embedded accounts service. fromSettings() reads data/settings.json:
//   googleWebClientId, appleClientId           audiences the ID tokens must carry
//   googleIdTokenPublicKey, appleIdTokenPublicKey  Ed25519 keys (hex) the tokens are checked with
//   authRecentLoginSeconds (300)               window of the recent-login rule
//   authPasswordHashOpsLimit, authPasswordHashMemLimit  Argon2id cost (interactive: 2, 64 MiB)
//   authResetCodeLifetimeSeconds (3600)        life of a password-reset code
//   authMaxFailedSignIns (10), authFailedSignInLockoutSeconds (300)  password guessing brake
//   authEmailEnumerationProtection (false)     hide whether an address has an account
// Tests start from fromSettings() and lower the hash cost with fastHashingForTests().
#include <cstddef>
#include <cstdint>
#include <string>

namespace services {

struct EmbeddedAuthOptions {
    // "" : <writable data>/cloud/auth.sqlite; ":memory:" : nothing kept on disk.
    std::string databasePath;
    // Reset mails, relative to the writable data folder.
    std::string outboxFolder = "cloud/outbox";

    std::string googleClientId;
    std::string googlePublicKeyHex;
    std::string appleClientId;
    std::string applePublicKeyHex;

    int64_t recentLoginMs = 300000;
    int64_t resetCodeLifetimeMs = 3600000;
    unsigned long long passwordHashOpsLimit = 2;
    size_t passwordHashMemLimit = 67108864;
    int maxFailedSignIns = 10;
    int64_t failedSignInLockoutMs = 300000;
    bool emailEnumerationProtection = false;

    static EmbeddedAuthOptions fromSettings();
    // The library's lowest Argon2id cost: a hash in well under a millisecond.
    EmbeddedAuthOptions& fastHashingForTests();
};

} // namespace services
