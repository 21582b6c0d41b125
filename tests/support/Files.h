#pragma once
// Files in tests: a fresh temporary folder removed at the end, a file's mode bits and bytes.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace qtest {

// A new folder under the system's temporary folder, removed with all it holds at the end.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / (std::string(prefix) + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

// The permission bits (with set-id and sticky bits) of p itself, not of a link's target;
// 0xFFFF when there is nothing at p.
inline unsigned modeOf(const std::filesystem::path& p) {
    struct stat s {};
    return ::lstat(p.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0xFFFFu;
}

inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace qtest
