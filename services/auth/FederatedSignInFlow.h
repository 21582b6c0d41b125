#pragma once
// The provider's side of a federated sign-in: runs the provider's own login and yields a
// credential for the accounts service, which verifies it like any other. A stand-in
// provider implements this; the accounts service holds one per provider id.
#include "engine/core/Task.h"
#include "services/auth/AuthCredential.h"
#include "services/auth/FederatedProviderData.h"

namespace services {

class FederatedSignInFlow {
public:
    virtual ~FederatedSignInFlow() = default;
    virtual engine::Task<AuthCredential> run(const FederatedProviderData& data) = 0;
};

} // namespace services
