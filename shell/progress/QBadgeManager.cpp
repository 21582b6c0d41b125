// QBadgeManager: life, the check pass, earning by condition and the pop-up. The condition
// table and its checks are in QBadgeManager_Checks.cpp.
#include "shell/progress/QBadgeManager.h"

#include <algorithm>
#include <limits>

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

using engine::Log;
using engine::Task;

namespace {

// (isEnabled, timestamp) of the badge store; an unfinished read counts as not earned.
std::pair<bool, int64_t> stored(QRealtimeDBManager& rdb, const std::string& path) {
    auto read = rdb.retrieveBadge(path);
    if (!read.isSucceeded()) return {false, 0};
    return read.result();
}

}  // namespace

// ---- life ----

void QBadgeManager::awake() {
    inst = this;
    QManagers::QBDG = this;
    Seam<IQBadgeManager>::set(this, this);
}

void QBadgeManager::start() {
    if (started_) return;
    started_ = true;
    if (QRealtimeDBManager* rdb = QManagers::QRDB.get()) rdb->OnSnapshotReady.add(this, [this] { ControlBadgeHelper(); });
    else Log::warning("QBadgeManager: no database layer, badges are never tested");
}

// ---- the check pass ----

void QBadgeManager::ControlBadgeHelper() {
    invoke(1.0f, [this] { ControlBadges(); });
}

void QBadgeManager::ControlBadges() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) return;
    // The list as it stands now: a badge added meanwhile waits for the next pass.
    const std::vector<std::shared_ptr<Badge>> list = badges;
    for (const auto& badge : list) {
        auto [isEnabled, timestamp] = stored(*rdb, badge->path);
        if (isEnabled) {
            badge->SetBadgeEarned();
            badge->SetBadgeEarnedTimestamp(timestamp);
            continue;
        }
        // Not stored as earned: earned now, or earned before in this run and its save has
        // not landed (under way, or failed and tried again here).
        const bool announced = badge->IsBadgeEarned();
        if (!announced && !CheckCondition(badge->condition)) continue;
        if (!announced) {
            badge->SetBadgeEarned();
            badgesJustEarned.push_back(badge);
        }
        save(badge);
    }
    if (!badgesJustEarned.empty()) {
        engine::Haptics::heavyImpact();
        SetBadgePopUp(badgesJustEarned);
    }
    badgesReady = true;
    OnBadgesReady.raise();
}

void QBadgeManager::save(const std::shared_ptr<Badge>& badge) {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb || !savesUnderWay_.insert(badge->path).second) return;
    engine::Ref<QBadgeManager> self(this);
    const std::string path = badge->path;
    rdb->saveBadge(path).then([self, path](const Task<void>& t) {
        if (t.isFaulted()) Log::warning("saveBadge " + path + " failed: " + t.error()->message);
        self.with([&](QBadgeManager& m) { m.savesUnderWay_.erase(path); });
    });
}

// ---- earning by condition ----

void QBadgeManager::SetBadgeEarned(CONDITION condition) {
    earnAsync(condition).then([](const Task<void>& t) {
        if (t.isFaulted()) Log::warning(std::string("SetBadgeEarned ended: ") + t.error()->message);
    });
}

Task<void> QBadgeManager::earnAsync(CONDITION condition) {
    engine::Ref<QBadgeManager> self(this);
    const std::vector<std::shared_ptr<Badge>> list = badges;
    for (const auto& badge : list) {
        if (badge->condition != condition) continue;
        if (badge->IsBadgeEarned()) co_return;
        QRealtimeDBManager* rdb = QManagers::QRDB.get();
        if (!rdb) co_return;
        // Stored as earned before this run's first pass has loaded it: nothing new.
        auto [isEnabled, timestamp] = stored(*rdb, badge->path);
        if (isEnabled) {
            badge->SetBadgeEarned();
            badge->SetBadgeEarnedTimestamp(timestamp);
            co_return;
        }
        badge->SetBadgeEarned();
        badgesJustEarned.push_back(badge);
        const std::string path = badge->path;
        savesUnderWay_.insert(path);
        auto write = rdb->saveBadge(path);
        try {
            co_await write;
        } catch (const engine::TaskException& e) {
            // Stored as not earned: the next pass saves it again (without announcing it).
            Log::warning("saveBadge " + path + " failed: " + e.what());
        }
        if (!self) co_return;
        savesUnderWay_.erase(path);
    }
    if (!badgesJustEarned.empty()) SetBadgePopUp(badgesJustEarned);
}

void QBadgeManager::ResetAllBadges() {
    for (const auto& badge : badges) badge->ResetBadge();
}

// ---- the pop-up ----

void QBadgeManager::SetBadgePopUp(std::vector<std::shared_ptr<Badge>> badgesEarned) {
    if (engine::GameObject* panel = badgePopUpPanel.get()) {
        // Over whatever the main canvas shows (a game-over view included).
        panel->setSiblingIndex(std::numeric_limits<int>::max());
        panel->setActive(true);
    }
    if (engine::CanvasGroup* group = earnedBadgesCanvasGroup.get()) {
        engine::Tweens::kill(group);
        engine::tweenFade(group, 1, 0.75f);
    }
    engine::PagedCarousel* carousel = earnedBadgesSwipeParent.get();
    BadgeDetailPrefabController* templ = badgeDetailPrefabController.get();
    if (carousel && templ) {
        for (size_t i = 0; i < badgesEarned.size(); ++i) {
            engine::GameObject* page = carousel->addPage(*templ->gameObject(), static_cast<int>(i));
            if (!page) continue;
            auto* detail = page->getComponent<BadgeDetailPrefabController>();
            if (!detail) continue;
            detail->show(*badgesEarned[i]);
            createdBadgeDetails.emplace_back(detail);
        }
        carousel->goToPage(0, false);
    }
    badgesJustEarned.clear();
}

void QBadgeManager::OnBadgePopUpCloseButtonClicked() {
    if (engine::CanvasGroup* group = earnedBadgesCanvasGroup.get()) {
        engine::Tweens::kill(group);
        engine::tweenFade(group, 0, 0.25f);
    }
    if (engine::GameObject* panel = badgePopUpPanel.get()) panel->setActive(false);
    // The next pop-up shows only its own badges.
    clearPopUpPages();
}

void QBadgeManager::clearPopUpPages() {
    engine::PagedCarousel* carousel = earnedBadgesSwipeParent.get();
    if (carousel) {
        for (int i = carousel->pageCount() - 1; i >= 0; --i) {
            engine::GameObject* page = carousel->pageAt(i);
            const bool created = std::any_of(createdBadgeDetails.begin(), createdBadgeDetails.end(), [&](const auto& d) {
                return d && d->gameObject() == page;
            });
            if (created) carousel->removePage(i);
        }
    }
    createdBadgeDetails.clear();
}
