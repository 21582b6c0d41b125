#include "core/kit/KitJson.h"

#include "engine/core/Log.h"

namespace Kit {
namespace {

// The parser's reason quotes the text it read last, which may be long and hold any bytes:
// only a short, escaped excerpt of it is kept.
std::string withShortExcerpt(std::string_view reason) {
    constexpr std::string_view kMarker = "; last read: '";
    const size_t at = reason.find(kMarker);
    if (at == std::string_view::npos) return engine::Log::escaped(reason);
    std::string_view excerpt = reason.substr(at + kMarker.size());
    if (!excerpt.empty() && excerpt.back() == '\'') excerpt.remove_suffix(1);
    return std::string(reason.substr(0, at)) + "; last read: '" + engine::Log::escaped(excerpt, 40) + "'";
}

}  // namespace

KitJsonResult<nlohmann::json> KitJson::parse(std::string_view text) {
    KitJsonResult<nlohmann::json> r;
    try {
        r.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        r.ok = false;
        r.error = withShortExcerpt(e.what());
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
