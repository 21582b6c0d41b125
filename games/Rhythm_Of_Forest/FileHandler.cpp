/*
 * Maps a sequence file name to a checked path, then reads or writes the JSON text there. Both
 * ReadListFromJSON and SaveToJSON go through GetPath, while ReadFile and WriteFile take a path as
 * given and check nothing about its name. Failures come back as none, false or an empty list.
 * LevelBehaviour::SaveSequence is defined here too, so it exists only in authoring builds.
 */
#include "games/Rhythm_Of_Forest/FileHandler.h"

#ifdef QUORVEL_ROTF_AUTHORING
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "games/Rhythm_Of_Forest/JsonHelper.h"
#include "games/Rhythm_Of_Forest/LevelBehaviour.h"

namespace Quorvel_rotf {

namespace fs = std::filesystem;

namespace {
fs::path& baseFolder() {
    static fs::path folder = FileHandler::kDefaultFolder;
    return folder;
}
} // namespace

void FileHandler::SetBaseFolder(const fs::path& folder) { baseFolder() = folder; }
const fs::path& FileHandler::BaseFolder() { return baseFolder(); }

std::optional<fs::path> FileHandler::GetPath(const std::string& filename) {
    static const std::regex kName(R"(^Sequence_\d+-\d+\.json$)");
    if (!std::regex_match(filename, kName)) {
        engine::Log::error("Refused sequence file name: " + filename);
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(BaseFolder()), ec);
    if (ec) return std::nullopt;
    const fs::path path = fs::weakly_canonical(base / filename, ec);
    // Both paths are resolved before the comparison, so a sequence file that is a symbolic link to
    // another folder is refused although its name matches.
    if (ec || path.parent_path() != base) {
        engine::Log::error("Refused sequence file outside its folder: " + filename);
        return std::nullopt;
    }
    return path;
}

bool FileHandler::WriteFile(const fs::path& path, const std::string& content) {
    std::error_code ec;
    // The error is not tested here: if the folder is still absent, opening the temporary file
    // fails and the result is false.
    fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, so the file is complete and no
        // longer held open when it takes its final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << content;
        if (!out.flush()) return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::string FileHandler::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<SequenceElement> FileHandler::ReadListFromJSON(const std::string& filename) {
    std::optional<fs::path> path = GetPath(filename);
    if (!path) return {};
    const std::string text = ReadFile(*path);
    if (text.empty() || text == "{}") return {};
    // Text of the wrong shape also gives an empty list, so a caller cannot tell a broken file from
    // a missing one.
    return JsonHelper::FromJson(text).value_or(std::vector<SequenceElement>{});
}

bool FileHandler::SaveToJSON(const std::vector<SequenceElement>& toSave, const std::string& filename) {
    std::optional<fs::path> path = GetPath(filename);
    if (!path) return false;
    engine::Log::info("Path: " + path->string());
    return WriteFile(*path, JsonHelper::ToJson(toSave, true));
}

bool LevelBehaviour::SaveSequence(int32_t id, int32_t take) {
    // id 3 and take 2 give "Sequence_3-2.json". A negative number adds a minus sign that GetPath's
    // pattern refuses, so the save returns false.
    return FileHandler::SaveToJSON(_sequence, "Sequence_" + std::to_string(id) + "-" + std::to_string(take) + ".json");
}

} // namespace Quorvel_rotf
#endif
