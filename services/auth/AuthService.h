#pragma once
// The accounts service: the app's one door to user accounts. Every asynchronous call
// returns a task that completes from the main-thread queue, never inside the call; a
// failed task carries an AuthErrorCode as its code and that kind's message (AuthError).
// Operations on "the current user" act on the user signed in when the call was made.
//
// An embedded implementation (EmbeddedAuthService) keeps accounts on this device; a
// networked one can take its place behind this interface.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "services/auth/AuthCredential.h"
#include "services/auth/AuthUser.h"
#include "services/auth/FederatedProviderData.h"
#include "services/auth/SignInResult.h"

namespace services {

class AuthService {
public:
    virtual ~AuthService() = default;

    // The signed-in user (restored from the stored session at start), or none.
    virtual std::optional<AuthUser> currentUser() const = 0;

    // A new anonymous account, signed in. With an anonymous user already signed in, that
    // user (isNew false).
    virtual engine::Task<SignInResult> signInAnonymously() = 0;
    // A new e-mail and password account, signed in (isNew true).
    virtual engine::Task<SignInResult> createUserWithEmailAndPassword(const std::string& email,
                                                                      const std::string& password) = 0;
    virtual engine::Task<SignInResult> signInWithEmailAndPassword(const std::string& email,
                                                                  const std::string& password) = 0;
    // E-mail, Google or OAuth (Apple) credential. A provider account seen for the first time
    // joins the account with the same verified e-mail, else creates one (isNew true).
    virtual engine::Task<SignInResult> signInWithCredential(const AuthCredential& credential) = 0;
    // The federated path: the provider's own flow yields a credential, then as above.
    virtual engine::Task<SignInResult> signInWithProvider(const FederatedProviderData& provider) = 0;

    // Links a credential to the current user; the user id stays, the account becomes a
    // member account (isAnonymous false).
    virtual engine::Task<SignInResult> linkWithCredential(const AuthCredential& credential) = 0;
    // Proves the current user's credential again; refreshes the recent-login time.
    virtual engine::Task<void> reauthenticate(const AuthCredential& credential) = 0;

    virtual engine::Task<void> updateDisplayName(const std::string& displayName) = 0;
    // Sensitive: needs a recent login. The same address again is a no-op success.
    virtual engine::Task<void> updateEmail(const std::string& email) = 0;
    // Sensitive: needs a recent login.
    virtual engine::Task<void> updatePassword(const std::string& password) = 0;

    // Writes a reset mail with a single-use code to the outbox.
    virtual engine::Task<void> sendPasswordResetEmail(const std::string& email) = 0;
    // Sets a new password with a code from a reset mail; the code works once.
    virtual engine::Task<void> confirmPasswordReset(const std::string& code, const std::string& newPassword) = 0;

    // Provider ids known for an address ("password", "google.com", "apple.com"); empty
    // when the address has no account.
    virtual engine::Task<std::vector<std::string>> fetchProvidersForEmail(const std::string& email) = 0;

    // Sensitive: needs a recent login. A refused deletion keeps the account and the session.
    virtual engine::Task<void> deleteUser() = 0;
    // Immediate: clears the stored session; currentUser() is none afterwards.
    virtual void signOut() = 0;
};

} // namespace services
