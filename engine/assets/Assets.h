#pragma once
// The read-only data folder (text resources by path without extension, addressable text
// assets by address) and the writable data folder. Both are set by the runtime; every
// path is resolved under its root and refused if it would leave it. Nothing here throws:
// a file that cannot be read, or is larger than PrivateFiles::kMaxReadBytes, is logged and
// read as none. Files in the writable folder are private (see PrivateFiles).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace engine {

class Assets {
public:
    static void setDataRoot(const std::filesystem::path& p);      // read-only
    static void setWritableRoot(const std::filesystem::path& p);  // created owner-only if missing
    static const std::filesystem::path& dataRoot();
    static const std::filesystem::path& writableRoot();

    // Resolves rel under root; nullopt when rel is absolute or leaves the root.
    static std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& root, const std::string& rel);

    // Text resource by path without extension ("GamePresets/workouts"): tries ".json",
    // ".txt" and the bare name under the data folder.
    static std::optional<std::string> loadTextResource(const std::string& path);
    static bool hasTextResource(const std::string& path);
    // Addressable text asset by address ("GameData"), loaded asynchronously; fails when absent.
    static Task<std::string> loadAddressableText(const std::string& address);
    static std::optional<std::string> loadAddressableTextNow(const std::string& address);

    // Writable folder: paths relative to its root.
    static bool writableExists(const std::string& rel);
    static std::optional<std::string> readWritable(const std::string& rel);
    static bool writeWritable(const std::string& rel, const std::string& content);
    static bool createWritableDirectory(const std::string& rel);
    static std::optional<std::filesystem::path> writablePath(const std::string& rel);

    // A data file, whole; none when it is missing or a folder (no log line), unreadable or
    // too large (logged).
    static std::optional<std::string> readFile(const std::filesystem::path& p);
};

} // namespace engine
