// The Lab's game statistics on the whole app: one selector per enabled catalogue game, made
// once, with its last-played date refreshed at every opening; the game card of a game
// without history and of games with one or two high scores, the percentile of the newest
// high score, and dates with another separator.
#include <string>
#include <vector>

#include "shell/lab/GameStatSelectorController.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;

namespace {

// The tests open the section through the Lab's menu, then read the texts straight from the manager
// and its selectors. Each opening prepares the Lab anew, so records planted beforehand show up in
// the selectors, which themselves stay the same objects from one opening to the next. Cards are
// opened either by tapping a selector or by handing its game model to openGameCard.
class LabGameStatsTest : public LabFixture {
protected:
    bool openGameStats() { return openSection("GameStatsButton"); }
    // Returns null when the game has no selector, as with a disabled game. The pointer is borrowed
    // from the manager's list.
    static GameStatSelectorController* selectorOf(const std::string& id) {
        for (const auto& s : lab()->gameStatCreatedStatSelectors)
            if (s && s->GameModel.gameId == id) return s.get();
        return nullptr;
    }
    static std::string label(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    // The order here is the order of the expected lists: name, category, plays, time, best score,
    // stat description, stat, percentile and the bar's own percentile.
    std::vector<std::string> cardTexts() const {
        QLabManager* m = lab();
        return {label(m->gameNameText), label(m->gameMainCategoryText), label(m->totalPlaysCountDynamicText), label(m->totalTimeDynamicText),
                label(m->bestScoreDynamicText), label(m->bestStatDynamicDescriptionText), label(m->bestStatDynamicText), label(m->percentileText),
                label(m->percentileBarText)};
    }
    static std::vector<std::string> topScores() {
        std::vector<std::string> out;
        for (size_t i = 0; i < 3; ++i) out.push_back(label(lab()->topScoreTexts[i]) + " " + label(lab()->topScoreDateTexts[i]));
        return out;
    }
};

TEST_F(LabGameStatsTest, SelectorsFollowTheCatalogueOnceAndRefreshTheirLastPlayedDate) {
    // Disabled before the first opening, because the selectors are made then and only once.
    presets()->GameModelsPreset[4].isEnabled = false;  // the second game of the catalogue
    setTimeZoneMinutes(180);
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openGameStats());
    std::vector<std::string> expected, made;
    // Entries with an empty id are skipped as well as disabled ones. Comparing whole lists also
    // checks that the catalogue's order is kept.
    for (const auto& g : presets()->GameModelsPreset)
        if (!g.gameId.empty() && g.isEnabled) expected.push_back(g.gameId);
    for (const auto& s : lab()->gameStatCreatedStatSelectors) made.push_back(s->GameModel.gameId);
    EXPECT_EQ(made, expected);
    EXPECT_FALSE(selectorOf(presets()->GameModelsPreset[4].gameId));
    GameStatSelectorController* riroz = selectorOf("Riroz_Avava");
    ASSERT_TRUE(riroz);
    EXPECT_EQ(riroz->gameTitle->text(), "Riroz Avava");
    EXPECT_EQ(riroz->gameLastPlayedText->text(), "Never Played");

    // 2025-01-06 22:30 UTC is 07/01/2025 in the device's zone (UTC+3).
    plantScores("Riroz_Avava", {{kServerMs + 10 * kHour + 30 * 60000, 500}});
    // The planted play is at 22:30 UTC on the 6th, which is 01:30 on the 7th three hours east. The
    // pointer taken at the first opening is used again below, so it also shows that the selector
    // was refreshed and not remade.
    ASSERT_TRUE(openGameStats());
    EXPECT_EQ(lab()->gameStatCreatedStatSelectors.size(), expected.size());
    EXPECT_EQ(lab()->gameSelectorParentTransform->gameObject()->children().size(), expected.size());
    EXPECT_EQ(riroz->gameLastPlayedText->text(), "Last Played : 07/01/2025");
    // Another separator of dates.
    lab()->dateSeparator = ".";
    ASSERT_TRUE(openGameStats());
    EXPECT_EQ(riroz->gameLastPlayedText->text(), "Last Played : 07.01.2025");
}

TEST_F(LabGameStatsTest, TheCardOfAGameWithoutHistoryShowsZeros) {
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openGameStats());
    GameStatSelectorController* math = selectorOf("Math");
    ASSERT_TRUE(math);
    lab()->openGameCard(math->GameModel);
    EXPECT_TRUE(lab()->GameCardContainer->activeSelf());
    // Without a record the card still fills each text, and the description falls back to "Best
    // Stat ".
    EXPECT_EQ(cardTexts(), (std::vector<std::string>{"Math", "PROBLEMSOLVING", "0", "0 Min", "0", "Best Stat ", "0", "0", "0"}));
    EXPECT_EQ(lab()->gameDescriptionText->text(), math->GameModel.shortDescription);
    EXPECT_FLOAT_EQ(lab()->percentileBarFill->fillAmount(), 0);
    EXPECT_EQ(topScores(), (std::vector<std::string>{"0 -/-/-", "0 -/-/-", "0 -/-/-"}));
    EXPECT_EQ(analyticsCount("game_stats_panel|GameStatPanel|game_stats_card_opened"), 1);
    EXPECT_EQ(analyticsCount("aggregated_gamestat_card_open"), 1);
    ASSERT_TRUE(tapObject("GameCardCloseButton"));
    EXPECT_FALSE(lab()->GameCardContainer->activeSelf());
}

TEST_F(LabGameStatsTest, TheCardShowsTheNewestHighScoresFirstWithTheirPercentile) {
    ASSERT_TRUE(signIn());
    quiet();
    // Two high scores (the 650 beat nothing): the newest, 700, is the best shown.
    const int64_t d1 = kServerMs - 3 * kDay, d2 = kServerMs - 2 * kDay, d3 = kServerMs - kDay;
    // 600 starts the high-score list, 550 stays out and 700 joins it. Three plays of 3.5 minutes
    // make 10.5, shown as "11 Min".
    plantScores("Riroz_Avava", {{d1, 600}, {d2, 550}, {d3, 700}}, 3.5);
    // The card's stat must come from this node: 18 differs from the 14 (700 / 50) stored with the
    // high score itself.
    setValue("stats/Riroz_Avava", {{"bests", {{"numberOfCorrectMoves", 18}}},
                                   {"descriptions", {{"0-numberOfCorrectMoves", "Correct deliveries "}}}});
    plantComparison("Riroz_Avava", 560, 140);  // 700 lies one deviation above the mean
    ASSERT_TRUE(openGameStats());
    GameStatSelectorController* riroz = selectorOf("Riroz_Avava");
    ASSERT_TRUE(riroz);
    tap(screenPointOf(riroz->gameObject()));
    ASSERT_TRUE(lab()->GameCardContainer->activeSelf());
    EXPECT_EQ(cardTexts(),
              (std::vector<std::string>{"Riroz Avava", "ATTENTION", "3", "11 Min", "700", "Correct deliveries ", "18", "84", "84"}));
    // (700 - 560) / 140 is 1, and the normal distribution lies 0.8413 below one deviation. The
    // texts show it as 84, while the bar keeps the fraction.
    EXPECT_NEAR(lab()->percentileBarFill->fillAmount(), 0.8413f, 1e-3f);
    EXPECT_EQ(topScores(), (std::vector<std::string>{"700 05/01/2025", "600 03/01/2025", "0 -/-/-"}));
    // One high score.
    plantScores("Math", {{d2, 300}});
    // Opened without going back through the menu, so the card itself must read the new scores. The
    // second row must also lose the 600 left by the previous card.
    lab()->openGameCard(*presets()->getModelById("Math"));
    EXPECT_EQ(topScores(), (std::vector<std::string>{"300 04/01/2025", "0 -/-/-", "0 -/-/-"}));
    // The card's dates follow the separator too.
    lab()->dateSeparator = "-";
    lab()->openGameCard(*presets()->getModelById("Math"));
    EXPECT_EQ(topScores()[0], "300 04-01-2025");
}

} // namespace
