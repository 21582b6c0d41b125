/*
 * Runs the federated Apple sign-in against the test provider. The work is queued on the main
 * thread, so run returns its task before anything has been decided. The queued step first deals
 * with refusals and scripted failures, then makes a nonce, has the provider authorise it and
 * resolves the promise with the resulting credential.
 */
#include "services/auth/providers/AppleFederatedSignInFlow.h"

#include <algorithm>

#include "engine/core/MainThread.h"
#include "services/auth/AuthError.h"
#include "services/auth/AuthProviderIds.h"
#include "services/auth/providers/SHA256NonceGenerator.h"

namespace services {

AppleFederatedSignInFlow::AppleFederatedSignInFlow(std::shared_ptr<TestAppleIdProvider> provider)
    : provider_(std::move(provider)) {}

engine::Task<AuthCredential> AppleFederatedSignInFlow::run(const FederatedProviderData& data) {
    engine::Promise<AuthCredential> p;
    // The queued step does not keep the provider alive. If it is gone by then, lock() gives null
    // and the task is rejected with the Failed text.
    std::weak_ptr<TestAppleIdProvider> weak = provider_;
    engine::MainThread::post([p, weak, data]() mutable {
        auto provider = weak.lock();
        if (data.providerId != AuthProviderIds::Apple) return p.reject(AuthError::make(AuthErrorCode::OperationNotAllowed));
        if (!provider || !provider->valid())
            return p.reject({TestAppleIdProvider::messageOf(AppleAuthorizationErrorCode::Failed),
                             static_cast<int>(AuthErrorCode::Failure)});
        // Taking the scripted outcome also clears it, so it affects one request. Requests refused
        // above leave it in place. Only Canceled becomes Cancelled; other codes become Failure
        // with Apple's text.
        if (auto scripted = provider->takeScripted()) {
            if (*scripted == AppleAuthorizationErrorCode::Canceled) return p.reject(AuthError::make(AuthErrorCode::Cancelled));
            return p.reject({TestAppleIdProvider::messageOf(*scripted), static_cast<int>(AuthErrorCode::Failure)});
        }
        auto has = [&](const char* s) { return std::find(data.scopes.begin(), data.scopes.end(), s) != data.scopes.end(); };
        // The provider sees only the digest, while the raw nonce travels in the credential. The
        // receiver can hash it again and match it with the token's nonce claim.
        std::string rawNonce = SHA256NonceGenerator::GenerateRandomString(32);
        AppleIdCredential c = provider->authorize(SHA256NonceGenerator::GenerateSHA256NonceFromRawNonce(rawNonce),
                                                  has("email"), has("name"));
        p.resolve(AuthCredential::oauth(AuthProviderIds::Apple,
                                        std::string(c.identityToken.begin(), c.identityToken.end()), rawNonce,
                                        std::string(c.authorizationCode.begin(), c.authorizationCode.end())));
    });
    return p.task();
}

} // namespace services
