#pragma once
// The device preference store: ints, floats and strings by key, on SQLite. Every write
// is committed at once, so preferences survive a restart without an explicit save.
#include <string>

namespace engine {

class Prefs {
public:
    // Opens (or creates) the store at path; ":memory:" for an in-memory store.
    static bool open(const std::string& path);
    static void openInMemory() { open(":memory:"); }
    static void close();
    static bool isOpen();

    static bool hasKey(const std::string& key);
    static int getInt(const std::string& key, int def = 0);
    static float getFloat(const std::string& key, float def = 0);
    static std::string getString(const std::string& key, const std::string& def = "");
    static void setInt(const std::string& key, int v);
    static void setFloat(const std::string& key, float v);
    static void setString(const std::string& key, const std::string& v);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    static void save();  // writes are already durable; kept for callers that ask
};

} // namespace engine
