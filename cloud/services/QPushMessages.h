#pragma once
// Push-message intake: a message whose data holds a non-empty "title" and "body" becomes an
// unread in-app notification in the user's notification list (QRealtimeDBManager). Other
// data keys are ignored with a log line; a message without a title or body stores nothing.
//
// Push data comes from outside: a title is kept to its first kMaxTitleBytes bytes and a body
// to kMaxBodyBytes (cut between characters), and text that is not valid UTF-8 is refused.
#include <cstddef>
#include <optional>
#include <string>

#include "core/models/NotificationModel.h"
#include "services/analytics/PushMessage.h"

class QPushMessages {
public:
    static constexpr size_t kMaxTitleBytes = 100;
    static constexpr size_t kMaxBodyBytes = 500;

    // The notification a message becomes; nullopt (logged) when it becomes none.
    static std::optional<NotificationModel> notificationOf(const services::PushMessage& message);
    // Stores the message's notification without waiting; failures are logged.
    static void intake(const services::PushMessage& message);

    static bool isValidUtf8(const std::string& text);
    // At most maxBytes bytes, never ending inside a character.
    static std::string cut(const std::string& text, size_t maxBytes);
};
