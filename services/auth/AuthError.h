#pragma once
// Error kinds of the accounts service. A failed accounts task carries one of these as its
// TaskError::code and the kind's fixed message as its TaskError::message (the text the app
// shows after "Error: "). Codes are stable: callers and stored logs may rely on them.
#include <string>

#include "engine/core/Task.h"

namespace services {

enum class AuthErrorCode : int {
    None = 0,
    Failure = 1,                         // an internal failure (storage, closed service)
    Cancelled = 2,                       // the operation was cancelled
    InvalidCredential = 4,               // bad, malformed or expired token; nonce mismatch
    UserDisabled = 5,
    AccountExistsWithDifferentCredentials = 6,
    OperationNotAllowed = 7,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    CredentialAlreadyInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    NoSuchProvider = 16,
    NetworkRequestFailed = 19,
    UserMismatch = 22,
    WeakPassword = 23,
    NoSignedInUser = 24,
    ExpiredActionCode = 26,
    InvalidActionCode = 27,
    MissingEmail = 38,
    MissingPassword = 39,
};

class AuthError {
public:
    // The fixed message of an error kind.
    static std::string message(AuthErrorCode code);
    // A task error of that kind, with its message.
    static engine::TaskError make(AuthErrorCode code);
    // The kind of a task error made by the accounts service (Failure for anything else).
    static AuthErrorCode codeOf(const engine::TaskError& e);
    static AuthErrorCode codeOf(const engine::TaskError* e) { return e ? codeOf(*e) : AuthErrorCode::None; }
};

// Thrown inside the service's work to end an operation with an error kind.
class AuthFailure : public engine::TaskException {
public:
    explicit AuthFailure(AuthErrorCode code) : engine::TaskException(AuthError::make(code)) {}
};

} // namespace services
