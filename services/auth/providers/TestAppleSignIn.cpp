/*
 * Queues Apple sign-in requests and settles them later, in the order they were made. Both login
 * calls store a Request and return the task of its promise, which stays open until update() runs.
 * There each request passes the checks for platform, provider and scripted outcome, and the first
 * one that fails rejects it.
 */
#include "services/auth/providers/TestAppleSignIn.h"

namespace services {

TestAppleSignIn::TestAppleSignIn(std::shared_ptr<TestAppleIdProvider> provider)
    : provider_(std::move(provider)),
#if defined(__APPLE__)
      supported_(true)
#else
      supported_(false)
#endif
{
}

engine::Task<AppleIdCredential> TestAppleSignIn::quickLogin(const std::string& nonce) {
    Request r;
    r.quick = true;
    r.nonce = nonce;
    pending_.push_back(r);
    return r.promise.task();
}

engine::Task<AppleIdCredential> TestAppleSignIn::loginWithAppleId(int options, const std::string& nonce) {
    Request r;
    r.options = options;
    r.nonce = nonce;
    pending_.push_back(r);
    return r.promise.task();
}

void TestAppleSignIn::update() {
    // Only what was asked before this update; requests made by continuations wait for the next.
    std::vector<Request> now;
    now.swap(pending_);
    for (Request& r : now) {
        if (!supported_) {
            r.promise.reject(TestAppleIdProvider::errorOf(AppleAuthorizationErrorCode::NotHandled));
            continue;
        }
        if (!provider_ || !provider_->valid()) {
            r.promise.reject(TestAppleIdProvider::errorOf(AppleAuthorizationErrorCode::Failed));
            continue;
        }
        // Taken after the platform and provider checks, so a request they reject leaves the script
        // in place for a later one.
        if (auto scripted = provider_->takeScripted()) {
            r.promise.reject(TestAppleIdProvider::errorOf(*scripted));
            continue;
        }
        if (r.quick) {
            // Without an earlier authorisation a quick login ends as Canceled, the same code
            // cancelNext() scripts, so callers cannot tell the two apart.
            if (!provider_->isAuthorized()) {
                r.promise.reject(TestAppleIdProvider::errorOf(AppleAuthorizationErrorCode::Canceled));
                continue;
            }
            r.promise.resolve(provider_->authorize(r.nonce, false, false));
        } else {
            r.promise.resolve(provider_->authorize(r.nonce, (r.options & AppleLoginIncludeEmail) != 0,
                                                   (r.options & AppleLoginIncludeFullName) != 0));
        }
    }
}

} // namespace services
