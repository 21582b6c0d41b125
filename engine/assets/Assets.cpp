#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
fs::path g_data = "data";
fs::path g_writable = "userdata";
} // namespace

void Assets::setDataRoot(const fs::path& p) { g_data = fs::weakly_canonical(p); }
void Assets::setWritableRoot(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    g_writable = fs::weakly_canonical(p);
}
const fs::path& Assets::dataRoot() { return g_data; }
const fs::path& Assets::writableRoot() { return g_writable; }

std::optional<fs::path> Assets::resolveUnder(const fs::path& root, const std::string& rel) {
    if (rel.find('\0') != std::string::npos) return std::nullopt;
    fs::path r(rel);
    if (r.is_absolute() || r.has_root_name() || r.has_root_directory()) return std::nullopt;
    fs::path base = fs::weakly_canonical(root);
    fs::path full = fs::weakly_canonical(base / r);
    auto b = base.begin(), f = full.begin();
    for (; b != base.end(); ++b, ++f) {
        if (b->empty()) continue;
        if (f == full.end() || *f != *b) return std::nullopt;
    }
    return full;
}

std::optional<std::string> Assets::readFile(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::string> Assets::loadTextResource(const std::string& path) {
    for (const char* ext : {".json", ".txt", ""}) {
        auto p = resolveUnder(g_data, path + ext);
        if (!p) {
            Log::error("Resource path refused: " + path);
            return std::nullopt;
        }
        if (auto s = readFile(*p)) return s;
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
    auto p = resolveUnder(g_writable, rel);
    if (!p) Log::error("Writable path refused: " + rel);
    return p;
}

bool Assets::writableExists(const std::string& rel) {
    auto p = writablePath(rel);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

std::optional<std::string> Assets::readWritable(const std::string& rel) {
    auto p = writablePath(rel);
    return p ? readFile(*p) : std::nullopt;
}

bool Assets::createWritableDirectory(const std::string& rel) {
    auto p = writablePath(rel);
    std::error_code ec;
    return p && (fs::create_directories(*p, ec) || fs::is_directory(*p, ec));
}

bool Assets::writeWritable(const std::string& rel, const std::string& content, bool ownerOnly) {
    auto p = writablePath(rel);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    fs::path tmp = *p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << content;
        if (!out) return false;
    }
    if (ownerOnly) fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    fs::rename(tmp, *p, ec);
    return !ec;
}

} // namespace engine
