#include "cloud/services/QPushMessages.h"

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"

using engine::Log;

bool QPushMessages::isValidUtf8(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::string QPushMessages::cut(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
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
        if (!db) throw std::runtime_error("no database layer");
        db->saveReceivedNotificationAsync(*notification).then([](const engine::Task<void>& t) {
            if (t.isFaulted()) Log::error("Ignored local notification: " + t.error()->message);
        });
    } catch (const std::exception& e) {
        Log::error(std::string("Ignored local notification: ") + e.what());
    }
}
