#pragma once
// The game's tests on the headless app: load "Dudoder_Ader" (its intro clip shortened, so the
// round loads soon after the count-down), find its parts, reach the moving round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Gyroscope.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/prefs/Prefs.h"
#include "games/Dudoder_Ader/Collectible.h"
#include "games/Dudoder_Ader/DudoderAderScene.h"
#include "games/Dudoder_Ader/GameManager.h"
#include "games/Dudoder_Ader/IceCube.h"
#include "games/Dudoder_Ader/LevelBehaviour.h"
#include "games/Dudoder_Ader/UIController.h"
#include "tests/support/GameHarness.h"

namespace dudoder_test {

using namespace engine;
using namespace Quorvel_DudoderAder;

constexpr double kFrame = 1.0 / 60;
constexpr double kIntroSeconds = 2;  // the intro clip, shortened for the tests
constexpr double kEndSeconds = 4;    // "Assets/Videos/End/Dudoder_Ader"

class DudoderHarness : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        declareClip(GameManager::kIntroClip, kIntroSeconds);
        DudoderAderScene::registerScene();
        Random::seed(31);
    }

    static GameManager* manager() { return GameManager::Instance.get(); }
    static LevelBehaviour* level() { return game<LevelBehaviour>(); }
    static IceCube* cube() { return game<IceCube>(); }
    static UIController* gameUi() { return game<UIController>(); }

    // Loads the game and steps until the count-down has closed (CustomStart ran).
    void startPlay() {
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->playStarted(); }, 600));
    }
    // Steps until the round has loaded, then until the frame moves.
    void untilMoving() {
        startPlay();
        ASSERT_TRUE(rt->stepUntil([&] { return manager()->Started(); }, 600));
        ASSERT_TRUE(rt->stepUntil([&] { return level()->Moving(); }, 120));
    }
    void endPlay() {
        manager()->GameOver();
        ASSERT_TRUE(stepUntilGameOver(30));
    }

    // A small trigger at a world point of the game's scene: tagged, or carrying a pick-up.
    static GameObject* triggerAt(Vec2 at, const char* tag, std::optional<CollectibleType> kind = std::nullopt) {
        GameObject* go = GameObject::create("Probe");
        if (tag) go->setTag(tag);
        go->transform()->setPosition({at.x, at.y, 0});
        auto* box = go->addComponent<BoxCollider2D>();
        box->setSize({0.4f, 0.4f});
        box->setIsTrigger(true);
        if (kind) go->addComponent<Collectible>()->_type = *kind;
        return go;
    }
    static GameObject* pickUpAt(Vec2 at, CollectibleType type) { return triggerAt(at, nullptr, type); }
    static Vec2 cubeAt() {
        const Vec3 p = cube()->transform()->position();
        return {p.x, p.y};
    }
    // Puts the cube at a world point with a velocity (as the physics would).
    static void placeCube(Vec2 at, Vec2 velocity = {}) {
        Rigidbody2D* rb = cube()->Body();
        rb->setPosition(at);
        rb->setVelocity(velocity);
    }
    // The tilt that gives the gyroscope's gravity this x (in g; positive: to the right).
    void tiltTowards(float gravityX) { tilt(-std::asin(std::clamp(gravityX, -1.0f, 1.0f)) * 57.2957795f, 0); }
    // Whether nothing stands on a platform's slots or in its gap.
    static bool bare(const Platform* p) {
        for (const auto& s : p->Slots())
            if (s && !s->gameObject()->children().empty()) return false;
        const Transform* gap = p->Gap();
        return !gap || gap == p->transform() || gap->gameObject()->children().empty();
    }
};

} // namespace dudoder_test
