#pragma once
// The tutorial of one game: one record of the tutorial catalogue file.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/catalogue/TutorialItemViewModel.h"

namespace Tutorial::Model {

struct GameTutorialModel {
    std::string GameId{};
    std::vector<TutorialItemViewModel> TutorialItemList{};

    nlohmann::ordered_json toJson() const;
    // Lenient read of the file form (missing keys keep the defaults).
    static GameTutorialModel fromJson(const nlohmann::json& j);
    static GameTutorialModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const GameTutorialModel&) const = default;
};

} // namespace Tutorial::Model
