#pragma once
// One stored account of the embedded accounts service.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct AccountRecord {
    struct ProviderLink {
        std::string providerId;  // "password", "google.com", "apple.com"
        std::string subject;     // the provider's account id ("password": the uid)
    };

    std::string uid;
    bool anonymous = false;
    std::string email;        // lower case; "" when none
    std::string displayName;
    std::string passwordHash; // Argon2id encoded hash; "" when the account has no password
    int64_t createdMs = 0;
    int64_t lastSignInMs = 0;
    int64_t lastAuthMs = 0;   // last proof of a credential (sign-in, re-authentication, link)
    bool disabled = false;
    std::vector<ProviderLink> providers;  // in link order

    bool hasProvider(const std::string& id) const {
        for (auto& p : providers)
            if (p.providerId == id) return true;
        return false;
    }
};

} // namespace services
