#pragma once
// Game Q21 "Zudod_Ezazozu": a train of wagons runs along the bottom of the screen, each
// wagon showing an arithmetic question; numbered boxes drift from right to left above it
// and the player taps the box that answers a wagon so that it falls into it. Enough right
// answers raise the level, too many wrong or missed ones lower it; the play lasts 60 s
// from the scene's first frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Zudod_Ezazozu/Q21_Constants.h"
#include "games/Zudod_Ezazozu/Q21_Level.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

namespace Q21_Scripts {

class Q21_AnswerController;
class Q21_LocomotiveController;
class Q21_WagonController;

class Q21_GameManager
    : public games::controller::ControllerGameManager<Q21::Q21_Constants, Q21::eQ21FxSoundStates,
                                                      Q21::eQ21EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Zudod_Ezazozu";
    static constexpr int32_t kMaxLevel = 16;
    static constexpr float kPlaySeconds = 60;
    static constexpr float kWarningSeconds = 1;
    static constexpr int kMaxAnswersForDecoy = 3;  // a decoy follows only while no more are on screen

    Q21_GameManager();

    const Q21::Q21_Constants& Q21Constants = gameConstants;

    games::controller::LevelTable<Q21_Level> levels;

    // --- Values of the current level ---
    float _dynamicPartSpeed = 0;
    float _answerSpeed = 0;
    int32_t _questionCount = 0;
    int32_t _wrongChanceCount = 0;
    float _wagonWaitingTime = 0;
    float _windowAnimSpeed = 0;
    int32_t _correctCount = 0;
    int32_t _wrongCount = 0;

    float _time = kPlaySeconds;
    bool gameOverTriggered = false;

    // --- Answers ---
    std::vector<engine::Ref<Q21_AnswerController>> answerObjects;
    std::vector<int32_t> answersValues;
    std::vector<engine::SpritePtr> answerSprites;
    std::vector<engine::Ref<engine::GameObject>> answerSpawnPoints;
    std::vector<int32_t> answerSpawnIndexes;  // free spawn points
    engine::Ref<engine::GameObject> _answerSpawnPlace;
    // Makes an answer box under the parent (the scene's template).
    std::function<Q21_AnswerController*(engine::GameObject* parent)> refAnswer;
    engine::Ref<engine::GameObject> parentOfAnswers;
    engine::Vec2 answerDrawnSize{0.6f, 0.6f};

    // --- Train ---
    std::vector<engine::Ref<Q21_WagonController>> wagons;
    engine::Ref<Q21_LocomotiveController> _locomotive;

    // --- Screen ---
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 _minBounds{}, _maxBounds{};
    engine::Ref<engine::Collider> _leftBoundary, _bottomBoundary, _exit;
    engine::Ref<engine::SpriteRenderer> warningSprite;

    // --- Statistics ---
    int32_t numberOfCorrectAnswers = 0;
    int32_t numberOfIncorrectAnswers = 0;
    int32_t numberOfMissedAnswers = 0;
    int32_t bestStreakCorrectAnswers = 0;
    int32_t currentStreakCorrectAnswers = 0;
    int32_t numberOfCorrectAddition = 0, numberOfCorrectSubtraction = 0, numberOfCorrectDivision = 0,
            numberOfCorrectMultiplication = 0;
    int32_t numberOfIncorrectAddition = 0, numberOfIncorrectSubtraction = 0, numberOfIncorrectDivision = 0,
            numberOfIncorrectMultiplication = 0;

    engine::Event<> onGameStartEvent;

    void awake() override;
    void start() override;
    void CustomStart() override;
    void update() override;

    void InitBounds();
    void GenerateLevels();
    void SetVariables();
    void ChangeLevelByAction(eGameLevelChangeStatus status) { stepLevel(status); }

    void IncDecScore(bool isIncreased);
    // The level rule after a right (or a wrong) answer.
    void CheckLevelAfterCorrect();
    void CheckLevelAfterWrong();
    void LevelUp(bool isUp);

    // A box with the right value (placed now, or as soon as a spawn point is free) and, while
    // at most three answers are on screen and a point is free, a box with the decoy.
    void InstantiateAnswer(int32_t correctAnswerValue, int32_t wrongAnswerValue);
    // Takes an answer off the screen: out of answerObjects, its value out of answersValues
    // once, destroyed.
    void RemoveAnswer(Q21_AnswerController* answer);
    // Whether some wagon asks for this value.
    bool IsCorrectAnswerOfAnyWagon(int32_t value) const;
    bool HasAnswerValue(int32_t value) const;
    // The warning sign at a point for a second.
    void ShowWarning(engine::Vec3 at);
    // Right answers waiting for a free spawn point.
    size_t pendingAnswerCount() const { return pendingAnswers_.size(); }

    void PlayFxBySoundState(Q21::eQ21FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }
    // The locomotive plays its own loop; this is the shared path for the list's key.
    void PlayEnvironmentSoundState(Q21::eQ21EnvironmentSoundStates state, bool isDestroy, bool isLoop, float volume,
                                   float /*pitch*/ = 1) {
        playEnvironmentState(state, isDestroy, isLoop, volume);
    }
    IQRealtimeDB::StatData statValues() const override;
    void RecordStats() { recordStatValues(); }

    // Whether answers and wagons still take part (not after the end).
    bool isPlaying() const { return playStarted() && !gameOverTriggered; }

private:
    struct SpawnReturn {
        int32_t index;
        float secondsLeft;
    };
    // Places a box of this value at a random free spawn point; false when none is free.
    bool placeAnswer(int32_t value);
    void GameOverByTime();

    std::vector<SpawnReturn> spawnReturns_;
    std::vector<int32_t> pendingAnswers_;
    float warningLeft_ = 0;
    uint32_t answerSerial_ = 0;
    float smokeStartSize_ = 0;
};

} // namespace Q21_Scripts
