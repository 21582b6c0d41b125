#pragma once
// The layout values of the settings view, its panels and the notification list, in the
// canvas's 1080 x 1920 reference units ("top" offsets below the parent's top edge).
#include "engine/core/Math.h"

struct QSettingsLayout {
    using Vec2 = engine::Vec2;

    // ---- a panel page: back button, title and subtitle, then its content ----
    static constexpr float pageTitleTop = 160;
    static constexpr float pageSubtitleTop = 270;
    static constexpr float pageContentTop = 350;
    static constexpr float width = 1000;  // cards and rows of the list and the pages
    static constexpr Vec2 wideButtonSize{980, 140};
    static constexpr float bottomButtonBottom = 60;

    // ---- the list ----
    static constexpr float rowHeight = 128;
    static constexpr float rowIconSize = 84;
    static constexpr int rowTextSize = 38;
    static constexpr int sectionTitleSize = 34;
    static constexpr float sectionTitleHeight = 56;
    static constexpr float profileCardHeight = 230;
    static constexpr float guestCardHeight = 330;
    static constexpr float initialSize = 136;
    static constexpr int initialTextSize = 68;
    static constexpr Vec2 switchSize{150, 78};
    static constexpr float switchHandleSize = 62;
    static constexpr float switchHandleX = 36;  // the handle's anchored x: +on, -off
    static constexpr float socialCardHeight = 210;
    static constexpr float socialButtonSize = 108;
    static constexpr Vec2 signOutSize{1000, 130};
    static constexpr float versionHeight = 70;
    static constexpr float bellButtonSize = 120;

    // ---- account settings and the change panels ----
    static constexpr float accountRowHeight = 170;
    static constexpr Vec2 changeButtonSize{210, 90};
    static constexpr Vec2 inputSize{980, 120};
    static constexpr float inputSpacing = 150;
    static constexpr Vec2 messageSize{980, 120};
    static constexpr float deleteDialogHeight = 760;

    // ---- training settings ----
    static constexpr float trainingCaptionTop = 370;
    static constexpr Vec2 trainingDropdownSize{470, 110};
    static constexpr float trainingDropdownTop = 440;
    static constexpr float interestsCaptionTop = 610;
    static constexpr float interestsTop = 680;
    static constexpr Vec2 interestSize{980, 104};
    static constexpr float interestSpacing = 12;

    // ---- reminders ----
    static constexpr float timeCardTop = 350;
    static constexpr float timeCardHeight = 330;
    static constexpr Vec2 timeButtonSize{300, 210};
    static constexpr float timeButtonX = 200;  // from the card's centre
    static constexpr int timeTextSize = 130;
    static constexpr float daysCaptionTop = 780;
    static constexpr float daysTop = 850;
    static constexpr float dayButtonSize = 130;
    static constexpr float dayButtonSpacing = 15;
    static constexpr float confirmationSize = 360;

    // ---- the notification list ----
    static constexpr float notificationListTop = 340;
    static constexpr float notificationRowHeight = 250;
    static constexpr float notificationBellSize = 100;
    static constexpr Vec2 clearAllSize{240, 100};
};
