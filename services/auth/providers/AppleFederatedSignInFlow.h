#pragma once
// The federated Apple sign-in (the route where the plug-in is not supported, as on Linux):
// the stand-in Apple ID service authorises the app with a fresh nonce (its SHA-256 digest
// in the identity token) and the flow hands the accounts service an OAuth credential with
// the identity token, the raw nonce and the authorization code. Register it with
// EmbeddedAuthService::setFederatedSignInFlow("apple.com", ...).
#include <memory>

#include "services/auth/FederatedSignInFlow.h"
#include "services/auth/providers/TestAppleIdProvider.h"

namespace services {

class AppleFederatedSignInFlow : public FederatedSignInFlow {
public:
    explicit AppleFederatedSignInFlow(std::shared_ptr<TestAppleIdProvider> provider);
    engine::Task<AuthCredential> run(const FederatedProviderData& data) override;

private:
    std::shared_ptr<TestAppleIdProvider> provider_;
};

} // namespace services
