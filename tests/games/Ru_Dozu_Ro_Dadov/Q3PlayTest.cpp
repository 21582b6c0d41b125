// Whole plays of Q3 with scripted drags on the simulated clock, the id lists as the oracle.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/Ru_Dozu_Ro_Dadov/Q3_GameManager.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_SceneBuilder.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_ShapeCard.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_UIManager.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;

class Q3PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q3_SceneBuilder::registerScene();
    }
    bool waitForCards(const Ref<Q3_GameManager>& g, double maxSeconds = 30) {
        return rt->stepUntil([g] { return g && g->_levelTimerStatue; }, static_cast<int>(maxSeconds * 60));
    }
    // Drags a card from its screen point to world x (its own height), as a finger would.
    void swipe(Q3_ShapeCard* card, float toX) {
        engine::Camera* cam = gameCamera();
        const engine::Vec3 at = card->transform()->position();
        drag(screenPointOfWorld(*cam, at), screenPointOfWorld(*cam, {toX, at.y, at.z}), 4);
    }
    // Answers every card of the round: new shapes to the left, seen ones to the right; the
    // answer to card number `wrongAt` (in slot order) the other way.
    void answerRound(const Ref<Q3_GameManager>& g, int wrongAt = -1) {
        std::vector<Ref<Q3_ShapeCard>> order = g->cardsToBeShown;
        for (size_t i = 0; i < order.size(); ++i) {
            Q3_ShapeCard* card = order[i].get();
            ASSERT_TRUE(card);
            const auto& fresh = g->nonAppearedIds;
            const bool isNew = std::find(fresh.begin(), fresh.end(), card->_id) != fresh.end();
            const bool left = (static_cast<int>(i) == wrongAt) ? !isNew : isNew;
            swipe(card, left ? -2.0f : 2.0f);
        }
    }
};

TEST_F(Q3PlayTest, TwoRoundsWithOneWrongAnswer) {
    Ref<Q3_GameManager> g = startGame<Q3_GameManager>("Ru_Dozu_Ro_Dadov", 4);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 4);

    // Round 1 at level 4: six shapes, the third answer wrong; the level goes down.
    ASSERT_TRUE(waitForCards(g));
    ASSERT_EQ(g->cardsToBeShown.size(), 6u);
    answerRound(g, 2);
    EXPECT_EQ(g->numberOfIncorrectAnswers, 1);
    EXPECT_EQ(g->bestStreakCorrectAnswers, 2);
    EXPECT_EQ(levelOf(*g), 3);

    // Round 2 at level 3: five shapes, all right; the level goes up again.
    ASSERT_TRUE(waitForCards(g));
    ASSERT_EQ(g->cardsToBeShown.size(), 5u);
    answerRound(g);
    ASSERT_TRUE(stepUntilGameOver(10));

    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 4);
    EXPECT_EQ(r->score, 375);
    EXPECT_EQ(r->stat, 10);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    const IQRealtimeDB::StatData expected{
        {"numberOfCorrectAnswers", int32_t(10)},
        {"numberOfIncorrectAnswers", int32_t(1)},
        {"bestStreakCorrectAnswers", int32_t(2)},  // the run still going at the end does not count
        {"numberOfCorrectAnswersToThreeOptions", int32_t(0)},
        {"numberOfCorrectAnswersToFourOptions", int32_t(0)},
        {"numberOfCorrectAnswersToFiveOptions", int32_t(5)},
        {"numberOfCorrectAnswersToSixOptions", int32_t(5)},
        {"numberOfCorrectAnswersToSevenOptions", int32_t(0)},
    };
    EXPECT_EQ(lastStats("Ru_Dozu_Ro_Dadov"), expected);
    auto descriptions = lastStatDescriptions("Ru_Dozu_Ro_Dadov");
    ASSERT_EQ(descriptions.size(), 8u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCorrectAnswers", "Given correct answers "}));
    EXPECT_EQ(descriptions[7].first, "7-numberOfCorrectAnswersToSevenOptions");

    const int down = logIndex("LevelDown");
    ASSERT_GE(down, 0);
    EXPECT_GT(logIndex("Level changed to : 3", down), down);
    const int up = logIndex("LevelUP", down);
    EXPECT_GT(up, down);
    EXPECT_GT(logIndex("Level changed to : 4", up), up);
    EXPECT_GT(logIndex("Sound is played for state : GOODSCORE", up), up);
    EXPECT_EQ(playedCount("Q3_SwipeCard2") + playedCount("Q3_SwipeCard"), 11);
    EXPECT_EQ(playedCount("Q42_Move"), 11);  // one per passing shape
    EXPECT_EQ(playedCount("Q3_LevelDown"), 1);
    EXPECT_EQ(playedCount("Q3_LevelUp"), 1);
}

TEST_F(Q3PlayTest, ARoundLeftToTimeOut) {
    Ref<Q3_GameManager> g = startGame<Q3_GameManager>("Ru_Dozu_Ro_Dadov", 1);
    ASSERT_TRUE(g);
    ASSERT_TRUE(waitForCards(g));
    // A tap without a drag leaves the card in its slot and in play.
    Q3_ShapeCard* first = g->cardsToBeShown[0].get();
    tap(screenPointOfObject(first->gameObject()));
    step(20);
    EXPECT_EQ(g->idsOnScreen.size(), 3u);
    EXPECT_NEAR(first->transform()->position().x, 0, 1e-3f);
    answerRound(g);
    EXPECT_EQ(levelOf(*g), 2);

    // Round 2 at level 2 runs out: TIMEISUP without LEVELDOWN, the sign, then the end.
    ASSERT_TRUE(waitForCards(g));
    advance(Q3_GameManager::kRoundTime - 0.2);
    ASSERT_TRUE(rt->stepUntil([&] { return !g->_levelTimerStatue; }, 30));
    EXPECT_TRUE(g->uiManager->_spTimeOver->activeSelf());
    EXPECT_TRUE(g->playEnded());
    EXPECT_EQ(g->numberOfCorrectAnswers + g->numberOfIncorrectAnswers, 3);
    ASSERT_TRUE(stepUntilGameOver(10));

    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 1);
    EXPECT_EQ(r->score, 75);
    EXPECT_EQ(r->stat, 3);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats("Ru_Dozu_Ro_Dadov");
    ASSERT_EQ(stats.size(), 8u);
    EXPECT_EQ(stats[0], (std::pair<std::string, IQRealtimeDB::StatValue>{"numberOfCorrectAnswers", int32_t(3)}));
    EXPECT_EQ(stats[2], (std::pair<std::string, IQRealtimeDB::StatValue>{"bestStreakCorrectAnswers", int32_t(0)}));
    EXPECT_EQ(stats[3], (std::pair<std::string, IQRealtimeDB::StatValue>{"numberOfCorrectAnswersToThreeOptions", int32_t(3)}));
    EXPECT_EQ(playedCount("Q3_TimeIsUp"), 1);
    EXPECT_EQ(playedCount("Q3_LevelDown"), 0);
    EXPECT_TRUE(logged("Level changed to : 2"));
    EXPECT_TRUE(logged("Level changed to : 1"));
}

} // namespace
