#pragma once
// Bid_Battle: two arithmetic bids stand side by side on an auction stage and the player taps
// the larger one. Play lasts 45 s of answering time (the second after each answer does not
// count); the level (1 to 15) moves by the right or wrong answers since its last change, and
// the level reached when time runs out gives the score.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "games/Bid_Battle/Q54_Constants.h"
#include "games/Bid_Battle/Q54_EquationGenerator.h"
#include "games/Bid_Battle/Q54_LevelConfig.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q54_UIManager;

class Q54_GameManager
    : public games::controller::ControllerGameManager<Q54::Q54_Constants, Q54::eQ54FxSoundStates, Q54::eQ54EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Bid_Battle";
    static constexpr float kPlayTime = 45;
    static constexpr float kPauseSeconds = 1;
    static constexpr float kCrowdNoiseVolume = 0.3f;
    static constexpr int kMaxBidGap = 10;

    Q54_GameManager();

    const Q54::Q54_Constants& Q54Constants = gameConstants;
    int32_t& level = _level;
    Q54::eQ54FxSoundStates& eQ54PlayerSoundState = lastFxSoundState;
    Q54::eQ54EnvironmentSoundStates& EQ54EnvironmentSoundState = lastEnvironmentSoundState;

    games::controller::LevelTable<Q54_LevelConfig> levelCFG;
    Q54_EquationGenerator equationGenerator;
    engine::Ref<Q54_UIManager> uiManager;
    engine::Ref<engine::Text> leftQuestionText;
    engine::Ref<engine::Text> rightQuestionText;
    int32_t currentCorrectAnswerIndex = 0;  // the side with the larger bid: 0 left, 1 right
    int32_t currentCorrectAnswers = 0;      // since the last level change
    int32_t currentWrongAnswers = 0;
    float gameTime = kPlayTime;
    bool timerActive = false;
    int32_t numberOfCorrectAnswers = 0;
    int32_t numberOfWrongAnswers = 0;
    int32_t correctAnswerStreak = 0;  // right answers since the last wrong one

    void awake() override;
    void update() override;
    void CustomStart() override;

    // The answer buttons' click: 0 left, 1 right.
    void QuestionAnswered(int buttonIndex);
    void AskQuestion();
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;
    void playFxBySoundState(Q54::eQ54FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }
    // The pitch is not passed on.
    void playEnvironmentSoundState(Q54::eQ54EnvironmentSoundStates state, bool isDestroy, bool isLoop, float volume,
                                   float pitch = 1);

    // The level counters after one answer, on the row of the current level.
    void countAnswer(bool isCorrect);
    // Whether a question waits for its answer; whether the time is up.
    bool isWaitingForAnswer() const { return waitingForAnswer_; }
    bool isTimeUp() const { return timeUp_; }

private:
    engine::Routine pauseRoutine();
    void timeUp();
    void endGame();

    bool waitingForAnswer_ = false;
    bool timeUp_ = false;
    std::string shownTime_;
};
