#pragma once
// The app's settings: one flat JSON object in <data>/settings.json (client ids, keys of the
// stand-in providers, tuning values). Read leniently: a missing file, a file that fails to
// parse, a missing key or a value of the wrong type all give the caller's default; a parse
// failure is logged once per file. The file is re-read when the data folder changes.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

class Settings {
public:
    static std::string get(const std::string& key, const char* def);
    static std::string get(const std::string& key, const std::string& def);
    static bool get(const std::string& key, bool def);
    static int get(const std::string& key, int def);
    static long get(const std::string& key, long def);
    static long long get(const std::string& key, long long def);
    static double get(const std::string& key, double def);

    static bool has(const std::string& key);
    // The raw value of a key, when present.
    static std::optional<nlohmann::json> find(const std::string& key);

    // Drops the cached file so that the next read loads it again.
    static void reload();
};

} // namespace services
