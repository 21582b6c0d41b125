#pragma once
// Adds the daily goal and the badges to the main scene: QStreakManager with the Home view's
// streak bar, and QBadgeManager with the app's badges and the earned-badge pop-up.
#include "engine/core/GameObject.h"

class QStreakManager;
class QBadgeManager;

class QProgressBuilder {
public:
    struct Handles {
        QStreakManager* streaks = nullptr;
        QBadgeManager* badges = nullptr;
    };
    // homeContent: the Home view's list (the streak bar goes first in it); overlay: the
    // parent of full-screen pop-ups; templates: an inactive holder of page templates.
    static Handles build(engine::GameObject* homeContent, engine::GameObject* overlay, engine::GameObject* templates);
};
