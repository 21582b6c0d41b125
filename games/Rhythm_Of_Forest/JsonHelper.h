#pragma once
// The sequence files' JSON shape, {"Items":[{"Index":0,"Time":0.0}, ...]}: read into a list of
// notes, and written from one (compact or indented). Text that is not that shape reads as
// none, with the reason in `error`.
#include <optional>
#include <string>
#include <vector>

#include "games/Rhythm_Of_Forest/SequenceElement.h"

namespace Quorvel_rotf {

class JsonHelper {
public:
    static std::optional<std::vector<SequenceElement>> FromJson(const std::string& json, std::string* error = nullptr);
    static std::string ToJson(const std::vector<SequenceElement>& items, bool prettyPrint = false);
};

} // namespace Quorvel_rotf
