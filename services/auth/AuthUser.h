#pragma once
// A signed-in account as the app sees it: a value copy taken when it was read.
#include <cstdint>
#include <string>
#include <vector>

namespace services {

struct AuthUser {
    std::string uid;                       // 28 characters, names the user's database node
    std::string displayName;               // "" when none
    std::string email;                     // "" when none (anonymous accounts)
    std::vector<std::string> providerIds;  // "password", "google.com", "apple.com", in link order
    bool isAnonymous = false;
    int64_t creationTimestampMs = 0;       // device UTC milliseconds
    int64_t lastSignInTimestampMs = 0;

    bool hasProvider(const std::string& id) const {
        for (auto& p : providerIds)
            if (p == id) return true;
        return false;
    }
};

} // namespace services
