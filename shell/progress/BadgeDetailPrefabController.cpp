/*
 * Fills a page's name, description and icon from a badge; a reference that is not set is skipped.
 */
#include "shell/progress/BadgeDetailPrefabController.h"

#include "shell/progress/Badge.h"

void BadgeDetailPrefabController::show(const Badge& badge) {
    if (engine::Text* t = badgeNameText.get()) t->setPlainText(badge.name);
    if (engine::Text* t = badgeDescriptionText.get()) t->setPlainText(badge.description);
    if (engine::Image* i = badgeIcon.get()) i->setSprite(badge.icon);
}
