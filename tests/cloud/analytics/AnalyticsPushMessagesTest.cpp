// Push messages after the cloud gate: "title" and "body" become an unread notification of
// the signed-in user; messages without them, or with text that is not text, store nothing.
#include <filesystem>
#include <fstream>

#include "cloud/services/QPushMessages.h"
#include "engine/assets/Assets.h"
#include "tests/cloud/analytics/AnalyticsFixture.h"

using namespace qtest;

namespace {

class AnalyticsPushMessagesTest : public AnalyticsFixture {
protected:
    // Each test starts with userA signed in and the gate open; settle() lets the work this sets
    // off finish before a message is injected.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        signIn("userA");
        openGate();
        settle();
    }
    std::vector<NotificationModel> stored() {
        std::vector<NotificationModel> out;
        // Reads the server's copy of the user's notifications, so a message counts as stored only
        // once its write has arrived there.
        server(user("notifications")).forEachChild([&](const services::DataSnapshot& e) {
            out.push_back(NotificationModel::fromJson(e.value()));
            return true;
        });
        return out;
    }
};

TEST_F(AnalyticsPushMessagesTest, TitleAndBodyBecomeAnUnreadNotification) {
    int refreshed = 0;
    // Added before the message is injected, so the counter sees each refresh the message causes.
    rdb->OnNotificationPanelUpdate.add([&] { ++refreshed; });
    messaging->inject({{"title", "New game"}, {"body", "Try Doz_Aza today"}, {"link", "x"}});
    settle(10);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0], (NotificationModel{"New game", "Try Doz_Aza today", false}));
    // Compares the raw text, so an extra field such as the ignored link would fail here.
    EXPECT_EQ(*server(user("notifications")).firstChild().rawJson(),
              R"({"notificationBody":"Try Doz_Aza today","notificationHasRead":false,"notificationTitle":"New game"})");
    EXPECT_TRUE(logged("Push message: ignored the data keys link"));
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(rdb->retrieveAllReceivedNotifications().size(), 1u);
}

TEST_F(AnalyticsPushMessagesTest, MessagesWithoutTitleOrBodyOrWithBadTextStoreNothing) {
    // An empty body counts the same as a missing one.
    messaging->inject({{"title", "Only a title"}, {"body", ""}});
    messaging->inject({{"body", "Only a body"}});
    messaging->inject({});
    // The byte 0xff never occurs in UTF-8, so this title is refused although both fields are
    // filled.
    messaging->inject({{"title", "Bad \xff text"}, {"body", "b"}});
    settle(10);
    EXPECT_TRUE(stored().empty());
    // Four messages went in, but the one with the bad byte is logged with its own line, which
    // leaves three.
    EXPECT_EQ(engine::Log::count("empty notification, ignoring"), 3);
    EXPECT_TRUE(logged("Push message refused: its title or body is not text"));

    // Long texts are cut between characters.
    std::string title;
    for (int i = 0; i < 60; ++i) title += "\xc3\xa9";  // 120 bytes of "é"
    messaging->inject({{"title", title}, {"body", std::string(800, 'b')}});
    settle(10);
    ASSERT_EQ(stored().size(), 1u);
    // The 120 bytes are cut to 100, which is 50 whole characters of two bytes.
    EXPECT_EQ(stored()[0].notificationTitle.size(), 100u);
    EXPECT_TRUE(QPushMessages::isValidUtf8(stored()[0].notificationTitle));
    EXPECT_EQ(stored()[0].notificationBody.size(), QPushMessages::kMaxBodyBytes);
    // The text has 3 bytes and a limit of 2 would split the "é", so the cut goes back to 1 byte.
    EXPECT_EQ(QPushMessages::cut("a\xc3\xa9", 2), "a");
}

TEST_F(AnalyticsPushMessagesTest, MessagesFromTheInboxFolderAndWithNobodySignedIn) {
    auto inbox = engine::Assets::writableRoot() / "cloud" / "push-inbox";
    std::filesystem::create_directories(inbox);
    std::ofstream(inbox / "1.json") << R"({"title":"From the inbox","body":"Hello"})";
    advance(1.2);  // the inbox is looked at once a second
    settle(5);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].notificationTitle, "From the inbox");
    // The file is gone once its message was taken, so it cannot be delivered a second time.
    EXPECT_FALSE(std::filesystem::exists(inbox / "1.json"));

    // Signed out: the save fails and the message is logged as ignored.
    session->uid.clear();
    messaging->inject({{"title", "t"}, {"body", "b"}});
    settle(10);
    EXPECT_TRUE(logged("Ignored local notification"));
}

}  // namespace
