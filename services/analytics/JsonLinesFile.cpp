#include "services/analytics/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace services {

JsonLinesFile::JsonLinesFile(const std::string& rel) : path_(engine::Assets::writablePath(rel)) {}

bool JsonLinesFile::makeOwnerOnlyFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return false;
    }
    if (!fs::is_directory(folder, ec)) return false;
    return ::chmod(folder.c_str(), 0700) == 0;
}

bool JsonLinesFile::append(const nlohmann::ordered_json& line) {
    if (!path_) return false;
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    bool ok = makeOwnerOnlyFolder(path_->parent_path());
    int fd = ok ? ::open(path_->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ok = done == text.size();
        ::close(fd);
    } else {
        ok = false;
    }
    if (!ok && !failed_) {
        failed_ = true;
        engine::Log::error("Could not write the record file " + path_->filename().string());
    }
    return ok;
}

std::vector<nlohmann::ordered_json> JsonLinesFile::lines() const {
    std::vector<nlohmann::ordered_json> out;
    if (!path_) return out;
    std::ifstream in(*path_);
    std::string text;
    while (std::getline(in, text)) {
        auto j = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

} // namespace services
