/*
 * Fills a list row from a notification and marks it read on a click, first in the row's own copy
 * and then in the database under notificationID. loadModel may run repeatedly on one row, and
 * bound_ keeps it to a single click listener.
 */
#include "shell/settings/NotificationPrefabController.h"

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "shell/settings/QSettingsText.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// At most the shown length of a text from outside, cut between characters.
std::string shown(const std::string& text) {
    return QSettingsText::cutToCodePoints(text, QUIManager::kNotificationTextLimit);
}

} // namespace

void NotificationPrefabController::loadModel(const std::string& id, const NotificationModel& notificationModel) {
    model = notificationModel;
    notificationID = id;
    if (Text* t = notificationTitle.get()) t->setPlainText(shown(model.notificationTitle));
    if (Text* t = notificationBody.get()) t->setPlainText(shown(model.notificationBody));
    if (Image* bell = notificationBellIcon.get()) bell->setColor(bellIconColors[model.notificationHasRead ? 1 : 0]);
    Button* b = button.get();
    // The listener reads the row's fields at the time of the click, so after a reload the first
    // one still serves; a second would mark the message twice per click.
    if (!b || bound_) return;
    bound_ = true;
    Ref<NotificationPrefabController> self(this);
    b->onClick.add(this, [self] { self.with([](NotificationPrefabController& c) { c.setNotificationAsRead(); }); });
}

void NotificationPrefabController::setNotificationAsRead() {
    if (Image* bell = notificationBellIcon.get()) bell->setColor(bellIconColors[1]);
    model.notificationHasRead = true;
    if (QUIManager* ui = QManagers::QUIM.get()) ui->controlNotificationOpenButtons();
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    // Without a key there is no entry to write to, and the row is read only on screen. A failed
    // write is logged and the row keeps its read look.
    if (!rdb || notificationID.empty()) return;
    rdb->setNotificationAsReadAsync(notificationID).then([](const Task<void>& t) {
        if (t.isFaulted()) Log::error("Marking a notification read failed: " + t.error()->message);
    });
}

void NotificationPrefabController::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(button, remap);
    remapRef(notificationTitle, remap);
    remapRef(notificationBody, remap);
    remapRef(notificationBellIcon, remap);
    // The original's listener refers to the original row, so the clone has to add its own at its
    // next loadModel.
    bound_ = false;
}
