// The Home view on the whole app: the games recommended for the weekday of the server's time
// (from the built-in lists and from a fetched configuration, with disabled, repeated, bad
// and empty entries), the suggested workout and the Lab button.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/services/QRemoteConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "services/remoteconfig/EmbeddedRemoteConfig.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/WorkoutSelectorController.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

class ShellHomeTest : public qtest::ShellHarness {
protected:
    // The game ids of the recommended cards, in their order.
    static std::vector<std::string> recommended() {
        std::vector<std::string> out;
        for (const auto& child : ui()->todayRecommendedGamesParent->gameObject()->children())
            if (auto* card = child->getComponent<GameSelectorController>(); card && child->activeSelf())
                out.push_back(card->GameModel.gameId);
        return out;
    }
    static std::string idAt(size_t index) { return presets()->GameModelsPreset.at(index).gameId; }
    // The configuration the server holds: seven weekday lists.
    void serveRecommendedGames(const nlohmann::json& lists) {
        nlohmann::json j = nlohmann::json::object();
        j[QRemoteConfigManager::kDefaultKeyName] = lists.dump();
        ASSERT_TRUE(Assets::writeWritable(services::EmbeddedRemoteConfig::kServerFile, j.dump()));
    }
    // Removes the cards and builds those of a weekday again.
    void rebuild(int day) {
        for (const auto& child : ui()->todayRecommendedGamesParent->gameObject()->children()) child->setActive(false);
        step();  // the inactive cards stay until they are destroyed
        for (const auto& child : ui()->todayRecommendedGamesParent->gameObject()->children()) GameObject::destroy(child.get());
        step();
        ui()->generateRecommendedGames(day);
        advance(1.2);  // the request waits at most 1 s for its fetch
    }
};

TEST_F(ShellHomeTest, TheRecommendedGamesAreThoseOfTheServersWeekdayInTheLocalZone) {
    // 2025-01-06 12:00 UTC is a Monday; fourteen hours west it is still Sunday.
    setTimeZoneMinutes(-14 * 60);
    ASSERT_TRUE(startSignedIn());
    EXPECT_EQ(ui()->firstSnapshotWeekday(), 0);
    advance(1.2);
    // The built-in Sunday list: 21, 22, 23.
    EXPECT_EQ(recommended(), (std::vector<std::string>{idAt(21), idAt(22), idAt(23)}));
    for (const auto& child : ui()->todayRecommendedGamesParent->gameObject()->children()) {
        auto* card = child->getComponent<GameSelectorController>();
        EXPECT_FALSE(card->gameDescription->gameObject()->activeSelf());
        EXPECT_EQ(card->gameTitle->text(), GameSelectorController::titleOf(card->GameModel.gameId));
    }
    // A card opens its game's info view.
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(0.6);
    ASSERT_TRUE(tapObject("RecommendedGame_" + idAt(22)));
    EXPECT_TRUE(ui()->gameInfoViewParent->activeSelf());
    EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, idAt(22));
}

TEST_F(ShellHomeTest, AFetchedConfigurationGivesTheListOfTheDay) {
    nlohmann::json lists = nlohmann::json::array();
    for (int d = 0; d < 7; ++d) lists.push_back({3 + d, 10 + d});
    serveRecommendedGames(lists);
    ASSERT_TRUE(startSignedIn());
    EXPECT_EQ(ui()->firstSnapshotWeekday(), 1);
    advance(1.2);
    EXPECT_EQ(recommended(), (std::vector<std::string>{idAt(4), idAt(11)}));
}

TEST_F(ShellHomeTest, DisabledRepeatedBadAndEmptyEntries) {
    ASSERT_TRUE(startSignedIn());
    advance(1.2);
    presets()->GameModelsPreset.at(5).isEnabled = false;
    struct Case {
        const char* name;
        nlohmann::json monday;
        std::vector<size_t> cards;  // catalogue indexes of the cards made
        const char* log;
    };
    const std::vector<Case> cases{
        {"a disabled game leaves no gap", {4, 5, 6}, {4, 6}, nullptr},
        {"a repeated game gives two cards", {7, 7, 8}, {7, 7, 8}, nullptr},
        {"an empty list leaves the area empty", nlohmann::json::array(), {}, nullptr},
        {"a bad index ends the list", {9, 10, 999, 11}, {9, 10}, "The recommended game index 999 names no game of the catalogue"},
        {"an empty position ends it too", {12, 1, 13}, {12}, "The recommended game index 1 names no game of the catalogue"},
        {"so does a negative one", {-4, 13}, {}, "The recommended game index -4 names no game of the catalogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json lists = nlohmann::json::array();
        for (int d = 0; d < 7; ++d) lists.push_back(d == 1 ? c.monday : nlohmann::json::array({3}));
        serveRecommendedGames(lists);
        rebuild(1);
        std::vector<std::string> expected;
        for (size_t i : c.cards) expected.push_back(idAt(i));
        EXPECT_EQ(recommended(), expected);
        if (c.log) {
            EXPECT_TRUE(logged(c.log));
        }
    }
    // A weekday without a list.
    serveRecommendedGames(nlohmann::json::array({nlohmann::json::array({3}), nlohmann::json::array({4})}));
    rebuild(5);
    EXPECT_TRUE(recommended().empty());
    EXPECT_TRUE(logged("No recommended games for the weekday 5"));
}

TEST_F(ShellHomeTest, TheSuggestedWorkoutIsAlwaysAnEnabledOneAndHidesWithoutAny) {
    ASSERT_TRUE(startSignedIn());
    WorkoutSelectorController* card = ui()->suggestedWorkoutController.get();
    ASSERT_TRUE(card);
    EXPECT_TRUE(ui()->suggestedWorkoutParent->activeSelf());
    EXPECT_TRUE(card->workoutModel.isEnabled);
    EXPECT_FALSE(card->workoutModel.name.empty());
    EXPECT_EQ(card->workoutName->text(), card->workoutModel.name);

    // Only two enabled: every draw is one of them, and both come up.
    auto& workouts = presets()->WorkoutModels;
    for (auto& w : workouts) w.isEnabled = w.workoutID == 3 || w.workoutID == 9;
    Random::seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        ui()->controlSuggestedWorkout();
        drawn.insert(card->workoutModel.workoutID);
    }
    EXPECT_EQ(drawn, (std::set<int>{3, 9}));

    // Its card opens the landing view of its workout.
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(0.6);
    ui()->MainUIScrollRectsList[0]->setVerticalNormalizedPosition(0);
    step(2);
    ASSERT_TRUE(tapObject("SuggestedWorkoutCard"));
    EXPECT_TRUE(ui()->workoutLandingViewParent->activeSelf());
    EXPECT_EQ(ui()->selectedWorkoutForInfoViewModel.workoutID, card->workoutModel.workoutID);

    // None enabled: the suggestion is hidden.
    for (auto& w : workouts) w.isEnabled = false;
    ui()->controlSuggestedWorkout();
    EXPECT_FALSE(ui()->suggestedWorkoutParent->activeSelf());
    EXPECT_TRUE(logged("No enabled workout to suggest"));
}

TEST_F(ShellHomeTest, TheLabButtonOpensTheLabTab) {
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(0.6);
    ui()->MainUIScrollRectsList[0]->setVerticalNormalizedPosition(0);
    step(2);
    const int labTabEvents = attributionCount(QAttributionEvents::TabLab);
    ASSERT_TRUE(tapObject("HomeLabButton"));
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Lab);
    EXPECT_EQ(attributionCount(QAttributionEvents::TabLab), labTabEvents + 1);
    ui()->HomeViewGoToLabButtonClicked();  // the current tab: nothing more
    EXPECT_EQ(attributionCount(QAttributionEvents::TabLab), labTabEvents + 1);
}

} // namespace
