#pragma once
// What the Q58 tests share: the game loaded at a saved level, its lanes and penguin, and
// where a floe will be.
#include <optional>

#include "engine/core/Transform.h"
#include "games/Icy_Road/Q58_Floe.h"
#include "games/Icy_Road/Q58_FloeLane.h"
#include "games/Icy_Road/Q58_Friend.h"
#include "games/Icy_Road/Q58_GameController.h"
#include "games/Icy_Road/Q58_Player.h"
#include "games/Icy_Road/Q58_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace qtest {

class Q58Fixture : public ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q58_SceneBuilder::registerScene();
    }

    // Loads the game (a saved level, or none: a first play); with play, steps until the
    // clock runs.
    Q58_GameController* load(std::optional<int32_t> savedLevel = std::nullopt, bool play = true) {
        if (play) return startGame<Q58_GameController>(Q58_GameController::kGameId, savedLevel);
        if (savedLevel) setSavedLevel(Q58_GameController::kGameId, *savedLevel);
        if (!loadGame(Q58_GameController::kGameId)) return nullptr;
        step(2);
        return game<Q58_GameController>();
    }

    static Q58_Player& player(Q58_GameController* g) { return *g->player; }
    static Q58_FloeLane& lane(Q58_GameController* g, int i) { return *g->lanes[static_cast<size_t>(i)]; }

    // Half the floe's length along x (its model's extent).
    static float halfLength(const Q58_Floe& f) {
        float h = 0;
        if (const engine::MeshFilter* mf = f.meshFilter.get())
            if (mf->mesh)
                for (const engine::Vec3& v : mf->mesh->vertices) h = std::max(h, std::fabs(v.x));
        return h;
    }
    // The floe of a lane that will be under x in `seconds` (with a margin from its ends),
    // if any; the drift is steady and wrapping floes are left out.
    static const Q58_Floe* floeUnder(const Q58_FloeLane& l, float x, float seconds, float margin) {
        for (const auto& r : l.floes) {
            const Q58_Floe* f = r.get();
            if (!f) continue;
            const float at = f->transform()->position().x + l.drift() * seconds;
            if (l.rightBoundary && at > l.rightBoundary->position().x) continue;
            if (l.leftBoundary && at < l.leftBoundary->position().x) continue;
            if (std::fabs(at - x) <= halfLength(*f) - margin) return f;
        }
        return nullptr;
    }
};

} // namespace qtest
