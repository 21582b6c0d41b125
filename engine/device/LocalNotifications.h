#pragma once
// Local notifications: channels (registered once; a channel that exists keeps its
// settings), notifications scheduled at a local date and time with an optional repeat
// interval (weekly reminders), and cancel-all. The schedule is kept in the writable data
// folder ("device/notifications.json", owner-only) so it survives a restart.
//
// While the app runs, a notification that comes due is shown (logged as "Notification:
// <title> - <text>"; a desktop has no notification service we talk to) and recorded in
// shown(); a repeating one moves on by its interval, others are dropped. At start,
// notifications that came due while the app was closed are moved on to their next time
// without a burst (one-time ones are dropped).
//
// Times are local wall-clock milliseconds since 1970 (DeviceClock::localNowMs()).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;  // empty: no such channel
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    int64_t fireTimeLocalMs = 0;
    int64_t repeatIntervalMs = 0;  // 0: once
};

class LocalNotifications {
public:
    static constexpr int64_t kWeekMs = 7LL * 24 * 3600 * 1000;
    static constexpr const char* kStorePath = "device/notifications.json";

    static NotificationChannel getChannel(const std::string& id);
    static void registerChannel(const NotificationChannel& c);
    static std::vector<NotificationChannel> channels();

    // The notification's id, or 0 when refused (unknown channel, bad time or interval).
    static int schedule(LocalNotification n, const std::string& channelId);
    static void cancelAllScheduled();
    static std::vector<LocalNotification> scheduled();
    static const std::vector<LocalNotification>& shown();

    // Shows what is due now (the frame hook calls it).
    static void update();
    // Forgets the in-memory state; the next use reads the store again (a restart).
    static void unload();
    static void install();
};

} // namespace engine
