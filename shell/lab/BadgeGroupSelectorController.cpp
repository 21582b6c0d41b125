/*
 * Counts over the families still referenced and writes one line, so two families of 3 tiers with 1
 * and 2 earned give "3 / 6 Badges Earned."
 */
#include "shell/lab/BadgeGroupSelectorController.h"

#include <string>

#include "shell/lab/BadgeSelector.h"

void BadgeGroupSelectorController::SetCompletedBadgesText() {
    size_t earned = 0, total = 0;
    for (const auto& s : badgeSelectors) {
        const BadgeSelector* family = s.get();
        // A family whose reference is empty adds to neither count.
        if (!family) continue;
        for (const auto& b : family->badges) {
            ++total;
            earned += b->IsBadgeEarned() ? 1 : 0;
        }
    }
    if (engine::Text* t = completedBadgesText.get())
        t->setText(std::to_string(earned) + " / " + std::to_string(total) + " Badges Earned.");
}
