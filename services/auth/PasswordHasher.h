#pragma once
// Password hashing with Argon2id (libsodium). The cost is part of each stored hash, so
// hashes made with other limits still verify. The app uses the "interactive" limits (the
// settings "authPasswordHashOpsLimit" and "authPasswordHashMemLimit"); tests pass the
// library's minimum limits to stay fast. Limits below the minimum are raised to it.
#include <cstddef>
#include <optional>
#include <string>

namespace services {

class PasswordHasher {
public:
    PasswordHasher(unsigned long long opsLimit, size_t memLimit);

    // The encoded hash ("$argon2id$..."), or nullopt when the library fails (out of memory).
    std::optional<std::string> hash(const std::string& password) const;
    // Constant-time verification against an encoded hash.
    bool verify(const std::string& encodedHash, const std::string& password) const;
    // True when a stored hash was made with other limits than the current ones.
    bool needsRehash(const std::string& encodedHash) const;
    // Spends the time of one verification (used when there is no hash to check against).
    void burn(const std::string& password) const;

    unsigned long long opsLimit() const { return ops_; }
    size_t memLimit() const { return mem_; }

    static unsigned long long interactiveOpsLimit();
    static size_t interactiveMemLimit();
    static unsigned long long minimumOpsLimit();
    static size_t minimumMemLimit();

private:
    unsigned long long ops_;
    size_t mem_;
};

} // namespace services
