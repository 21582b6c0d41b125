#pragma once
// One row of the workout info view: a game of the workout with its small icon, its name and
// main category, and, once it has been played in the running workout, its score and a tick.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WorkoutInfoViewIncludedGameController : public engine::Component {
public:
    QV_CLONABLE(WorkoutInfoViewIncludedGameController)

    static constexpr float kCompletedFadeSeconds = 2.0f;

    engine::Ref<engine::Image> gameIcon;
    engine::Ref<engine::Image> completedIcon;
    engine::Ref<engine::Text> gameName, gameCategory, gameScoreText;
    int32_t gameScore = 0;

    // The id with every "_" shown as a blank.
    void setGameName(const std::string& gameId);
    void setGameCategory(const std::string& text);
    void setGameScore(int32_t score);
    // The tick: its object on, its alpha tweened to 1 over 2 s.
    void setCompletedIconActive();

    // "PROBLEMSOLVING" -> "Problemsolving": the first letter kept, the rest in lower case.
    static std::string categoryCaption(std::string_view categoryName);

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};
