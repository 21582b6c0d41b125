#pragma once
// The accounts service kept on this device: accounts in SQLite in the writable data folder
// (owner-only), passwords as Argon2id hashes, provider ID tokens verified (signature,
// issuer, audience, expiry; Apple: the nonce digest), a stored session restored at start,
// reset mails with single-use codes written to an outbox folder. Work and completion both
// happen from the main-thread queue, in call order, never inside the call. No password,
// token or reset code is logged or stored in the clear.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/auth/AuthError.h"
#include "services/auth/AuthOperation.h"
#include "services/auth/AuthService.h"
#include "services/auth/EmbeddedAuthOptions.h"
#include "services/auth/FederatedSignInFlow.h"

namespace services {

class EmbeddedAuthService : public AuthService {
public:
    explicit EmbeddedAuthService(EmbeddedAuthOptions options = EmbeddedAuthOptions::fromSettings());
    ~EmbeddedAuthService() override;
    EmbeddedAuthService(const EmbeddedAuthService&) = delete;
    EmbeddedAuthService& operator=(const EmbeddedAuthService&) = delete;

    std::optional<AuthUser> currentUser() const override;

    engine::Task<SignInResult> signInAnonymously() override;
    engine::Task<SignInResult> createUserWithEmailAndPassword(const std::string& email, const std::string& password) override;
    engine::Task<SignInResult> signInWithEmailAndPassword(const std::string& email, const std::string& password) override;
    engine::Task<SignInResult> signInWithCredential(const AuthCredential& credential) override;
    engine::Task<SignInResult> signInWithProvider(const FederatedProviderData& provider) override;
    engine::Task<SignInResult> linkWithCredential(const AuthCredential& credential) override;
    engine::Task<void> reauthenticate(const AuthCredential& credential) override;
    engine::Task<void> updateDisplayName(const std::string& displayName) override;
    engine::Task<void> updateEmail(const std::string& email) override;
    engine::Task<void> updatePassword(const std::string& password) override;
    engine::Task<void> sendPasswordResetEmail(const std::string& email) override;
    engine::Task<void> confirmPasswordReset(const std::string& code, const std::string& newPassword) override;
    engine::Task<std::vector<std::string>> fetchProvidersForEmail(const std::string& email) override;
    engine::Task<void> deleteUser() override;
    void signOut() override;

    // The provider side of signInWithProvider, per provider id ("apple.com").
    void setFederatedSignInFlow(const std::string& providerId, std::shared_ptr<FederatedSignInFlow> flow);

    // Whether the accounts file could be opened; when not, every operation fails (Failure).
    bool isAvailable() const;
    // The accounts file ("" for a store in memory) and the outbox folder (absolute).
    std::string databasePath() const;
    std::string outboxPath() const;

    // Test and developer controls.
    // The next matching operation fails with code (Cancelled stands for a cancellation).
    void failNext(AuthOperation op, AuthErrorCode code);
    bool setUserDisabled(const std::string& uid, bool disabled);

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

} // namespace services
