#pragma once
// Set-up of the session-recording service.
#include <string>

namespace services {

struct SessionRecordingOptions {
    // The product's key at the service: 40 lower-case hexadecimal digits. An identifier,
    // not a secret, but it is never logged.
    std::string projectKey;
};

} // namespace services
