/*
 * Turns a push message into an unread notification and hands it to the database layer. The intake
 * step lets notificationOf filter and shorten the message, then starts the save without awaiting
 * it. Standard exceptions and failed saves both end as log lines, so the caller learns of neither.
 */
#include "cloud/services/QPushMessages.h"

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

using engine::Log;

bool QPushMessages::isValidUtf8(const std::string& text) { return engine::Utf8::isValid(text); }

std::string QPushMessages::cut(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Steps back while the first byte left out continues a character. With a limit of 4, "abcé"
    // has 5 bytes and byte 4 is the second half of é, so the end moves to 3 and "abc" remains.
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::optional<NotificationModel> QPushMessages::notificationOf(const services::PushMessage& message) {
    auto title = message.data.find("title");
    auto body = message.data.find("body");
    if (title == message.data.end() || body == message.data.end() || title->second.empty() || body->second.empty()) {
        Log::info("empty notification, ignoring");
        return std::nullopt;
    }
    std::string others;
    for (const auto& [key, value] : message.data) {
        if (key == "title" || key == "body") continue;
        if (!others.empty()) others += ", ";
        // Key names come from outside as well, so each is checked and shortened before it is
        // logged.
        others += isValidUtf8(key) ? cut(key, 40) : std::string("(not text)");
    }
    if (!others.empty()) Log::info("Push message: ignored the data keys " + others);
    if (!isValidUtf8(title->second) || !isValidUtf8(body->second)) {
        Log::warning("Push message refused: its title or body is not text");
        return std::nullopt;
    }
    NotificationModel n;
    n.notificationTitle = cut(title->second, kMaxTitleBytes);
    n.notificationBody = cut(body->second, kMaxBodyBytes);
    n.notificationHasRead = false;
    return n;
}

void QPushMessages::intake(const services::PushMessage& message) {
    std::optional<NotificationModel> notification;
    try {
        notification = notificationOf(message);
        if (!notification) return;
        QRealtimeDBManager* db = QManagers::QRDB.get();
        // Thrown so that the handler below logs this case like the others.
        if (!db) throw std::runtime_error("no database layer");
        db->saveReceivedNotificationAsync(*notification).then([](const engine::Task<void>& t) {
            if (t.isFaulted()) Log::error("Ignored local notification: " + t.error()->message);
        });
    } catch (const std::exception& e) {
        Log::error(std::string("Ignored local notification: ") + e.what());
    }
}
