#pragma once
// One item of a game's tutorial: the text its pop-up shows and the number of the action it
// asks for. Games address items by their position in the list.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Tutorial::Model {

struct TutorialItemViewModel {
    int32_t ID = 0;
    std::string Description{};
    int32_t ExpectedActionID = 0;

    nlohmann::ordered_json toJson() const;
    // Lenient read of the file form (missing keys keep the defaults).
    static TutorialItemViewModel fromJson(const nlohmann::json& j);
    static TutorialItemViewModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const TutorialItemViewModel&) const = default;
};

} // namespace Tutorial::Model
