#pragma once
// The harbour scene's numbers in one place: the level tiers, the map (world units, y up, the
// water from -20..20 by -12..12), where the dock, obstacles and boats may stand, the camera
// and the radar, and the interface layout (1080 x 1920 reference units, the centre at 0).
#include <array>

#include "engine/core/Math.h"
#include "games/Zevud_Eziroz/LevelData.h"

namespace Quorvel_VazozirorEvuv {

struct DockPlace {
    engine::Vec2 position;
    float angle;  // degrees about z; 0: the berth lies towards +y
};

struct ZevudEzirozSceneData {
    // (MinLevel: CodeLength, BoatCount, ObstacleCount, SpeedMultiplier)
    static constexpr std::array<LevelData, 7> kTiers{{
        {1, 2, 2, 2, 1.0f},
        {4, 2, 3, 3, 1.0f},
        {8, 3, 4, 4, 1.1f},
        {12, 3, 5, 5, 1.2f},
        {17, 3, 6, 6, 1.3f},
        {22, 4, 7, 7, 1.4f},
        {26, 4, 8, 8, 1.5f},
    }};

    // --- the round ---------------------------------------------------------------------
    static constexpr float kRoundSeconds = 60;
    static constexpr float kWinRatio = 0.8f;

    // --- the map ---------------------------------------------------------------------------
    static constexpr engine::Vec2 kWaterSize{40, 24};
    static constexpr float kEdgeDepth = 3;  // the edge triggers' depth beyond the water
    static constexpr std::array<DockPlace, 4> kDockPlaces{{
        {{0, -10.6f}, 0}, {{0, 10.6f}, 180}, {{-18.6f, -3}, -90}, {{18.6f, 3.5f}, 90}}};
    static constexpr std::array<engine::Vec2, 14> kObstaclePoints{{
        {-9, 5}, {1, 4}, {9, 4}, {-17.5f, 5}, {17, -4.5f}, {-9.5f, -1.5f}, {0, -2},
        {9.5f, -3}, {-8, -9.5f}, {9, -9.5f}, {-16.5f, -9}, {16.5f, 9.5f}, {-16, 10}, {17, -10}}};
    static constexpr std::array<engine::Vec2, 12> kSpawnPoints{{
        {-13, 7}, {-5, 8}, {4, 7.5f}, {13, 7}, {-14, 0.5f}, {-5, 2},
        {5, 1.5f}, {14, 0}, {-12, -6}, {-4, -7}, {5, -6}, {13, -7}}};

    // The dock, in its own frame (the berth towards +y).
    static constexpr engine::Vec2 kBerthCenter{0, 1.7f};
    static constexpr engine::Vec2 kBerthSize{2.4f, 2.0f};
    static constexpr engine::Vec2 kPierCenter{0, -1.2f};
    static constexpr engine::Vec2 kPierSize{3, 2.8f};
    static constexpr engine::Vec2 kQuayCenter{0, -3.6f};
    static constexpr engine::Vec2 kQuaySize{9, 2.6f};
    static constexpr engine::Vec2 kCraneBase{0, -0.5f};
    static constexpr float kCraneReach = 2.2f;
    static constexpr float kCraneSeconds = 2;

    // --- boats ---------------------------------------------------------------------------
    static constexpr float kMinSpeed = 0.5f;
    static constexpr float kMaxSpeed = 2;
    static constexpr float kTurnSpeed = 180;
    static constexpr float kWarningRange = 3;
    static constexpr float kWarningRadius = 0.6f;
    static constexpr engine::Vec2 kCodeLabelOffset{0, 1.75f};

    // --- camera and radar -------------------------------------------------------------------
    static constexpr float kOrthographicSize = 8;
    static constexpr engine::Vec2 kCameraAreaCenter{0, 0.5f};
    static constexpr engine::Vec2 kCameraAreaSize{31, 14};
    static constexpr engine::Vec2 kFollowOffset{1.5f, 2.5f};
    // Pointer pixels to world units while dragging the map (the window's pixels are about
    // a sixtieth of a world unit; the map moves a little faster than the finger).
    static constexpr float kDragSensitivity = 0.03f;
    static constexpr float kPanSpeed = 2;
    static constexpr float kScanSpeed = 90;

    // --- the interface -------------------------------------------------------------------------
    static constexpr engine::Vec2 kTimePosition{-300, 715};
    static constexpr engine::Vec2 kBarPosition{-300, 628};
    static constexpr int kBarTicks = 10;
    static constexpr engine::Vec2 kRadarPosition{352, 628};
    static constexpr float kRadarSize = 300;
    // The open part of the map between the time and radar row and the controls, inset by
    // half an arrow: the edge arrows stand on its border.
    static constexpr engine::Vec2 kArrowAreaCenter{0, -50};
    static constexpr engine::Vec2 kArrowAreaSize{996, 1016};
    static constexpr engine::Vec2 kControlsCenter{0, -780};
    static constexpr engine::Vec2 kControlsSize{1080, 360};
    static constexpr engine::Vec2 kMorseKeyPosition{-340, -770};
    static constexpr float kMorseKeySize = 270;
    static constexpr engine::Vec2 kMorseLabelPosition{-300, -535};
    static constexpr engine::Vec2 kMorseLabelSize{420, 104};
    static constexpr engine::Vec2 kJoystickPosition{340, -775};
    static constexpr float kJoystickSize = 300;
    static constexpr float kJoystickReach = 110;
    static constexpr float kJoystickThreshold = 12;
    static constexpr engine::Vec2 kGaugePosition{0, -770};
    static constexpr float kGaugeSize = 240;
};

} // namespace Quorvel_VazozirorEvuv
