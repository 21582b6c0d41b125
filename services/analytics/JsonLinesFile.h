#pragma once
// An append-only file of JSON lines in the writable data folder, a private file (the folder
// is made 0700, the file 0600, links refused). The sinks of the embedded analytics,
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

    // Appends one compact line; false when the file cannot be written (logged once; the
    // file is not tried again in this run).
    bool append(const nlohmann::ordered_json& line);
    // Every line that parses, oldest first (tests and tools); nothing from a file above
    // kMaxReadBytes.
    std::vector<nlohmann::ordered_json> lines() const;

    const std::optional<std::filesystem::path>& path() const { return path_; }

    static constexpr size_t kMaxReadBytes = 64 * 1024 * 1024;

private:
    std::optional<std::filesystem::path> path_;
    bool failed_ = false;
};

} // namespace services
