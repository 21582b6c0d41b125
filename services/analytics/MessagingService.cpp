/*
 * Brings topic names to one form and resolves the messaging service in use, with EmbeddedMessaging
 * as the fallback.
 */
#include "services/analytics/MessagingService.h"

#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedMessaging.h"

namespace services {

std::string MessagingService::topicName(const std::string& topic) {
    static const std::string prefix = "/topics/";
    // Only the full prefix counts: "All" becomes "/topics/All", but "topics/All" becomes
    // "/topics/topics/All".
    if (topic.compare(0, prefix.size(), prefix) == 0) return topic;
    return prefix + topic;
}

std::shared_ptr<MessagingService> MessagingService::current() {
    return BackendSlot<MessagingService, EmbeddedMessaging>::current();
}

} // namespace services
