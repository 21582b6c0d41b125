#pragma once
// An append-only file of JSON lines in the writable data folder, readable by the owner only
// (the folder is made 0700, the file 0600). The sinks of the embedded analytics,
// attribution and crash-report services keep their records in such files.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

class JsonLinesFile {
public:
    // rel: a path under the writable data folder ("cloud/analytics.jsonl"); resolved now.
    explicit JsonLinesFile(const std::string& rel);

    // Appends one compact line; false (logged once per file) when the file cannot be written.
    bool append(const nlohmann::ordered_json& line);
    // Every line that parses, oldest first (tests and tools).
    std::vector<nlohmann::ordered_json> lines() const;

    const std::optional<std::filesystem::path>& path() const { return path_; }

    // Makes the folder of a file below the writable folder, owner-only.
    static bool makeOwnerOnlyFolder(const std::filesystem::path& folder);

private:
    std::optional<std::filesystem::path> path_;
    bool failed_ = false;
};

} // namespace services
