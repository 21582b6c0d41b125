#pragma once
// The Google sign-in client: configured once, then an interactive sign-in that yields the
// account's ID token, name and e-mail. A cancelled sign-in fails with
// AuthErrorCode::Cancelled; other failures carry AuthErrorCode::Failure and a text.
#include "engine/core/Task.h"
#include "services/auth/providers/GoogleSignInConfiguration.h"
#include "services/auth/providers/GoogleSignInUser.h"

namespace services {

class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;
    virtual void configure(const GoogleSignInConfiguration& configuration) = 0;
    virtual engine::Task<GoogleSignInUser> signIn() = 0;
    virtual void signOut() = 0;
};

} // namespace services
