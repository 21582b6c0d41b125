// Q3's level table, the deal and the release rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/PointerEventData.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_GameManager.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_SceneBuilder.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_Shape.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_ShapeCard.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_UIManager.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

TEST(Q3LevelTableTest, TheGeneratedLevelsMatchTheTable) {
    struct Row {
        int shapes, wrong;
        float width, height, gap, slot, move;
    } table[] = {
        {3, 1, 3, 1.4f, 1.6f, 3.0f, 0.8f},      {4, 1, 3, 1.4f, 1.6f, 3.0f, 0.8f},      {5, 1, 2.5f, 1.1f, 1.3f, 3.2f, 0.8f},
        {6, 1, 2.5f, 1.0f, 1.1f, 3.4f, 0.8f},   {7, 2, 2.5f, 0.9f, 0.97f, 3.54f, 0.6f}, {3, 2, 2.5f, 1.4f, 1.6f, 3.0f, 0.6f},
        {4, 2, 2.5f, 1.4f, 1.6f, 3.0f, 0.6f},   {5, 2, 2.5f, 1.1f, 1.3f, 3.2f, 0.6f},   {6, 2, 2.5f, 1.0f, 1.1f, 3.4f, 0.6f},
        {7, 3, 2.5f, 0.9f, 0.97f, 3.54f, 0.4f},
    };
    Q3_GameManager gm;
    gm.GenerateLevels();
    ASSERT_EQ(gm.levels.lastLevel(), 10);
    for (int l = 1; l <= 10; ++l) {
        SCOPED_TRACE(l);
        const Row& r = table[l - 1];
        const auto& rec = gm.levels[l];
        EXPECT_EQ(rec.ShapeCount, r.shapes);
        EXPECT_EQ(rec.WrongShapeCount, r.wrong);
        EXPECT_NEAR(rec.ShapeCardSize.x, r.width, 1e-5f);
        EXPECT_NEAR(rec.ShapeCardSize.y, r.height, 1e-5f);
        EXPECT_NEAR(rec.ShapeCardYDistance, r.gap, 1e-5f);
        EXPECT_NEAR(rec.ShapeCardMidPos.y, r.slot, 1e-5f);
        EXPECT_NEAR(rec.MoveSpeed, r.move, 1e-5f);
        EXPECT_EQ(rec.ShapeCardStartPos, (engine::Vec3{0, -6, 1}));
        EXPECT_EQ(rec.ShapeCardMidPos.z, 1);
    }
    EXPECT_EQ(gm.levelScoreAt(1), 75);
    EXPECT_EQ(gm.levelScoreAt(10), 1000);
}

TEST(Q3LevelTableTest, ReleasePositionsOnBothSidesOfEachThreshold) {
    struct Case {
        float x;
        int side;
    } cases[] = {{-3, -1}, {-1.0001f, -1}, {-1, -1}, {-0.9999f, 0}, {-0.5f, 0}, {0, 0},
                 {0.99f, 0}, {0.9999f, 0}, {1, 1},   {1.0001f, 1},   {2, 1}};
    for (const Case& c : cases) EXPECT_EQ(Q3_ShapeCard::sideOf(c.x), c.side) << c.x;
}

TEST(Q3LevelTableTest, TheShapeLeavesInItsClampedExitTime) {
    EXPECT_NEAR(Q3_Shape::exitSeconds(0.8f), 0.5f, 1e-6f);
    EXPECT_NEAR(Q3_Shape::exitSeconds(0.6f), 0.3f, 1e-6f);
    EXPECT_NEAR(Q3_Shape::exitSeconds(0.4f), 0.15f, 1e-6f);
    EXPECT_NEAR(Q3_Shape::exitSeconds(0.1f), 0.1f, 1e-6f);
}

class Q3RoundTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q3_SceneBuilder::registerScene();
    }
    // Steps until the cards of the round have arrived and take input.
    bool waitForCards(Q3_GameManager* g, double maxSeconds = 20) {
        return rt->stepUntil([g] { return g->_levelTimerStatue; }, static_cast<int>(maxSeconds * 60));
    }
    // A release of a card with its last drag at x (the card's handlers, as the event system
    // calls them).
    static void releaseAt(Q3_ShapeCard* card, float x) {
        card->_currentPosition = {x, card->_basePosition.y, card->_basePosition.z};
        engine::PointerEventData e;
        card->onPointerUp(e);
    }
    static bool seen(Q3_GameManager* g, int32_t id) {
        return std::find(g->appearedIds.begin(), g->appearedIds.end(), id) != g->appearedIds.end();
    }
    static std::vector<Q3_ShapeCard*> cards(Q3_GameManager* g) {
        std::vector<Q3_ShapeCard*> out;
        for (auto& c : g->instantiatedShapeCards)
            if (c) out.push_back(c.get());
        return out;
    }
};

TEST_F(Q3RoundTest, ADealCarriesTheLevelsNewAndSeenShapesNewOnesFirst) {
    for (int32_t level : {1, 5, 10}) {
        SCOPED_TRACE(level);
        Q3_GameManager* g = startGame<Q3_GameManager>("Ru_Dozu_Ro_Dadov", level);
        ASSERT_TRUE(g);
        ASSERT_TRUE(waitForCards(g));
        const auto& rec = g->levels[level];
        ASSERT_EQ(static_cast<int>(g->instantiatedShapeCards.size()), rec.ShapeCount);
        EXPECT_EQ(static_cast<int>(g->nonAppearedIds.size()), rec.WrongShapeCount);
        EXPECT_EQ(static_cast<int>(g->appearedIds.size()), rec.ShapeCount - rec.WrongShapeCount);
        EXPECT_EQ(static_cast<int>(g->idsOnScreen.size()), rec.ShapeCount);
        EXPECT_TRUE(g->tempAppearedIds.empty());
        std::set<int32_t> distinct(g->idsOnScreen.begin(), g->idsOnScreen.end());
        EXPECT_EQ(static_cast<int>(distinct.size()), rec.ShapeCount);
        // Made in deal order: the first cards carry the new shapes.
        auto made = cards(g);
        for (int i = 0; i < rec.ShapeCount; ++i) EXPECT_EQ(!seen(g, made[static_cast<size_t>(i)]->_id), i < rec.WrongShapeCount) << i;
        // The slots run down from the first one, in the shuffled order.
        float y = rec.ShapeCardMidPos.y;
        for (auto& r : g->cardsToBeShown) {
            EXPECT_NEAR(r->_basePosition.y, y, 1e-4f);
            EXPECT_NEAR(r->transform()->position().y, y, 1e-4f);
            y -= rec.ShapeCardYDistance;
        }
        // The picture shrinks on the small cards of rounds of more than 5 shapes.
        EXPECT_EQ(made[0]->_sprite->transform()->localScale().x, rec.ShapeCount > 5 ? 0.4f : 0.5f);
        EXPECT_NEAR(made[0]->_cardSpRenderer->size.x, rec.ShapeCardSize.x, 1e-5f);
        g->GameOver();
        ASSERT_TRUE(stepUntilGameOver(10));
    }
}

TEST_F(Q3RoundTest, ReleasesDecideByTheLastDragPosition) {
    Q3_GameManager* g = startGame<Q3_GameManager>("Ru_Dozu_Ro_Dadov", 2);
    ASSERT_TRUE(g);
    ASSERT_TRUE(waitForCards(g));
    auto all = cards(g);
    ASSERT_EQ(all.size(), 4u);
    Q3_ShapeCard* newCard = all[0];  // made first: a new shape
    Q3_ShapeCard* seenCard = all[1];
    // Between the thresholds the card returns to its slot and stays in play.
    releaseAt(newCard, 0.99f);
    EXPECT_EQ(g->idsOnScreen.size(), 4u);
    advance(0.3);
    EXPECT_NEAR(newCard->transform()->position().x, newCard->_basePosition.x, 1e-3f);
    // At -1 exactly it is a swipe to the left: right for a new shape.
    releaseAt(newCard, -1);
    EXPECT_EQ(g->numberOfCorrectAnswers, 1);
    EXPECT_EQ(g->currentStreakCorrectAnswers, 1);
    EXPECT_EQ(g->numberOfCorrectAnswersToFourOptions, 1);
    EXPECT_EQ(g->idsOnScreen.size(), 3u);
    EXPECT_EQ(g->instantiatedResultObjects.size(), 1u);
    EXPECT_EQ(g->instantiatedResultObjects[0]->name(), "CorrectMarker");
    EXPECT_EQ(playedCount("Q3_SwipeCard2"), 1);
    // A seen shape swiped left is wrong; the streak ends and becomes the best one.
    releaseAt(seenCard, -2);
    EXPECT_EQ(g->numberOfIncorrectAnswers, 1);
    EXPECT_EQ(g->bestStreakCorrectAnswers, 1);
    EXPECT_EQ(g->currentStreakCorrectAnswers, 0);
    EXPECT_EQ(g->instantiatedResultObjects[1]->name(), "WrongMarker");
    step();
    EXPECT_EQ(g->instantiatedShapeCards.size(), 2u);
    // The last two: the round ends by its answers, with a wrong one: the level goes down.
    releaseAt(all[2], 1);
    releaseAt(all[3], 1);
    EXPECT_TRUE(logged("LevelDown"));
    EXPECT_EQ(levelOf(*g), 1);
    EXPECT_TRUE(logged("Level changed to : 1"));
    EXPECT_EQ(playedCount("Q3_LevelDown"), 1);
    EXPECT_EQ(g->_timesPlayed, 2);
    EXPECT_FALSE(g->_levelTimerStatue);
}

TEST_F(Q3RoundTest, NoCardTakesInputOutsideTheRoundTimeAndATimeOutIsSilentButSigned) {
    Q3_GameManager* g = startGame<Q3_GameManager>("Ru_Dozu_Ro_Dadov", 1);
    ASSERT_TRUE(g);
    ASSERT_TRUE(rt->stepUntil([g] { return !g->instantiatedShapeCards.empty(); }, 1200));
    // The cards are arriving.
    EXPECT_FALSE(g->_levelTimerStatue);
    Q3_ShapeCard* arriving = cards(g).back();
    releaseAt(arriving, -3);
    EXPECT_EQ(g->idsOnScreen.size(), 3u);
    EXPECT_EQ(g->numberOfCorrectAnswers + g->numberOfIncorrectAnswers, 0);

    ASSERT_TRUE(waitForCards(g));
    EXPECT_EQ(playedCount("Q3_Go"), 1);
    advance(Q3_GameManager::kRoundTime + 0.1);
    // Timed out: TIMEISUP, the level step down without its sound, and the sign.
    EXPECT_EQ(playedCount("Q3_TimeIsUp"), 1);
    EXPECT_EQ(playedCount("Q3_LevelDown"), 0);
    EXPECT_TRUE(logged("Sound is played for state : TIMEISUP"));
    EXPECT_TRUE(logged("Level changed to : 1"));
    EXPECT_TRUE(g->uiManager->_spTimeOver->activeSelf());
    // The cards left on screen take no input until the next round removes them.
    auto left = cards(g);
    ASSERT_EQ(left.size(), 3u);
    releaseAt(left[0], 3);
    EXPECT_EQ(g->numberOfCorrectAnswers + g->numberOfIncorrectAnswers, 0);
    EXPECT_EQ(cards(g).size(), 3u);
    EXPECT_TRUE(g->idsOnScreen.empty());  // the next round has begun
    advance(1.1);
    EXPECT_FALSE(g->uiManager->_spTimeOver->activeSelf());
    EXPECT_TRUE(g->instantiatedShapeCards.empty());
    // While the shapes pass nothing takes input either.
    EXPECT_FALSE(g->_levelTimerStatue);
    EXPECT_EQ(g->numberOfCorrectAnswers + g->numberOfIncorrectAnswers, 0);
}

} // namespace
