#pragma once
// An account at a stand-in identity provider (Google or Apple).
#include <string>

namespace services {

struct TestIdentity {
    std::string subject;  // the provider's stable account id
    std::string email;
    std::string name;
    bool emailVerified = true;
};

} // namespace services
