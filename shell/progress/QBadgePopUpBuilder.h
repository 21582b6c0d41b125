#pragma once
// Builds the earned-badge pop-up: a dimmed full-screen panel with a card holding a paged
// carousel of badge pages (picture, name, description) and a close button, and the page
// template; every part is set on the badge manager.
#include "engine/core/GameObject.h"

class QBadgeManager;
class BadgeDetailPrefabController;

class QBadgePopUpBuilder {
public:
    static constexpr float kCardWidth = 940;
    static constexpr float kCardHeight = 1080;
    static constexpr float kPageHeight = 700;

    // The pop-up under parent (a full-screen canvas), inactive; the page template goes
    // under templates (an inactive holder).
    static engine::GameObject* build(QBadgeManager& m, engine::GameObject* parent, engine::GameObject* templates);
    // A badge page of a width and height under parent.
    static BadgeDetailPrefabController* page(engine::GameObject* parent, float width, float height);
};
