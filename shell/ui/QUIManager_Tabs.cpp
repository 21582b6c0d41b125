// QUIManager: the bottom tabs (buttons, the tab switch, the views' slide) and the scroll
// resets of the views a tab switch leaves.
#include <array>
#include <string_view>

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/analytics/QFacebookManager.h"
#include "core/QManagers.h"
#include "core/ui/KitScrollRect.h"
#include "engine/device/Haptics.h"
#include "engine/tween/Tween.h"
#include "shell/ui/QUIManager.h"
#include "shell/ui/TabButon.h"

using namespace engine;

namespace {

// A tap on a bottom button becomes a tab switch here: its handler ends in handleTabMenuClick,
// which resets the scroll views of the tab being left, marks the new button, slides the new view
// in and reports the switch. tabMenuLastState is the shared record of the open tab. An eTabMenu
// value doubles as the index into this array, TabMenuButtons and tabViewsParents, so all three
// must keep the enum's order. Scroll resets run as routines and land after the switch itself is
// done.
constexpr std::array<std::string_view, 5> kTabAttributionEvents{
    QAttributionEvents::TabHome, QAttributionEvents::TabGames, QAttributionEvents::TabWorkouts,
    QAttributionEvents::TabLab, QAttributionEvents::TabSettings};

// Gives null for a tab beyond the end of the list, so a list of four buttons simply has none for
// tab 4.
template <class T>
T* at(const std::vector<Ref<T>>& list, eTabMenu tab) {
    const size_t i = static_cast<size_t>(tab);
    return i < list.size() ? list[i].get() : nullptr;
}

} // namespace

void QUIManager::setListenersOfTabMenuButtons() {
    Ref<QUIManager> self(this);
    auto wire = [this, self](const Ref<Button>& button, void (QUIManager::*action)()) {
        if (Button* b = button.get()) b->onClick.add(this, [self, action] { self.with([action](QUIManager& m) { (m.*action)(); }); });
    };
    wire(HomeButton, &QUIManager::onHomeButtonClicked);
    wire(GamesButton, &QUIManager::onGamesButtonClicked);
    wire(WorkoutsButton, &QUIManager::onWorkoutsButtonClicked);
    wire(LabButton, &QUIManager::onLabButtonClicked);
    wire(SettingsButton, &QUIManager::onSettingsButtonClicked);
}

void QUIManager::onHomeButtonClicked() { handleTabMenuClick(eTabMenu::Home); }

void QUIManager::onGamesButtonClicked() {
    // Runs ahead of the same-tab check, so a tap on Games while Games is open still resets this
    // status.
    resetGamesActivateStatus();
    handleTabMenuClick(eTabMenu::Games);
}

void QUIManager::onWorkoutsButtonClicked() { handleTabMenuClick(eTabMenu::Workouts); }

void QUIManager::onSettingsButtonClicked() { handleTabMenuClick(eTabMenu::Settings); }

void QUIManager::handleTabMenuClick(eTabMenu tab) {
    // A call for the open tab stops here: no scroll reset, haptic or event.
    if (tab == tabMenuLastState) return;
    // Checked before any state changes, because the value indexes the five events below: 0 to 4
    // pass, 5 is logged and dropped.
    if (static_cast<size_t>(tab) >= kTabAttributionEvents.size()) {
        Log::error("No tab " + std::to_string(static_cast<int>(tab)));
        return;
    }
    // Must come before the assignment below, while tabMenuLastState still names the tab being
    // left.
    handleScrollResetByTabMenuType(tabMenuLastState);
    tabMenuLastState = tab;
    setTabButtonStates(tab);
    placeTabViews(tab);
    Haptics::lightImpact();
    if (QFacebookManager* fb = QManagers::QFacebookM.get()) fb->LogFacebookEvent();
    if (QEventManager* events = QManagers::QEVM.get()) {
        // The plain number is carried over, so eFirebaseEventTabButtonType has to number the tabs
        // as eTabMenu does.
        events->FireTabButtonEvent(static_cast<eFirebaseEventTabButtonType>(static_cast<int>(tab)));
        events->TrackAttributionEvent(kTabAttributionEvents[static_cast<size_t>(tab)]);
    }
}

void QUIManager::setTabButtonStates(eTabMenu tab) {
    for (size_t i = 0; i < TabMenuButtons.size(); ++i)
        if (TabButon* b = TabMenuButtons[i].get(); b && i != static_cast<size_t>(tab)) b->setTabButtonUnselected();
    if (TabButon* b = at(TabMenuButtons, tab)) b->setTabButtonSelected();
}

void QUIManager::placeTabViews(eTabMenu tab) {
    for (size_t i = 0; i < tabViewsParents.size(); ++i) {
        RectTransform* view = tabViewsParents[i].get();
        if (!view) continue;
        // Ends a slide still running from an earlier switch; otherwise it would go on moving a
        // view that has just been parked.
        Tweens::kill(view);
        if (i == static_cast<size_t>(tab)) {
            view->gameObject()->setActive(true);
            tweenLocalMoveX(view, viewParentActivePosition.x, kTabMoveSeconds);
        } else {
            // Parked at once, without a tween, so that the view's next slide starts from this
            // position.
            view->setLocalPosition(viewParentDeactivePosition);
            view->gameObject()->setActive(false);
        }
    }
}

// ---- scroll resets ----

void QUIManager::handleScrollResetByTabMenuType(eTabMenu tab) {
    switch (tab) {
        case eTabMenu::Home: resetScrollViewItems(MainUIScrollRectsList); break;
        case eTabMenu::Games: resetScrollViewItems(GamesViewScrollRectsList); break;
        case eTabMenu::Workouts: resetScrollViewItems(WorkoutScrollRects); break;
        case eTabMenu::Lab: resetScrollViewItems(LABScrollRects); break;
        case eTabMenu::Settings: break;
    }
}

void QUIManager::resetScrollViewItems(const Refs<ScrollRect>& scrollRects) {
    for (const auto& s : scrollRects) fireScrollReset(s.get());
}

void QUIManager::fireScrollReset(ScrollRect* scrollRect) {
    if (scrollRect) startRoutine(scrollReset(Ref<ScrollRect>(scrollRect)));
}

Routine QUIManager::scrollReset(Ref<ScrollRect> scrollRect) {
    // Two frame ends pass first, so the caller has finished switching views by the time the
    // positions change. The scroll view may be destroyed meanwhile, which is why the Ref is read
    // only afterwards.
    co_await endOfFrame();
    co_await endOfFrame();
    ScrollRect* s = scrollRect.get();
    if (!s) co_return;
    Kit::KitScrollRect::_SetValue(s, 0);
    s->setVerticalNormalizedPosition(1);
    // Every scroll view under this manager's own object (none where the scene builder puts it).
    for (ScrollRect* own : gameObject()->getComponentsInChildren<ScrollRect>(true)) Kit::KitScrollRect::_SetValue(own, 0);
}
