#pragma once
// The station scene loaded through the app's loading scene, with helpers to find its parts,
// play through the intro and wait for the first question.
#include <string>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "games/Zoda_Zu_Dodi/GameManager.h"
#include "games/Zoda_Zu_Dodi/LevelBehaviour.h"
#include "games/Zoda_Zu_Dodi/ServiceBehaviour.h"
#include "games/Zoda_Zu_Dodi/UIController.h"
#include "games/Zoda_Zu_Dodi/ZodaZuDodiScene.h"
#include "tests/support/GameHarness.h"

namespace zoda_test {

using namespace Quorvel_ZodaZuDodi;

class ZodaSceneFixture : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ZodaZuDodiScene::registerScene();
        engine::Random::seed(27);
    }

    static GameManager* manager() { return GameManager::Instance.get(); }
    static LevelBehaviour* level() { return game<LevelBehaviour>(); }

    // Loads the game; false when its scene does not open.
    bool open(int32_t savedLevel = 1) {
        if (savedLevel != 1) setSavedLevel(GameManager::kGameId, savedLevel);
        return loadGame(GameManager::kGameId) && manager() && level();
    }
    // Through the count-down and the intro (skipped at once) to the round's Load.
    bool startRound() {
        if (!rt->stepUntil([&] { return manager()->playStarted(); }, 900)) return false;
        manager()->EndIntro();
        return true;
    }
    // Steps until a question is open (the queue has rolled in or moved on).
    bool untilQuestion(int maxFrames = 600) {
        return rt->stepUntil([&] { return level()->_currentService && level()->_currentQuestionData; }, maxFrames);
    }
    // The service point of a kind.
    static ServiceBehaviour* service(ServiceType type) {
        for (const auto& s : level()->_services)
            if (s && s->Type() == type) return s.get();
        return nullptr;
    }
    // The screen point of a world position seen through the game's camera.
    static engine::Vec2 screenOf(engine::Vec3 world) { return screenPointOfWorld(*GameManager::MainCamera(), world); }
    static engine::PointerEventData pointerAt(engine::Vec2 screen) {
        engine::PointerEventData e;
        e.position = screen;
        return e;
    }
};

} // namespace zoda_test
