#pragma once
// The push-messaging service: the device's registration token, incoming messages and topic
// subscriptions. Events are raised on the main thread, never inside the call that caused
// them. An embedded implementation (EmbeddedMessaging) takes messages from a private inbox
// folder of this device and from tests; a networked one can take its place behind this
// interface (Backends::set<MessagingService>()).
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "services/analytics/PushMessage.h"

namespace services {

class MessagingService {
public:
    virtual ~MessagingService() = default;

    // The device's registration token, once it is known.
    engine::Event<std::string> TokenReceived;
    // A message for a subscribed topic.
    engine::Event<PushMessage> MessageReceived;

    // Subscribes the device to a topic ("/topics/All" and "All" are the same topic).
    virtual engine::Task<void> subscribeAsync(const std::string& topic) = 0;
    virtual bool isSubscribed(const std::string& topic) const = 0;
    // Delivers what waits in the device's inbox (the embedded service reads its inbox
    // folder); a networked service delivers on its own and does nothing here.
    virtual void pollInbox() {}

    // "/topics/All" for "All" and "/topics/All".
    static std::string topicName(const std::string& topic);

    // The service set with Backends::set<MessagingService>(), else the embedded one of the
    // writable data folder (made again when that folder has changed).
    static std::shared_ptr<MessagingService> current();
};

} // namespace services
