#pragma once
// The descent scene's numbers in one place. World units, y up; the column is 10.8 local units
// wide (x from -5.4 to 5.4), which the level object stretches to the screen's width. The view
// frame starts at 0: the camera looks at frame height kCameraY with half a view height of
// kOrthographicSize, so the view runs from about -11.9 to 9.7, and the shell's top bar hides
// its top 1.9 units. The interface is in 1080 x 1920 reference units, centred at 0.
#include <array>

#include "engine/core/Math.h"

namespace Quorvel_DudoderAder {

struct PlatformLayout {
    float gapCenter;             // local x of the gap's middle
    std::array<float, 3> slots;  // local x of the three slots
};

struct DudoderAderSceneData {
    // --- the view ---------------------------------------------------------------------------
    static constexpr float kOrthographicSize = 10.8f;
    static constexpr float kCameraY = -1.1f;
    static constexpr float kColumnHalfWidth = 5.4f;

    // --- the round's tunables (the others keep their defaults) -------------------------------
    static constexpr float kPlatformMaxSpeed = 2.5f;
    static constexpr float kPlatformAcceleration = 0.1f;

    // --- platforms --------------------------------------------------------------------------
    static constexpr float kPlatformThickness = 0.5f;
    static constexpr float kGapWidth = 1.8f;
    static constexpr std::array<PlatformLayout, 4> kLayouts{{
        {-3.4f, {-0.8f, 1.6f, 4.0f}},
        {-1.0f, {-4.0f, 1.4f, 3.8f}},
        {1.4f, {-4.2f, -1.8f, 4.0f}},
        {3.6f, {-4.2f, -1.8f, 0.6f}},
    }};
    static constexpr float kMovingPlatformWidth = 2.6f;
    static constexpr float kPickUpHeight = 0.62f;  // above a slot
    static constexpr float kPickUpRadius = 0.4f;
    static constexpr float kSawRadius = 0.45f;
    static constexpr float kSawHeight = 0.2f;      // the blade's middle above its slot
    static constexpr float kSawSpin = 360;
    static constexpr engine::Vec3 kGapSawTravel{0.5f, 0, 0};
    static constexpr float kGapSawSeconds = 0.9f;
    static constexpr engine::Vec3 kGapBobberTravel{0, 0.75f, 0};
    static constexpr float kGapBobberSeconds = 0.8f;

    // --- the ice cube -----------------------------------------------------------------------
    static constexpr engine::Vec3 kCubeStart{0, 8.5f, 0};
    static constexpr engine::Vec2 kCubeCollider{0.9f, 1.0f};
    // The tilt's gravity x (in g) to side speed: a 30 degree tilt reaches the top speed.
    static constexpr float kCubeSpeed = 7;

    // --- the frame --------------------------------------------------------------------------
    static constexpr float kDeathEdgeY = 7.0f;  // the deadly edge's lower side
    static constexpr engine::Vec2 kDeathEdgeSize{12.6f, 3.0f};
    static constexpr engine::Vec2 kBackgroundSize{12.6f, 22.4f};

    // --- record lines -----------------------------------------------------------------------
    static constexpr float kRecordLineWidth = 14;
    static constexpr float kRecordLabelX[3] = {4.5f, 2.8f, -4.5f};  // Best, Avg, Last

    // --- the interface ----------------------------------------------------------------------
    // The depth, in the top left corner under the icicles.
    static constexpr engine::Vec2 kScorePosition{-352, 648};
    static constexpr engine::Vec2 kScoreSize{300, 120};
};

} // namespace Quorvel_DudoderAder
