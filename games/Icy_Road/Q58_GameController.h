#pragma once
// Game Q58 "Icy_Road": a penguin crosses three to eight lanes of drifting ice floes with
// swipes (a tap jumps ahead). Landing in the water or touching a side wall is a fall. Each
// crossing raises the level (0..9) and each fall lowers it, and the lanes are rebuilt for the
// new level at once. The clock runs 60 s; the score is that of the level in force at the end.
//
// Swipes are read from the finger gestures whenever the controller is enabled, the count-down
// included; the clock starts when the count-down has closed.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/FingerGestures.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/Icy_Road/Q58_Constants.h"
#include "games/Icy_Road/Q58_LevelConfig.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

class Q58_FloeLane;
class Q58_Player;

class Q58_GameController
    : public games::controller::ControllerGameManager<Q58::Q58_Constants, Q58::eQ58FxSoundStates, Q58::eQ58EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Icy_Road";
    static constexpr float kPlayTime = 60;
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kNeighbourSpeedGap = 2;

    enum class Swipe { Forward, Backwards, Left, Right };

    Q58_GameController();

    float designScreenWidth = 1080;
    float defaultFOV = 60;
    // In crossing order; at least eight.
    std::vector<engine::Ref<Q58_FloeLane>> lanes;
    engine::Ref<Q58_Player> player;
    games::controller::LevelTable<Q58_LevelConfig> levelCFG;
    int32_t& level = _level;
    float minSwipeDistance = 150;  // screen pixels
    engine::Vec2 fingerDown{};
    engine::Vec2 fingerUp{};
    engine::Ref<engine::GameObject> finishCollider;
    float gameTime = kPlayTime;  // seconds left
    bool timerActive = false;
    engine::Ref<engine::Image> whiteBlocker;
    const Q58::eQ58FxSoundStates& eQ58PlayerSoundState = lastFxSoundState;
    const Q58::Q58_Constants& Q58Constants = gameConstants;
    int32_t levelsPlayedCount = 0;
    int32_t levelsPassedCount = 0;
    int32_t jumpCount = 0;
    engine::Ref<engine::Camera> cam;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void CustomStart() override;

    void SetCameraFOVAndHeight();
    void SetLanes();
    void ResetLanes();
    engine::Tween ShowWhiteBlocker();
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void DetectSwipe();
    void MoveForward();
    void MoveBackwards();
    void MoveLeft();
    void MoveRight();
    void ControlLevel(bool isSuccessFull);
    void GameTimeCounter();
    void GameCompleted();
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;
    void playFxBySoundState(Q58::eQ58FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }

    // The move of a press and release: vertical first, longer than the threshold; else
    // sideways, longer than the threshold; else (a tap or a short swipe) forward.
    static Swipe swipeOf(engine::Vec2 down, engine::Vec2 up, float minSwipeDistance);
    // The vertical field of view for a screen: defaultFOV over the share of designScreenWidth
    // that the screen's width has, measured at the design's height, so that narrower screens
    // see wider (a 1080 x 1920 screen, or any of its shape, sees defaultFOV); at most 120.
    static float fieldOfViewFor(float screenWidthPixels, float screenHeightPixels, float defaultFOV, float designScreenWidth,
                                float designScreenHeight = 1920);

private:
    engine::EventHandle downHandle_ = 0;
    engine::EventHandle upHandle_ = 0;
    int shownSeconds_ = -1;
    engine::Tween flash_;
};
