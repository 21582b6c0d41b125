#pragma once
// Builds the Lab in its tab view: QLabManager (on an object of its own), the main menu of
// five sections, each section's page over the menu (activity statistics, performance
// charts, game statistics with the game card, badges with the detail view, insight
// reports with the four reports), the templates the sections copy, and the Home view's
// shortcuts into the Lab. Every field of the manager and of the reports is set here, and
// the scene's buttons are bound to their operations.
//
// It runs after the badge manager has its badges (the families are made from them).
#include "engine/core/GameObject.h"

class QBadgeManager;
class QLabManager;
class QUIManager;

class QLabSceneBuilder {
public:
    // labView: the Lab tab's view; templates: an inactive holder of templates.
    static QLabManager* build(QUIManager& ui, engine::GameObject* labView, engine::GameObject* templates, QBadgeManager* badges);
    // Two shortcuts at the end of the Home view's list: the performance charts and the
    // game statistics.
    static void buildHomeShortcuts(QUIManager& ui, engine::GameObject* homeContent);

    // The sections, each on its page under parent.
    static void buildActivity(QLabManager& m, engine::GameObject* parent);
    static void buildPerformance(QLabManager& m, engine::GameObject* parent);
    static void buildGameStats(QLabManager& m, engine::GameObject* parent, engine::GameObject* templates);
    static void buildBadges(QLabManager& m, engine::GameObject* parent, engine::GameObject* templates, QBadgeManager* badges);
    static void buildReports(QLabManager& m, engine::GameObject* parent, engine::GameObject* templates);
};
