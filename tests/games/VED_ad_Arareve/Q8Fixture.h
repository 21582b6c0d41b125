#pragma once
// Q8 loaded in its scene through the harness, with helpers that read the road and what is on
// it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "games/VED_ad_Arareve/Q8_DynamicEnemies.h"
#include "games/VED_ad_Arareve/Q8_Enemies.h"
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"
#include "games/VED_ad_Arareve/Q8_Gate.h"
#include "games/VED_ad_Arareve/Q8_Player.h"
#include "games/VED_ad_Arareve/Q8_RoadSegment.h"
#include "games/VED_ad_Arareve/Q8_RoadSideObjects.h"
#include "games/VED_ad_Arareve/Q8_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace q8test {

constexpr const char* kId = "VED_ad_Arareve";

class Q8Fixture : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q8_SceneBuilder::sceneData() = {};
        Q8_SceneBuilder::registerScene();
    }
    // Loaded and stepped until the intro has run and the road moves.
    Q8_ForegroundManager* startPlaying(int savedLevel = 1) {
        Q8_ForegroundManager* g = startGame<Q8_ForegroundManager>(kId, savedLevel);
        if (!g) return nullptr;
        rt->stepUntil([g] { return g->startingSequenceCompleted; }, 60 * 10);
        return g->startingSequenceCompleted ? g : nullptr;
    }
    template <class T>
    static std::vector<T*> all() {
        return engine::Engine::findObjectsOfType<T>();
    }
    static int activeWarnings(const Q8_ForegroundManager& g) {
        int n = 0;
        for (const auto& w : {g.WarningLeft, g.WarningMiddle, g.WarningRight})
            if (w && w->activeSelf()) ++n;
        return n;
    }
};

} // namespace q8test
