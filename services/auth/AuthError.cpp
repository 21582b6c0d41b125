/*
 * Translates between the accounts service's error kinds and the general task error, which holds a
 * text and a plain int. make() packs a kind for a failing task, using message() for the text, and
 * codeOf() recovers the kind on the receiving side. The number alone decides the way back, so
 * wording can change without affecting codeOf(). A new kind needs a case in both switches; if it
 * is left out of codeOf(), it comes back as Failure.
 */
#include "services/auth/AuthError.h"

namespace services {

// None gives an empty text, so an empty message stands for no error.
std::string AuthError::message(AuthErrorCode code) {
    switch (code) {
    case AuthErrorCode::None: return "";
    case AuthErrorCode::Failure: return "An internal error has occurred.";
    case AuthErrorCode::Cancelled: return "The operation was cancelled.";
    case AuthErrorCode::InvalidCredential: return "The supplied auth credential is incorrect, malformed or has expired.";
    case AuthErrorCode::UserDisabled: return "The user account has been disabled by an administrator.";
    case AuthErrorCode::AccountExistsWithDifferentCredentials:
        return "An account already exists with the same email address but different sign-in credentials. "
               "Sign in using a provider associated with this email address.";
    case AuthErrorCode::OperationNotAllowed: return "The given sign-in provider is disabled for this project.";
    case AuthErrorCode::EmailAlreadyInUse: return "The email address is already in use by another account.";
    case AuthErrorCode::RequiresRecentLogin:
        return "This operation is sensitive and requires recent authentication. Log in again before retrying this request.";
    case AuthErrorCode::CredentialAlreadyInUse: return "This credential is already associated with a different user account.";
    case AuthErrorCode::InvalidEmail: return "The email address is badly formatted.";
    case AuthErrorCode::WrongPassword: return "The password is invalid or the user does not have a password.";
    case AuthErrorCode::TooManyRequests:
        return "We have blocked all requests from this device due to unusual activity. Try again later.";
    case AuthErrorCode::UserNotFound:
        return "There is no user record corresponding to this identifier. The user may have been deleted.";
    case AuthErrorCode::ProviderAlreadyLinked: return "User has already been linked to the given provider.";
    case AuthErrorCode::NoSuchProvider: return "User was not linked to an account with the given provider.";
    case AuthErrorCode::NetworkRequestFailed:
        return "A network error (such as timeout, interrupted connection or unreachable host) has occurred.";
    case AuthErrorCode::UserMismatch: return "The supplied credentials do not correspond to the previously signed in user.";
    // The 6 is part of the fixed text and no length is checked here, so it has to be kept in step
    // with the rule that raises this kind.
    case AuthErrorCode::WeakPassword: return "The given password is invalid. [ Password should be at least 6 characters ]";
    case AuthErrorCode::NoSignedInUser: return "This operation requires a signed-in user.";
    case AuthErrorCode::ExpiredActionCode: return "The action code has expired.";
    case AuthErrorCode::InvalidActionCode:
        return "The action code is invalid. This can happen if the code is malformed, expired, or has already been used.";
    case AuthErrorCode::MissingEmail: return "An email address must be provided.";
    case AuthErrorCode::MissingPassword: return "A password must be provided.";
    }
    // Reached when an int without a matching enumerator was cast to the enum. The switch has no
    // default label, which lets compilers warn about a kind that lacks a case.
    return "An internal error has occurred.";
}

// The braces fill TaskError by position, text first and number second. WrongPassword, for example,
// becomes its message and 12.
engine::TaskError AuthError::make(AuthErrorCode code) { return {message(code), static_cast<int>(code)}; }

// Accepts just the listed numbers, because a TaskError may come from other code with its own
// numbering. For example, 19 gives NetworkRequestFailed, while 3, which no kind uses, gives
// Failure.
AuthErrorCode AuthError::codeOf(const engine::TaskError& e) {
    // The enum's underlying type is fixed as int, so casting an arbitrary int is well defined and
    // the switch can sort out unknown values afterwards.
    switch (static_cast<AuthErrorCode>(e.code)) {
    case AuthErrorCode::None:
    case AuthErrorCode::Failure:
    case AuthErrorCode::Cancelled:
    case AuthErrorCode::InvalidCredential:
    case AuthErrorCode::UserDisabled:
    case AuthErrorCode::AccountExistsWithDifferentCredentials:
    case AuthErrorCode::OperationNotAllowed:
    case AuthErrorCode::EmailAlreadyInUse:
    case AuthErrorCode::RequiresRecentLogin:
    case AuthErrorCode::CredentialAlreadyInUse:
    case AuthErrorCode::InvalidEmail:
    case AuthErrorCode::WrongPassword:
    case AuthErrorCode::TooManyRequests:
    case AuthErrorCode::UserNotFound:
    case AuthErrorCode::ProviderAlreadyLinked:
    case AuthErrorCode::NoSuchProvider:
    case AuthErrorCode::NetworkRequestFailed:
    case AuthErrorCode::UserMismatch:
    case AuthErrorCode::WeakPassword:
    case AuthErrorCode::NoSignedInUser:
    case AuthErrorCode::ExpiredActionCode:
    case AuthErrorCode::InvalidActionCode:
    case AuthErrorCode::MissingEmail:
    case AuthErrorCode::MissingPassword:
        return static_cast<AuthErrorCode>(e.code);
    }
    return AuthErrorCode::Failure;
}

} // namespace services
