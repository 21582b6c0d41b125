// Q41 loaded through its launcher address: where a dropped button paints, the per-frame
// score, section changes held back while a button is dragged, the road pieces kept to ten,
// and a whole play with buttons dragged onto both halves that saves nothing and goes home.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "games/prototypes/Q41/Q41_ButtonScript.h"
#include "games/prototypes/Q41/Q41_MainController.h"
#include "games/prototypes/Q41/Q41_Player.h"
#include "games/prototypes/Q41/Q41_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

class Q41PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q41_SceneBuilder::registerScene();
    }
    Q41_MainController* start() {
        if (!loadGame(Q41_MainController::kAddress)) return nullptr;
        step(2);
        return game<Q41_MainController>();
    }
    // The screen point of a spot on the interface given from the screen's centre in
    // reference units.
    static Vec2 screenAt(Vec2 ref) {
        const float s = static_cast<float>(engine::Application::screenWidth) / 1080.0f;
        return {static_cast<float>(engine::Application::screenWidth) * 0.5f + ref.x * s,
                static_cast<float>(engine::Application::screenHeight) * 0.5f + ref.y * s};
    }
    // Drags a button to a spot (reference units from the centre) and lets go.
    void dragButton(const Q41_ButtonScript* b, Vec2 ref) { drag(screenPointOf(b->gameObject()), screenAt(ref), 6); }
};

TEST_F(Q41PlayTest, ADropPaintsTheRunnerOfItsHalfOnlyAboveTheThreshold) {
    Q41_MainController* mc = start();
    ASSERT_TRUE(mc);
    Q41_ButtonScript* b = mc->buttons[2].get();
    const Color red = mc->colors[0], blue = mc->colors[3];
    struct Case {
        Vec3 local;
        int painted;  // -1 none, else the runner
    };
    const Case cases[] = {
        {{-200, 100, 0}, 0}, {{250, 0, 0}, 1},   {{0, 300, 0}, 0},  // x exactly 0: the left runner
        {{0.5f, -469, 0}, 1}, {{-300, -470, 0}, -1}, {{300, -800, 0}, -1},
    };
    for (const Case& c : cases) {
        mc->player[0]->currentPlayerColor = red;
        mc->player[1]->currentPlayerColor = red;
        b->currentButtonColor = blue;
        const int sounds = playedCount("Q41_ColorChange");
        b->transform()->setLocalPosition(c.local);
        b->checkDroppedSide();
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(Q41_MainController::sameColor(mc->player[static_cast<size_t>(r)]->currentPlayerColor, blue), c.painted == r)
                << c.local.x << ", " << c.local.y << " runner " << r;
        EXPECT_EQ(playedCount("Q41_ColorChange"), sounds + (c.painted >= 0 ? 1 : 0));
    }
    // A drop puts the button back at its place; the model turns to the colour in 0.5 s.
    mc->player[0]->setColor(red);
    advance(0.6);
    dragButton(b, {-250, 200});
    EXPECT_TRUE(Q41_MainController::sameColor(mc->player[0]->currentPlayerColor, b->currentButtonColor));
    EXPECT_FALSE(mc->dragging);
    const Vec3 home = b->transform()->localPosition();
    EXPECT_NEAR(home.x, b->offset.x, 1e-3f);
    EXPECT_NEAR(home.y, b->offset.y, 1e-3f);
    advance(0.6);
    const Color shown = mc->player[0]->renderer->material.color;
    EXPECT_NEAR(shown.r, b->currentButtonColor.r, 1e-3f);
    EXPECT_NEAR(shown.b, b->currentButtonColor.b, 1e-3f);
}

TEST_F(Q41PlayTest, TheScoreCountsFramesAndNeverGoesBelowZero) {
    Q41_MainController* mc = start();
    ASSERT_TRUE(mc);
    mc->dragging = true;  // no section change reaches the buttons meanwhile
    const Color a = mc->colors[1], b = mc->colors[2];
    auto set = [&](Color r0, Color r1) {
        mc->buttons[0]->currentButtonColor = a;
        mc->buttons[1]->currentButtonColor = b;
        mc->player[0]->currentPlayerColor = r0;
        mc->player[1]->currentPlayerColor = r1;
    };
    set(a, b);
    int before = mc->Score;
    step(60);
    EXPECT_EQ(mc->Score, before + 120);  // both match: 2 a frame
    EXPECT_TRUE(mc->playerParticleSystems[0]->isPlaying());
    set(a, a);
    before = mc->Score;
    step(30);
    EXPECT_EQ(mc->Score, before);  // one up, one down
    EXPECT_FALSE(mc->playerParticleSystems[1]->isPlaying());
    set(b, a);
    step(200);
    EXPECT_EQ(mc->Score, 0);  // both wrong: down to 0 and no further
    EXPECT_EQ(mc->scoreText->text(), "Score 0");
    set(Color(a.r + 1e-6f, a.g, a.b, a.a), b);  // within the tolerance: the same colour
    step(1);
    EXPECT_EQ(mc->Score, 2);
    set(Color(a.r + 1e-4f, a.g, a.b, a.a), b);  // beyond it: another colour
    step(1);
    EXPECT_EQ(mc->Score, 2);
}

TEST_F(Q41PlayTest, NoSectionChangeReachesTheButtonsWhileOneIsDraggedThePendingOneArrivesAfter) {
    Q41_MainController* mc = start();
    ASSERT_TRUE(mc);
    Q41_ButtonScript* held = mc->buttons[3].get();
    Q41_ButtonScript* road0 = mc->buttons[0].get();
    // Hold a button until road 0's next section is within reach.
    auto pendingZ = [&] { return mc->colorChangingPathSpots[0].front()->transform()->position().z; };
    auto runnerZ = [&] { return mc->player[0]->transform()->position().z; };
    ASSERT_TRUE(rt->stepUntil([&] { return !mc->colorChangingPathSpots[0].empty() && pendingZ() - runnerZ() > 80; }, 60 * 8));
    const Vec2 from = screenPointOf(held->gameObject());
    press(from);
    moveTo(from + Vec2{40, 60});
    moveTo(from + Vec2{60, 120});
    ASSERT_TRUE(mc->dragging);
    const Color before = road0->currentButtonColor;
    const Ref<engine::GameObject> pending = mc->colorChangingPathSpots[0].front();
    const Color next = Q41_MainController::partColor(pending.get());
    ASSERT_FALSE(Q41_MainController::sameColor(before, next));
    const Vec3 placeBefore = road0->transform()->localPosition();
    ASSERT_TRUE(rt->stepUntil([&] { return pendingZ() - runnerZ() < 0; }, 60 * 5));
    EXPECT_TRUE(Q41_MainController::sameColor(road0->currentButtonColor, before));
    EXPECT_EQ(mc->colorChangingPathSpots[0].front().get(), pending.get());
    EXPECT_EQ(road0->transform()->localPosition(), placeBefore);  // no shuffle either
    release(from + Vec2{60, 120});
    EXPECT_FALSE(mc->dragging);
    step();
    EXPECT_TRUE(Q41_MainController::sameColor(road0->currentButtonColor, next));
    EXPECT_NE(mc->colorChangingPathSpots[0].front().get(), pending.get());
}

TEST_F(Q41PlayTest, AWholePlayWithButtonsDraggedOntoBothHalvesSavesNothingAndGoesHome) {
    reseed(3);
    Q41_MainController* mc = start();
    ASSERT_TRUE(mc);
    Ref<Q41_MainController> ref(mc);
    int drags = 0, wrongDrags = 0;
    size_t mostPieces = 0;
    std::array<int, 2> paints{0, 0};
    while (ref && !mc->ended()) {
        mostPieces = std::max(mostPieces, mc->pathsOnScreen.size());
        int road = -1;
        for (int r = 0; r < 2; ++r)
            if (!Q41_MainController::sameColor(mc->player[static_cast<size_t>(r)]->currentPlayerColor,
                                              mc->buttons[static_cast<size_t>(r)]->currentButtonColor))
                road = r;
        if (road < 0 || mc->time < 3) {
            step();
            continue;
        }
        // Every fifth drag takes a decoy to the wrong half first.
        if (++drags % 5 == 0) {
            ++wrongDrags;
            dragButton(mc->buttons[4].get(), {road == 0 ? 250.0f : -250.0f, 100});
        }
        dragButton(mc->buttons[static_cast<size_t>(road)].get(), {road == 0 ? -250.0f : 250.0f, 100});
        ++paints[static_cast<size_t>(road)];
        step(20);
        ASSERT_LT(engine::Time::time, 120.0);
    }
    ASSERT_TRUE(ref);
    const int32_t score = mc->Score;
    EXPECT_GT(paints[0], 2);
    EXPECT_GT(paints[1], 2);
    EXPECT_GT(wrongDrags, 0);
    EXPECT_GT(score, 60 * 40);  // mostly both runners right, two points a frame
    EXPECT_EQ(mc->gameScoreViewModel.score, score);
    EXPECT_LE(mostPieces, Q41_MainController::kPiecesOnScreen);
    EXPECT_LE(mc->pathContainer->children().size(), Q41_MainController::kPiecesOnScreen);
    EXPECT_EQ(playedCount("Q41_LevelUp"), 1);

    ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnReturnToHomeScreen") > 0; }, 60 * 10));
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(Q41_MainController::kAddress));
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 0);
    EXPECT_TRUE(logged("A result without a game id is not saved (score " + std::to_string(score) + ")"));
    EXPECT_EQ(db().count("saveGameScore"), 0);
    EXPECT_EQ(db().count("saveQPS"), 0);
    EXPECT_EQ(db().count("saveStat"), 0);
    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->score, score);
    EXPECT_TRUE(lastResult()->gameId.empty());
}

} // namespace
