/*
 * Sets the shared manager base up for this game, plays the intro, mirrors the round's remaining
 * time into the timer text and turns the two answer counts into a score with statistics. PlayIntro
 * starts a routine that ends in Load, which limits the level before the base loads the round. When
 * the round is over, its end routine calls End, which hands score and statistics over in one call.
 */
#include "games/Zeriz_Iridev/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/kit/KitFormat.h"
#include "games/Zeriz_Iridev/LevelBehaviour.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_ZerizIridev {

using namespace engine;
namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.instance = lb::InstancePolicy::TakenWhenNoneLive;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::None;  // the round's load starts the music and the rain
    options.score = kScoreRange;
    options.endPanel = lb::EndPanelAt::ByGame;
    options.gameOverWait = 1;
    statDescriptions = {{"0-numberOfCorrectAnswers", "Number of correct answers"},
                        {"1-numberOfWrongAnswers", "Number of wrong answers"}};
}

LevelBehaviour* GameManager::level() const { return dynamic_cast<LevelBehaviour*>(_level.get()); }

void GameManager::update() {
    LevelBehaviour* l = level();
    // Rounding up keeps 1 on display until the time is really out: 0.2 s left shows 1. A timer
    // below zero or a missing round shows 0.
    const auto seconds = static_cast<int64_t>(std::ceil(std::max(0.0f, l ? l->Timer() : 0.0f)));
    // The text changes once a second: it is sent when it does.
    if (seconds == _shownSeconds) return;
    // The field starts at -1, which the value limited to zero or more can't equal, so the first
    // update sends a text.
    _shownSeconds = seconds;
    SetTimerText(Kit::KitFormat::compose("{0}", seconds));
}

void GameManager::PlayIntro() {
    _introStarted = true;
    _videoRoutine = startRoutine(StartRoutine());
}

Routine GameManager::StartRoutine() {
    LevelBehaviour* l = level();
    Animator* animator = l ? l->CanvasAnimator() : nullptr;
    if (animator) animator->setEnabled(true);
    AudioController::PlayIntro();
    auto intro = seconds(kIntroSeconds);
    co_await intro;
    // The round is looked up again because it may have gone during the wait; the pointers taken
    // before it are not reused.
    if (LevelBehaviour* after = level())
        if (Animator* a = after->CanvasAnimator()) a->setEnabled(false);
    auto frameEnd = endOfFrame();
    co_await frameEnd;
    Load();
}

int32_t GameManager::ClampLevel(int32_t level) { return std::clamp<int32_t>(level, 0, MaxLevel); }

void GameManager::Load() {
    PlayerLevel = ClampLevel(PlayerLevel);
    LoadLevel();
}

int32_t GameManager::Score(int32_t correct, int32_t wrong) {
    // Widened before the addition, so that two large counts can't overflow 32 bits.
    const int64_t total = static_cast<int64_t>(correct) + wrong;
    // No answer has no share of right answers: it scores the lowest score, decided before the
    // division so that no NaN is ever turned into a whole number.
    if (total <= 0) return lb::finalScore(0, kScoreRange);
    // With 2 right and 1 wrong the share is 0.667, the formula gives 333.3 and the score is 334.
    // All right gives 500, none right gives the lowest score, 10.
    const float share = static_cast<float>(correct) / static_cast<float>(total);
    const float formula = share * 500.0f;
    return lb::finalScore(formula, kScoreRange);
}

IQRealtimeDB::StatData GameManager::StatValues(int32_t correctCount, int32_t wrongCount) {
    return {{"numberOfCorrectAnswers", correctCount}, {"numberOfWrongAnswers", wrongCount}};
}

void GameManager::RecordStats(int32_t correctCount, int32_t wrongCount) { RecordStatValues(StatValues(correctCount, wrongCount)); }

void GameManager::End(int32_t correctAnswers, int32_t wrongAnswers) {
    FinishPlayWithScore(Score(correctAnswers, wrongAnswers), StatValues(correctAnswers, wrongAnswers));
}

} // namespace Quorvel_ZerizIridev
