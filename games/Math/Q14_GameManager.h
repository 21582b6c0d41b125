#pragma once
// Game Q14 "Math": a 6 x 6 grid of number tiles and an equation with two empty slots, its
// operation and its result; the player picks two tiles that complete it and presses submit.
// A round asks for a number of pairs within its time: all of them raise the level, running
// out of time lowers it. The play ends when 60 s of round time have been used (the timers
// stand still while the grid enters and leaves).
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "games/Math/Q14_Constants.h"
#include "games/Math/Q14_Level.h"
#include "games/Math/Q14_NumberGenerator.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q14_GridManager;
class Q14_Tile;
class Q14_UIManager;

class Q14_GameManager
    : public games::controller::ControllerGameManager<Q14::Q14_Constants, Q14::eQ14FxSoundStates, Q14::eQ14EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Math";
    static constexpr float kPlayTime = 60;
    static constexpr float kEntrySeconds = 1.0f;
    static constexpr float kExitSeconds = 0.8f;

    Q14_GameManager();

    const Q14::Q14_Constants& Q14Constants = gameConstants;
    games::controller::LevelTable<Q14_Level> levels;

    // Round.
    int32_t questionCount = 0;
    float levelTime = 0;
    int32_t _correctsCount = 0;
    int32_t _wrongsCount = 0;
    char _operationSign = '+';
    int32_t _result = 0;
    std::vector<int32_t> firstNumbers;
    std::vector<int32_t> secondNumbers;
    std::vector<int32_t> numberPool;  // first numbers, then second numbers
    std::vector<engine::Ref<Q14_Tile>> tiles;
    std::vector<engine::Ref<Q14_Tile>> selectedTiles;

    // Timers.
    float generalTime = kPlayTime;
    bool _isTimersOn = false;

    // Scene points of the grid and of the operation panel.
    engine::Vec3 gridStartPos, gridMidPos, gridExitPos;
    engine::Vec3 oPanelStartPos, oPanelMidPos, oPanelExitPos;

    // Statistics.
    int32_t numberOfCorrectAnswersTotal = 0;
    int32_t numberOfIncorrectAnswersTotal = 0;
    int32_t numberOfCorrectAddition = 0;
    int32_t numberOfCorrectSubtraction = 0;
    int32_t numberOfCorrectDivision = 0;
    int32_t numberOfCorrectMultiplication = 0;
    int32_t numberOfIncorrectAddition = 0;
    int32_t numberOfIncorrectSubtraction = 0;
    int32_t numberOfIncorrectDivision = 0;
    int32_t numberOfIncorrectMultiplication = 0;

    Q14_NumberGenerator _numberGenerator;
    engine::Ref<Q14_GridManager> _gridManager;
    engine::Ref<Q14_UIManager> _uiManager;
    engine::Event<> onStartGameEvent;

    void awake() override;
    void start() override;
    void update() override;
    void CustomStart() override;

    void GenerateLevels();
    void StartLevel();
    void Submit();
    void TryAgainBtn();
    void Reload();
    void LevelUp(bool isLevelUp);
    void ChangeLevelByAction(eGameLevelChangeStatus levelChangeStatus) { stepLevel(levelChangeStatus); }
    void PlayFxBySoundState(Q14::eQ14FxSoundStates soundState, float volume = 1, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;

    // The operation of the current level: '+' or '-' below level 4, ':' or 'x' at 4 to 6,
    // any of the four from 7.
    char RandomOperationSign() const;
    // The value of a submitted pair (a, b) under an operation; -1 for a division that is not
    // exact or by 0.
    static int32_t equationValue(int16_t a, int16_t b, char operation);
    // Whether a round is on screen and counts its time.
    bool isRoundRunning() const { return _isTimersOn; }

private:
    void GetNumbers();
    void PlaceNumbers();
    void LevelOver();
    void moveBoard(engine::Vec3 gridTo, engine::Vec3 panelTo, float seconds, std::function<void()> done);
    void countAnswer(bool correct);
    void gameOver();

    engine::Tween boardMove_;
};
