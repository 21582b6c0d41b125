#pragma once
// The outcome of an interactive Google sign-in.
#include <string>

namespace services {

struct GoogleSignInUser {
    std::string idToken;      // "" unless the configuration asked for it; never log it
    std::string displayName;  // "" unless the profile was asked for
    std::string email;        // "" unless the e-mail was asked for
    std::string userId;       // the Google account id
};

} // namespace services
