/*
 * Serves typed settings from a cached JSON object. The readers all go through lookup, which loads
 * the file when needed and returns a copy of the value under the lock; conversion happens
 * afterwards, outside it. A missing or null key gives the default silently, while a value that
 * does not convert also logs a warning.
 */
#include "services/Settings.h"

#include <charconv>
#include <limits>
#include <mutex>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace services {
namespace {

// The mutex guards all the other fields, so touch them only while holding it.
struct Cache {
    std::mutex mutex;
    bool loaded = false;
    std::string root;  // the data folder the cache was read from
    nlohmann::json values = nlohmann::json::object();
};

Cache& cache() {
    static Cache c;
    return c;
}

nlohmann::json load() {
    auto text = engine::Assets::loadTextResource("settings");
    if (!text) return nlohmann::json::object();
    // The last argument turns exceptions off; bad text then comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        engine::Log::error("Settings file could not be parsed; defaults are used");
        return nlohmann::json::object();
    }
    // An array or a bare number is valid JSON but has no keys to look up.
    if (!j.is_object()) {
        engine::Log::error("Settings file is not a JSON object; defaults are used");
        return nlohmann::json::object();
    }
    return j;
}

// Returns a copy, so the result stays valid when another thread reloads the cache.
std::optional<nlohmann::json> lookup(const std::string& key) {
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    std::string root = engine::Assets::dataRoot().string();
    if (!c.loaded || c.root != root) {
        c.values = load();
        c.root = root;
        // Set even when load fell back to an empty object, so a broken file is not parsed and
        // logged again on every read.
        c.loaded = true;
    }
    auto it = c.values.find(key);
    // A key whose value is null counts as absent, also for has and find.
    if (it == c.values.end() || it->is_null()) return std::nullopt;
    return *it;
}

template <class T>
T integer(const std::string& key, T def) {
    auto v = lookup(key);
    if (!v) return def;
    if (v->is_number_integer()) {
        // The parser stores non-negative numbers as unsigned, so they need only the upper limit.
        // For int, 3000000000 exceeds 2147483647 and falls through to the default; -5 takes the
        // signed branch. A value written as 5.0 is a float and is refused.
        if (v->is_number_unsigned()) {
            auto u = v->get<unsigned long long>();
            if (u <= static_cast<unsigned long long>(std::numeric_limits<T>::max())) return static_cast<T>(u);
        } else {
            auto s = v->get<long long>();
            if (s >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                s <= static_cast<long long>(std::numeric_limits<T>::max()))
                return static_cast<T>(s);
        }
    } else if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        T out{};
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole text must be used: "42" gives 42, but "42px" stops early and "99999999999"
        // overflows an int, so both give the default.
        if (ec == std::errc() && p == s.data() + s.size()) return out;
    }
    engine::Log::warning("Setting " + key + " is not a whole number in range; the default is used");
    return def;
}

} // namespace

// A null default becomes an empty text. Without this overload a string literal would convert to
// bool and pick that getter.
std::string Settings::get(const std::string& key, const char* def) { return get(key, std::string(def ? def : "")); }

std::string Settings::get(const std::string& key, const std::string& def) {
    auto v = lookup(key);
    if (!v) return def;
    if (v->is_string()) return v->get<std::string>();
    engine::Log::warning("Setting " + key + " is not a text; the default is used");
    return def;
}

bool Settings::get(const std::string& key, bool def) {
    auto v = lookup(key);
    if (!v) return def;
    // Strict, unlike the number getters: 1 or "true" gives the default.
    if (v->is_boolean()) return v->get<bool>();
    engine::Log::warning("Setting " + key + " is not true or false; the default is used");
    return def;
}

int Settings::get(const std::string& key, int def) { return integer<int>(key, def); }
long Settings::get(const std::string& key, long def) { return integer<long>(key, def); }
long long Settings::get(const std::string& key, long long def) { return integer<long long>(key, def); }

double Settings::get(const std::string& key, double def) {
    auto v = lookup(key);
    if (!v) return def;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        double out = 0;
        // from_chars ignores the locale, so "0.5" is read the same everywhere and "0,5" is
        // refused.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && p == s.data() + s.size()) return out;
    }
    engine::Log::warning("Setting " + key + " is not a number; the default is used");
    return def;
}

// True for a value of any type, so a typed get on the same key may still give its default.
bool Settings::has(const std::string& key) { return lookup(key).has_value(); }

std::optional<nlohmann::json> Settings::find(const std::string& key) { return lookup(key); }

void Settings::reload() {
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Only marks the cache as stale; the old values stay until the next lookup replaces them.
    c.loaded = false;
}

} // namespace services
