#pragma once
// What a federated (browser-style) sign-in asks of a provider.
#include <string>
#include <vector>

namespace services {

struct FederatedProviderData {
    std::string providerId;           // "apple.com"
    std::vector<std::string> scopes;  // e.g. "email", "name"
};

} // namespace services
