#pragma once
// Game Q8 "VED_ad_Arareve": the player drives an all-terrain vehicle down an endless, curving
// and rising road seen from behind, switching between three lanes to avoid obstacles. Speed
// grows steadily and drops at every hit; after 60 s a finish gate arrives, the camera turns
// away and the score comes from the speed sampled once a second. The level is read at start
// and stored back unchanged.
//
// This controller owns the rules, the speed model and the score, and also the road ring
// (59 segments re-attached at the far end), the lane lines, the gates and the spawning of
// road-side objects and obstacles.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/VED_ad_Arareve/Q8_Constants.h"
#include "games/common/controller/ControllerGame.h"

class Q8_DynamicEnemies;
class Q8_Enemies;
class Q8_Gate;
class Q8_Player;
class Q8_RoadSegment;
class Q8_RoadSideObjects;

class Q8_ForegroundManager
    : public games::controller::ControllerGameManager<Q8::Q8_Constants, Q8::eQ8FxSoundStates,
                                                      Q8::eQ8EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "VED_ad_Arareve";
    static constexpr int kSegmentCount = 59;
    static constexpr int kRoadSidePoolSize = 20;
    // Entries of averageSpeedIntervals that are looked at: as many as levelScores holds.
    static constexpr size_t kScoreEntries = 11;

    Q8_ForegroundManager();

    const Q8::Q8_Constants& Q8Constants = gameConstants;

    // --- Speed (road units per second) ---
    float moving_speed = 20;
    float minimum_speed = 15;
    float acceleration = 7;
    float top_speed = 100;
    float minimum_top_speed = 70;
    float decrease_speed_amount = 0.45f;
    float decrease_topspeed_coef = 0.95f;

    // --- Time and score ---
    float time = 60;
    float gameTotalTime = 120;
    float averageSpeed = 0;
    std::vector<int32_t> averageSpeedIntervals{0, 50, 60, 70, 80, 90, 100, 110, 120, 125, 1300};
    int32_t level = 1;

    // --- Statistics ---
    int32_t numberOfEnemiesTotal = 0;
    int32_t numberOfStaticEnemiesTotal = 0;
    int32_t numberOfDynamicEnemiesTotal = 0;
    int32_t numberOfEnemiesCollidedTotal = 0;

    bool startingSequenceCompleted = false;
    bool finishSequenceStarted = false;  // never set: the road runs until the scene goes
    bool finishGateSpawned = false;
    bool averageSpeedSampled = false;    // the sampler has divided the sum

    Q8::eQ8FxSoundStates& eQ8PlayerSoundState = lastFxSoundState;

    // --- Scene references ---
    engine::Ref<Q8_Player> player;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> speedometerContainer;
    engine::Ref<engine::Text> speedometerText;
    engine::Ref<engine::Image> speedometerFill;
    engine::Ref<engine::Image> leftArrow, rightArrow;
    engine::Ref<engine::GameObject> fog;

    // --- Road ---
    std::function<Q8_RoadSegment*(engine::GameObject* parent)> road;  // the segment template
    engine::Ref<engine::GameObject> roadContainer, environmentContainer;
    std::array<engine::Ref<Q8_RoadSegment>, kSegmentCount> road_segments{};
    std::array<engine::Ref<engine::Transform>, kSegmentCount> Cubes{};
    engine::Ref<Q8_RoadSegment> currentlyFirstRoadSegment, lastSpawnedRoadSegment;
    engine::Vec3 destination{0, 0, -24};
    float zFightingOffset = 0.000001f;
    float rotationAmount = 0;
    float elevationAmount = 0;
    engine::Vec2 turningPoint{1, 0};
    engine::Vec3 playerDeltaRotation{};
    float leftDestinationPoint = 0, rightDestinationPoint = 0;
    engine::Vec3 leftLaneDestination{}, middleLaneDestination{}, rightLaneDestination{};
    engine::Ref<engine::LineRenderer> leftStraightLineRenderer, rightStraightLineRenderer;
    engine::Ref<engine::LineRenderer> leftDottedLineRenderer, rightDottedLineRenderer;
    std::vector<engine::Vec3> leftStraightPoints, rightStraightPoints, leftDottedPoints, rightDottedPoints;
    std::function<Q8_Gate*(engine::GameObject* parent)> gateObject;

    // --- Spawning ---
    int32_t roadSideSpawnProbabilityInThousand = 350;
    int32_t obstacleSpawnProbabilityInThousand = 20;
    int32_t dynamicObstacleSpawnProbabilityInThousand = 10;
    int32_t lastSpawnedRoadObstacleIndex = 0;
    bool readyToSpawnDynamic = true;
    std::function<Q8_RoadSideObjects*(engine::GameObject* parent)> roadSideObject;
    std::function<Q8_Enemies*(engine::GameObject* parent)> enemies;
    std::function<Q8_DynamicEnemies*(engine::GameObject* parent)> dynamic_enemies;
    std::vector<engine::Ref<Q8_RoadSideObjects>> roadSideObjectPool;
    engine::Ref<engine::GameObject> WarningLeft, WarningMiddle, WarningRight;

    void awake() override;
    void start() override;
    void CustomStart() override;
    void update() override;

    // --- Rules ---
    void playFxBySoundState(Q8::eQ8FxSoundStates soundState, float volume = 1, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }
    void playEnvironmentSoundState(Q8::eQ8EnvironmentSoundStates soundState, bool isDestroy, bool isLoop, float volume = 1,
                                   float = 1) {
        playEnvironmentState(soundState, isDestroy, isLoop, volume);
    }
    void SetStartLevel(int32_t lastLevel) { level = lastLevel; }
    void increaseSpeed();
    void decreaseSpeed();
    void controlTimer();
    void startFinishSequence();
    void gameOver();
    int32_t calculateAverageScoreIndex() const;
    IQRealtimeDB::StatData statValues() const override;
    void RecordStats() { recordStatValues(); }

    // --- Road ---
    void buildRoad();
    void connectFirstAndLastSegments();
    void handleRoadMovement();
    void controlCurvatureAndElevation(Q8_RoadSegment* segment);
    void drawRoadLanes();
    engine::Vec3 getDestinationVector(int laneID) const;
    Q8_Gate* spawnGate(Q8_RoadSegment* segment, bool isFinish);

    // --- Spawning ---
    void spawnRandomizedElements(int roadSegmentID);
    void buildRoadSidePool();
    bool placeRoadSideObject(Q8_RoadSegment* segment);
    Q8_Enemies* spawnRoadObstacle(Q8_RoadSegment* segment);
    Q8_DynamicEnemies* spawnDynamicRoadObstacle(Q8_RoadSegment* segment, int lane);
    void activateWarning(int lane);
    engine::Routine timerForDynamicObstacle();

private:
    void prepareForCountdown();
    void StartGameAnimation();
    void startGame();
    engine::Routine averageSpeedSampler();
    Q8_RoadSegment* segmentAt(int i) const;
    void feedLine(engine::LineRenderer* line, const std::vector<engine::Vec3>& points);
    bool finishCalled_ = false;
};
