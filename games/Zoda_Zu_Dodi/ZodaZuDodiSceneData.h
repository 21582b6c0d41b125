#pragma once
// The station scene's numbers in one place: the question tiers and number pools, the round,
// the forecourt (world units, y up, the camera's view 10.8 x 19.2 around the origin on a
// portrait screen), the console with its controls, and the interface layout (1080 x 1920
// reference units, the centre at 0).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "games/Zoda_Zu_Dodi/NumberTierData.h"
#include "games/Zoda_Zu_Dodi/QuestionTierData.h"

namespace Quorvel_ZodaZuDodi {

struct ZodaZuDodiSceneData {
    // --- questions (tiers in list order) -------------------------------------------------
    static constexpr std::array<QuestionTierData, 6> kQuestionTiers{{
        {0, ServiceType::Gasoline, QuestionType::Simple, QuestionDifficulty::Easy, 12},
        {3, ServiceType::Diesel, QuestionType::Simple, QuestionDifficulty::Medium, 12},
        {5, ServiceType::Electric, QuestionType::Addition, QuestionDifficulty::Medium, 11},
        {8, ServiceType::Wheels, QuestionType::Subtraction, QuestionDifficulty::Medium, 10},
        {12, ServiceType::Water, QuestionType::Multiplication, QuestionDifficulty::Hard, 10},
        {18, ServiceType::Water, QuestionType::Multiplication, QuestionDifficulty::Hard, 8},
    }};
    static std::vector<NumberTierData> NumberPools() {
        return {{QuestionDifficulty::Easy, {2, 4}}, {QuestionDifficulty::Medium, {3, 6, 8}}, {QuestionDifficulty::Hard, {5, 10, 12}}};
    }

    // --- the round -------------------------------------------------------------------------
    static constexpr float kRoundSeconds = 60;
    static constexpr float kCarMoveDuration = 0.8f;

    // --- the forecourt ---------------------------------------------------------------------
    static constexpr float kOrthographicSize = 9.6f;
    static constexpr float kLaneY = -0.2f;
    static constexpr std::array<float, 3> kSlotX{-3.0f, 0.0f, 3.0f};  // head first
    static constexpr float kEntryX = 8.5f;
    static constexpr float kExitX = -9.0f;
    static constexpr engine::Vec2 kLaneCenter{0, -0.35f};
    static constexpr engine::Vec2 kLaneSize{12, 1.9f};
    static constexpr float kIslandY = 0.78f;
    static constexpr float kMachineY = 2.05f;
    static constexpr std::array<float, 5> kMachineX{-4.3f, -2.15f, 0.0f, 2.15f, 4.3f};
    static constexpr float kCanopyY = 3.6f;
    static constexpr float kTownY = 4.2f;
    static constexpr engine::Vec2 kWheelOffset{0.74f, -0.41f};
    static constexpr engine::Vec2 kBubbleOffset{0.35f, 1.3f};

    // --- the console ---------------------------------------------------------------------
    static constexpr float kConsoleTop = -1.25f;
    static constexpr float kConsoleBottom = -9.9f;
    static constexpr float kTitleY = -1.85f;
    static constexpr engine::Color kLineColor{0.92f, 0.94f, 0.98f, 1};
    static constexpr float kBigLine = 0.4f, kSmallLine = 0.24f;
    static constexpr float kBigLineWidth = 0.075f, kSmallLineWidth = 0.045f;

    // The knob and the needle (petrol and diesel).
    static constexpr engine::Vec2 kKnobCenter{-2.45f, -4.75f};
    static constexpr float kKnobSize = 1.3f;         // the knob's drawn scale
    static constexpr float kKnobReach = 1.85f;       // the collider's radius (before the scale)
    static constexpr float kKnobScaleRadius = 1.38f;
    static constexpr float kKnobScaleAngle = 270;
    static constexpr engine::Vec2 kDialCenter{2.6f, -4.4f};
    static constexpr float kDialSize = 1.2f;
    static constexpr float kDialPivotOffset = -0.7f;  // the needle's pivot below the dial's centre
    static constexpr float kNeedleHubOffset = 0.51f;

    // The vertical slider (charger and water).
    static constexpr engine::Vec2 kVerticalTrack{-2.4f, -4.7f};
    static constexpr float kVerticalReach = 2.0f;    // the handle's travel either side
    static constexpr engine::Vec2 kVerticalHandleGrip{1.9f, 1.1f};
    static constexpr float kVerticalScaleX = 0.95f;  // right of the track
    static constexpr engine::Vec2 kScreenCenter{2.4f, -4.2f};
    static constexpr engine::Vec2 kBatteryCenter{2.4f, -6.05f};
    static constexpr engine::Vec2 kTankCenter{2.45f, -4.6f};
    static constexpr engine::Vec2 kTankSize{2.2f, 4.0f};
    static constexpr engine::Vec2 kWaterSize{1.84f, 3.72f};

    // The horizontal slider and the pressure bar (tyres).
    static constexpr engine::Vec2 kHorizontalTrack{0, -5.7f};
    static constexpr float kHorizontalReach = 3.3f;
    static constexpr engine::Vec2 kHorizontalHandleGrip{1.1f, 2.0f};
    static constexpr float kHorizontalScaleY = 0.62f;  // above the track
    static constexpr engine::Vec2 kPressureCenter{0, -3.35f};
    static constexpr float kMarkerY = 0.5f;            // above the strip

    // --- the interface (reference units) -------------------------------------------------
    static constexpr engine::Vec2 kTimePosition{0, 754};
    static constexpr engine::Vec2 kTimeSize{300, 64};
    static constexpr engine::Vec2 kCardCenter{0, 560};
    static constexpr engine::Vec2 kCardSize{1000, 300};
    static constexpr float kOperandWidth = 200;
    static constexpr engine::Vec2 kSubmitPosition{0, -842};
    static constexpr engine::Vec2 kSubmitSize{580, 150};
};

} // namespace Quorvel_ZodaZuDodi
