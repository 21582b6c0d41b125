#include "core/kit/KitJson.h"

#include "engine/core/Log.h"

namespace Kit {

KitJsonResult<nlohmann::json> KitJson::parse(std::string_view text) {
    KitJsonResult<nlohmann::json> r;
    try {
        r.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        r.ok = false;
        r.error = e.what();
        r.value = nullptr;
    }
    return r;
}

bool KitJson::isBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

void KitJson::warnNothingToReturn() { engine::Log::warning("There is nothing to return"); }

void KitJson::warnEmptyString() { engine::Log::warning("Your string is empty for deserialization."); }

}  // namespace Kit
