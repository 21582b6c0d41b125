/*
 * Wraps libsodium's Argon2id string functions. The two limits fixed at construction set the cost
 * of new hashes and are what needsRehash compares against, while verify takes its cost from the
 * stored hash. A caller can thus verify a password first and, if the hash is outdated, store a new
 * one.
 */
#include "services/auth/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace services {

// A limit outside libsodium's range would make every hash call fail, so both are clamped here.
PasswordHasher::PasswordHasher(unsigned long long opsLimit, size_t memLimit)
    : ops_(std::clamp<unsigned long long>(opsLimit, crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_OPSLIMIT_MAX)),
      mem_(std::clamp<size_t>(memLimit, crypto_pwhash_argon2id_MEMLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MAX)) {
    if (sodium_init() < 0) engine::Log::error("Crypto library could not start");
}

// Each call draws a new salt, so two hashes of one password differ; compare with verify, not with
// ==.
std::optional<std::string> PasswordHasher::hash(const std::string& password) const {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), ops_, mem_, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

bool PasswordHasher::verify(const std::string& encodedHash, const std::string& password) const {
    if (encodedHash.empty() || encodedHash.size() >= crypto_pwhash_STRBYTES) return false;
    // libsodium expects a zero-terminated string, so the hash goes into a zero-filled buffer. The
    // size test above leaves room for at least one zero.
    char buf[crypto_pwhash_STRBYTES] = {};
    std::copy(encodedHash.begin(), encodedHash.end(), buf);
    return crypto_pwhash_str_verify(buf, password.data(), password.size()) == 0;
}

bool PasswordHasher::needsRehash(const std::string& encodedHash) const {
    if (encodedHash.empty() || encodedHash.size() >= crypto_pwhash_STRBYTES) return true;
    char buf[crypto_pwhash_STRBYTES] = {};
    std::copy(encodedHash.begin(), encodedHash.end(), buf);
    // libsodium returns 1 for other limits and -1 for an unreadable hash; both count as needing a
    // rehash.
    return crypto_pwhash_str_needs_rehash(buf, ops_, mem_) != 0;
}

void PasswordHasher::burn(const std::string& password) const {
    (void)hash(password);
}

unsigned long long PasswordHasher::interactiveOpsLimit() { return crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE; }
size_t PasswordHasher::interactiveMemLimit() { return crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE; }
unsigned long long PasswordHasher::minimumOpsLimit() { return crypto_pwhash_argon2id_OPSLIMIT_MIN; }
size_t PasswordHasher::minimumMemLimit() { return crypto_pwhash_argon2id_MEMLIMIT_MIN; }

} // namespace services
