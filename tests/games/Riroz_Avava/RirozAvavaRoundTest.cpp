// A whole play of "Riroz_Avava" from the loading scene: the rider's reach meets the houses
// through the physics layer, scripted swipes read the open request and answer some rows
// right and some wrong on purpose, and the result reaches the framework and the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "games/Riroz_Avava/GameManager.h"
#include "games/Riroz_Avava/LevelBehaviour.h"
#include "games/Riroz_Avava/PlayerBehaviour.h"
#include "games/Riroz_Avava/RirozAvavaScene.h"
#include "games/Riroz_Avava/UIController.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_RirozAvava;

class RirozRoundTest : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        RirozAvavaScene::registerScene();
        Random::seed(26);
    }

    // The side that answers the open request rightly, or none when passing does.
    static std::optional<HouseAlignment> rightSide(const PlayerBehaviour& p) {
        const RequestData& r = *p.CurrentRequest();
        if (r.Alignment == HouseAlignment::Neither) return std::nullopt;
        if (r.Alignment != HouseAlignment::None) return r.Alignment;
        for (const auto& ref : p.houses()) {
            const HouseBehaviour* h = ref.get();
            const bool same = h && h->ColorData() && h->ColorData()->Name == r.ColorData->Name;
            if (h && same != r.Reversed) return h->houseAlignment();
        }
        return std::nullopt;
    }
};

TEST_F(RirozRoundTest, AWholeRoundFromTheLoadingSceneToTheGameOverView) {
    constexpr int32_t kStartLevel = 3;
    setSavedLevel(GameManager::kGameId, kStartLevel);
    Prefs::setInt(GameManager::kIntroFlag, 1);  // a later play: the intro can be skipped
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    GameManager* manager = GameManager::Instance.get();
    ASSERT_TRUE(manager);
    UIController* gameUi = game<UIController>();
    ASSERT_TRUE(rt->stepUntil([&] { return gameUi->_skipButton->activeInHierarchy(); }, 900));
    tap(screenPointOf(gameUi->_skipButton.get()));
    ASSERT_TRUE(manager->introEnded());

    PlayerBehaviour* player = game<PlayerBehaviour>();
    LevelBehaviour* level = game<LevelBehaviour>();
    int requests = 0, rights = 0, wrongs = 0, mismatches = 0;
    int32_t expectedLevel = kStartLevel;
    std::optional<bool> intended;  // what the open request's answer should be
    player->AnswerGiven.add([&](bool correct) {
        if (!intended || *intended != correct) ++mismatches;
        intended.reset();
        ++(correct ? rights : wrongs);
        expectedLevel = LevelBehaviour::NextLevel(expectedLevel, correct, rights);
    });

    const Vec2 centre{270, 360};
    bool handled = false;
    size_t mostInReach = 0;
    while (!level->_finished) {
        mostInReach = std::max(mostInReach, player->houses().size());
        if (!player->CurrentRequest()) {
            handled = false;
            step();
            continue;
        }
        if (handled) {
            step();
            continue;
        }
        handled = true;
        ++requests;
        const bool onPurposeWrong = requests % 4 == 0;
        const std::optional<HouseAlignment> side = rightSide(*player);
        intended = !onPurposeWrong;
        if (!side) {
            // Neither: passing is right; a throw is wrong.
            if (onPurposeWrong) drag(centre, centre + Vec2{-150, 0});
            else step();
        } else {
            const bool left = (*side == HouseAlignment::Left) != onPurposeWrong;
            drag(centre, centre + Vec2{left ? -150.0f : 150.0f, 0});
        }
    }
    const double finishedAt = Time::time;
    EXPECT_EQ(mostInReach, 2u);  // one row at a time
    EXPECT_GT(requests, 12);
    EXPECT_GT(rights, 6);
    EXPECT_GT(wrongs, 2);
    // A request still open at the end is dropped, not answered.
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(level->CorrectAnswers(), rights);
    EXPECT_EQ(level->_falseAnswers, wrongs);

    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_GE(Time::time - finishedAt, 1.0);
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, GameManager::kGameId);
    EXPECT_EQ(result->score, std::min(1000, 15 * rights));
    EXPECT_EQ(result->level, expectedLevel);
    EXPECT_EQ(result->stat, rights);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectMoves");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), rights);
    EXPECT_EQ(stats[1].first, "numberOfFalseMoves");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), wrongs);
    auto descriptions = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCorrectMoves", "Number of correct moves"}));
    EXPECT_EQ(descriptions[1], (std::pair<std::string, std::string>{"1-numberOfFalseMoves", "Number of false moves"}));
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

} // namespace
