/*
 * Builds the accounts options from the settings store and gives tests a cheaper hashing variant.
 * Time spans are read in seconds and held in milliseconds.
 */
#include "services/auth/EmbeddedAuthOptions.h"

#include "services/Settings.h"
#include "services/auth/PasswordHasher.h"

namespace services {

EmbeddedAuthOptions EmbeddedAuthOptions::fromSettings() {
    EmbeddedAuthOptions o;
    o.googleClientId = Settings::get("googleWebClientId", "");
    o.googlePublicKeyHex = Settings::get("googleIdTokenPublicKey", "");
    o.appleClientId = Settings::get("appleClientId", "");
    o.applePublicKeyHex = Settings::get("appleIdTokenPublicKey", "");
    // The default of 300 seconds becomes 300000 ms, the unit that the account timestamps use.
    o.recentLoginMs = Settings::get("authRecentLoginSeconds", 300LL) * 1000;
    o.resetCodeLifetimeMs = Settings::get("authResetCodeLifetimeSeconds", 3600LL) * 1000;
    long long ops = Settings::get("authPasswordHashOpsLimit", static_cast<long long>(PasswordHasher::interactiveOpsLimit()));
    long long mem = Settings::get("authPasswordHashMemLimit", static_cast<long long>(PasswordHasher::interactiveMemLimit()));
    // A zero or negative setting falls back to the interactive cost; cast directly, -1 would
    // become an enormous unsigned limit.
    o.passwordHashOpsLimit = ops > 0 ? static_cast<unsigned long long>(ops) : PasswordHasher::interactiveOpsLimit();
    o.passwordHashMemLimit = mem > 0 ? static_cast<size_t>(mem) : PasswordHasher::interactiveMemLimit();
    o.maxFailedSignIns = Settings::get("authMaxFailedSignIns", 10);
    o.failedSignInLockoutMs = Settings::get("authFailedSignInLockoutSeconds", 300LL) * 1000;
    o.emailEnumerationProtection = Settings::get("authEmailEnumerationProtection", false);
    return o;
}

// Changes this object in place and returns a reference to it, not a copy. Only the hashing cost
// changes, so the other options keep their values.
EmbeddedAuthOptions& EmbeddedAuthOptions::fastHashingForTests() {
    passwordHashOpsLimit = PasswordHasher::minimumOpsLimit();
    passwordHashMemLimit = PasswordHasher::minimumMemLimit();
    return *this;
}

} // namespace services
