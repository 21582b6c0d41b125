#pragma once
// The Lab's look: its colours and the layout values of its sections and reports, in the
// canvas's 1080 x 1920 reference units ("top" offsets are distances below the parent's
// top edge). The shell's own palette and frame values are in shell/ui/QShellLayout.h.
#include <array>

#include "engine/core/Math.h"

struct QLabLayout {
    using Color = engine::Color;
    using Vec2 = engine::Vec2;

    // ---- colours ----
    // One per main category (eGameMainCategory order): the pie's slices, the history graphs.
    static constexpr std::array<Color, 5> categoryColours{Color::rgba8(90, 110, 255), Color::rgba8(255, 99, 132),
                                                          Color::rgba8(255, 176, 32), Color::rgba8(38, 190, 160),
                                                          Color::rgba8(156, 72, 206)};
    // The reports' charts and bars, used in turn.
    static constexpr std::array<Color, 6> graphColours{Color::rgba8(90, 110, 255), Color::rgba8(255, 99, 132),
                                                       Color::rgba8(240, 160, 20),  Color::rgba8(30, 170, 140),
                                                       Color::rgba8(156, 72, 206),  Color::rgba8(255, 120, 80)};
    // The category names as the views show them (eGameMainCategory order).
    static constexpr std::array<const char*, 5> categoryTitles{"Memory", "Attention", "Problem Solving", "Perception", "Coordination"};
    static constexpr Color gainColour = Color::rgba8(0x30, 0xA4, 0x6C);
    static constexpr Color dropColour = Color::rgba8(0xE5, 0x48, 0x4D);
    // The monthly gauges: the earlier month faint, the later one strong.
    static constexpr Color earlierMonth = Color::rgba8(196, 204, 255);
    // The weekly summary's circles: a goal day, a day with some play.
    static constexpr Color summaryGoalDay = Color::rgba8(0x7B, 0x5C, 0xF0);
    static constexpr Color summaryPlayedDay = Color::rgba8(0xC9, 0xCD, 0xD8);

    // ---- the frame of a section and of a report ----
    static constexpr float width = 1000;  // of cards in a list
    static constexpr float backTop = 40;
    static constexpr float titleTop = 160;
    static constexpr int titleSize = 62;
    static constexpr float listTop = 260;
    static constexpr float filterTop = 260;
    static constexpr float filterHeight = 100;
    static constexpr float filteredListTop = 380;
    static constexpr float cardPadding = 40;
    static constexpr int cardTitleSize = 44;
    static constexpr int captionSize = 30;
    static constexpr int bodySize = 32;

    // ---- main menu ----
    static constexpr float menuCardHeight = 210;
    static constexpr float menuIconSize = 120;

    // ---- activity ----
    static constexpr int greetingSize = 56;
    static constexpr Vec2 panelButtonSize{490, 100};
    static constexpr float totalsHeight = 250;
    static constexpr float calorieHeight = 200;
    static constexpr float pieCardHeight = 820;
    static constexpr float pieSize = 420;
    static constexpr float weekCardHeight = 480;
    static constexpr float dayCircleSize = 110;
    static constexpr float monthBarHeight = 36;

    // ---- performance ----
    static constexpr float radarCardHeight = 860;
    static constexpr Vec2 radarSize{820, 700};
    static constexpr float gaugeSize = 290;
    static constexpr float gaugeCellHeight = 340;
    static constexpr float subGaugeCellHeight = 400;
    static constexpr float historyCardHeight = 640;
    static constexpr Vec2 historyGraphSize{920, 420};
    static constexpr float infoHeight = 430;

    // ---- game statistics ----
    static constexpr float selectorHeight = 200;
    static constexpr Vec2 selectorCoverSize{256, 160};
    static constexpr Vec2 cardCoverSize{1000, 562};
    static constexpr Vec2 tileSize{450, 190};
    static constexpr float percentileCardHeight = 330;
    static constexpr float topScoresHeight = 420;

    // ---- badges ----
    static constexpr float familyCell = 320;
    static constexpr float familyIconSize = 190;
    static constexpr float groupHeaderHeight = 160;
    static constexpr Vec2 detailPageSize{900, 720};

    // ---- reports ----
    static constexpr float reportCardHeight = 220;
    static constexpr float reportIntroHeight = 180;
    static constexpr float trendBlockHeight = 560;
    static constexpr Vec2 trendChartSize{900, 270};
    static constexpr float percentileBarHeight = 310;
    static constexpr float gainDropRowHeight = 170;
};
