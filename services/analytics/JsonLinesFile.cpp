/*
 * Stores JSON records one to a line and reads them back. Without a path, append returns false and
 * lines returns nothing. The first failed write sets failed_, which stops later writes but not
 * reading.
 */
#include "services/analytics/JsonLinesFile.h"

#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace services {

JsonLinesFile::JsonLinesFile(const std::string& rel) : path_(engine::Assets::writablePath(rel)) {}

bool JsonLinesFile::append(const nlohmann::ordered_json& line) {
    // After a failure the records stay in memory for the run: no retry, no log line per record.
    if (!path_ || failed_) return false;
    // Indent -1 keeps the record on one line, with line breaks inside texts escaped. The replace
    // handler substitutes invalid UTF-8, for which dump would otherwise throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    if (engine::PrivateFiles::append(*path_, text)) return true;
    failed_ = true;
    engine::Log::error("Could not write the record file " + path_->filename().string() + "; records are kept in memory for this run");
    return false;
}

std::vector<nlohmann::ordered_json> JsonLinesFile::lines() const {
    std::vector<nlohmann::ordered_json> out;
    if (!path_) return out;
    auto bytes = engine::PrivateFiles::read(*path_, kMaxReadBytes);
    if (!bytes) return out;
    std::istringstream in(*bytes);
    std::string text;
    while (std::getline(in, text)) {
        auto j = nlohmann::ordered_json::parse(text, nullptr, false);
        // A line that does not parse, such as one cut off in the middle, is skipped without losing
        // the others.
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

} // namespace services
