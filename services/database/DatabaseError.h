/*
 * Pairs a failure code with its message and carries the pair through engine::TaskError, whose code
 * is a plain integer. of() builds the pair, toTaskError() packs it for a failed task, and codeOf()
 * recovers the code on the receiving side.
 */
#pragma once
// Errors of database operations. A failed task carries the code (as TaskError::code) and
// the message; value listeners get the same pair in their error event.
#include <string>

#include "engine/core/Task.h"

namespace services {

// These numbers leave as TaskError::code, so renumbering one changes its meaning for code that
// compares the integers.
enum class DatabaseErrorCode {
    None = 0,
    Disconnected = 1,
    PermissionDenied = 2,
    WriteCanceled = 3,
    NetworkError = 4,
    InvalidPath = 5,
    InvalidJson = 6,
    InvalidData = 7,
    MaxRetries = 8,
    Unknown = 9,
};

struct DatabaseError {
    DatabaseErrorCode code = DatabaseErrorCode::None;
    std::string message;

    // The standard message of a code ("Permission denied", ...).
    static std::string defaultMessage(DatabaseErrorCode c) {
        switch (c) {
        case DatabaseErrorCode::None: return "";
        case DatabaseErrorCode::Disconnected: return "The operation had to be aborted due to a network disconnect.";
        case DatabaseErrorCode::PermissionDenied: return "Permission denied";
        case DatabaseErrorCode::WriteCanceled: return "The write was canceled.";
        case DatabaseErrorCode::NetworkError: return "The operation could not be performed due to a network error.";
        case DatabaseErrorCode::InvalidPath: return "Invalid path";
        case DatabaseErrorCode::InvalidJson: return "Invalid JSON";
        case DatabaseErrorCode::InvalidData: return "Invalid data";
        case DatabaseErrorCode::MaxRetries: return "The transaction had too many retries.";
        case DatabaseErrorCode::Unknown: return "Unknown error";
        }
        // Reached when c holds a number outside the enum, which the cast in codeOf() can produce.
        return "Unknown error";
    }
    static DatabaseError of(DatabaseErrorCode c, std::string message = {}) {
        // A given message replaces the standard text entirely; an empty one counts as not given.
        return DatabaseError{c, message.empty() ? defaultMessage(c) : std::move(message)};
    }
    engine::TaskError toTaskError() const { return engine::TaskError{message, static_cast<int>(code)}; }
    // The cast checks nothing, so e has to come from a database operation: sign-in errors put
    // their own codes in the same field.
    static DatabaseErrorCode codeOf(const engine::TaskError& e) { return static_cast<DatabaseErrorCode>(e.code); }
};

} // namespace services
