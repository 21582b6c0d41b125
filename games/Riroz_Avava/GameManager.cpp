/*
 * Sets up the shared level flow for this game and turns the round's counts into its result. The
 * constructor fills the options and statistic descriptions, Finish hands score and counts to
 * FinishPlay, and CorrectText words the running count.
 */
#include "games/Riroz_Avava/GameManager.h"

#include "core/kit/KitFormat.h"

namespace Quorvel_RirozAvava {

namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.introFlagKey = kIntroFlag;
    options.intro = lb::IntroForm::Plain;
    options.music = lb::LevelMusic::Theme;
    options.topBarAtWake = lb::TopBarTimer::Hide;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.endPanel = lb::EndPanelAt::InFinish;
    options.gameOverWait = 1;
    statDescriptions = {{"0-numberOfCorrectMoves", "Number of correct moves"}, {"1-numberOfFalseMoves", "Number of false moves"}};
}

void GameManager::Finish(int correctCount, int falseCount) {
    // Ten right answers give 150 points; false moves are reported but take nothing off.
    FinishPlay(kPointsPerRightAnswer * static_cast<float>(correctCount),
               {{"numberOfCorrectMoves", int32_t(correctCount)}, {"numberOfFalseMoves", int32_t(falseCount)}});
}

} // namespace Quorvel_RirozAvava

namespace Quorvel_RirozAvava {

std::string GameManager::CorrectText(int correctAnswers) const {
    auto it = LocalizationData.find(kCorrectTextKey);
    // The conditional mixes a stored text with a temporary, so it yields a new string, which the
    // reference keeps alive.
    const std::string& pattern = it != LocalizationData.end() ? it->second : std::string(kCorrectText);
    return Kit::KitFormat::compose(pattern, correctAnswers);
}

} // namespace Quorvel_RirozAvava
