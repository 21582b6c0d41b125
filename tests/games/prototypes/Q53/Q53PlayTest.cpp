// Q53 loaded through its launcher address: the scoring table and the curve drawer, the
// wheels (speeds stop on any release, a free wheel turns back to exactly 0), the off-path
// allowance and the two kinds of loss, the end after level 20 with the clock and camera put
// back on leaving, and a whole play steered with both wheels.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/prototypes/Q53/Q53_DrawLineRenderer.h"
#include "games/prototypes/Q53/Q53_GameManager.h"
#include "games/prototypes/Q53/Q53_LineCreator.h"
#include "games/prototypes/Q53/Q53_SceneBuilder.h"
#include "games/prototypes/Q53/Q53_SteeringWheel.h"
#include "games/prototypes/Q53/Q53_dotMovement.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

class Q53PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q53_SceneBuilder::registerScene();
    }
    void TearDown() override {
        Q53_SceneBuilder::sceneData().startLevel = 1;
        ControllerGameHarness::TearDown();
    }
    Q53_GameManager* start() {
        cam_ = Seam<IQUIManager>::get().mainCamera.get();
        if (!cam_) cam_ = engine::Camera::main();
        if (cam_) {
            camPos_ = cam_->transform()->position();
            near_ = cam_->nearClipPlane;
        }
        if (!loadGame(Q53_GameManager::kAddress)) return nullptr;
        Q53_GameManager* gm = game<Q53_GameManager>();
        if (gm) rt->stepUntil([gm] { return gm->canPlay; }, 60 * 2);
        return gm && gm->canPlay ? gm : nullptr;
    }
    static Q53_SteeringWheel* wheel(int id) {
        for (auto* w : engine::Engine::findObjectsOfType<Q53_SteeringWheel>())
            if (w->ID == id) return w;
        return nullptr;
    }
    static Q53_dotMovement* dot() { return engine::Engine::findObjectOfType<Q53_dotMovement>(); }
    static Vec3 dotAt() { return dot()->transform()->position(); }
    static int paths() { return static_cast<int>(engine::GameObject::findAllWithTag(Q53_LineCreator::kTag).size()); }
    // The screen point on a wheel's circle at an angle clockwise from its top.
    Vec2 onWheel(int id, float deg) const {
        const Vec2 c = screenPointOfControl(wheel(id)->gameObject());
        const float r = deg * engine::kDeg2Rad;
        return c + Vec2{std::sin(r), std::cos(r)} * kRadius;
    }
    // Presses a wheel just right of its top, with the finger of its id.
    void grab(int id) {
        theta_[id] = 1;
        press(onWheel(id, 1), id);
    }
    // Turns a held wheel toward an angle by moving its finger round it.
    void turnToward(int id, float target) {
        const float now = wheel(id)->wheelAngle;
        float next = std::clamp(theta_[id] + std::clamp(target - now, -20.0f, 20.0f), -170.0f, 170.0f);
        if (std::fabs(next) < 0.5f) next = next < theta_[id] ? -0.5f : 0.5f;  // never on the centre line
        if (next == theta_[id]) return;
        theta_[id] = next;
        moveTo(onWheel(id, next), id);
    }
    // Drives the dot along its level's path to the goal with both wheels held; false when
    // it takes too long.
    bool drivePath(Q53_GameManager* gm) {
        const auto* pts = gm->pathOf(gm->level);
        if (!pts) return false;
        const int startLevel = gm->level;
        grab(0);
        grab(1);
        size_t next = 1;
        for (int frame = 0; frame < 60 * 40 && gm->level == startLevel; ++frame) {
            if (next >= pts->size()) next = pts->size() - 1;
            const Vec3 target = (*pts)[next];
            const Vec3 d = dotAt();
            Vec2 to{target.x - d.x, target.y - d.y};
            const float len = std::sqrt(to.x * to.x + to.y * to.y);
            if (len < 0.08f && next + 1 < pts->size()) {
                ++next;
                continue;
            }
            const float speed = std::min(1.4f, len * 3 + 0.2f);  // units per second
            const float angle = speed * 72;                      // the wheel angle that gives it
            turnToward(0, len > 0 ? to.x / len * angle : 0);
            turnToward(1, len > 0 ? to.y / len * angle : 0);
            step();
        }
        release(onWheel(0, theta_[0]), 0);
        release(onWheel(1, theta_[1]), 1);
        return gm->level != startLevel;
    }
    void expectCameraBack() {
        ASSERT_TRUE(cam_);
        EXPECT_EQ(cam_->transform()->position(), camPos_);
        EXPECT_EQ(cam_->nearClipPlane, near_);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
    static constexpr float kRadius = 60;
    float theta_[2]{0, 0};
    engine::Camera* cam_ = nullptr;
    Vec3 camPos_{};
    float near_ = 0;
};

TEST_F(Q53PlayTest, GoalsScoreByTheTableAndTheCurveRunsFromEndToEnd) {
    struct Case {
        int32_t t;
        float points;
    };
    const Case cases[] = {{0, 50}, {4, 50}, {5, 75}, {9, 135}, {10, 200}, {14, 280}, {15, 375},
                          {19, 475}, {20, 700}, {24, 840}, {25, 1125}, {29, 1305}, {30, 1800}, {41, 2460}};
    for (const Case& c : cases) EXPECT_EQ(Q53_GameManager::pointsFor(c.t), c.points) << c.t;

    const auto pts = Q53_DrawLineRenderer::curve({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 12);
    ASSERT_EQ(pts.size(), 13u);
    EXPECT_EQ(pts.front(), (Vec3{0, 0, 0}));
    EXPECT_NEAR(pts[6].y, 1, 1e-5f);
    EXPECT_NEAR(pts.back().x, 2, 1e-5f);

    // Every level has a path of at least two points within 4 units, starting at the start.
    const auto paths = Q53_SceneBuilder::levelPaths();
    ASSERT_EQ(paths.size(), 20u);
    for (const auto& p : paths) {
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p.front(), Q53_SceneBuilder::sceneData().firstPos);
        for (const Vec3& v : p) EXPECT_TRUE(std::fabs(v.x) <= 4 && std::fabs(v.y) <= 4);
    }
    EXPECT_EQ(paths[0].size(), 2u);
    EXPECT_EQ(paths[19].size(), 13u);
}

TEST_F(Q53PlayTest, ReleasingEitherWheelStopsTheDotAndTheWheelTurnsBackToZero) {
    Q53_GameManager* gm = start();
    ASSERT_TRUE(gm);
    Q53_SteeringWheel* h = wheel(0);
    Q53_SteeringWheel* v = wheel(1);
    ASSERT_TRUE(h && v);
    grab(0);
    grab(1);
    for (int i = 0; i < 6; ++i) {
        turnToward(0, 90);
        turnToward(1, -60);
        step();
    }
    EXPECT_TRUE(h->wheelBeingHeld);
    EXPECT_NEAR(h->centerPoint.x, screenPointOfControl(h->gameObject()).x, 0.5f);
    EXPECT_NEAR(h->centerPoint.y, screenPointOfControl(h->gameObject()).y, 0.5f);
    EXPECT_NEAR(v->centerPoint.x, screenPointOfControl(v->gameObject()).x, 0.5f);
    EXPECT_GT(h->wheelAngle, 50);
    EXPECT_LT(v->wheelAngle, -30);
    EXPECT_GT(dot()->horVel, 0);
    EXPECT_LT(dot()->verVel, 0);
    const Vec3 before = dotAt();
    step(10);
    EXPECT_GT(dotAt().x, before.x);
    EXPECT_LT(dotAt().y, before.y);

    // Letting go of the vertical wheel stops both speeds; the horizontal one stays turned.
    release(onWheel(1, theta_[1]), 1);
    EXPECT_EQ(dot()->horVel, 0);
    EXPECT_EQ(dot()->verVel, 0);
    EXPECT_FALSE(v->wheelBeingHeld);
    const float held = h->wheelAngle;
    const float freeAngle = v->wheelAngle;
    step(3);
    EXPECT_EQ(h->wheelAngle, held);
    EXPECT_NEAR(v->wheelAngle, freeAngle + 200.0f * 3 / 60, 0.5f);
    // The wheel's graphic shows its angle.
    EXPECT_NEAR(std::remainder(v->rectT->localEulerAngles().z + v->wheelAngle, 360.0f), 0, 0.1f);
    advance(std::fabs(freeAngle) / 200 + 0.05);
    EXPECT_EQ(v->wheelAngle, 0.0f);
    const Vec3 still = dotAt();
    step(5);
    EXPECT_NEAR(dotAt().x, still.x, 1e-4f);
    release(onWheel(0, theta_[0]), 0);
    advance(held / 200 + 0.05);
    EXPECT_EQ(h->wheelAngle, 0.0f);
}

TEST_F(Q53PlayTest, TheAllowanceRunsOffThePathAndALossDropsALevel) {
    Q53_GameManager* gm = start();
    ASSERT_TRUE(gm);
    EXPECT_TRUE(Q53_dotMovement::inLine);
    advance(1);
    EXPECT_FLOAT_EQ(Q53_GameManager::sapmaCounter, 2);  // on the path nothing runs down
    EXPECT_EQ(gm->Sure->text(), "2.0");

    // Level 1: off the path for 2 s the dot and camera are put back and the path stays.
    auto* rb = dot()->rb.get();
    rb->setPosition({2, -1});
    step(2);
    EXPECT_FALSE(Q53_dotMovement::inLine);
    advance(1);
    EXPECT_NEAR(Q53_GameManager::sapmaCounter, 1, 0.05f);
    EXPECT_EQ(gm->Sure->text().substr(0, 2), "1.");
    ASSERT_TRUE(rt->stepUntil([] { return playedCount(Q53_GameManager::kLossSound) > 0; }, 60 * 2));
    EXPECT_EQ(gm->level, 1);
    EXPECT_NEAR(dotAt().x, 0, 1e-4f);
    EXPECT_NEAR(dotAt().y, 0.2f, 1e-4f);
    EXPECT_TRUE(gm->wrong->activeSelf());
    EXPECT_EQ(paths(), 1);
    EXPECT_FLOAT_EQ(engine::Audio::playedClip(Q53_GameManager::kLossSound).back().volume, 0.2f);
    advance(1);
    EXPECT_FALSE(gm->wrong->activeSelf());
    EXPECT_EQ(paths(), 1);

    // Level 3: the loss shows round 2 at once and builds its path a second later.
    gm->level = 3;
    rb->setPosition({2, -1});
    ASSERT_TRUE(rt->stepUntil([] { return playedCount(Q53_GameManager::kLossSound) > 1; }, 60 * 3));
    step();
    EXPECT_EQ(gm->level, 2);
    EXPECT_EQ(gm->Level->text(), "Round 2");
    EXPECT_FLOAT_EQ(Q53_GameManager::sapmaCounter, 2);
    advance(0.9);
    EXPECT_EQ(paths(), 1);  // the old path until the pause ends
    advance(0.2);
    ASSERT_EQ(paths(), 1);
    auto* lc = engine::GameObject::findWithTag(Q53_LineCreator::kTag)->getComponent<Q53_LineCreator>();
    EXPECT_EQ(lc->pathLength, static_cast<int>(gm->pathOf(2)->size()));
    EXPECT_EQ(lc->_collider2D->pointCount(), lc->pathLength);
    step(2);
    EXPECT_TRUE(gm->canPlay);
    EXPECT_NEAR(dotAt().y, Q53_SceneBuilder::sceneData().firstPos.y, 1e-3f);

    // Key A builds one more path (and goal) for the level.
    keyTap(SDLK_a);
    step(2);
    EXPECT_EQ(paths(), 2);
}

TEST_F(Q53PlayTest, WinningLevelTwentyEndsPlayAndLeavingPutsTheClockAndCameraBack) {
    Q53_SceneBuilder::sceneData().startLevel = 20;
    Q53_GameManager* gm = start();
    ASSERT_TRUE(gm);
    EXPECT_EQ(cam_->nearClipPlane, Q53_GameManager::kNearClip);
    const Vec3 goal = engine::GameObject::findWithTag("TriggerZone")->transform()->position();
    dot()->rb->setPosition({goal.x, goal.y});
    step(3);
    EXPECT_EQ(gm->level, 21);
    EXPECT_EQ(gm->TrueAnswer, 1);
    EXPECT_EQ(playedCount(Q53_GameManager::kWinSound), 1);
    advance(1.5);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(paths(), 0);
    EXPECT_EQ(cam_->transform()->position(), Q53_GameManager::kParkedCamera);
    EXPECT_TRUE(gm->finishBoard->activeSelf());
    EXPECT_FALSE(dot()->getComponent<engine::SpriteRenderer>()->enabled());
    // Nothing more is built, not even by key A.
    keyTap(SDLK_a);
    step(2);
    EXPECT_EQ(paths(), 0);

    scenes()->UnloadAddressable([] {});
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(Q53_GameManager::kAddress));
    expectCameraBack();
}

TEST_F(Q53PlayTest, AWholePlaySteeredWithBothWheelsWinsLevelsLosesOneAndSavesNothing) {
    Q53_GameManager* gm = start();
    ASSERT_TRUE(gm);
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(gm->level, level);
        ASSERT_TRUE(drivePath(gm)) << "level " << level;
        EXPECT_TRUE(gm->tick->activeSelf());
        EXPECT_EQ(gm->Level->text(), "Round " + std::to_string(level + 1));
        ASSERT_TRUE(rt->stepUntil([gm] { return gm->canPlay; }, 60 * 3));
        // A frame between the old path and the dot on the new one may run off the allowance.
        EXPECT_NEAR(Q53_GameManager::sapmaCounter, 2, 0.05f);
    }
    EXPECT_EQ(gm->TrueAnswer, 3);
    EXPECT_EQ(gm->Point->text(), "150");
    EXPECT_EQ(playedCount(Q53_GameManager::kWinSound), 3);
    // Above level 1 the camera follows the dot.
    step(2);
    EXPECT_NEAR(cam_->transform()->position().x, dotAt().x, 1e-3f);
    EXPECT_NEAR(cam_->transform()->position().z, dotAt().z + Q53_GameManager::kFollowZ, 1e-3f);

    // Level 4: steer off the path sideways and stay there.
    grab(0);
    for (int i = 0; i < 30; ++i) {
        turnToward(0, -120);
        step();
    }
    ASSERT_TRUE(rt->stepUntil([] { return playedCount(Q53_GameManager::kLossSound) > 0; }, 60 * 4));
    release(onWheel(0, theta_[0]), 0);
    EXPECT_EQ(gm->level, 3);
    EXPECT_EQ(gm->Point->text(), "150");
    ASSERT_TRUE(rt->stepUntil([gm] { return gm->canPlay && paths() == 1; }, 60 * 3));
    ASSERT_TRUE(drivePath(gm));
    EXPECT_EQ(gm->level, 4);
    EXPECT_EQ(gm->Point->text(), "200");

    // Leaving mid-play by the launcher's exit puts the camera back and saves nothing.
    scenes()->UnloadAddressable([] {});
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(Q53_GameManager::kAddress));
    expectCameraBack();
    EXPECT_EQ(db().count("saveGameScore"), 0);
    EXPECT_EQ(db().count("saveStat"), 0);
    EXPECT_FALSE(lastResult());

    // A second run starts as the first.
    Q53_GameManager* again = start();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, 1);
    EXPECT_FLOAT_EQ(Q53_GameManager::sapmaCounter, 2);
    EXPECT_TRUE(Q53_dotMovement::inLine);
}

} // namespace
