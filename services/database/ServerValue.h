#pragma once
// Placeholders the server replaces when it applies a write: its own time in ms since
// 1970, or the value found there plus n (n alone when there is none or it is no number).
#include <cstdint>

#include <nlohmann/json.hpp>

namespace services {

class ServerValue {
public:
    static nlohmann::json timestamp() { return nlohmann::json{{".sv", "timestamp"}}; }
    static nlohmann::json increment(int64_t n) { return nlohmann::json{{".sv", {{"increment", n}}}}; }
    static nlohmann::json increment(double n) { return nlohmann::json{{".sv", {{"increment", n}}}}; }
};

} // namespace services
