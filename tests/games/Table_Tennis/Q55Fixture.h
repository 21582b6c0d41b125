#pragma once
// What the Q55 tests share: the game loaded at a saved level up to the start of its match,
// its parts, and contacts made up for the rules (no physics needed).
#include <optional>

#include "engine/core/Transform.h"
#include "engine/physics3d/Collision.h"
#include "games/Table_Tennis/Q55_BallController.h"
#include "games/Table_Tennis/Q55_MainController.h"
#include "games/Table_Tennis/Q55_MatchController.h"
#include "games/Table_Tennis/Q55_OpponentController.h"
#include "games/Table_Tennis/Q55_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace qtest {

class Q55Fixture : public ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q55_SceneBuilder::registerScene();
    }

    // Loads the game (a saved level, or none: a first play) and steps until its match has
    // started. Without the ball, only made-up contacts reach the rules.
    Q55_MainController* startMatch(std::optional<int32_t> savedLevel = std::nullopt, bool withBall = true) {
        if (savedLevel) setSavedLevel(Q55_MainController::kGameId, *savedLevel);
        if (!loadGame(Q55_MainController::kGameId)) return nullptr;
        engine::Ref<Q55_MainController> g(game<Q55_MainController>());
        if (!g) return nullptr;
        if (!withBall) g->matchController->ball->gameObject()->setActive(false);
        if (!rt->stepUntil([&] { return !g || g->matchStarted(); }, 240) || !g) return nullptr;
        return g.get();
    }

    static Q55_MatchController& match(Q55_MainController* g) { return *g->matchController; }
    static Q55_BallController& ball(Q55_MainController* g) { return *g->matchController->ball; }
    static Q55_OpponentController& opponent(Q55_MainController* g) { return *g->matchController->opponent; }

    // A contact of the ball with this object.
    static engine::Collision contactWith(engine::GameObject* other) {
        engine::Collision c;
        c.gameObject = engine::Ref<engine::GameObject>(other);
        return c;
    }
};

} // namespace qtest
