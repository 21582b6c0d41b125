/*
 * Holds compile-time constants only: one struct of colours and one of sizes and offsets, neither
 * of which has any state or behaviour. The scene builders read them while they create the views,
 * so a change takes effect wherever a value is used. Many values depend on each other, because a
 * view stacks its parts by fixed distances from the top and nothing measures the part above. When
 * a height changes, check that its top offset plus the new height still ends before the next top
 * offset.
 */
#pragma once
// The look of the shell in one place: the palette its colours come from and the layout
// values of its views, in the canvas's 1080 x 1920 reference units (y up; "top" offsets
// are distances below the parent's top edge, "bottom" ones above its bottom edge).
#include "engine/core/Math.h"

// Colours are named by role, not by hue, so two roles may share a value: card and white are equal
// now, but white is also the text on primary buttons and should stay readable there if the card
// colour changes.
struct QShellPalette {
    using Color = engine::Color;
    static constexpr Color page = Color::rgba8(244, 245, 250);
    static constexpr Color card = Color::rgba8(255, 255, 255);
    static constexpr Color ink = Color::rgba8(30, 32, 44);
    static constexpr Color muted = Color::rgba8(96, 100, 118);
    static constexpr Color faint = Color::rgba8(150, 154, 170);
    static constexpr Color primary = Color::rgba8(90, 110, 255);
    static constexpr Color primarySoft = Color::rgba8(229, 233, 255);
    static constexpr Color secondary = Color::rgba8(255, 168, 76);
    static constexpr Color warning = Color::rgba8(245, 190, 60);
    static constexpr Color success = Color::rgba8(0x30, 0xA4, 0x6C);
    static constexpr Color danger = Color::rgba8(0xE5, 0x48, 0x4D);
    static constexpr Color white = Color::rgba8(255, 255, 255);
    // The one colour here with an explicit alpha: 153 of 255 is 60 per cent opacity, so what lies
    // beneath still shows through.
    static constexpr Color fade = Color::rgba8(20, 22, 32, 153);
    static constexpr Color introDark = Color::rgba8(28, 30, 58);
    static constexpr Color introAccent = Color::rgba8(70, 88, 230);
    static constexpr Color introText = Color::rgba8(246, 247, 255);
    static constexpr Color button = Color::rgba8(226, 230, 242);
    static constexpr Color gold = Color::rgba8(240, 184, 48);
    static constexpr Color line = Color::rgba8(226, 229, 238);
};

// Widths follow from sideMargin: 1080 less 50 on either side leaves the 980 that covers, page
// cards and wide buttons use.
struct QShellLayout {
    using Vec2 = engine::Vec2;

    // ---- frame ----
    static constexpr float tabBarHeight = 190;
    static constexpr float tabSpacing = 30;
    static constexpr float tabIconSize = 60;
    // A 60 wide icon centred at 70 covers 40 to 100, which leaves 12 units before the caption at
    // tabCaptionLeft.
    static constexpr float tabIconCentre = 70;  // from the button's left edge
    static constexpr float tabCaptionLeft = 112;
    static constexpr int tabCaptionSize = 32;
    static constexpr float headerTop = 60;
    static constexpr float headerHeight = 110;
    static constexpr int headerSize = 72;
    // The header ends exactly here (60 + 110 = 170), and the subtitle then has 80 units before
    // contentTop.
    static constexpr float subtitleTop = 170;
    static constexpr int subtitleSize = 34;
    static constexpr float sideMargin = 50;
    static constexpr float contentTop = 250;  // where a tab view's scrolling content starts
    // Must exceed the canvas width of 1080, or a strip of the hidden view would stay visible at
    // the edge; 1200 leaves 120 to spare.
    static constexpr float viewSlide = 1200;  // x of a view that is not shown

    // ---- account panels (tab views) ----
    static constexpr float accountCardHeight = 230;

    // ---- games view ----
    static constexpr Vec2 randomButtonSize{330, 100};
    static constexpr float filterRowTop = 200;
    static constexpr float filterRowHeight = 100;
    static constexpr float filterSpacing = 18;
    static constexpr int filterTextSize = 34;
    // The filter row ends at 200 + 100 = 300, so the list starts 30 below it.
    static constexpr float gameListTop = 330;
    // Fits the 220 high cover with cardPadding above and below: 220 + 24 + 24 = 268, with 2 units
    // over.
    static constexpr float cardHeight = 270;
    static constexpr float cardSpacing = 24;
    static constexpr float cardPadding = 24;
    static constexpr Vec2 cardCoverSize{352, 220};
    // Padding plus cover width is 24 + 352 = 376, so the text starts 28 to the right of the cover.
    static constexpr float cardTextLeft = 404;
    static constexpr int cardTitleSize = 42;
    static constexpr int cardTagsSize = 26;
    static constexpr int cardDescriptionSize = 30;

    // ---- game info view ----
    static constexpr Vec2 backButtonSize{220, 100};
    static constexpr float backButtonTop = 40;
    static constexpr float infoCoverTop = 170;
    // A 16:9 frame at full content width: 980 x 9 / 16 is 551.25, cut to 551. videoSize has the
    // same shape.
    static constexpr Vec2 infoCoverSize{980, 551};
    // The cover ends at 170 + 551 = 721. From here down the parts stack by hand: tags end at 914,
    // the description at 1190, the score cards at 1420 and the enjoy card at 1580.
    static constexpr float infoTitleTop = 750;
    static constexpr int infoTitleSize = 64;
    static constexpr float infoTagsTop = 850;
    static constexpr float tagChipHeight = 64;
    static constexpr float tagIconSize = 44;
    static constexpr int tagTextSize = 26;
    static constexpr float infoDescriptionTop = 940;
    static constexpr float infoDescriptionHeight = 250;
    static constexpr int infoDescriptionSize = 34;
    static constexpr float infoStatsTop = 1220;
    static constexpr Vec2 infoStatSize{480, 200};
    static constexpr float infoEnjoyTop = 1450;
    static constexpr float infoEnjoyHeight = 130;
    static constexpr float enjoyButtonSize = 100;
    // A 140 high button placed here reaches 200 above the bottom edge, which is 1720 from the top
    // at the reference height; content measured from the top must end before that.
    static constexpr float bottomButtonsBottom = 60;
    static constexpr Vec2 halfButtonSize{470, 140};
    static constexpr Vec2 wideButtonSize{980, 140};

    // ---- how-to-play view ----
    static constexpr float howToPlayTitleTop = 60;
    static constexpr float howToPlayGameTop = 170;
    static constexpr float videoTop = 250;
    static constexpr Vec2 videoSize{980, 551};
    static constexpr float pagesTop = 860;
    // The pages run from 860 to 1560, clear of a bottom button that starts at 1720.
    static constexpr Vec2 pagesSize{980, 700};
    static constexpr float pagePictureSize = 300;

    // ---- in-game top bar ----
    static constexpr float topBarHeight = 170;
    static constexpr Vec2 exitButtonSize{150, 110};
    static constexpr int timerTitleSize = 28;
    static constexpr int timerTextSize = 56;

    // ---- home view ----
    static constexpr int sectionTitleSize = 46;
    static constexpr float sectionTitleHeight = 70;
    static constexpr float labCardHeight = 200;

    // ---- workouts tab ----
    static constexpr float difficultyTop = 250;
    static constexpr Vec2 difficultyButtonSize{540, 110};
    // Two 540 wide buttons sharing 60 units take 540 + 540 - 60 = 1020, which fits in the 1080
    // canvas with 30 free on either side.
    static constexpr float difficultyOverlap = 60;  // the selected button lies over the other
    static constexpr int difficultyTextSize = 38;
    static constexpr float workoutListTop = 390;

    // ---- workout card ----
    static constexpr float workoutCardHeight = 490;
    static constexpr float workoutCardPadding = 24;
    static constexpr Vec2 workoutPictureSize{320, 200};
    // Padding, picture width and a second gap of 24: 24 + 320 + 24.
    static constexpr float workoutCardTextLeft = 368;
    static constexpr int workoutCardTitleSize = 40;
    static constexpr int workoutCardDescriptionSize = 30;
    static constexpr float workoutIconStripTop = 248;
    static constexpr float workoutIconStripHeight = 112;
    static constexpr float workoutIconSize = 100;
    static constexpr float workoutIconSpacing = 18;
    static constexpr float workoutCardFooterTop = 384;
    static constexpr float workoutCardFooterHeight = 82;
    static constexpr int workoutCardFooterSize = 28;
    static constexpr float statusIconSize = 52;

    // ---- workout landing view ----
    static constexpr float landingBodyTop = 170;
    // Leaves 40 units above a 140 high button that stands on bottomButtonsBottom, since that
    // button ends at 200.
    static constexpr float landingBodyBottom = 240;  // above the start button
    static constexpr float landingLogoSize = 200;
    static constexpr int landingTitleSize = 58;
    static constexpr int landingTextSize = 34;
    static constexpr Vec2 landingStatSize{470, 150};
    static constexpr float landingIconSize = 140;
    static constexpr Vec2 skillChipSize{485, 72};

    // ---- workout info view ----
    static constexpr float workoutInfoLogoTop = 160;
    static constexpr float workoutInfoLogoSize = 150;
    static constexpr int workoutInfoTitleSize = 54;
    static constexpr float progressBarTop = 470;
    static constexpr Vec2 progressBarSize{900, 40};
    static constexpr Vec2 progressIndicatorSize{150, 84};
    static constexpr float workoutRowsTop = 560;
    static constexpr float workoutRowHeight = 170;
    static constexpr float workoutRowIconSize = 122;
    static constexpr float completedIconSize = 84;

    // ---- dialogs (survey, offline panel, weekly report) ----
    static constexpr float dialogWidth = 940;
    // Leaves 50 on either side within dialogWidth. Stacked with dialogButtonSpacing, each further
    // button adds 120 + 22 = 142 to a dialog's height.
    static constexpr Vec2 dialogButtonSize{840, 120};
    static constexpr float dialogButtonSpacing = 22;
    static constexpr float offlineGameHeight = 150;
};
