#pragma once
// The outcome of an account change (e-mail address, password, deletion): completed,
// cancelled or failed. A cancelled change is not a success: the caller writes nothing and
// tells the user it did not happen.
#include <optional>
#include <string>

#include "engine/core/Task.h"

struct QAuthChangeResult {
    enum class Status { Completed, Cancelled, Failed };

    Status status = Status::Completed;
    // The service's error (its code and message) when cancelled or failed.
    std::optional<engine::TaskError> error;

    bool completed() const { return status == Status::Completed; }
    bool failed() const { return status != Status::Completed; }
    // The service's message ("" when completed).
    std::string message() const { return error ? error->message : std::string(); }
};
