/*
 * Builds one newline-terminated text from the list, then writes it through the asset layer once
 * the path is accepted.
 */
#include "core/kit/KitList.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Kit {

bool KitList::_Save(const std::vector<std::string>& list, const std::string& relativePath) {
    // Stays empty for an empty list, which is still written.
    std::string text;
    for (const auto& line : list) {
        text += line;
        text += '\n';
    }
    if (!engine::Assets::writablePath(relativePath)) {
        engine::Log::error(engine::Log::format("Refused to save a list outside the data folder: {0}", {relativePath}));
        return false;
    }
    return engine::Assets::writeWritable(relativePath, text);
}

}  // namespace Kit
