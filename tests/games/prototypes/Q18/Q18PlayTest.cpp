// Q18 loaded through its launcher address: the pattern's length and the score after right
// and wrong answers, taps refused while a pattern shows, a wrong tap ending the answer at
// once, the clock running only while taps are accepted, "GAME OVER" at length 10, and a
// whole play to the end of the clock that saves nothing and leaves through the exit with
// the time scale and the camera as they were.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "games/prototypes/Q18/Q18_Circle.h"
#include "games/prototypes/Q18/Q18_GameController.h"
#include "games/prototypes/Q18/Q18_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec3;

class Q18PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q18_SceneBuilder::registerScene();
        reseed(18);
    }
    Q18_GameController* start() {
        mainCamera = Seam<IQUIManager>::get().mainCamera.get();
        if (!mainCamera) mainCamera = engine::Camera::main();
        if (!mainCamera) return nullptr;
        cameraBefore = mainCamera->transform()->position();
        if (!loadGame(Q18_GameController::kAddress)) return nullptr;
        return game<Q18_GameController>();
    }
    bool waitForAnswer(Q18_GameController* g, double maxSeconds = 20) {
        return rt->stepUntil([g] { return g->isClickable; }, static_cast<int>(maxSeconds * 60));
    }
    void tapCircle(const Q18_Circle* c) { tap(screenPointOfWorld(*mainCamera, c->transform()->position())); }
    // Taps the whole pattern in order; the check comes 0.3 s after the last tap.
    void answerRight(Q18_GameController* g) {
        ASSERT_TRUE(waitForAnswer(g));
        const auto pattern = g->patternList;
        for (const auto& c : pattern) {
            ASSERT_TRUE(rt->stepUntil([g] { return g->isClickable; }, 60));
            tapCircle(c.get());
        }
    }
    // The first circle of the pattern, then one that is not the second.
    Q18_Circle* wrongCircle(Q18_GameController* g, size_t at) {
        for (const auto& c : g->allCircles)
            if (c.get() != g->patternList[at].get()) return c.get();
        return nullptr;
    }
    // Leaves through the exit; the scene is gone with its clock and camera changes.
    void exitAndCheck() {
        ASSERT_TRUE(leaveThroughExit());
        EXPECT_FALSE(gameScene(Q18_GameController::kAddress));
        EXPECT_FALSE(Q18_GameController::Q18_Global);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        const Vec3 p = mainCamera->transform()->position();
        EXPECT_NEAR(p.x, cameraBefore.x, 1e-5f);
        EXPECT_NEAR(p.y, cameraBefore.y, 1e-5f);
        EXPECT_NEAR(p.z, cameraBefore.z, 1e-5f);
    }

    engine::Camera* mainCamera = nullptr;
    Vec3 cameraBefore{};
};

TEST_F(Q18PlayTest, RightAndWrongAnswersChangeTheLengthAndTheScore) {
    Q18_GameController* g = start();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->gameCanvas->worldCamera.get(), mainCamera);
    EXPECT_EQ(Q18_GameController::Q18_Global.get(), g);
    EXPECT_EQ(g->timerText->text(), "Time: 90");
    EXPECT_EQ(g->scoreText->text(), "Score : 0");
    const double t0 = engine::Time::time;

    // The pattern is chosen 0.75 s in; 1 s later it shows, circle by circle.
    ASSERT_TRUE(rt->stepUntil([g] { return !g->patternList.empty(); }, 60));
    EXPECT_NEAR(engine::Time::time - t0, 0.75, 0.1);
    ASSERT_EQ(g->patternList.size(), 3u);
    std::set<const Q18_Circle*> distinct;
    for (const auto& c : g->patternList) distinct.insert(c.get());
    EXPECT_EQ(distinct.size(), 3u);
    advance(1.2);
    EXPECT_EQ(g->patternList[0]->spriteRenderer->color, Q18_Circle::kGreen);
    EXPECT_EQ(g->bigCircle->textMesh->text(), std::to_string(g->patternList[0]->number));

    // Taps while the pattern shows do nothing and play nothing; the clock stands still.
    tapCircle(g->patternList[0].get());
    EXPECT_TRUE(g->answerList.empty());
    EXPECT_EQ(playedCount(Q18_GameController::kTapSound), 0);
    EXPECT_FLOAT_EQ(g->timer, 90);

    // Right: 3 -> 4 and 400 points. The clock runs while the player thinks.
    ASSERT_TRUE(waitForAnswer(g));
    advance(0.5);
    EXPECT_NEAR(g->timer, 89.5, 0.05);
    answerRight(g);
    EXPECT_EQ(playedCount(Q18_GameController::kTapSound), 3);
    EXPECT_EQ(g->bigCircle->textMesh->text(), "");
    advance(0.35);
    EXPECT_EQ(g->desiredCircleCounter, 4);
    EXPECT_EQ(g->score, 400);
    EXPECT_EQ(g->scoreText->text(), "Score : 400");
    EXPECT_EQ(playedCount(Q18_GameController::kRightSound), 1);
    EXPECT_TRUE(g->bigCircleWrongORTrue->gameObject()->activeSelf());
    EXPECT_EQ(g->bigCircleWrongORTrue->sprite, g->WrongOrTruesSprites[0]);
    const float clockAfterAnswer = g->timer;
    advance(1.5);  // the pause and the next choice: the clock stands still
    EXPECT_FLOAT_EQ(g->timer, clockAfterAnswer);
    EXPECT_FALSE(g->bigCircleWrongORTrue->gameObject()->activeSelf());

    // Wrong at length 4: the second tap is wrong and ends the answer at once; -150, length 3.
    ASSERT_TRUE(waitForAnswer(g));
    ASSERT_EQ(g->patternList.size(), 4u);
    tapCircle(g->patternList[0].get());
    ASSERT_TRUE(rt->stepUntil([g] { return g->isClickable; }, 60));
    tapCircle(wrongCircle(g, 1));
    EXPECT_FALSE(g->isClickable);
    tapCircle(g->patternList[1].get());  // too late: the answer is over
    EXPECT_EQ(g->answerList.size(), 1u);
    advance(0.35);
    EXPECT_EQ(g->score, 250);
    EXPECT_EQ(g->desiredCircleCounter, 3);
    EXPECT_EQ(playedCount(Q18_GameController::kWrongSound), 1);
    EXPECT_EQ(g->bigCircleWrongORTrue->sprite, g->WrongOrTruesSprites[1]);
    ASSERT_TRUE(rt->stepUntil([g] { return g->patternList.size() == 3 && g->answerList.empty(); }, 60 * 3));
    expectNothingHandedOver();
    exitAndCheck();
}

TEST_F(Q18PlayTest, TheLengthStaysWithinOneAndTenAndTenEndsPlay) {
    Q18_SceneBuilder::sceneData().startLength = 1;
    Q18_GameController* g = start();
    Q18_SceneBuilder::sceneData().startLength = 3;
    ASSERT_TRUE(g);
    // Wrong at length 1 costs nothing and keeps the length.
    ASSERT_TRUE(waitForAnswer(g));
    tapCircle(wrongCircle(g, 0));
    advance(0.35);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->desiredCircleCounter, 1);
    // Right answers up to 10: 200 + 300 + ... + 1000.
    int expected = 0;
    for (int length = 2; length <= 10; ++length) {
        answerRight(g);
        advance(0.35);
        expected += length * 100;
        ASSERT_EQ(g->desiredCircleCounter, length);
        ASSERT_EQ(g->score, expected);
    }
    advance(1.1);
    EXPECT_TRUE(logged("GAME OVER"));
    EXPECT_TRUE(g->gameOver());
    const float clock = g->timer;
    advance(5);
    EXPECT_FALSE(g->isClickable);
    EXPECT_EQ(g->answerList.size(), 9u);  // no further pattern
    EXPECT_FLOAT_EQ(g->timer, clock);
    EXPECT_FALSE(g->gameOverPanel->activeSelf());
    exitAndCheck();
}

TEST_F(Q18PlayTest, AWholePlayRunsTheClockOutAndLeavesThroughTheExit) {
    Q18_GameController* g = start();
    ASSERT_TRUE(g);
    Ref<Q18_GameController> ref(g);
    int rounds = 0;
    bool wrongDone = false;
    while (ref && g->timer > 0 && rounds < 6) {
        ASSERT_TRUE(waitForAnswer(g));
        if (rounds == 2 && !wrongDone) {
            tapCircle(wrongCircle(g, 0));
            wrongDone = true;
        } else {
            answerRight(g);
        }
        advance(0.35);
        ++rounds;
    }
    // 3 -> 4 (+400), 4 -> 5 (+500), wrong at 5 (-200), 4 -> 5 (+500), 5 -> 6 (+600), 6 -> 7 (+700)
    EXPECT_EQ(g->score, 2500);
    EXPECT_EQ(g->desiredCircleCounter, 7);
    EXPECT_EQ(g->scoreText->text(), "Score : 2500");
    // Then the player waits: the answering time runs out and the panel slides in.
    ASSERT_TRUE(rt->stepUntil([g] { return g->timer <= 0; }, 60 * 120));
    EXPECT_EQ(g->timerText->text(), "Time: 0");
    step();
    EXPECT_TRUE(g->gameOverPanel->activeSelf());
    advance(2.1);
    EXPECT_NEAR(g->gameOverPanel->getComponent<engine::RectTransform>()->anchoredPosition().y, Q18_GameController::kPanelY, 1e-3f);
    ASSERT_TRUE(waitForAnswer(g, 0.1) == false);
    expectNothingHandedOver();
    exitAndCheck();
}

} // namespace
