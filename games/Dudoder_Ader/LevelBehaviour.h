#pragma once
// The round of the descent. The platforms stand still in the world, one below the other; the
// view frame (the camera's frame, the deadly top edge, the lower limit) sinks through them,
// faster as the level rises. Platforms that pass above the frame's top are removed and new
// ones are added below it. The score is the depth the cube has reached, and the level follows
// the score.
//
// Load: the starting platforms from _firstPlatformOffset down to the lower limit (the first
// one, and the first after each reshuffle of the templates, bare), the record lines, the
// cube's death handled; 0.6 s later the frame starts to move, the deadly edge shows and the
// time runs. Each physics step: the end once the cube is below the frame's lower limit; the
// frame's speed ramp by the level table (at least the cube's fall while the cube is near the
// lower limit); platforms above the top removed; the score; a new platform when the last one
// is far enough above the lower limit. The cube's death finishes the round: the frame stops,
// the records are written, and the cube falls out of the view, which ends the game.
//
// The round's time counts up (Timer: seconds since the frame started); the manager shows it
// in the top bar.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "games/Dudoder_Ader/IceCube.h"
#include "games/Dudoder_Ader/Platform.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_DudoderAder {

// What a platform carries, drawn by RandomContents.
struct PlatformContents {
    bool obstacle = false;
    bool collectible = false;
    bool powerUp = false;  // the pick-up is a speed bolt
    bool movingObstacle = false;
};

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr double kStartDelay = 0.6;
    static constexpr float kPickUpChance = 0.85f;
    static constexpr int32_t kScoreTrail = 7;

    // Scene references.
    engine::Ref<IceCube> _iceCube;
    engine::Ref<engine::Transform> _frameTransform;
    engine::Ref<engine::Transform> _backgroundTransform;
    engine::Ref<engine::Transform> _platformsParent;
    engine::Ref<engine::GameObject> _deathTrigger;
    engine::Ref<engine::GameObject> _recordLine;
    engine::Ref<engine::GameObject> _averageLine;
    engine::Ref<engine::GameObject> _lastScoreLine;
    engine::Ref<engine::Text> _scoreText;
    // The camera follows the frame (its offset from the frame is kept).
    engine::Ref<engine::Transform> _cameraTransform;

    // Tunables.
    float _backgroundShiftAmount = 0.2f;
    float _backgroundShiftRate = 0.1f;
    float _platformAcceleration = 0;
    float _platformMaxSpeed = 0;
    float _firstPlatformOffset = 4.5f;
    float _platformAccelerationTreshold = 4;
    float _platformsRelativeOffset = 3;
    float _maxY = 8;
    float _minY = -16;
    int powerUpFrequency = 20;
    int powerUpVariation = 4;

    LevelBehaviour();

    // State.
    const std::vector<engine::Ref<Platform>>& Platforms() const { return _platforms; }
    const std::vector<engine::Ref<engine::GameObject>>& Shuffled() const { return _shuffled; }
    int PrefabIndex() const { return _prefabIndex; }
    int PlatformCount() const { return _platformCount; }
    int PowerUpCounter() const { return _powerUpCounter; }
    void setPowerUpCounter(int counter) { _powerUpCounter = counter; }
    float PlatformSpeed() const { return _platformSpeed; }
    float PlatformCurrentSpeed() const { return _platformCurrentSpeed; }
    bool Ended() const { return _ended; }
    bool Moving() const { return _moving; }
    int32_t Score() const { return _score; }
    // Never below 0; shows it and sets the game's level from it.
    void setScore(int32_t score);

    // The cube has died: the frame stops and the manager writes the records.
    void Finish(bool success);

    // The round's pieces (the steps call them; tests too).
    void GenerateStartingPlatforms();
    Platform* AddPlatform(float height);
    PlatformContents RandomContents();
    void ResetPowerUpCounter();
    Platform* PlacePlatform(engine::GameObject* templ, float height, const PlatformContents& contents);
    void PlaceRecordLines();

    // The rules, on their own.
    // The level's frame speed after one physics step of dt seconds.
    static float RampedSpeed(float speed, int32_t level, float acceleration, float maxSpeed, float dt);
    // The frame's speed of a step: at least the cube's fall while the cube is within
    // threshold above the lower limit (frameY + minY).
    static float FrameSpeed(float platformSpeed, float cubeY, float cubeVelocityY, float frameY, float minY, float threshold);
    // The score once the cube stands at cubeY: 100 per platform spacing of depth below the
    // start, 7 behind the raw depth, never lower than before.
    static int32_t ScoreAt(int32_t score, float cubeY, float maxY, float spacing);
    // ceil((score + 1) / 1000): 1 for 0..999, 2 from 1000, 11 from 10000.
    static int32_t LevelForScore(int32_t score);
    // Platforms until the next speed bolt, for a variation v drawn in -variation..variation.
    static int32_t PowerUpCount(int32_t frequency, int32_t v);
    // The world height of a score's record line.
    static float RecordHeight(float maxY, float score, float spacing);

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void ShowTimer(float) override {}

private:
    engine::Routine StartRoutine();
    void DestroyPlatforms();
    void Reshuffle();
    engine::GameObject* NextTemplate();
    void PlaceRecordLine(const engine::Ref<engine::GameObject>& line, float score, bool shown);
    float FrameY() const;

    std::vector<engine::Ref<Platform>> _platforms;
    std::vector<engine::Ref<engine::GameObject>> _shuffled;
    int _prefabIndex = 0;
    bool _ended = false;
    bool _moving = false;
    float _platformSpeed = 0;
    float _platformCurrentSpeed = 0;
    int _powerUpCounter = 0;
    int _platformCount = 0;
    int32_t _score = 0;
    int32_t _shownScore = -1;
    float _cameraOffsetY = 0;
    engine::EventHandle _deathHandle = 0;
    engine::RoutineId _startRoutine = 0;
};

} // namespace Quorvel_DudoderAder
