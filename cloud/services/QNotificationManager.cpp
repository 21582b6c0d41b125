/*
 * Registers the app's notification channel and turns a list of local date-times into weekly
 * reminders. Sending secures the channel first, then clears the old schedule and adds the new
 * entries, so an empty list leaves no reminders at all.
 */
#include "cloud/services/QNotificationManager.h"

#include "core/QManagers.h"
#include "engine/device/LocalNotifications.h"

void QNotificationManager::awake() {
    inst = this;
    QManagers::QNOTIFICATION = this;
}

void QNotificationManager::getOrCreateNotificationSystem() { getOrCreateAndroidNotification(); }

void QNotificationManager::getOrCreateAndroidNotification() {
    engine::NotificationChannel channel = engine::LocalNotifications::getChannel(channelId);
    // An empty name is taken to mean that the device has no such channel; otherwise the values
    // just read are registered again unchanged.
    if (channel.name.empty()) channel = {channelId, Name, Description, Importance};
    engine::LocalNotifications::registerChannel(channel);
}

void QNotificationManager::sendRepeatingDeviceNotifications(const std::vector<Kit::KitDateTime::Date>& dates,
                                                            const std::string& title, const std::string& text) {
    getOrCreateAndroidNotification();
    engine::LocalNotifications::cancelAllScheduled();
    for (const auto& date : dates) {
        engine::LocalNotification n;
        n.title = title;
        n.text = text;
        n.fireTimeLocalMs = Kit::KitDateTime::toMs(date);
        n.repeatIntervalMs = engine::LocalNotifications::kWeekMs;
        engine::LocalNotifications::schedule(n, channelId);
    }
}
