#pragma once
// One push message as the messaging service delivers it: its data entries (text keys and
// values) and the topic or sender it came from.
#include <map>
#include <string>

namespace services {

struct PushMessage {
    std::map<std::string, std::string> data;
    std::string from;
};

} // namespace services
