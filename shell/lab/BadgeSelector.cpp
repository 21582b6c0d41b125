/*
 * Keeps a family's name and icon in step with the badge manager. start() draws at once if the
 * badges are already checked, then redraws on each OnBadgesReady. A redraw stores the result of
 * CheckBadges() in activeBadgeIndex and picks the icon from it. A tap hands this selector to the
 * Lab manager.
 */
#include "shell/lab/BadgeSelector.h"

#include "core/QManagers.h"
#include "shell/lab/QLabManager.h"
#include "shell/progress/QBadgeManager.h"

void BadgeSelector::start() {
    // A second start() would otherwise add the handlers again, and one tap would run
    // OnBadgeClicked() twice.
    if (started_) return;
    started_ = true;
    engine::Ref<BadgeSelector> self(this);
    if (engine::Button* b = button.get()) b->onClick.add(this, [self] { self.with([](BadgeSelector& s) { s.OnBadgeClicked(); }); });
    QBadgeManager* manager = QManagers::QBDG.get();
    if (!manager) return;
    if (manager->badgesReady) SetBadgeToCorrectObjective();
    // Every later pass too, also when the first one had ended before this family showed.
    manager->OnBadgesReady.add(this, [self] { self.with([](BadgeSelector& s) { s.SetBadgeToCorrectObjective(); }); });
}

void BadgeSelector::SetBadgeToCorrectObjective() {
    if (engine::Text* t = badgeNameText.get()) t->setPlainText(GetBadgeName());
    activeBadgeIndex = CheckBadges();
    engine::Image* icon = badgeIcon.get();
    if (!icon || badges.empty()) return;
    const bool none = activeBadgeIndex == -1;
    // The index -1 must not reach the cast, where it would become a huge size_t, so tier 0 stands
    // in.
    icon->setSprite(badges[none ? 0 : static_cast<size_t>(activeBadgeIndex)]->icon);
    icon->setColor(engine::Color(1, 1, 1, none ? 0.2f : 1.0f));
}

void BadgeSelector::OnBadgeClicked() {
    QLabManager* lab = QManagers::QLAB.get();
    if (!lab) return;
    lab->SetBadgeDetails(this);
    lab->ControlBadgeDetails(true);
}

std::string BadgeSelector::GetBadgeName() const { return badges.empty() ? std::string() : badges.front()->name; }

int32_t BadgeSelector::CheckBadges() const {
    int32_t highest = -1;
    // Runs to the end without stopping at a gap: tiers 0 and 2 earned give 2.
    for (size_t i = 0; i < badges.size(); ++i)
        if (badges[i]->IsBadgeEarned()) highest = static_cast<int32_t>(i);
    return highest;
}
