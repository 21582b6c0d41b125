#pragma once
// How the app configures its Google sign-in client.
#include <string>

namespace services {

struct GoogleSignInConfiguration {
    std::string webClientId;  // the audience of the ID tokens (a setting: "googleWebClientId")
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestProfile = false;
    bool useGameSignIn = false;
};

} // namespace services
