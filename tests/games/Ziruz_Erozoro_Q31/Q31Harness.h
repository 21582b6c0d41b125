#pragma once
// Plays Q31 through the pointer: items are found on their supply slots and dragged to the
// spots of the kitchen, breads pressed, the make button clicked; aliens are read for their
// orders. Points are those of the game's 1080 x 1920 space.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/RenderPipeline.h"
#include "games/GameScenes.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Alien.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Food.h"
#include "games/Ziruz_Erozoro_Q31/Q31_LevelController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_SceneBuilder.h"
#include "games/Ziruz_Erozoro_Q31/Q31_UIController.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace qtest {

class Q31Harness : public ControllerGameHarness {
protected:
    using Vec2 = engine::Vec2;

    void SetUp() override {
        ControllerGameHarness::SetUp();
        games::clearSharedGameVersions();
        Q31_SceneBuilder::registerScene();
    }
    void TearDown() override {
        games::clearSharedGameVersions();
        ControllerGameHarness::TearDown();
    }

    // Loads "Q31" at a saved level and steps until the count-down has closed.
    Q31_MainController* startQ31(std::optional<int32_t> savedLevel = std::nullopt) {
        Q31_MainController* m = startGame<Q31_MainController>(Q31_MainController::kLauncherAddress, savedLevel, Q31_MainController::kGameId);
        if (m) mc = engine::Ref<Q31_MainController>(m);
        return m;
    }
    // Touches the start panel and steps until the play has begun.
    bool touchToStart() {
        Q31_UIController* ui = mc ? mc->uiController.get() : nullptr;
        if (!ui) return false;
        tap(screen({540, 700}));
        return rt->stepUntil([&] { return mc && mc->lc && mc->lc->started(); }, 60 * 6);
    }

    Q31_LevelController& lc() const { return *mc->lc; }
    Vec2 screen(Vec2 space) const {
        const engine::Vec3 w = mc->worldPoint(space);
        return {w.x, w.y};
    }
    Vec2 spot(int index) const { return mc->Spots.at(static_cast<size_t>(index)); }
    Vec2 makingSpot(int i) const { return spot(Q31_MainController::kFirstMakingSpot + i); }
    Vec2 platePoint() const { return mc->spacePoint(mc->plate->transform()); }

    // The living item resting on supply slot id.
    Q31_Food* onSlot(int id) const {
        const Vec2 s = mc->Slots.at(static_cast<size_t>(id));
        for (Q31_Food* f : mc->livingFoods())
            if (Q31_MainController::near(f->currentPosition, s, Q31_MainController::kNear)) return f;
        return nullptr;
    }
    Q31_Food* restingAt(Vec2 p, bool productsOnly = false) const {
        for (Q31_Food* f : mc->livingFoods())
            if ((!productsOnly || f->isProduct) && Q31_MainController::near(f->currentPosition, p, Q31_MainController::kNear)) return f;
        return nullptr;
    }
    // Drags an item from where it rests and releases it near (not on) a point: an item
    // released on a spot's very point takes that spot for itself.
    void dragTo(Q31_Food* f, Vec2 to) {
        ASSERT_TRUE(f);
        drag(screen(f->currentPosition), screen({to.x + 12, to.y - 12}), 4);
    }
    void pressBread(int breadId) {
        Q31_Food* b = onSlot(breadId);
        ASSERT_TRUE(b) << breadId;
        tap(screen(b->currentPosition));
    }
    void clickMake() { tapControl(mc->makeButton.get()); }

    static std::vector<int> idsOf(const std::string& recipe) {
        std::vector<int> ids;
        std::istringstream in(recipe);
        for (int id; in >> id;) ids.push_back(id);
        return ids;
    }
    // Stacks a recipe (bread pressed, ingredients dragged to the making spots below it).
    void stack(const std::string& recipe) {
        const auto ids = idsOf(recipe);
        ASSERT_FALSE(ids.empty());
        pressBread(ids[0]);
        for (size_t i = 1; i < ids.size(); ++i) dragTo(onSlot(ids[i]), makingSpot(static_cast<int>(i)));
    }
    // Stacks, makes, and waits for the burger on the plate.
    Q31_Food* makeBurger(const std::string& recipe) {
        stack(recipe);
        clickMake();
        advance(0.9);
        return restingAt(platePoint(), true);
    }
    // Fills a cup of the kind at the machine.
    Q31_Food* fillCup(int cupId) {
        Q31_Food* cup = onSlot(cupId);
        if (!cup) return nullptr;
        engine::Ref<Q31_Food> r(cup);
        dragTo(cup, spot(Q31_MainController::kCupHolder));
        advance(3.1);
        return r.get();
    }
    // The alien waiting at its window with an order not yet resolved.
    Q31_Alien* waitingAlien() const {
        for (auto& a : lc().aliens)
            if (Q31_Alien* x = a.get(); x && x->atBooth() && !x->leaving()) return x;
        return nullptr;
    }
    bool stepUntilWaiting(double seconds = 20) {
        return rt->stepUntil([&] { return !mc || mc->playEnded() || waitingAlien(); }, static_cast<int>(seconds * 60));
    }

    void shot(const std::string& name) {
        if (const char* dir = std::getenv("Q31_SHOTS")) engine::RenderPipeline::saveScreenshot(std::string(dir) + "/" + name + ".png");
    }

    engine::Ref<Q31_MainController> mc;
};

} // namespace qtest
