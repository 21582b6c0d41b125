#pragma once
// An Apple ID credential as the plug-in delivers it. The identity token and authorization
// code come as UTF-8 bytes; e-mail and full name only at the first authorisation of the
// app. Never log the token or the code.
#include <string>
#include <vector>

namespace services {

struct AppleIdCredential {
    std::vector<unsigned char> identityToken;
    std::vector<unsigned char> authorizationCode;
    std::string user;      // the Apple account id
    std::string email;     // "" after the first authorisation
    std::string fullName;  // "" after the first authorisation
};

} // namespace services
