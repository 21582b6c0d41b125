#pragma once
// The game's tests on the headless app: load "Dudoder_Ader" (its intro clip shortened, so the
// round loads soon after the count-down), find its parts, reach the moving round.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Gyroscope.h"
#include "engine/prefs/Prefs.h"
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
};

} // namespace dudoder_test
