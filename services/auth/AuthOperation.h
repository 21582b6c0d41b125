#pragma once
// The operations of the accounts service, for fault injection in tests.
namespace services {

enum class AuthOperation {
    Any,
    SignInAnonymously,
    CreateUser,
    SignIn,              // e-mail and password, or a credential
    SignInWithProvider,
    Link,
    Reauthenticate,
    UpdateDisplayName,
    UpdateEmail,
    UpdatePassword,
    SendPasswordReset,
    ConfirmPasswordReset,
    FetchProviders,
    Delete,
};

} // namespace services
