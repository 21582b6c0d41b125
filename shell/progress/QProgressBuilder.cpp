/*
 * Creates the two progress managers on objects of their own, then builds their views under the
 * parents that were passed in; the managers come first because the view builders take them by
 * reference.
 */
#include "shell/progress/QProgressBuilder.h"

#include "engine/ui/RectTransform.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/progress/QBadgePopUpBuilder.h"
#include "shell/progress/QStreakBarBuilder.h"
#include "shell/progress/QStreakManager.h"

using engine::GameObject;

QProgressBuilder::Handles QProgressBuilder::build(GameObject* homeContent, GameObject* overlay, GameObject* templates) {
    Handles h;
    h.streaks = GameObject::create("QStreakManager")->addComponent<QStreakManager>();
    h.badges = GameObject::create("QBadgeManager")->addComponent<QBadgeManager>();
    h.badges->badges = Badge::loadAll();
    if (homeContent) {
        engine::RectTransform* bar = QStreakBarBuilder::build(*h.streaks, homeContent);
        bar->gameObject()->setSiblingIndex(0);
    }
    // Without both parents no pop-up is built, but the badge manager still exists.
    if (overlay && templates) QBadgePopUpBuilder::build(*h.badges, overlay, templates);
    return h;
}
