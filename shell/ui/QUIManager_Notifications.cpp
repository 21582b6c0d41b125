// QUIManager: the in-app notification list (the stored push messages, newest first) and the
// bells of the buttons that open it.
#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "shell/settings/NotificationPrefabController.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// Frames the list waits at most for the cached node to lose the removed messages.
constexpr int kClearWaitFrames = 600;

} // namespace

void QUIManager::updateNotificationPanel() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    // As a handler of the first snapshot it runs once.
    if (!notificationListFilled_) {
        notificationListFilled_ = true;
        if (rdb) rdb->OnSnapshotReady.remove(notificationFillHandle_);
    }
    const std::map<std::string, NotificationModel> stored =
        rdb ? rdb->retrieveAllReceivedNotifications() : std::map<std::string, NotificationModel>{};

    for (const auto& row : createdNotificationPrefabs)
        if (NotificationPrefabController* r = row.get()) destroyMade(r->gameObject());
    createdNotificationPrefabs.clear();

    NotificationPrefabController* templ = notificationPrefabInstance.get();
    RectTransform* parent = notificationPrefabParent.get();
    if (templ && parent) {
        // Push keys sort in the order of arrival: the last one is the newest. The store keeps
        // the newest few and removes older ones after a new message is announced: the list
        // shows what it keeps.
        size_t rows = 0;
        for (auto it = stored.rbegin(); it != stored.rend() && rows < QRealtimeDBManager::kMaxNotifications; ++it, ++rows) {
            GameObject* go = GameObject::instantiate(*templ->gameObject(), parent->gameObject());
            go->setName("Notification_" + it->first);
            go->setActive(true);
            if (auto* rt = RectTransform::of(go)) {
                rt->setAnchoredPosition({0, 0});
                rt->setLocalRotation(Quat{});
            }
            auto* row = go->getComponent<NotificationPrefabController>();
            if (!row) continue;
            createdNotificationPrefabs.emplace_back(row);
            row->loadModel(it->first, it->second);
        }
    } else if (!stored.empty()) {
        Log::error("QUIManager: the notification list has no row template or container");
    }
    if (GameObject* empty = notificationEmptyText.get()) empty->setActive(createdNotificationPrefabs.empty());
    controlNotificationOpenButtons();
}

void QUIManager::controlNotificationOpenButtons() {
    bool unread = false;
    for (const auto& row : createdNotificationPrefabs)
        if (NotificationPrefabController* r = row.get(); r && !r->model.notificationHasRead) unread = true;
    const SpritePtr& sprite = notificationOpenButtonSprites[unread ? 1 : 0];
    for (const auto& image : notificationOpenButtonImages)
        if (Image* i = image.get()) i->setSprite(sprite);
}

void QUIManager::OnNotificationOpenButtonClicked() {
    setStateOfViewParent(notificationPanel.get(), true, false);
    if (QEventManager* events = QManagers::QEVM.get()) events->FireHomeViewEvent(eFireHomeViewEvent::HOME_NOTIFICATION);
}

void QUIManager::OnNotificationGoBackButtonClicked() { setStateOfViewParent(notificationPanel.get(), false, false); }

void QUIManager::OnNotificationClearAllButtonClicked() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    std::vector<std::string> keys;
    std::vector<Task<void>> removals;
    for (const auto& row : createdNotificationPrefabs) {
        NotificationPrefabController* r = row.get();
        if (!r || !rdb) continue;
        keys.push_back(r->notificationID);
        removals.push_back(rdb->removeNotification(r->notificationID));
    }
    startRoutine(clearAllNotifications(std::move(keys), std::move(removals)));
}

Routine QUIManager::clearAllNotifications(std::vector<std::string> keys, std::vector<Task<void>> removals) {
    Ref<QUIManager> self(this);
    bool allRemoved = true;
    for (const Task<void>& removal : removals) {
        while (!removal.isCompleted()) co_await nextFrame();
        if (!self) co_return;
        if (removal.isFaulted()) {
            allRemoved = false;
            Log::error("Removing a notification failed: " + removal.error()->message);
        }
    }
    // The list is rebuilt from the cached node: once it no longer holds what was removed.
    auto stillCached = [&keys] {
        QRealtimeDBManager* rdb = QManagers::QRDB.get();
        if (!rdb) return false;
        const services::DataSnapshot list = rdb->GetCurrentSnapshot().child("notifications");
        for (const auto& k : keys)
            if (list.child(k).exists()) return true;
        return false;
    };
    for (int frame = 0; allRemoved && stillCached(); ++frame) {
        if (frame == kClearWaitFrames) {
            Log::warning("The notification list is rebuilt before the cached node shows the removals");
            break;
        }
        co_await nextFrame();
        if (!self) co_return;
    }
    updateNotificationPanel();
}
