#pragma once
// The layout values of the onboarding's views and of the fit test, in the canvas's
// 1080 x 1920 reference units ("top" offsets below the parent's top edge, "bottom" ones above
// its bottom edge, local positions from the parent's centre, y up). Colours come from
// QShellPalette.
#include "engine/core/Math.h"

struct QOnboardingLayout {
    using Vec2 = engine::Vec2;
    using Color = engine::Color;

    // ---- shared ----
    static constexpr Vec2 wideButtonSize{960, 150};
    static constexpr float wideButtonBottom = 90;
    static constexpr int buttonTextSize = 46;
    static constexpr float sideMargin = 60;
    static constexpr float offScreenX = 1200;  // where the intro's parts wait

    // ---- welcome view ----
    static constexpr float welcomeLogoTop = 330;
    static constexpr float welcomeLogoSize = 380;
    static constexpr float welcomeNameTop = 760;
    static constexpr int welcomeNameSize = 110;
    static constexpr float welcomeTaglineTop = 910;
    static constexpr Vec2 welcomeTaglineSize{900, 150};
    static constexpr int welcomeTaglineText = 44;
    static constexpr float getStartedBottom = 250;
    static constexpr Vec2 memberButtonSize{960, 120};
    static constexpr float memberButtonBottom = 100;

    // ---- question panels ----
    static constexpr float questionKickerTop = 90;
    static constexpr float questionTitleTop = 150;
    static constexpr Vec2 questionTitleSize{960, 300};       // a question without a message
    static constexpr Vec2 questionShortTitleSize{960, 160};  // one with a message below
    static constexpr int questionTitleText = 58;
    static constexpr float questionMessageTop = 330;
    static constexpr Vec2 questionMessageSize{960, 100};
    static constexpr int questionMessageText = 36;
    static constexpr float answersTop = 460;
    static constexpr float answersTopWithoutMessage = 480;
    static constexpr Vec2 answerSize{960, 140};
    static constexpr float answerSpacing = 22;
    static constexpr int answerTextSize = 36;
    static constexpr float answerCheckSize = 64;

    // ---- calibration intro ----
    static constexpr Vec2 introPart1Size{940, 420};
    static constexpr Vec2 introPart2Size{940, 380};
    static constexpr Vec2 introPart3Size{940, 250};
    static constexpr float introPart2StartY = 60;    // then down to -180 (its bottom edge)
    static constexpr float introPart3StartY = -420;  // then up to -300 (its top edge)
    static constexpr float introPictureSize = 220;

    // ---- calibration info ----
    static constexpr float infoTitleTop = 160;
    static constexpr float infoPictureTop = 330;
    static constexpr Vec2 infoPictureSize{940, 300};
    static constexpr float infoStepsTop = 700;
    static constexpr float infoStepHeight = 170;

    // ---- plan loading and the suggestion ----
    static constexpr float planLogoTop = 110;
    static constexpr float planLogoSize = 300;
    static constexpr float planTitleTop = 450;
    static constexpr Vec2 planTitleSize{980, 130};
    static constexpr int planTitleText = 56;
    static constexpr float planSubtitleTop = 580;
    static constexpr Vec2 planSubtitleSize{980, 110};
    static constexpr int planSubtitleText = 38;
    static constexpr float suggestionTop = 730;
    static constexpr Vec2 videoSize{980, 551};
    static constexpr Vec2 suggestionCardSize{980, 740};
    static constexpr Vec2 suggestionPictureSize{640, 400};

    // ---- a dropdown question (the settings' training panel sizes its own) ----
    static constexpr Vec2 dropdownSize{960, 120};

    // ---- fit test ----
    static constexpr float fitShapeSize = 200;
    static constexpr float fitFeedbackSize = 120;
    static constexpr float fitSpawnY = 1100;   // above the top edge
    static constexpr float fitEndY = -1100;    // below the bottom edge
    static constexpr float fitSpawnXs[5] = {-432, -216, 0, 216, 432};
    static constexpr float fitTileHeight = 1920;
    static constexpr Vec2 fitDialogSize{1080, 760};
    static constexpr float fitDialogShapesScale = 1.8f;  // of the dialog's row of targets
    static constexpr Vec2 fitPopUpSize{940, 320};
    static constexpr float fitPopUpY = 620;
};
