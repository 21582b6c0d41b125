// The Workouts tab on the whole app: the cards of the catalogue's workouts in their
// difficulty lists, their last-played labels against the server's time, the difficulty
// switch, and the landing and info views of a workout.
#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/GameTagController.h"
#include "core/texts/QTexts.h"
#include "engine/render/SpriteLabels.h"
#include "shell/progress/QWorkoutManager.h"
#include "shell/ui/WorkoutCategoryFilterButton.h"
#include "shell/ui/WorkoutInfoViewIncludedGameController.h"
#include "shell/ui/WorkoutSelectorController.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// Runs the signed-in app through the harness and compares what the Workouts tab shows with the
// catalogue in presets(). The tests drive the UI by taps or by direct calls on ui(), then let
// steps or time pass before reading the widgets. Last-played times travel from database() through
// rdb() to the cards, so a test has to wait for the stored value before asking for new labels.
// Changes to the catalogue come before startSignedIn(), because the cards already exist when it
// returns.
class ShellWorkoutViewsTest : public qtest::ShellHarness {
protected:
    // Returns a reference into the catalogue's own vector, so adding a workout afterwards can
    // leave it dangling. An unknown id throws, which spares callers a null check.
    static const WorkoutModel& workoutById(int id) {
        for (const auto& w : presets()->WorkoutModels)
            if (w.workoutID == id) return w;
        throw std::runtime_error("no workout " + std::to_string(id));
    }
    // Gives null when no card has the name, which the tests also use to prove that a card is
    // absent. The pointer is borrowed from the UI's list of created cards, and empty entries in
    // that list are passed over.
    static WorkoutSelectorController* cardOf(const std::string& name) {
        for (const auto& c : ui()->workoutViewCreatedWorkoutSelectors)
            if (c && c->workoutModel.name == name) return c.get();
        return nullptr;
    }
    // Walks the scene's children rather than the list of created cards, so a result proves both
    // the parent and the order of the cards. Children without a card component are left out.
    static std::vector<std::string> cardNamesUnder(size_t difficulty) {
        std::vector<std::string> out;
        for (const auto& child : ui()->workoutViewScrollContentParents.at(difficulty)->gameObject()->children())
            if (auto* card = child->getComponent<WorkoutSelectorController>()) out.push_back(card->workoutModel.name);
        return out;
    }
    // Stores a last-played time for the workout, so many milliseconds before the server's now.
    void storeLastPlayed(const std::string& name, int64_t agoMs) {
        // The time is stored as text holding milliseconds. A negative agoMs gives a time ahead of
        // the server's now.
        database()->set(userPath("workoutActivity/workoutLastPlayedDates/" + name), std::to_string(serverMs - agoMs));
        // Waits for the exact text, not just for the key, since an earlier call may have left an
        // older time under the same name. The count check comes first because at() throws on a
        // missing key.
        ASSERT_TRUE(stepUntil([&] { return rdb()->retrieveWorkoutLastPlayedDateAsync().count(name) == 1 &&
                                           rdb()->retrieveWorkoutLastPlayedDateAsync().at(name) == std::to_string(serverMs - agoMs); }));
    }
    // The steps give the new labels time to reach the cards before a test reads them.
    void refreshLastPlayed() {
        ui()->setWorkoutLastPlayedState();
        step(10);
    }
};

TEST_F(ShellWorkoutViewsTest, CardsComeFromTheEnabledWorkoutsOfEachDifficultyList) {
    // A disabled workout, and one whose difficulty has no list.
    auto& workouts = presets()->WorkoutModels;
    // Done before signing in, so that the cards are built from the changed catalogue.
    workouts[0].isEnabled = false;
    WorkoutModel odd = workouts[1];
    // The copy keeps the id of workouts[1], so the new name is what tells the two apart when cards
    // are looked up.
    odd.name = "No List";
    odd.workoutDifficulty = static_cast<eWorkoutDifficulty>(2);
    // May move the vector's storage, so references to single workouts are taken only after this
    // point.
    workouts.push_back(odd);
    ASSERT_TRUE(startSignedIn());

    // Filled in catalogue order, so the comparisons below check the order of the cards as well as
    // which ones exist. The workout without a list falls into neither vector.
    std::vector<std::string> casual, advanced;
    for (const auto& w : workouts) {
        if (!w.isEnabled) continue;
        if (w.workoutDifficulty == eWorkoutDifficulty::CASUAL) casual.push_back(w.name);
        if (w.workoutDifficulty == eWorkoutDifficulty::ADVANCED) advanced.push_back(w.name);
    }
    EXPECT_EQ(cardNamesUnder(0), casual);
    EXPECT_EQ(cardNamesUnder(1), advanced);
    // Equal totals rule out a card that was created but placed under neither list.
    EXPECT_EQ(ui()->workoutViewCreatedWorkoutSelectors.size(), casual.size() + advanced.size());
    EXPECT_FALSE(cardOf(workouts[0].name));
    EXPECT_FALSE(cardOf("No List"));

    // A card's contents.
    const WorkoutModel& w = workoutById(2);
    WorkoutSelectorController* card = cardOf(w.name);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->workoutName->text(), w.name);
    EXPECT_EQ(card->workoutShortDescription->text(), w.shortDescription);
    EXPECT_EQ(card->repeatIntervalText->text(), std::to_string(w.recommendedRepeatInterval) + " Days");
    EXPECT_EQ(card->workoutImage->sprite(), ui()->WorkoutSelectorImageList.at(2));
    EXPECT_FALSE(card->lastPlayedPanel->activeSelf());
    // A fatal check, because the loop below indexes the created icons by the position of the game.
    ASSERT_EQ(card->createdIncludedGameIcons.size(), w.includedGames.size());
    step(3);
    const auto icons = SpriteLabels::loadAll(QUIManager::kGameSmallIconsLabel);
    ASSERT_TRUE(stepUntil([&] { return icons.isCompleted(); }));
    for (size_t i = 0; i < w.includedGames.size(); ++i) {
        // The picture sits on the first child of the created icon object, not on the object
        // itself.
        Image* icon = card->createdIncludedGameIcons[i]->transform()->child(0)->gameObject()->getComponent<Image>();
        EXPECT_EQ(icon->sprite(), icons.result().at(w.includedGames[i])) << w.includedGames[i];
    }
    // Every card's icon strip is reset with the tab's scroll views.
    EXPECT_NE(std::find(ui()->WorkoutScrollRects.begin(), ui()->WorkoutScrollRects.end(), card->workoutGameIconScrollViewParent),
              ui()->WorkoutScrollRects.end());

    // The card opens its landing view.
    ASSERT_TRUE(tapObject("WorkoutsTab") || ui()->tabMenuLastState == eTabMenu::Workouts);
    advance(0.6);
    tap(screenPointOf(cardOf(casual[0])->gameObject()));
    EXPECT_TRUE(ui()->workoutLandingViewParent->activeSelf());
    EXPECT_EQ(ui()->selectedWorkoutForInfoViewModel.name, casual[0]);
}

TEST_F(ShellWorkoutViewsTest, TheLastPlayedLabelsFollowTheServersTime) {
    // An offset of 330 minutes, not a whole number of hours, shows that the labels depend on
    // elapsed time and not on the device's calendar day.
    setTimeZoneMinutes(5 * 60 + 30);
    ASSERT_TRUE(startSignedIn());
    const WorkoutModel& w = workoutById(2);  // repeated every 3 days
    ASSERT_EQ(w.recommendedRepeatInterval, 3);
    WorkoutSelectorController* card = cardOf(w.name);
    ASSERT_TRUE(card);
    // 64-bit, because 40 days are 3,456,000,000 ms, more than a signed 32-bit integer can hold.
    constexpr int64_t minute = 60'000, hour = 60 * minute, day = 24 * hour;
    // The picture is an index into the card's lastPlayedStatusIcons: 0 until the repeat interval
    // has passed, 1 from then on.
    struct Case {
        int64_t ago;
        const char* text;
        int picture;
    };
    // Pairs of cases sit on both sides of each change of unit, and part units are dropped: one
    // millisecond short of an hour is 3,599,999 ms, which gives 59 minutes. "Yesterday" covers 24
    // hours up to just under 48. The picture changes at exactly 3 days, the workout's interval.
    // The order matters at the end, since the last case leaves the label that the check after the
    // loop expects.
    const Case cases[] = {
        {30'000, "Last played: 0 Minutes ago", 0},
        {10 * minute, "Last played: 10 Minutes ago", 0},
        {hour - 1, "Last played: 59 Minutes ago", 0},
        {hour, "Last played: 1 Hours ago", 0},
        {5 * hour, "Last played: 5 Hours ago", 0},
        {day - 1, "Last played: 23 Hours ago", 0},
        {day, "Last played: Yesterday", 0},
        {36 * hour, "Last played: Yesterday", 0},
        {2 * day - 1, "Last played: Yesterday", 0},
        {2 * day, "Last played: 2 Days ago", 0},
        {50 * hour, "Last played: 2 Days ago", 0},
        {3 * day - 1, "Last played: 2 Days ago", 0},
        {3 * day, "Last played: 3 Days ago", 1},
        {40 * day, "Last played: 40 Days ago", 1},
        {-5 * minute, "Last played: 0 Minutes ago", 0},  // a time ahead of the server's now
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        storeLastPlayed(w.name, c.ago);
        refreshLastPlayed();
        EXPECT_TRUE(card->lastPlayedPanel->activeSelf());
        EXPECT_EQ(card->lastPlayedText->text(), c.text);
        EXPECT_EQ(card->lastPlayedIcon->sprite(), card->lastPlayedStatusIcons[static_cast<size_t>(c.picture)]);
    }
    // A stored time that is no number is skipped: the card keeps its label.
    database()->set(userPath("workoutActivity/workoutLastPlayedDates/" + w.name), "soon");
    // at() is fine without a count check here, because the loop has already stored a time under
    // this name.
    ASSERT_TRUE(stepUntil([&] { return rdb()->retrieveWorkoutLastPlayedDateAsync().at(w.name) == "soon"; }));
    refreshLastPlayed();
    // This is the label left by the last case, five minutes ahead of the server.
    EXPECT_EQ(card->lastPlayedText->text(), "Last played: 0 Minutes ago");
    EXPECT_TRUE(logged("Skipped the last-played time of " + w.name));
    // Cards without a stored time stay as they are.
    EXPECT_FALSE(cardOf(workoutById(0).name)->lastPlayedPanel->activeSelf());
}

TEST_F(ShellWorkoutViewsTest, TheLabelsRefreshAfterAStoredCompletion) {
    ASSERT_TRUE(startSignedIn());
    const WorkoutModel& w = workoutById(4);
    WorkoutSelectorController* card = cardOf(w.name);
    ASSERT_TRUE(card);
    // Nine days, long enough for the card to show picture 1, so the later change to picture 0 can
    // be seen.
    storeLastPlayed(w.name, 9 * 24 * 3600'000LL);
    refreshLastPlayed();
    EXPECT_EQ(card->lastPlayedText->text(), "Last played: 9 Days ago");
    EXPECT_EQ(card->lastPlayedIcon->sprite(), card->lastPlayedStatusIcons[1]);

    // Moves the server's clock so that the saved time can be told from the old now: a completion
    // stored with the earlier time would read 5 minutes, not 0.
    serverMs += 5 * 60'000;
    rdb()->saveWorkoutLastPlayedDateAsync(w);
    // No refresh is requested here, so the label can only change as a result of the save itself.
    ASSERT_TRUE(stepUntil([&] { return card->lastPlayedText->text() == "Last played: 0 Minutes ago"; }));
    EXPECT_EQ(card->lastPlayedIcon->sprite(), card->lastPlayedStatusIcons[0]);
}

TEST_F(ShellWorkoutViewsTest, TheDifficultySwitchShowsOneListAndPutsItsButtonOnTop) {
    ASSERT_TRUE(startSignedIn());
    // Starts from another tab, so that the switch below must also bring up the Workouts tab.
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(0.6);
    auto& buttons = ui()->workoutDifficultyControlButtons;
    ASSERT_EQ(buttons.size(), 2u);
    // Siblings are drawn in child order, so the last child of this parent is the one on top.
    auto* switcher = buttons[0]->transform()->parent();
    // Casual is selected at start, and so drawn on top.
    EXPECT_EQ(switcher->child(switcher->childCount() - 1), buttons[0]->transform());
    EXPECT_TRUE(ui()->workoutViewScrollContainers[0]->activeSelf());
    EXPECT_FALSE(ui()->workoutViewScrollContainers[1]->activeSelf());

    ui()->OnWorkoutAdvancedScrollClicked();
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Workouts);
    advance(0.6);
    EXPECT_FALSE(ui()->workoutViewScrollContainers[0]->activeSelf());
    EXPECT_TRUE(ui()->workoutViewScrollContainers[1]->activeSelf());
    EXPECT_EQ(switcher->child(switcher->childCount() - 1), buttons[1]->transform());
    // The background is the graphic that the button tints, reached through a cast to Image for its
    // sprite.
    auto bg = [](WorkoutCategoryFilterButton* b) { return dynamic_cast<Image*>(b->button->targetGraphic.get()); };
    EXPECT_EQ(bg(buttons[1].get())->sprite(), buttons[1]->selectedBG);
    EXPECT_EQ(buttons[1]->buttonText->color(), buttons[1]->selectedColor);
    EXPECT_EQ(bg(buttons[0].get())->sprite(), buttons[0]->normalBG);
    EXPECT_EQ(buttons[0]->buttonText->color(), buttons[0]->normalColor);
    EXPECT_EQ(analyticsCount("workout_view_events|WorkoutView|workout_category_filter_advanced"), 1);

    ASSERT_TRUE(tapObject("Difficulty_CASUAL"));
    EXPECT_TRUE(ui()->workoutViewScrollContainers[0]->activeSelf());
    EXPECT_FALSE(ui()->workoutViewScrollContainers[1]->activeSelf());
    EXPECT_EQ(switcher->child(switcher->childCount() - 1), buttons[0]->transform());
    // A count of 1 also shows that the selection of Casual at start was not logged as a click.
    EXPECT_EQ(analyticsCount("workout_view_events|WorkoutView|workout_category_filter_casual"), 1);
}

TEST_F(ShellWorkoutViewsTest, TheLandingViewCountsTheGamesAndShowsEachSkillOnce) {
    ASSERT_TRUE(startSignedIn());
    // Two games that share a sub-category.
    WorkoutModel w = workoutById(0);
    // w is a copy, so replacing its games further down leaves the catalogue untouched.
    ASSERT_EQ(w.includedGames.size(), 4u);
    ui()->activateWorkoutLandingViewModel(w);
    step(2);
    EXPECT_TRUE(ui()->workoutLandingViewParent->activeSelf());
    EXPECT_EQ(ui()->workoutLandingViewWorkoutName->text(), w.name);
    EXPECT_EQ(ui()->workoutLandingViewMainCategory->text(), w.workoutMainCategory);
    EXPECT_EQ(ui()->workoutLandingViewLongDescription->text(), w.description);
    EXPECT_EQ(ui()->workoutLandingViewLogoImage->sprite(), ui()->WorkoutLogoImageList.at(0));
    EXPECT_EQ(ui()->workoutLandingViewNumberOfGames->text(), "4 Games");
    // Three minutes per game: 4 games give 12, and the 2 games below give 6.
    EXPECT_EQ(ui()->workoutLandingViewEstimatedPlayTime->text(), "12 Min");
    EXPECT_EQ(ui()->workoutLandingViewIconsList.size(), 4u);
    // Collects the tags in the order they first appear, while total also counts the repeats. The
    // chips must match this order.
    std::vector<std::string> expected;
    size_t total = 0;
    for (const auto& id : w.includedGames) {
        const auto game = presets()->getModelById(id);
        for (eGameSubCategory sub : game->gameSubCategoryList) {
            ++total;
            const std::string tag(QTexts::gameTag(sub));
            if (std::find(expected.begin(), expected.end(), tag) == expected.end()) expected.push_back(tag);
        }
    }
    // Without a shared skill the check for duplicates would pass without testing anything.
    ASSERT_LT(expected.size(), total);  // the workout's games share skills
    std::vector<std::string> chips;
    for (const auto& c : ui()->workoutLandingViewTagsList) chips.push_back(c->TagText());
    EXPECT_EQ(chips, expected);
    EXPECT_EQ(analyticsCount("Memory_booster|WorkoutStats|workout_landing_view"), 1);
    EXPECT_EQ(analyticsCount("aggregated_workout_landingview"), 1);

    // Opened again for a shorter workout: the earlier icons and chips are gone.
    w.includedGames = {"Math", "Math"};
    // The same game twice counts as two games with two icons, yet its skills appear once.
    ui()->activateWorkoutLandingViewModel(w);
    step(2);
    EXPECT_EQ(ui()->workoutLandingViewNumberOfGames->text(), "2 Games");
    EXPECT_EQ(ui()->workoutLandingViewEstimatedPlayTime->text(), "6 Min");
    EXPECT_EQ(ui()->workoutLandingViewIconsList.size(), 2u);
    EXPECT_EQ(ui()->workoutLandingViewTagsList.size(), presets()->getModelById("Math")->gameSubCategoryList.size());
    // Counts the scene's children too, since the list alone would not reveal old icons left under
    // the parent.
    EXPECT_EQ(ui()->workoutLandingViewIncludedGameIconsParent->gameObject()->children().size(), 2u);

    // Back closes it; Start opens the info view of the same workout.
    advance(0.6);
    ASSERT_TRUE(tapObject("WorkoutLandingBackButton"));
    advance(0.6);
    EXPECT_FALSE(ui()->workoutLandingViewParent->activeSelf());
    // A different workout from the one opened before, so the model checked at the end must come
    // from this start.
    ui()->activateWorkoutLandingViewModel(workoutById(6));
    advance(0.6);
    ASSERT_TRUE(tapObject("WorkoutLandingStartButton"));
    advance(0.6);
    EXPECT_FALSE(ui()->workoutLandingViewParent->activeSelf());
    EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_EQ(QManagers::QWORKOUT->model->name, workoutById(6).name);
}

TEST_F(ShellWorkoutViewsTest, TheInfoViewHasARowPerGameWithItsNameAndCategory) {
    ASSERT_TRUE(startSignedIn());
    const WorkoutModel& w = workoutById(6);  // one game of each main category
    ui()->activateWorkoutInfoViewModel(w);
    step(2);
    EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_EQ(ui()->workoutInfoViewWorkoutName->text(), w.name);
    EXPECT_EQ(ui()->workoutInfoViewWorkoutLogo->sprite(), ui()->WorkoutLogoImageList.at(6));
    EXPECT_EQ(QManagers::QWORKOUT->model, w);
    std::vector<std::string> names, categories;
    for (const auto& r : ui()->workoutInfoViewGameIconsList) {
        names.push_back(r->gameName->text());
        categories.push_back(r->gameCategory->text());
        // Nothing has been played yet, so the rows show neither a completion mark nor a score.
        EXPECT_FALSE(r->completedIcon->gameObject()->activeSelf());
        EXPECT_EQ(r->gameScoreText->text(), "");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Cashier", "Riroz Avava", "Bid Battle", "Vidiruva Riro", "VED ad Arareve"}));
    // Captions keep the first letter as a capital and lower the rest, as the direct call below
    // shows for one category.
    EXPECT_EQ(categories, (std::vector<std::string>{"Memory", "Attention", "Problemsolving", "Perception", "Coordination"}));
    EXPECT_EQ(analyticsCount("Total_brain_workout|WorkoutStats|workout_info_view"), 1);
    EXPECT_EQ(analyticsCount("aggregated_workout_infoview"), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::WorkoutInfoView), 1);
    EXPECT_EQ(WorkoutInfoViewIncludedGameController::categoryCaption("PROBLEMSOLVING"), "Problemsolving");

    // Refilled for another workout: one row per game of that one.
    ui()->activateWorkoutInfoViewModel(workoutById(5));
    step(2);
    // Rows left over from the first workout would make this 8, five old and three new.
    EXPECT_EQ(ui()->workoutInfoViewGameIconsList.size(), 3u);
    EXPECT_EQ(ui()->workoutInfoViewGameIconsParent->gameObject()->children().size(), 3u);
}

} // namespace
