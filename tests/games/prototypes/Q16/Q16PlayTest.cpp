// Q16 loaded through its launcher address: the card's trips, the (circles, filled)
// progression for right and wrong copies, taps in any order and double taps, the clock's
// text, the freeze when the clock runs out and the stop after the last pattern; each play
// saves nothing and leaves through the exit with the time scale and the camera as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "games/prototypes/Q16/Q16_SceneBuilder.h"
#include "games/prototypes/Q16/Q16_V2_Card.h"
#include "games/prototypes/Q16/Q16_V2_CircleButton.h"
#include "games/prototypes/Q16/Q16_V2_GameController.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec3;
using Q16::GameState;

enum class Copy { Right, RightReversed, RightAfterDoubleTap, OneTooMany, Nothing };

class Q16PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q16_SceneBuilder::registerScene();
        reseed(16);
    }
    void TearDown() override {
        Q16_SceneBuilder::sceneData() = {};
        ControllerGameHarness::TearDown();
    }
    Q16_V2_GameController* start() {
        mainCamera = Seam<IQUIManager>::get().mainCamera.get();
        if (!mainCamera) mainCamera = engine::Camera::main();
        if (!mainCamera) return nullptr;
        cameraBefore = mainCamera->transform()->position();
        if (!loadGame(Q16_V2_GameController::kAddress)) return nullptr;
        return game<Q16_V2_GameController>();
    }
    void tapCircle(const Q16_V2_CircleButton* c) { tap(screenPointOfWorld(*mainCamera, c->transform()->position())); }
    // Waits for the empty card to stand still for the answer; false when play ends first.
    bool waitForAnswerCard(Q16_V2_GameController* g) {
        Ref<Q16_V2_GameController> ref(g);
        rt->stepUntil([&] {
            if (!ref || g->gameState != GameState::Playing) return true;
            const Vec3 p = g->currentCard->transform()->position();
            return g->stage == 2 && std::abs(p.x - g->waitPos.x) < 1e-4f;
        }, 60 * 10);
        return ref && g->gameState == GameState::Playing;
    }
    // Copies the pattern one way; true when the copy was judged (the card went out again).
    bool copy(Q16_V2_GameController* g, Copy how) {
        if (!waitForAnswerCard(g)) return false;
        Q16_V2_Card* card = g->currentCard.get();
        std::vector<Q16_V2_CircleButton*> pattern;
        for (const auto& r : card->patternList) pattern.push_back(r.get());
        EXPECT_EQ(static_cast<int>(pattern.size()), g->desiredInsideCircleNum);
        for (auto* c : pattern) EXPECT_FALSE(c->isInsideSpriteEnabled());  // the card came back empty
        Q16_V2_CircleButton* other = nullptr;
        for (int i = 0; i < g->currentCircleNum && !other; ++i) {
            Q16_V2_CircleButton* b = card->getButtonInList(i);
            if (std::find(pattern.begin(), pattern.end(), b) == pattern.end()) other = b;
        }
        if (how == Copy::RightReversed) std::reverse(pattern.begin(), pattern.end());
        if (how == Copy::RightAfterDoubleTap && other) {
            tapCircle(other);
            EXPECT_TRUE(other->isInsideSpriteEnabled());
            tapCircle(other);
            EXPECT_FALSE(other->isInsideSpriteEnabled());
        }
        if (how != Copy::Nothing)
            for (auto* c : pattern) tapCircle(c);
        if (how == Copy::OneTooMany && other) tapCircle(other);
        const int judged = logCount("is Lists are equal? ");
        Ref<Q16_V2_GameController> ref(g);
        rt->stepUntil([&] { return !ref || logCount("is Lists are equal? ") > judged || g->gameState != GameState::Playing; }, 60 * 5);
        return logCount("is Lists are equal? ") > judged;
    }
    // Leaves through the exit; the scene is gone with its clock and camera changes.
    void exitAndCheck() {
        ASSERT_TRUE(leaveThroughExit());
        EXPECT_FALSE(gameScene(Q16_V2_GameController::kAddress));
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        const Vec3 p = mainCamera->transform()->position();
        EXPECT_NEAR(p.x, cameraBefore.x, 1e-5f);
        EXPECT_NEAR(p.y, cameraBefore.y, 1e-5f);
        EXPECT_NEAR(p.z, cameraBefore.z, 1e-5f);
        expectNothingHandedOver();
    }

    engine::Camera* mainCamera = nullptr;
    Vec3 cameraBefore{};
};

TEST(Q16Rules, TheClockText) {
    const std::vector<std::pair<float, std::string>> cases{
        {75, "Time : 01:15"}, {60, "Time : 01:00"}, {59.99f, "Time : 00:59"}, {9.5f, "Time : 00:09"}, {0.4f, "Time : 00:00"}, {-1, "Time : 00:00"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(Q16_V2_GameController::timeLabel(t), text) << t;
}

TEST_F(Q16PlayTest, AWholePlayCopiesPatternsUntilTheClockRunsOut) {
    Q16_V2_GameController* g = start();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->UICanvas->worldCamera.get(), mainCamera);
    EXPECT_EQ(g->timeText->text(), "Time : 00:59");  // 60 s, less the first frames
    EXPECT_EQ(g->scoreText->text(), "Score : 0");
    // The pattern is chosen at once; the card comes 1 s later and shows showTime.
    ASSERT_EQ(g->currentCard->patternList.size(), 1u);
    EXPECT_TRUE(g->currentCard->patternList[0]->isInsideSpriteEnabled());
    EXPECT_FALSE(g->currentCard->buttonsInCard[3]->gameObject()->activeSelf());
    EXPECT_FALSE(g->currentCard->buttonsInCard[4]->gameObject()->activeSelf());
    advance(1.05);
    EXPECT_TRUE(logged("GameController - MoveCardToWaitPos"));
    EXPECT_EQ(playedCount(Q16_V2_GameController::kSlideSound), 1);
    // Taps while the pattern shows do nothing.
    advance(0.6);
    tapCircle(g->currentCard->buttonsInCard[0].get());
    EXPECT_TRUE(g->clickedList.empty());
    EXPECT_EQ(playedCount(Q16_V2_GameController::kTapSound), 0);

    // (circles, filled) before each copy and how it is copied; the score after it.
    struct Round {
        int c, d;
        Copy how;
        int score;
    };
    const std::vector<Round> rounds{
        {3, 1, Copy::Right, 100},         {3, 2, Copy::RightReversed, 300}, {4, 1, Copy::OneTooMany, 300},
        {3, 2, Copy::RightAfterDoubleTap, 500}, {4, 1, Copy::Right, 600},    {4, 2, Copy::Right, 800},
        {4, 3, Copy::Right, 1100},        {5, 1, Copy::Right, 1200},        {5, 2, Copy::Right, 1400},
    };
    size_t done = 0;
    for (const Round& r : rounds) {
        ASSERT_TRUE(waitForAnswerCard(g) || done > 0);
        if (g->gameState != GameState::Playing) break;
        EXPECT_EQ(g->currentCircleNum, r.c) << "round " << done;
        EXPECT_EQ(g->desiredInsideCircleNum, r.d) << "round " << done;
        if (!copy(g, r.how)) break;
        EXPECT_TRUE(logged(r.how == Copy::OneTooMany ? "is Lists are equal? False" : "is Lists are equal? True"));
        EXPECT_EQ(g->point, r.score) << "round " << done;
        EXPECT_EQ(g->scoreText->text(), "Score : " + std::to_string(r.score));
        EXPECT_TRUE(g->wrongOrTrue->gameObject()->activeSelf());
        EXPECT_EQ(g->wrongOrTrue->sprite(), g->wrongOrTruesSprites[r.how == Copy::OneTooMany ? 1 : 0]);
        ++done;
    }
    EXPECT_GE(done, 6u);
    EXPECT_EQ(playedCount(Q16_V2_GameController::kWrongSound), 1);
    // The player stops; the clock runs out and freezes the game.
    ASSERT_TRUE(rt->stepUntil([g] { return g->gameState == GameState::Finish; }, 60 * 70));
    EXPECT_TRUE(logged("Time has run out!"));
    EXPECT_EQ(g->timeText->text(), "Time : 00:00 ");
    EXPECT_FLOAT_EQ(g->timeRemaining, 0);
    EXPECT_FALSE(g->timerIsRunning);
    EXPECT_FALSE(g->currentCard->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(g->endText->text(), "Time has run out!");
    const int score = g->point;
    step(30);
    EXPECT_EQ(g->point, score);
    exitAndCheck();
}

TEST_F(Q16PlayTest, WrongCopiesMakeThePatternEasier) {
    Q16_V2_GameController* g = start();
    ASSERT_TRUE(g);
    // Wrong at (3, 1): (3, 2). Right at (3, 2): 200 points and (4, 1). Wrong at (4, 1): (3, 2).
    ASSERT_TRUE(copy(g, Copy::Nothing));
    EXPECT_EQ(std::make_pair(g->currentCircleNum, g->desiredInsideCircleNum), std::make_pair(3, 2));
    EXPECT_EQ(g->point, 0);
    ASSERT_TRUE(copy(g, Copy::Right));
    EXPECT_EQ(g->point, 200);
    EXPECT_EQ(std::make_pair(g->currentCircleNum, g->desiredInsideCircleNum), std::make_pair(4, 1));
    EXPECT_TRUE(g->currentCard->buttonsInCard[3]->gameObject()->activeSelf());
    ASSERT_TRUE(copy(g, Copy::Nothing));
    EXPECT_EQ(std::make_pair(g->currentCircleNum, g->desiredInsideCircleNum), std::make_pair(3, 2));
    EXPECT_FALSE(g->currentCard->buttonsInCard[3]->gameObject()->activeSelf());
    EXPECT_TRUE(logged("GameController - MoveCardToEndPos"));
    exitAndCheck();
}

TEST_F(Q16PlayTest, ARightCopyOfTheHardestPatternEndsPlay) {
    Q16_SceneBuilder::sceneData().clock = 600;
    Q16_V2_GameController* g = start();
    ASSERT_TRUE(g);
    int copies = 0;
    while (g->gameState == GameState::Playing && copies < 12) {
        ASSERT_TRUE(copy(g, Copy::Right));
        ++copies;
    }
    EXPECT_EQ(copies, 9);
    EXPECT_EQ(g->point, 1900);
    EXPECT_TRUE(logged("GAME OVERRRRRRRRRRRRR"));
    EXPECT_EQ(g->gameState, GameState::Finish);
    EXPECT_FALSE(g->currentCard->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);  // no freeze: only the clock stops
    const float left = g->timeRemaining;
    advance(2);
    EXPECT_FLOAT_EQ(g->timeRemaining, left);
    exitAndCheck();
}

} // namespace
