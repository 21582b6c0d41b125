/*
 * Writes one game's row, with a setter for each part, and passes over a widget that is not set.
 * The score is also kept in gameScore, even with no text to show it.
 */
#include "shell/ui/WorkoutInfoViewIncludedGameController.h"

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITweens.h"
#include "shell/ui/GameSelectorController.h"

using namespace engine;

// Changes only A to Z from the second byte on, so other bytes pass through and an empty or
// one-letter name comes back as it is.
std::string WorkoutInfoViewIncludedGameController::categoryCaption(std::string_view name) {
    std::string out(name);
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    return out;
}

void WorkoutInfoViewIncludedGameController::setGameName(const std::string& gameId) {
    if (Text* t = gameName.get()) t->setText(GameSelectorController::titleOf(gameId));
}

void WorkoutInfoViewIncludedGameController::setGameCategory(const std::string& text) {
    if (Text* t = gameCategory.get()) t->setText(text);
}

void WorkoutInfoViewIncludedGameController::setGameScore(int32_t score) {
    gameScore = score;
    if (Text* t = gameScoreText.get()) t->setText(std::to_string(score));
}

void WorkoutInfoViewIncludedGameController::setCompletedIconActive() {
    Image* icon = completedIcon.get();
    if (!icon) return;
    icon->gameObject()->setActive(true);
    tweenFade(icon, 1, kCompletedFadeSeconds);
}

// Each widget reference has its line here; a Ref added to the class needs one too.
void WorkoutInfoViewIncludedGameController::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(gameIcon, remap);
    remapRef(completedIcon, remap);
    remapRef(gameName, remap);
    remapRef(gameCategory, remap);
    remapRef(gameScoreText, remap);
}
