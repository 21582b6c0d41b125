#pragma once
// Authoring only (built with QUORVEL_ROTF_AUTHORING, off for the app): reads and writes the
// sequence files under a base folder. Only names of the form "Sequence_<id>-<take>.json" are
// written, never outside the base folder, through a temporary file renamed into place.
#ifdef QUORVEL_ROTF_AUTHORING
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "games/Rhythm_Of_Forest/SequenceElement.h"

namespace Quorvel_rotf {

class FileHandler {
public:
    static constexpr const char* kDefaultFolder = "Assets/Data/Q66/Sequences/";

    // The folder the files go to (kDefaultFolder until set).
    static void SetBaseFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& BaseFolder();

    // The file's path under the base folder; none for a name that is not a sequence file's
    // or that would leave the folder.
    static std::optional<std::filesystem::path> GetPath(const std::string& filename);
    static bool WriteFile(const std::filesystem::path& path, const std::string& content);
    // The whole text; the empty text when the file does not exist.
    static std::string ReadFile(const std::filesystem::path& path);
    // The sequence in the file; empty for a missing file, an empty text or "{}".
    static std::vector<SequenceElement> ReadListFromJSON(const std::string& filename);
    static bool SaveToJSON(const std::vector<SequenceElement>& toSave, const std::string& filename);
};

} // namespace Quorvel_rotf
#endif
