#pragma once
// The manager of "Zeriz_Iridev". It takes Instance only when no live manager holds it, takes
// the saved level when it wakes and leaves the shell's top-bar timer as it is, but writes the
// round's seconds left into it every frame. After the count-down its own intro runs: the
// canvas animator plays the 7.5 s shop-front clip with the intro music, then the round loads
// with the level limited to 0..MaxLevel.
//
// The result: the share of right answers times 500, worked out in single precision and
// rounded up, then limited to 10..1000 (a play without an answer scores 10); the level as the
// round left it; the right and wrong answers as statistics (the first the headline one); the
// game is over 1 s after the hand-over.
#include <cstdint>
#include <memory>

#include "core/seams/IQRealtimeDB.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/Zeriz_Iridev/AudioController.h"
#include "games/Zeriz_Iridev/CakeData.h"
#include "games/Zeriz_Iridev/QuestionData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_ZerizIridev {

class LevelBehaviour;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Zeriz_Iridev";
    static constexpr int32_t MaxLevel = 15;
    static constexpr double kIntroSeconds = 7.5;
    static constexpr games::levelbehaviour::ScoreRange kScoreRange{.lowest = 10, .highest = 1000, .roundUpFirst = true};

    std::shared_ptr<::Quorvel_ZerizIridev::CakeData> _cakeData;
    std::shared_ptr<::Quorvel_ZerizIridev::QuestionData> _questionData;

    GameManager();

    // The data of the live manager, or none.
    static ::Quorvel_ZerizIridev::CakeData* CakeData() { return live(&GameManager::_cakeData); }
    static ::Quorvel_ZerizIridev::QuestionData* QuestionData() { return live(&GameManager::_questionData); }

    void update() override;
    void PlayIntro() override;

    void Load();
    void End(int32_t correctAnswers, int32_t wrongAnswers);
    void RecordStats(int32_t correctCount, int32_t wrongCount);

    // The score of a play: ceil(share of right answers x 500) in single precision, 10..1000.
    static int32_t Score(int32_t correctAnswers, int32_t wrongAnswers);
    static IQRealtimeDB::StatData StatValues(int32_t correctCount, int32_t wrongCount);
    static int32_t ClampLevel(int32_t level);

    bool introStarted() const { return _introStarted; }

private:
    engine::Routine StartRoutine();
    LevelBehaviour* level() const;

    bool _introStarted = false;
    int64_t _shownSeconds = -1;
};

} // namespace Quorvel_ZerizIridev
