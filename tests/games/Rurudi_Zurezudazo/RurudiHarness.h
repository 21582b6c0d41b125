#pragma once
// A play of the harbour in its scene, with the round started at once (the intro ended as
// soon as it runs) and helpers that tap what a player taps: a berth's bubbles, a service
// button, a boat.
#include <set>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "games/Rurudi_Zurezudazo/Boat.h"
#include "games/Rurudi_Zurezudazo/GameManager.h"
#include "games/Rurudi_Zurezudazo/HUDPanel.h"
#include "games/Rurudi_Zurezudazo/LevelBehaviour.h"
#include "games/Rurudi_Zurezudazo/Port.h"
#include "games/Rurudi_Zurezudazo/RurudiZurezudazoScene.h"
#include "games/Rurudi_Zurezudazo/UIController.h"
#include "tests/support/GameHarness.h"

namespace qtest {

class RurudiHarness : public GameHarness {
protected:
    using Boat = Quorvel_RurudiZurezudazo::Boat;
    using Port = Quorvel_RurudiZurezudazo::Port;
    using RequestType = Quorvel_RurudiZurezudazo::RequestType;

    void SetUp() override {
        GameHarness::SetUp();
        Quorvel_RurudiZurezudazo::RurudiZurezudazoScene::registerScene();
        engine::Random::seed(32);
    }

    // Loads the game at a saved level and starts the round; spawning stays off unless asked.
    void startRound(int32_t savedLevel, bool autoSpawn = false) {
        setSavedLevel(Quorvel_RurudiZurezudazo::GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(Quorvel_RurudiZurezudazo::GameManager::kGameId));
        manager = Quorvel_RurudiZurezudazo::GameManager::Instance.get();
        ASSERT_TRUE(manager);
        ASSERT_TRUE(rt->stepUntil([&] { return manager->introRunning(); }, 600));
        manager->EndIntro();
        level = game<Quorvel_RurudiZurezudazo::LevelBehaviour>();
        panels = game<Quorvel_RurudiZurezudazo::UIController>();
        ASSERT_TRUE(level && panels);
        ASSERT_FALSE(level->_finished);
        level->_spawning = autoSpawn;
    }
    // Ends the round at once and waits for the game-over view.
    void endPlay() {
        level->setTimer(0);
        ASSERT_TRUE(stepUntilGameOver(10));
        ASSERT_TRUE(waitForTransition());
    }

    Quorvel_RurudiZurezudazo::HUDPanel* hud() const { return level->_hudPanel.get(); }

    // Spawns a boat and waits until it asks at its berth; none when that does not happen.
    Boat* spawnAndWaitForRequest(Port*& port) {
        const size_t before = level->boats().size();
        level->SpawnBoat();
        if (level->boats().size() == before) return nullptr;
        engine::Ref<Boat> boat = level->boats().back();
        port = boat->CurrentPort();
        if (!port) return nullptr;
        Port* p = port;
        const bool asked = rt->stepUntil(
            [&] { return p->State == Quorvel_RurudiZurezudazo::PortState::WaitingRequest && p->CurrentRequest() && p->CurrentBoat == boat; },
            60 * 15);
        if (!asked) return nullptr;
        step();  // the bubble shows its ring from the next frame
        return boat.get();
    }

    engine::GameObject* serviceButton(RequestType type) const {
        for (const auto& e : panels->elements())
            if (e && e->RequestType() == type) return e->gameObject();
        return nullptr;
    }
    // A shown service button other than the one asked for.
    RequestType otherService(RequestType asked) const {
        for (const auto& e : panels->elements())
            if (e && e->gameObject()->activeSelf() && e->RequestType() != asked) return e->RequestType();
        return asked;
    }
    std::set<RequestType> visibleServices() const {
        std::set<RequestType> out;
        for (const auto& e : panels->elements())
            if (e && e->gameObject()->activeSelf()) out.insert(e->RequestType());
        return out;
    }
    static engine::SpritePtr requestSprite(RequestType type) {
        for (const auto& d : Quorvel_RurudiZurezudazo::GameManager::PrefabData()->RequestSpritesData)
            if (d.RequestType == type) return d.RequestSprite;
        return nullptr;
    }
    void tapBoat(const Boat* boat) {
        tap(screenPointOfWorld(*Quorvel_RurudiZurezudazo::GameManager::MainCamera(), boat->transform()->position()));
    }

    Quorvel_RurudiZurezudazo::GameManager* manager = nullptr;
    Quorvel_RurudiZurezudazo::LevelBehaviour* level = nullptr;
    Quorvel_RurudiZurezudazo::UIController* panels = nullptr;
};

} // namespace qtest
