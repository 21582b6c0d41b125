#pragma once
// The atom game loaded through the app's core, up to the moment its round runs.
#include <gtest/gtest.h>

#include "games/Zara_Vuzevovad/Atom.h"
#include "games/Zara_Vuzevovad/GameManager.h"
#include "games/Zara_Vuzevovad/LevelBehaviour.h"
#include "games/Zara_Vuzevovad/ProtonGun.h"
#include "games/Zara_Vuzevovad/UIController.h"
#include "games/Zara_Vuzevovad/ZaraVuzevovadScene.h"
#include "tests/support/GameHarness.h"

namespace zaratest {

using namespace engine;
using namespace Quorvel_ZaraVuzevovad;

class ZaraHarness : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ZaraVuzevovadScene::registerScene();
    }

    // Loads the game (at a saved level, when given) and steps until its round runs.
    void startRound(int32_t savedLevel = 0) {
        if (savedLevel) setSavedLevel(GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        manager = GameManager::Instance.get();
        ASSERT_TRUE(manager);
        level = game<LevelBehaviour>();
        ASSERT_TRUE(level);
        ASSERT_TRUE(rt->stepUntil([&] { return level->active(); }, 1200));
        atom = level->_atom.get();
        gun = level->_protonGun.get();
        panels = level->_uiController.get();
        ASSERT_TRUE(atom && gun && panels);
    }

    // Takes the round out of play, so the atom and the gun can be driven alone.
    void removeRound() {
        GameObject::destroy(static_cast<Component*>(level));
        step();
        level = nullptr;
    }

    GameManager* manager = nullptr;
    LevelBehaviour* level = nullptr;
    Atom* atom = nullptr;
    ProtonGun* gun = nullptr;
    UIController* panels = nullptr;
};

} // namespace zaratest
