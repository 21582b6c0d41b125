#pragma once
// The look of the shell in one place: the palette its colours come from and the layout
// values of its views, in the canvas's 1080 x 1920 reference units (y up; "top" offsets
// are distances below the parent's top edge, "bottom" ones above its bottom edge).
#include "engine/core/Math.h"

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
    static constexpr Color fade = Color::rgba8(20, 22, 32, 153);
    static constexpr Color introDark = Color::rgba8(28, 30, 58);
    static constexpr Color introAccent = Color::rgba8(70, 88, 230);
    static constexpr Color introText = Color::rgba8(246, 247, 255);
    static constexpr Color button = Color::rgba8(226, 230, 242);
    static constexpr Color gold = Color::rgba8(240, 184, 48);
    static constexpr Color line = Color::rgba8(226, 229, 238);
};

struct QShellLayout {
    using Vec2 = engine::Vec2;

    // ---- frame ----
    static constexpr float tabBarHeight = 190;
    static constexpr float tabSpacing = 30;
    static constexpr float tabIconSize = 60;
    static constexpr float tabIconCentre = 70;  // from the button's left edge
    static constexpr float tabCaptionLeft = 112;
    static constexpr int tabCaptionSize = 32;
    static constexpr float headerTop = 60;
    static constexpr float headerHeight = 110;
    static constexpr int headerSize = 72;
    static constexpr float subtitleTop = 170;
    static constexpr int subtitleSize = 34;
    static constexpr float sideMargin = 50;
    static constexpr float contentTop = 250;  // where a tab view's scrolling content starts
    static constexpr float viewSlide = 1200;  // x of a view that is not shown

    // ---- account panels (tab views) ----
    static constexpr float accountCardHeight = 230;

    // ---- games view ----
    static constexpr Vec2 randomButtonSize{330, 100};
    static constexpr float filterRowTop = 200;
    static constexpr float filterRowHeight = 100;
    static constexpr float filterSpacing = 18;
    static constexpr int filterTextSize = 34;
    static constexpr float gameListTop = 330;
    static constexpr float cardHeight = 270;
    static constexpr float cardSpacing = 24;
    static constexpr float cardPadding = 24;
    static constexpr Vec2 cardCoverSize{352, 220};
    static constexpr float cardTextLeft = 404;
    static constexpr int cardTitleSize = 42;
    static constexpr int cardTagsSize = 26;
    static constexpr int cardDescriptionSize = 30;

    // ---- game info view ----
    static constexpr Vec2 backButtonSize{220, 100};
    static constexpr float backButtonTop = 40;
    static constexpr float infoCoverTop = 170;
    static constexpr Vec2 infoCoverSize{980, 551};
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
    static constexpr float bottomButtonsBottom = 60;
    static constexpr Vec2 halfButtonSize{470, 140};
    static constexpr Vec2 wideButtonSize{980, 140};

    // ---- how-to-play view ----
    static constexpr float howToPlayTitleTop = 60;
    static constexpr float howToPlayGameTop = 170;
    static constexpr float videoTop = 250;
    static constexpr Vec2 videoSize{980, 551};
    static constexpr float pagesTop = 860;
    static constexpr Vec2 pagesSize{980, 700};
    static constexpr float pagePictureSize = 300;

    // ---- in-game top bar ----
    static constexpr float topBarHeight = 170;
    static constexpr Vec2 exitButtonSize{150, 110};
    static constexpr int timerTitleSize = 28;
    static constexpr int timerTextSize = 56;

    // ---- dialogs (survey, offline panel, weekly report) ----
    static constexpr float dialogWidth = 940;
    static constexpr Vec2 dialogButtonSize{840, 120};
    static constexpr float dialogButtonSpacing = 22;
    static constexpr float offlineGameHeight = 150;
};
