#pragma once
// The Apple sign-in plug-in. It exists only where the platform supports it; the app gives
// it update() once per frame and the plug-in delivers its results from there: a request's
// task completes at the first update() after the request (continuations then run from the
// main-thread queue). A failed task carries an AppleAuthorizationErrorCode as its code.
#include <string>

#include "engine/core/Task.h"
#include "services/auth/providers/AppleIdCredential.h"
#include "services/auth/providers/AppleLoginOptions.h"

namespace services {

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    virtual bool isCurrentPlatformSupported() const = 0;
    // Login with an Apple ID that has already authorised the app; nonce: the digest.
    virtual engine::Task<AppleIdCredential> quickLogin(const std::string& nonce) = 0;
    // Full login; options: AppleLoginOptions flags; nonce: the digest.
    virtual engine::Task<AppleIdCredential> loginWithAppleId(int options, const std::string& nonce) = 0;
    virtual void update() = 0;
};

} // namespace services
