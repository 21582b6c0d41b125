#pragma once
// Push messages on this device. Messages come from tests (inject) and from the inbox
// folder <writable>/cloud/push-inbox/ (owner-only; nothing listens on the network): each
// "*.json" file there is one flat JSON object of text values, the message's data, for the
// topic "/topics/All". pollInbox delivers the files in name order and deletes them; a file
// that is not such an object (or larger than 64 KiB) is moved to "rejected/" with a log
// line. Messages for a topic the device has not subscribed to wait until it does.
//
// The registration token is made once from the secure random source and delivered with
// the first subscription.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "services/analytics/MessagingService.h"

namespace services {

class EmbeddedMessaging : public MessagingService {
public:
    static constexpr size_t kMaxInboxFileBytes = 64 * 1024;

    EmbeddedMessaging();

    engine::Task<void> subscribeAsync(const std::string& topic) override;
    bool isSubscribed(const std::string& topic) const override;
    void pollInbox() override;

    // A message as if it had arrived (tests); delivered from the main-thread queue.
    void inject(std::map<std::string, std::string> data, std::string from = "/topics/All");

    const std::string& token() const { return token_; }

private:
    void deliverWaiting();
    void post(PushMessage message);

    std::set<std::string> topics_;
    std::vector<PushMessage> waiting_;  // for topics not subscribed yet
    std::string token_;
    bool tokenSent_ = false;
    bool inboxRefused_ = false;  // its folder was refused: not polled again in this run
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
