// QLabManager: the badge section: the groups' counts and the detail view of a family, a
// paged carousel of its tiers with page dots.
#include "core/QManagers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/lab/BadgeGroupSelectorController.h"
#include "shell/lab/BadgeSelector.h"
#include "shell/lab/LabFormat.h"
#include "shell/lab/QLabManager.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "shell/ui/QUIManager.h"

using engine::GameObject;

void QLabManager::SetBadgeGroupCompletedTexts() {
    for (const auto& g : badgeGroupSelectorControllers)
        if (BadgeGroupSelectorController* group = g.get()) group->SetCompletedBadgesText();
}

// One direction of the link between pages and dots: a page change lights the dot. The other, a dot
// turning the page, is set for each dot in SetBadgeDetails.
void QLabManager::registerBadgeDetailPagination() {
    engine::PagedCarousel* carousel = badgeDetailScrollSnap.get();
    if (!carousel) return;
    engine::Ref<QLabManager> self(this);
    carousel->onPageChanged.add(this, [self](int page) { self.with([page](QLabManager& m) { m.showPageDot(page); }); });
}

void QLabManager::showPageDot(int page) {
    if (page < 0 || static_cast<size_t>(page) >= createdPagination.size()) return;
    // Set without notifying: the dot's own handler would call goToPage and steer the carousel that
    // has just reported its page.
    if (engine::Toggle* dot = createdPagination[static_cast<size_t>(page)].get()) dot->setIsOnWithoutNotify(true);
}

void QLabManager::SetBadgeDetails(BadgeSelector* selector) {
    engine::PagedCarousel* carousel = badgeDetailScrollSnap.get();
    BadgeDetailPrefabController* pageTemplate = badgeDetailPrefab.get();
    engine::ToggleGroup* dots = badgePaginationParent.get();
    engine::Toggle* dotTemplate = badgePaginationPrefab.get();
    // All parts are checked before anything is cleared, so a call that cannot be carried out
    // leaves the last detail view as it was.
    if (!selector || !carousel || !pageTemplate || !dots || !dotTemplate) return;
    carousel->gameObject()->setActive(false);
    ClearDetails();

    engine::Ref<QLabManager> self(this);
    for (size_t i = 0; i < selector->badges.size(); ++i) {
        const Badge& badge = *selector->badges[i];
        GameObject* dotObject = GameObject::instantiate(*dotTemplate->gameObject(), dots->gameObject());
        dotObject->setActive(true);
        if (auto* dot = dotObject->getComponent<engine::Toggle>()) {
            createdPagination.emplace_back(dot);
            dot->setGroup(dots);
            dots->registerToggle(dot);
            const int page = static_cast<int>(i);
            dot->onValueChanged.add(this, [self, page](bool on) {
                // A dot going off is no request for a page; only the dot that turns on may move
                // the carousel.
                if (!on) return;
                self.with([page](QLabManager& m) {
                    if (engine::PagedCarousel* c = m.badgeDetailScrollSnap.get()) c->goToPage(page);
                });
            });
        }
        GameObject* pageObject = carousel->addPage(*pageTemplate->gameObject(), static_cast<int>(i));
        GameObject* at = carousel->pageAt(static_cast<int>(i));
        auto* detail = at ? at->getComponent<BadgeDetailPrefabController>() : nullptr;
        if (!pageObject || !detail) continue;
        createdBadgeDetails.emplace_back(detail);
        detail->show(badge);
        engine::Image* icon = detail->badgeIcon.get();
        if (badge.IsBadgeEarned()) {
            // A badge earned in this run is stored with the device's time and gets it from
            // the store at the next pass: until then that is today (not a date in 1970).
            const int64_t earned = badge.earnedTimestamp > 0 ? badge.earnedTimestamp : engine::DeviceClock::utcNowMs();
            if (engine::Text* date = detail->badgeEarnedDateText.get()) date->setText(LabFormat::utcLongDate(earned));
            if (icon) icon->setColor(engine::Color(1, 1, 1, 1));
        } else if (icon) {
            // An unearned tier stays visible at a fifth of full opacity, and its date text is not
            // written.
            icon->setColor(engine::Color(1, 1, 1, 0.2f));
        }
    }
    // -1 means that no tier is picked out, and the carousel stays on the page it has.
    if (selector->activeBadgeIndex != -1) {
        dots->setAllTogglesOff(false);
        carousel->goToPage(selector->activeBadgeIndex, false);
    }
    // The dots show the page the carousel is on.
    showPageDot(carousel->currentPage());
    carousel->gameObject()->setActive(true);
}

void QLabManager::ClearDetails() {
    engine::PagedCarousel* carousel = badgeDetailScrollSnap.get();
    engine::ToggleGroup* dots = badgePaginationParent.get();
    // Counted down because removing a page or a child moves the later ones to lower indexes: with
    // 3 tiers the order is 2, 1, 0, and each index still names its own item. Counting up, the
    // second removal would hit the third tier. The dots are found by position, so they have to be
    // the first children of their parent, in page order.
    for (int i = static_cast<int>(createdBadgeDetails.size()) - 1; i >= 0; --i) {
        if (dots) {
            const auto& children = dots->gameObject()->children();
            // Destroyed at once, not at some later moment: SetBadgeDetails adds the new dots right
            // after this, and old ones still in the list would shift their positions.
            if (static_cast<size_t>(i) < children.size()) engine::Engine::destroyImmediate(children[static_cast<size_t>(i)].get());
        }
        if (carousel) carousel->removePage(i);
    }
    createdPagination.clear();
    createdBadgeDetails.clear();
}

void QLabManager::ControlBadgeDetails(bool isOn) {
    if (GameObject* view = badgeDetailParent.get()) view->setActive(isOn);
}

// Opens the Games tab only; no game is chosen, and the detail view is not closed here.
void QLabManager::OnBadgeDetailPanelPlayGameButtonClicked() {
    if (QUIManager* ui = QManagers::QUIM.get()) ui->handleTabMenuClick(eTabMenu::Games);
}
