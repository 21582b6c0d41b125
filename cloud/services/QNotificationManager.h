#pragma once
// The reminder notifications the device shows while the app is closed. The manager owns the
// app's one notification channel and replaces the whole schedule each time the reminder
// settings are saved. It keeps no state of its own: the device keeps channel and schedule.
#include <string>
#include <vector>

#include "core/kit/KitDateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class QNotificationManager : public engine::Component {
public:
    static inline engine::Ref<QNotificationManager> inst;

    static constexpr const char* channelId = "quorvel_notification_channel";
    static constexpr const char* Name = "Quorvel";
    static constexpr const char* Description = "Quorvel notifications";
    static constexpr int Importance = 3;  // the platform's default importance

    void awake() override;

    // Makes sure the channel is registered.
    void getOrCreateNotificationSystem();
    // Registers the channel: a new one when the device has none, else the existing one as
    // the user may have changed it.
    void getOrCreateAndroidNotification();
    // Cancels every scheduled notification of the app, then schedules one notification per
    // local date-time, in list order, each repeating every 7 days.
    void sendRepeatingDeviceNotifications(const std::vector<Kit::KitDateTime::Date>& dates, const std::string& title,
                                          const std::string& text);
};
