#pragma once
// One value of the remote configuration: its text and where it came from.
#include <string>

namespace services {

enum class RemoteConfigValueSource {
    Static,   // neither fetched nor a default: empty text
    Default,  // the app's in-app default
    Remote,   // fetched from the server and activated
};

struct RemoteConfigValue {
    std::string stringValue;
    RemoteConfigValueSource source = RemoteConfigValueSource::Static;

    // "1", "true", "t", "yes", "y", "on" (any case) are true; everything else is false.
    bool booleanValue() const;
    // Whether the text is one of the true or the false words ("0", "false", "f", "no", "n", "off").
    bool isBoolean() const;
};

} // namespace services
