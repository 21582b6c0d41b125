// The in-app notification list on the whole app: rows newest first, the read marking and
// its store write, the bells of the open buttons, clear all, the list's size and texts
// from outside shown plainly.
#include <string>
#include <vector>

#include "shell/settings/NotificationPrefabController.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// Signs in to the running app, stores notifications through the database manager and reads back
// what the list, the bells and the server node make of them. receive() waits for its write and
// then steps five more frames, so the list has time to follow the stored data before a test looks
// at it. titles() reads the manager's row vector while rowObjects() counts scene children, so a
// row dropped from one but left in the other shows up as a difference.
class ShellNotificationsTest : public qtest::ShellHarness {
protected:
    void receive(const std::string& title, const std::string& body, bool read = false) {
        auto t = rdb()->saveReceivedNotificationAsync(NotificationModel{title, body, read});
        // A failed fatal assertion leaves only this helper, not the calling test, which then goes
        // on to its own checks without the row.
        ASSERT_TRUE(stepUntil([&] { return t.isCompleted(); }));
        step(5);
    }
    static std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const auto& r : ui()->createdNotificationPrefabs) out.push_back(r->notificationTitle->text());
        return out;
    }
    // Which sprite every open button's bell shows: 0 all read, 1 something unread, -1 mixed.
    static int bellSprite() {
        QUIManager* m = ui();
        // -2 marks that no image has been looked at yet, and it is also the result when there are
        // no open buttons.
        int shown = -2;
        for (const auto& image : m->notificationOpenButtonImages) {
            const int s = image->sprite() == m->notificationOpenButtonSprites[1] ? 1 : image->sprite() == m->notificationOpenButtonSprites[0] ? 0 : -1;
            // The first image sets the value and a later one that differs turns it to -1: sprites
            // 1 and 0 give 1, then -1. Once mixed it stays -1, because a following 0 or 1 no
            // longer equals it.
            shown = shown == -2 || shown == s ? s : -1;
        }
        return shown;
    }
    // The rows in the container, as built.
    static size_t rowObjects() {
        size_t n = 0;
        for (const auto& child : ui()->notificationPrefabParent->gameObject()->children()) n += child->activeSelf();
        return n;
    }
};

TEST_F(ShellNotificationsTest, RowsComeNewestFirstAndReadingOneTurnsItsBellAndTheOpenButtons) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    EXPECT_TRUE(m->createdNotificationPrefabs.empty());
    EXPECT_EQ(m->notificationOpenButtonImages.size(), 2u);
    EXPECT_EQ(bellSprite(), 0);
    EXPECT_TRUE(m->notificationEmptyText->activeSelf());

    receive("first", "one", true);
    // Only the middle row is unread, so the bells have to react to any unread row and not just to
    // the newest or the oldest.
    receive("second", "two");
    receive("third", "three", true);
    EXPECT_EQ(titles(), (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_EQ(rowObjects(), 3u);
    EXPECT_FALSE(m->notificationEmptyText->activeSelf());
    EXPECT_EQ(bellSprite(), 1);
    // This pointer owns nothing and is used to the end of the test, so it relies on the read
    // marking changing the row in place instead of rebuilding the list.
    NotificationPrefabController* second = m->createdNotificationPrefabs[1].get();
    // The two index orders are opposite: colour 0 is the unread row's, while sprite 1 is the
    // unread one on the open buttons.
    EXPECT_EQ(second->notificationBellIcon->color(), second->bellIconColors[0]);
    EXPECT_EQ(m->createdNotificationPrefabs[0]->notificationBellIcon->color(), second->bellIconColors[1]);

    // Opened from the Home view's bell, then the row tapped.
    m->onHomeButtonClicked();
    advance(1.5);
    ASSERT_TRUE(tapObject("HomeNotificationButton"));
    advance(0.6);
    EXPECT_TRUE(m->notificationPanel->activeSelf());
    EXPECT_EQ(analyticsCount("home_view_events|HomeView|home_notification_bell_clicked"), 1);
    tap(screenPointOf(second->gameObject()));
    EXPECT_EQ(second->notificationBellIcon->color(), second->bellIconColors[1]);
    EXPECT_TRUE(second->model.notificationHasRead);
    EXPECT_EQ(bellSprite(), 0);
    // The row, its model and the bells were checked before these frames, so they must not wait for
    // the store; the server value gets ten frames to arrive.
    step(10);
    const std::string key = second->notificationID;
    EXPECT_EQ(serverValue(userPath("notifications/" + key + "/notificationHasRead")).value(), true);
    // Tapping it again changes nothing.
    tap(screenPointOf(second->gameObject()));
    EXPECT_EQ(bellSprite(), 0);
}

TEST_F(ShellNotificationsTest, ClearAllWaitsForTheRemovalsBeforeItRebuilds) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    // An empty list: nothing removed, the empty list rebuilt.
    m->OnNotificationClearAllButtonClicked();
    step(5);
    EXPECT_TRUE(m->createdNotificationPrefabs.empty());

    receive("a", "1");
    receive("b", "2");
    ASSERT_EQ(m->createdNotificationPrefabs.size(), 2u);
    EXPECT_EQ(bellSprite(), 1);
    m->OnNotificationClearAllButtonClicked();
    // Until the removals are stored the rows stay.
    EXPECT_EQ(m->createdNotificationPrefabs.size(), 2u);
    // No frames are stepped between the list running empty and the server check, so dropping the
    // rows before the node is gone would fail here.
    ASSERT_TRUE(stepUntil([&] { return m->createdNotificationPrefabs.empty(); }));
    EXPECT_FALSE(serverValue(userPath("notifications")).exists());
    EXPECT_TRUE(rdb()->retrieveAllReceivedNotifications().empty());
    EXPECT_EQ(bellSprite(), 0);
    step(3);
    EXPECT_EQ(rowObjects(), 0u);
}

TEST_F(ShellNotificationsTest, AnEleventhMessageLeavesTheNewestTen) {
    ASSERT_TRUE(startSignedIn());
    for (int i = 1; i <= 11; ++i) receive("m" + std::to_string(i), "body");
    // receive() waits for its own write only; these frames leave time for the oldest entry to go
    // as well. With eleven stored, m1 drops out, which leaves m11 at the front and m2 at the back.
    step(10);
    ASSERT_EQ(ui()->createdNotificationPrefabs.size(), 10u);
    EXPECT_EQ(titles().front(), "m11");
    EXPECT_EQ(titles().back(), "m2");
    EXPECT_EQ(rowObjects(), 10u);
}

TEST_F(ShellNotificationsTest, TextsWithMarkupAreShownPlainlyAndCut) {
    ASSERT_TRUE(startSignedIn());
    receive("<b>Big</b> <sprite=1>", std::string(300, 'x'));
    NotificationPrefabController* row = ui()->createdNotificationPrefabs.at(0).get();
    EXPECT_EQ(row->notificationTitle->text(), "<b>Big</b> <sprite=1>");
    EXPECT_FALSE(row->notificationTitle->supportRichText());
    EXPECT_FALSE(row->notificationBody->supportRichText());
    // size() counts bytes, which equals the number of characters here because the body is plain
    // ASCII.
    EXPECT_LE(row->notificationBody->text().size(), QUIManager::kNotificationTextLimit);
}

TEST_F(ShellNotificationsTest, AChangeElsewhereInTheNodeDoesNotRebuildTheList) {
    ASSERT_TRUE(startSignedIn());
    receive("kept", "row");
    Ref<NotificationPrefabController> row = ui()->createdNotificationPrefabs.at(0);
    auto write = rdb()->saveAgeGroup("25-34");
    ASSERT_TRUE(stepUntil([&] { return write.isCompleted(); }));
    step(5);
    ASSERT_EQ(ui()->createdNotificationPrefabs.size(), 1u);
    // The count alone would not show a rebuild, since that would also end with one row; the same
    // address shows that the row was kept.
    EXPECT_EQ(ui()->createdNotificationPrefabs[0].get(), row.get());
    EXPECT_TRUE(row);
}

} // namespace
