// The embedded push-messaging service: topic subscription, the registration token, messages
// from tests and from the owner-only inbox folder, always delivered from the main-thread queue.
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/MainThread.h"
#include "services/Backends.h"
#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedMessaging.h"
#include "tests/support/EngineFixture.h"

using namespace services;
namespace fs = std::filesystem;

namespace {

// Follows push messages from their two sources, inject() and files in the inbox folder, to the
// handlers that SetUp() attaches. The handlers only collect tokens and messages, so a test sees
// what has been delivered by looking at the two vectors. Delivery needs a subscription first and
// then a pump of the main-thread queue, which is why the tests check the vectors both before and
// after pump().
class MessagingTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        messaging = BackendSlot<MessagingService, EmbeddedMessaging>::embedded();
        messaging->TokenReceived.add([this](std::string t) { tokens.push_back(std::move(t)); });
        messaging->MessageReceived.add([this](PushMessage m) { messages.push_back(std::move(m)); });
    }
    void TearDown() override {
        // The test gives up its own reference first, then the installed one is cleared while the
        // engine fixture is still up.
        messaging.reset();
        Backends::clear();
        EngineFixture::TearDown();
    }
    fs::path inbox() { return engine::Assets::writableRoot() / "cloud" / "push-inbox"; }
    void drop(const std::string& name, const std::string& content) {
        fs::create_directories(inbox());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the next poll.
        std::ofstream(inbox() / name) << content;
    }

    std::shared_ptr<EmbeddedMessaging> messaging;
    std::vector<std::string> tokens;
    std::vector<PushMessage> messages;
};

TEST_F(MessagingTest, MessagesWaitForTheirTopicAndArriveFromTheQueue) {
    messaging->inject({{"title", "Hello"}, {"body", "World"}});
    engine::MainThread::pump();
    EXPECT_TRUE(messages.empty());  // not subscribed yet

    // One pump completes the subscription, delivers the token and releases the message held since
    // before it. The topic is known without its prefix afterwards: "/topics/All" is found as
    // "All".
    auto sub = messaging->subscribeAsync("/topics/All");
    EXPECT_FALSE(sub.isCompleted());
    EXPECT_TRUE(tokens.empty());
    engine::MainThread::pump();
    EXPECT_TRUE(sub.isSucceeded());
    EXPECT_TRUE(messaging->isSubscribed("All"));
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].data.at("title"), "Hello");
    EXPECT_EQ(messages[0].from, "/topics/All");

    messaging->inject({{"title", "Again"}});
    EXPECT_EQ(messages.size(), 1u);  // never inside the call
    engine::MainThread::pump();
    EXPECT_EQ(messages.size(), 2u);
    messaging->subscribeAsync("All");
    engine::MainThread::pump();
    EXPECT_EQ(tokens.size(), 1u);  // the token comes once
    // An empty topic fails at once, without waiting for a pump.
    EXPECT_TRUE(messaging->subscribeAsync("").isFaulted());
}

TEST_F(MessagingTest, InboxFilesAreDeliveredInNameOrderAndMalformedOnesRejected) {
    // The second file is written before the first, so the order of arrival shows sorting by name
    // and not by creation.
    drop("b.json", R"({"title":"Second","body":"Two"})");
    drop("a.json", R"({"title":"First","body":"One"})");
    drop("c.json", R"({"title":3})");
    drop("d.json", "not json");
    drop("e.txt", R"({"title":"ignored"})");
    messaging->pollInbox();  // not subscribed: the files stay
    EXPECT_TRUE(fs::exists(inbox() / "a.json"));

    messaging->subscribeAsync("/topics/All");
    engine::MainThread::pump();
    // Polling reads the files but only queues their messages; the handlers run in the next pump.
    messaging->pollInbox();
    EXPECT_TRUE(messages.empty());
    engine::MainThread::pump();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].data.at("title"), "First");
    EXPECT_EQ(messages[1].data.at("body"), "Two");
    EXPECT_FALSE(fs::exists(inbox() / "a.json"));
    EXPECT_FALSE(fs::exists(inbox() / "b.json"));
    // A title that is not a string and text that does not parse are both moved aside, with one log
    // entry each. The file without the json extension stays where it is.
    EXPECT_TRUE(fs::exists(inbox() / "rejected" / "c.json"));
    EXPECT_TRUE(fs::exists(inbox() / "rejected" / "d.json"));
    EXPECT_TRUE(fs::exists(inbox() / "e.txt"));
    EXPECT_EQ(engine::Log::count("Push inbox: "), 2);

    // One byte over the limit. The file is moved by pollInbox() itself, so no pump is needed
    // before the check.
    drop("f.json", std::string(EmbeddedMessaging::kMaxInboxFileBytes + 1, ' '));
    messaging->pollInbox();
    EXPECT_TRUE(fs::exists(inbox() / "rejected" / "f.json"));
}

} // namespace
