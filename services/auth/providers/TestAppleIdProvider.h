#pragma once
// The stand-in Apple ID service: the Apple ID of this device (by default the one named by
// the settings "appleTestAccountEmail" and "appleTestAccountName"), whether it has
// authorised the app, and identity tokens signed with the seed of the setting
// "appleTestProviderSigningSeed" for the audience "appleClientId". Shared by the plug-in
// stand-in and the federated flow.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "services/auth/providers/AppleAuthorizationErrorCode.h"
#include "services/auth/providers/AppleIdCredential.h"
#include "services/auth/providers/TestIdentityProvider.h"

namespace services {

class TestAppleIdProvider {
public:
    TestAppleIdProvider();  // from the settings
    TestAppleIdProvider(std::string signingSeedHex, std::string audience);

    void setAppleId(const TestIdentity& who);  // a new Apple ID: it has not authorised the app yet
    const TestIdentity& appleId() const { return appleId_; }
    bool isAuthorized() const { return authorized_; }
    void setAuthorized(bool on) { authorized_ = on; }
    const std::string& audience() const { return audience_; }
    const TestIdentityProvider& tokens() const { return tokens_; }
    bool valid() const { return tokens_.valid(); }

    // One authorisation of the app: a credential whose identity token carries nonce as its
    // nonce claim; e-mail and full name (when asked for) only the first time.
    AppleIdCredential authorize(const std::string& nonce, bool includeEmail, bool includeFullName);

    // Scripted outcome of the next request (consumed by it).
    void cancelNext() { scripted_ = AppleAuthorizationErrorCode::Canceled; }
    void failNext(AppleAuthorizationErrorCode code) { scripted_ = code; }
    std::optional<AppleAuthorizationErrorCode> takeScripted();

    static std::string messageOf(AppleAuthorizationErrorCode code);
    static engine::TaskError errorOf(AppleAuthorizationErrorCode code);

private:
    TestIdentityProvider tokens_;
    std::string audience_;
    TestIdentity appleId_;
    bool authorized_ = false;
    std::optional<AppleAuthorizationErrorCode> scripted_;
};

} // namespace services
