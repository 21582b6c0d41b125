#pragma once
// The game's tests on the headless app: load "Zeriz_Iridev", reach the round, and answer the
// statements through the buttons' screen points.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "games/GameScenes.h"
#include "games/Zeriz_Iridev/Cake.h"
#include "games/Zeriz_Iridev/CartController.h"
#include "games/Zeriz_Iridev/EnvironmentController.h"
#include "games/Zeriz_Iridev/GameManager.h"
#include "games/Zeriz_Iridev/LevelBehaviour.h"
#include "games/Zeriz_Iridev/QuestionPanel.h"
#include "games/Zeriz_Iridev/ZerizIridevScene.h"
#include "tests/support/GameHarness.h"

namespace zeriz_test {

using namespace engine;
using namespace Quorvel_ZerizIridev;

constexpr double kFrame = 1.0 / 60;

class ZerizHarness : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ZerizIridevScene::registerScene();
        Random::seed(41);
    }

    static GameManager* manager() { return GameManager::Instance.get(); }
    static LevelBehaviour* level() { return game<LevelBehaviour>(); }
    static CartController* cart() { return level() ? level()->_cart.get() : nullptr; }
    static EnvironmentController* street() { return level() ? level()->_environment.get() : nullptr; }
    static QuestionPanel* panel() { return level() ? level()->_questionPanel.get() : nullptr; }

    // Loads the game and steps until the count-down has closed (the intro started).
    void startPlay(int32_t savedLevel = 0) {
        if (savedLevel != 0) setSavedLevel(GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->introStarted(); }, 600));
    }
    // Steps through the intro until the round has loaded.
    void untilRound(int32_t savedLevel = 0) {
        startPlay(savedLevel);
        ASSERT_TRUE(rt->stepUntil([&] { return level()->_timerRunning; }, 600));
    }
    // Steps until a statement is asked (the buttons are shown).
    bool untilAsked(int maxFrames = 600) {
        return rt->stepUntil([&] { return panel() && panel()->Asking(); }, maxFrames);
    }
    // The truth of the statement on show about the cake on the cart.
    static bool truth() {
        Cake* cake = cart()->GetCake();
        return cake && cake->EvaluateQuery(level()->_currentQuestion);
    }
    void answer(bool trueButton) {
        tapControl((trueButton ? panel()->_trueButton : panel()->_falseButton)->gameObject());
    }
};

} // namespace zeriz_test
