/*
 * Runs one play from the opening curtains to the final score. CustomStart loads the level rows and
 * opens the curtains, whose callback asks the first question and starts the clock. An accepted
 * answer is counted, passed to the UI manager and followed by pauseRoutine, which holds the clock
 * and then asks the next question. update drains the clock, and timeUp closes the curtains before
 * endGame reports the result. The flags timerActive, waitingForAnswer_ and timeUp_ keep these
 * paths from overlapping.
 */
#include "games/Bid_Battle/Q54_GameManager.h"

#include <cmath>
#include <string>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UITweens.h"
#include "games/Bid_Battle/Q54_LevelConfigs.h"
#include "games/Bid_Battle/Q54_UIManager.h"
#include "games/common/GameStats.h"
#include "games/common/controller/CountedLevelRule.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q54::eQ54EnvironmentSoundStates;

Q54_GameManager::Q54_GameManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = static_cast<int32_t>(Q54_LevelConfigs::levelConfigs.size()),
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    statDescriptions = {
        {"0-numberOfSoldArts", "Number of sold arts"},
        {"1-longestStreak", "Longest Streak"},
        {"2-successRate", "Success Rate"},
    };
}

void Q54_GameManager::awake() {
    initBaseOperations(kGameId);
    SetInGameTopbarTimerStatus(true);
    takeSavedLevel();
}

void Q54_GameManager::CustomStart() {
    equationGenerator = Q54_EquationGenerator();
    levelCFG = games::controller::LevelTable<Q54_LevelConfig>::fromRows(Q54_LevelConfigs::levelConfigs, 1);
    Q54_UIManager* ui = uiManager.get();
    if (!ui) return;
    // The callback holds a Ref and tests it before use, so it does nothing if the manager is no
    // longer there when it runs.
    Ref<Q54_GameManager> self(this);
    ui->OpenCurtains([self] {
        Q54_GameManager* g = self.get();
        if (!g) return;
        g->playEnvironmentSoundState(eQ54EnvironmentSoundStates::CROWD_NOISE, false, true, kCrowdNoiseVolume);
        if (Q54_UIManager* u = g->uiManager.get())
            if (CanvasGroup* panel = u->questionPanel.get()) tweenFade(panel, 1, Q54_UIManager::kPanelFadeSeconds);
        // The question is set before the clock starts, so no answering time is spent on an empty
        // panel.
        g->AskQuestion();
        g->timerActive = true;
    });
}

void Q54_GameManager::playEnvironmentSoundState(eQ54EnvironmentSoundStates state, bool isDestroy, bool isLoop, float volume,
                                                float) {
    playEnvironmentState(state, isDestroy, isLoop, volume);
}

void Q54_GameManager::AskQuestion() {
    const Q54_LevelConfig& row = levelCFG[level];
    Q54_Equation first, second;
    int a = 0, b = 0;
    // Both expressions are redrawn together until their values differ by 1 to 10, so there is one
    // larger side and the choice stays close: 12 and 30 are rejected, 12 and 17 kept. The casts
    // lose nothing because the values are whole.
    do {
        first = equationGenerator.GenerateEquation(row.firstEquationType, row.answerMaxValue);
        second = equationGenerator.GenerateEquation(row.secondEquationType, row.answerMaxValue);
        a = static_cast<int>(first.equationAnswer);
        b = static_cast<int>(second.equationAnswer);
    } while (a == b || std::abs(a - b) > kMaxBidGap);

    // Without this toss the row's first kind would always stand on the left. With a = 12, b = 17
    // and the first on the right, the left card shows 17 and the right 12, so the index becomes
    // LEFT.
    const bool firstOnRight = Random::range(0, 2) == 1;
    const Q54_Equation& left = firstOnRight ? second : first;
    const Q54_Equation& right = firstOnRight ? first : second;
    if (Text* t = leftQuestionText.get()) t->setPlainText(left.equationString);
    if (Text* t = rightQuestionText.get()) t->setPlainText(right.equationString);
    const int leftValue = firstOnRight ? b : a;
    const int rightValue = firstOnRight ? a : b;
    currentCorrectAnswerIndex = rightValue > leftValue ? static_cast<int32_t>(Q54::Q54_ANSWER_BUTTON::RIGHT)
                                                       : static_cast<int32_t>(Q54::Q54_ANSWER_BUTTON::LEFT);
    waitingForAnswer_ = true;
}

void Q54_GameManager::QuestionAnswered(int buttonIndex) {
    // After time-up (or between questions) an answer changes nothing.
    if (timeUp_ || !waitingForAnswer_ || playEnded()) return;
    if (buttonIndex != 0 && buttonIndex != 1) return;
    // Cleared before anything else, so a second tap on the same question is dropped by the guard
    // above; AskQuestion sets it again.
    waitingForAnswer_ = false;
    const bool isCorrect = buttonIndex == currentCorrectAnswerIndex;
    countAnswer(isCorrect);
    if (Q54_UIManager* ui = uiManager.get()) ui->QuestionAnswered(buttonIndex, isCorrect);
    startRoutine(pauseRoutine());
}

// The totals and the streak feed the statistics, while currentCorrectAnswers and
// currentWrongAnswers serve the level change. The row is taken before level is reassigned, so the
// answer is judged by the criteria of the level it was given on.
void Q54_GameManager::countAnswer(bool isCorrect) {
    const Q54_LevelConfig& row = levelCFG[level];
    if (isCorrect) {
        ++numberOfCorrectAnswers;
        ++correctAnswerStreak;
    } else {
        ++numberOfWrongAnswers;
        correctAnswerStreak = 0;
    }
    // The new level governs from the next question.
    level = levelInRange(level + games::controller::countTowardsLevelChange(isCorrect, currentCorrectAnswers, currentWrongAnswers,
                                                                            row.levelUpCriteria, row.levelDownCriteria));
}

Routine Q54_GameManager::pauseRoutine() {
    // Holding the clock makes the pause free: 20.4 s left here are still 20.4 s when the next
    // question appears.
    timerActive = false;
    if (Q54_UIManager* ui = uiManager.get()) ui->ControlAnswerButtonInteractivity(false);
    co_await seconds(kPauseSeconds);
    if (timeUp_ || playEnded()) co_return;  // a finished timer never runs again
    if (Q54_UIManager* ui = uiManager.get()) ui->ControlAnswerButtonInteractivity(true);
    AskQuestion();
    timerActive = true;
}

void Q54_GameManager::update() {
    if (!timerActive) return;
    gameTime -= Time::deltaTime;
    // The text changes once a second: only then does it go to the top bar.
    if (std::string text = games::scene::wholeSecondsText(gameTime); text != shownTime_) {
        shownTime_ = text;
        SetTimerText(text);
    }
    // At exactly 0 the clock runs one more frame. timeUp then clears timerActive, so update stops
    // calling it.
    if (gameTime < 0) timeUp();
}

void Q54_GameManager::timeUp() {
    timerActive = false;
    if (timeUp_) return;
    // Set before the curtains start to close, so that a late tap or a waiting pauseRoutine finds
    // the play over and asks nothing more.
    timeUp_ = true;
    waitingForAnswer_ = false;
    Q54_UIManager* ui = uiManager.get();
    if (!ui) {
        endGame();
        return;
    }
    ui->ControlAnswerButtonInteractivity(false);
    if (CanvasGroup* panel = ui->questionPanel.get()) tweenFade(panel, 0, Q54_UIManager::kPanelFadeSeconds);
    Ref<Q54_GameManager> self(this);
    // The result waits for the curtains' callback; without a UI manager the branch above ends the
    // play at once.
    ui->CloseCurtains([self] {
        if (Q54_GameManager* g = self.get()) g->endGame();
    });
}

// The score belongs to the level held at the end, not to the number of answers: finishing on level
// 6 gives 370.
void Q54_GameManager::endGame() { endPlay({.level = level, .score = levelCFG[level].levelScore}); }

IQRealtimeDB::StatData Q54_GameManager::statValues() const {
    return {{"numberOfSoldArts", numberOfCorrectAnswers},
            {"longestStreak", correctAnswerStreak},
            {"successRate", games::truncatedPercent(numberOfCorrectAnswers, numberOfCorrectAnswers + numberOfWrongAnswers)}};
}
