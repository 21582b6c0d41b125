#pragma once
// The stand-in Apple sign-in plug-in over a TestAppleIdProvider. It reports the platform
// as unsupported except on Apple systems (tests can switch that), so on Linux the app
// takes the federated path (AppleFederatedSignInFlow). Requests are answered at the next
// update(): a quick login succeeds only for an Apple ID that has authorised the app.
#include <memory>
#include <string>
#include <vector>

#include "services/auth/providers/AppleSignIn.h"
#include "services/auth/providers/TestAppleIdProvider.h"

namespace services {

class TestAppleSignIn : public AppleSignIn {
public:
    explicit TestAppleSignIn(std::shared_ptr<TestAppleIdProvider> provider);

    bool isCurrentPlatformSupported() const override { return supported_; }
    engine::Task<AppleIdCredential> quickLogin(const std::string& nonce) override;
    engine::Task<AppleIdCredential> loginWithAppleId(int options, const std::string& nonce) override;
    void update() override;

    void setPlatformSupportedForTests(bool on) { supported_ = on; }
    size_t pendingRequests() const { return pending_.size(); }
    const std::shared_ptr<TestAppleIdProvider>& provider() const { return provider_; }

private:
    struct Request {
        bool quick = false;
        int options = 0;
        std::string nonce;
        engine::Promise<AppleIdCredential> promise;
    };

    std::shared_ptr<TestAppleIdProvider> provider_;
    std::vector<Request> pending_;
    bool supported_;
};

} // namespace services
