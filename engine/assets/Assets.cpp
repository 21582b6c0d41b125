#include "engine/assets/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
fs::path g_data = "data";
fs::path g_writable = "userdata";

// An absolute, normal path; with followLinks, links resolved where they can be (a folder
// that cannot be searched leaves the path as written).
fs::path resolved(const fs::path& p, bool followLinks) {
    std::error_code ec;
    if (followLinks) {
        fs::path c = fs::weakly_canonical(p, ec);
        if (!ec) return c;
    }
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

std::optional<fs::path> under(const fs::path& root, const std::string& rel, bool followLinks) {
    if (rel.find('\0') != std::string::npos) return std::nullopt;
    fs::path r(rel);
    if (r.is_absolute() || r.has_root_name() || r.has_root_directory()) return std::nullopt;
    fs::path base = resolved(root, followLinks);
    fs::path full = resolved(base / r, followLinks);
    auto b = base.begin(), f = full.begin();
    for (; b != base.end(); ++b, ++f) {
        if (b->empty()) continue;
        if (f == full.end() || *f != *b) return std::nullopt;
    }
    return full;
}
} // namespace

void Assets::setDataRoot(const fs::path& p) { g_data = resolved(p, true); }
void Assets::setWritableRoot(const fs::path& p) {
    g_writable = resolved(p, true);
    PrivateFiles::setRoot(g_writable);
}
const fs::path& Assets::dataRoot() { return g_data; }
const fs::path& Assets::writableRoot() { return g_writable; }

std::optional<fs::path> Assets::resolveUnder(const fs::path& root, const std::string& rel) { return under(root, rel, true); }

namespace {
// A data file; missing is set when there is no file of that name (no log line then).
std::optional<std::string> readData(const fs::path& p, bool& missing) {
    missing = false;
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        missing = errno == ENOENT || errno == ENOTDIR;
        if (!missing) Log::error("Data file could not be read: " + Log::escaped(p.string(), 300) + ": " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat s {};
    std::optional<std::string> text;
    // A folder of that name is no file; anything else that is not a plain file is logged.
    if (::fstat(fd, &s) == 0 && S_ISDIR(s.st_mode)) missing = true;
    else text = PrivateFiles::readOpenFile(fd, p, PrivateFiles::kMaxReadBytes);
    ::close(fd);
    return text;
}
} // namespace

std::optional<std::string> Assets::readFile(const fs::path& p) {
    bool missing = false;
    return readData(p, missing);
}

std::optional<std::string> Assets::loadTextResource(const std::string& path) {
    for (const char* ext : {".json", ".txt", ""}) {
        auto p = resolveUnder(g_data, path + ext);
        if (!p) {
            Log::error("Resource path refused: " + Log::escaped(path));
            return std::nullopt;
        }
        bool missing = false;
        if (auto s = readData(*p, missing)) return s;
        if (!missing) return std::nullopt;  // there, but unreadable: logged once, read as none
    }
    return std::nullopt;
}

bool Assets::hasTextResource(const std::string& path) { return loadTextResource(path).has_value(); }

std::optional<std::string> Assets::loadAddressableTextNow(const std::string& address) {
    return loadTextResource("Addressables/" + address);
}

Task<std::string> Assets::loadAddressableText(const std::string& address) {
    Promise<std::string> p;
    auto text = loadAddressableTextNow(address);
    // Completes from the main-thread queue, never inside this call.
    MainThread::post([p, text, address]() mutable {
        if (text) p.resolve(*text);
        else p.reject({"Addressable asset not found: " + address, 404});
    });
    return p.task();
}

std::optional<fs::path> Assets::writablePath(const std::string& rel) {
    // Links below the writable folder are refused when a file is opened, so the path is
    // checked as written.
    auto p = under(g_writable, rel, false);
    if (!p) Log::error("Writable path refused: " + Log::escaped(rel));
    return p;
}

bool Assets::writableExists(const std::string& rel) {
    auto p = writablePath(rel);
    std::error_code ec;
    return p && fs::symlink_status(*p, ec).type() != fs::file_type::not_found && !ec;
}

std::optional<std::string> Assets::readWritable(const std::string& rel) {
    auto p = writablePath(rel);
    return p ? PrivateFiles::read(*p) : std::nullopt;
}

bool Assets::createWritableDirectory(const std::string& rel) {
    auto p = writablePath(rel);
    return p && PrivateFiles::makeFolder(*p);
}

bool Assets::writeWritable(const std::string& rel, const std::string& content) {
    auto p = writablePath(rel);
    return p && PrivateFiles::write(*p, content);
}

} // namespace engine
