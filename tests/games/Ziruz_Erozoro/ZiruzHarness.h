#pragma once
// The game's tests on the headless app: load "Ziruz_Erozoro", find its parts, reach the
// first order, tap and drag the booth's controls through their screen points.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "games/Ziruz_Erozoro/Container.h"
#include "games/Ziruz_Erozoro/Customer.h"
#include "games/Ziruz_Erozoro/DrinkContainer.h"
#include "games/Ziruz_Erozoro/FoodArea.h"
#include "games/Ziruz_Erozoro/GameManager.h"
#include "games/Ziruz_Erozoro/LevelBehaviour.h"
#include "games/Ziruz_Erozoro/TrashCan.h"
#include "games/Ziruz_Erozoro/UIController.h"
#include "games/Ziruz_Erozoro/ZiruzErozoroScene.h"
#include "games/GameScenes.h"
#include "tests/support/GameHarness.h"

namespace ziruz_test {

using namespace engine;
using namespace Quorvel_ZiruzErozoro;

constexpr double kFrame = 1.0 / 60;
constexpr double kClipSeconds = 10;  // "Assets/Videos/Intro/Ziruz_Erozoro"

class ZiruzHarness : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        games::clearSharedGameVersions();
        ZiruzErozoroScene::registerScene();
        Random::seed(29);
    }
    void TearDown() override {
        GameHarness::TearDown();
        games::clearSharedGameVersions();
    }

    static GameManager* manager() { return GameManager::Instance.get(); }
    static LevelBehaviour* level() { return game<LevelBehaviour>(); }
    static Customer* customer() { return game<Customer>(); }
    static FoodArea* area() { return game<FoodArea>(); }
    static TrashCan* trashCan() { return game<TrashCan>(); }
    static UIController* gameUi() { return game<UIController>(); }

    // Loads the game and steps until the count-down has closed (CustomStart ran).
    void startPlay(int32_t savedLevel = 0) {
        if (savedLevel != 0) setSavedLevel(GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        ASSERT_TRUE(rt->stepUntil([&] { return manager() && manager()->playStarted(); }, 600));
    }
    // Ends the intro at once and steps until the first customer orders.
    void untilOrdering(int32_t savedLevel = 0) {
        startPlay(savedLevel);
        manager()->SkipButton();
        ASSERT_TRUE(rt->stepUntil([&] { return level()->Ordering(); }, 600));
    }
    // The patience and the ordering time stop running (tests of the kitchen alone).
    void freezeClocks() {
        customer()->setTimerRunning(false);
        level()->setTimer(10000);
    }

    Container* container(IngredientType type) {
        for (const auto& ref : level()->_containers)
            if (Container* c = ref.get(); c && c->IngredientType() == type) return c;
        ADD_FAILURE() << "no container of " << enumName(type);
        return nullptr;
    }
    Food* food(FoodType type) {
        for (const auto& ref : area()->Foods())
            if (Food* f = ref.get(); f && f->Type() == type) return f;
        return nullptr;
    }
    Vec2 screenOf(const GameObject* go) const { return screenPointOfWorld(*manager()->MainCamera(), go->transform()->position()); }
    Vec2 screenOf(const Component* c) const { return screenOf(c->gameObject()); }
    // A press and release on a container, as a finger would.
    void tapContainer(IngredientType type) {
        if (Container* c = container(type)) tap(screenOf(c));
    }
    // Taps the serve button (press and release on it).
    void tapServe() { tap(screenOf(level()->_serveButton.get())); }
    // The ingredient types placed on a food, in placing order.
    static std::vector<IngredientType> placed(const Food* f) {
        std::vector<IngredientType> out;
        if (!f) return out;
        for (const auto& piece : f->Ingredients())
            if (const Ingredient* i = piece.get()) out.push_back(i->Type());
        return out;
    }
    static bool shown(const Food* f) { return f && f->gameObject()->activeSelf(); }
    // Steps until no dispenser pours, and the soda has dropped into its glass.
    void untilPoured() {
        rt->stepUntil(
            [&] {
                for (const auto& ref : level()->_containers)
                    if (auto* d = dynamic_cast<DrinkContainer*>(ref.get()); d && d->_pouring) return false;
                return true;
            },
            300);
        step(20);
    }
};

} // namespace ziruz_test
