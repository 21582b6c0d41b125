#pragma once
// The outcome of a sign-in, registration or link: the user, and whether this very call
// created the account (callers write a fresh user node only then).
#include <string>

#include "services/auth/AuthUser.h"

namespace services {

struct SignInResult {
    AuthUser user;
    bool isNew = false;
    std::string providerId;  // the provider of the credential used ("anonymous" for anonymous sign-in)
};

} // namespace services
