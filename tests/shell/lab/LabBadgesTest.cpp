// The Lab's badge section on the whole app: each family's highest earned tier and its icon,
// later passes updating the families, the groups' counts, the detail view's pages, dots,
// dates and page, and the play button to the Games tab.
#include <string>
#include <vector>

#include "shell/lab/BadgeGroupSelectorController.h"
#include "shell/lab/BadgeSelector.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;
using CONDITION = IQBadgeManager::CONDITION;

namespace {

class LabBadgesTest : public LabFixture {
protected:
    bool openBadges() { return openSection("BadgesButton"); }
    // The family whose first tier has this condition.
    static BadgeSelector* family(CONDITION first) {
        engine::GameObject* go = object("BadgeFamily_" + std::to_string(static_cast<int>(first)));
        return go ? go->getComponent<BadgeSelector>() : nullptr;
    }
    static void earn(CONDITION c, int64_t at = 0) {
        auto b = badge(c);
        b->SetBadgeEarned();
        b->SetBadgeEarnedTimestamp(at);
    }
    static std::vector<bool> dots() {
        std::vector<bool> out;
        for (const auto& d : lab()->createdPagination) out.push_back(d->isOn());
        return out;
    }
};

TEST_F(LabBadgesTest, AFamilyShowsItsHighestEarnedTier) {
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openBadges());
    BadgeSelector* minutes = family(CONDITION::ACTIVE30MINS);
    ASSERT_TRUE(minutes);
    ASSERT_EQ(minutes->badges.size(), 5u);
    EXPECT_EQ(minutes->badgeNameText->text(), "Active 30 minutes");
    struct Case {
        std::vector<CONDITION> earned;
        int index;
    };
    const std::vector<Case> cases{
        {{}, -1},
        {{CONDITION::ACTIVE30MINS}, 0},
        {{CONDITION::ACTIVE30MINS, CONDITION::ACTIVE120MINS}, 2},  // tiers 0 and 2, not 1
        {{CONDITION::ACTIVE300MINS}, 4},
    };
    for (const Case& c : cases) {
        badges()->ResetAllBadges();
        for (CONDITION e : c.earned) earn(e);
        minutes->SetBadgeToCorrectObjective();
        EXPECT_EQ(minutes->activeBadgeIndex, c.index);
        const size_t shown = c.index == -1 ? 0 : static_cast<size_t>(c.index);
        EXPECT_EQ(minutes->badgeIcon->sprite(), minutes->badges[shown]->icon);
        EXPECT_FLOAT_EQ(minutes->badgeIcon->color().a, c.index == -1 ? 0.2f : 1.0f);
    }

    // A later pass (a badge earned after the section first showed) updates the family.
    badges()->ResetAllBadges();
    setValue("gameActivity/totalPlayTime", 65);
    quiet();
    EXPECT_EQ(minutes->activeBadgeIndex, 1);
}

TEST_F(LabBadgesTest, GroupsCountTheirEarnedBadges) {
    ASSERT_TRUE(signIn());
    quiet();
    setValue("gameActivity/totalPlayCount", 26);  // 10 and 25 games, and the same workout tiers
    quiet();
    while (closeBadgePopUp()) quiet();
    ASSERT_TRUE(openBadges());
    const auto& groups = lab()->badgeGroupSelectorControllers;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->completedBadgesText->text(), "2 / 24 Badges Earned.");
    EXPECT_EQ(groups[1]->completedBadgesText->text(), "0 / 45 Badges Earned.");
    EXPECT_EQ(groups[2]->completedBadgesText->text(), "0 / 25 Badges Earned.");
    size_t families = 0;
    for (const auto& g : groups) families += g->badgeSelectors.size();
    EXPECT_EQ(families, 24u);
}

TEST_F(LabBadgesTest, TheDetailViewPagesThroughTheTiersWithDotsAndDates) {
    setTimeZoneMinutes(-300);
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openBadges());
    // Earned 2025-01-06 02:00 UTC: the 5th in the device's zone, the 6th as the badge shows it.
    const int64_t earned = kServerMs - 10 * kHour;
    earn(CONDITION::COMPLETE10GAMES, earned);
    earn(CONDITION::COMPLETE25GAMES, earned + kDay);
    // Earned in this run: its time (the device's now) comes with the next pass.
    earn(CONDITION::COMPLETE50GAMES, 0);
    setDeviceUtcMs(kServerMs + 2 * kDay);
    BadgeSelector* games = family(CONDITION::COMPLETE10GAMES);
    ASSERT_TRUE(games);
    games->SetBadgeToCorrectObjective();
    ASSERT_TRUE(tapObject("BadgeFamily_11"));
    advance(0.5);
    ASSERT_TRUE(lab()->badgeDetailParent->activeSelf());
    ASSERT_EQ(lab()->createdBadgeDetails.size(), 5u);
    ASSERT_EQ(lab()->badgeDetailScrollSnap->pageCount(), 5);
    EXPECT_EQ(lab()->createdPagination.size(), 5u);
    for (const auto& d : lab()->createdPagination) EXPECT_TRUE(lab()->badgePaginationParent->hasToggle(d.get()));
    auto page = [](size_t i) { return lab()->createdBadgeDetails[i].get(); };
    EXPECT_EQ(page(0)->badgeNameText->text(), "10 Games");
    EXPECT_EQ(page(0)->badgeEarnedDateText->text(), "06 January 2025");
    EXPECT_EQ(page(1)->badgeEarnedDateText->text(), "07 January 2025");
    EXPECT_FLOAT_EQ(page(1)->badgeIcon->color().a, 1);
    EXPECT_EQ(page(2)->badgeEarnedDateText->text(), "08 January 2025");
    EXPECT_FLOAT_EQ(page(2)->badgeIcon->color().a, 1);
    EXPECT_EQ(page(3)->badgeEarnedDateText->text(), "Not earned yet");
    EXPECT_FLOAT_EQ(page(3)->badgeIcon->color().a, 0.2f);
    // The view opens on the highest earned tier, its dot on.
    EXPECT_EQ(lab()->badgeDetailScrollSnap->currentPage(), 2);
    EXPECT_EQ(dots(), (std::vector<bool>{false, false, true, false, false}));
    // Paging moves the dot; a dot moves the page.
    lab()->badgeDetailScrollSnap->goToPage(3);
    EXPECT_EQ(dots(), (std::vector<bool>{false, false, false, true, false}));
    tap(screenPointOf(lab()->createdPagination[0]->gameObject()));
    EXPECT_EQ(lab()->badgeDetailScrollSnap->currentPage(), 0);

    // A family with no earned tier shows its own pages where the carousel stands.
    ASSERT_TRUE(tapObject("BadgeDetailCloseButton"));
    EXPECT_FALSE(lab()->badgeDetailParent->activeSelf());
    BadgeSelector* streak = family(CONDITION::STREAK3DAYS);
    streak->SetBadgeToCorrectObjective();
    ASSERT_EQ(streak->activeBadgeIndex, -1);
    streak->OnBadgeClicked();
    EXPECT_EQ(lab()->createdBadgeDetails.size(), 4u);
    EXPECT_EQ(lab()->badgeDetailScrollSnap->pageCount(), 4);
    EXPECT_EQ(lab()->badgePaginationParent->gameObject()->children().size(), 4u);
    EXPECT_EQ(lab()->badgeDetailScrollSnap->currentPage(), 0);
    EXPECT_EQ(page(0)->badgeNameText->text(), "3 Day Streak");

    // Play leads to the Games tab.
    ASSERT_TRUE(tapObject("BadgeDetailPlayButton"));
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Games);
}

} // namespace
