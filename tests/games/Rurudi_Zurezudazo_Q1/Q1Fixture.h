#pragma once
// Q1 loaded through its launcher address at a saved level, with helpers that find ships in a
// given state and tap ships and buttons as a finger would.
#include <functional>
#include <vector>

#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Mover.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace qtest {

class Q1Fixture : public ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q1_SceneBuilder::registerScene();
    }

    Q1_PathController* start(int32_t savedLevel) {
        return startGame<Q1_PathController>(Q1_PathController::kAddress, savedLevel, Q1_PathController::kGameId);
    }

    // A docked ship that shows its need and waits for an answer.
    static bool waiting(const Q1_Mover& m) {
        return m.showedIndicator && m.selectable && !m.taskInProcess && !m.Departed && !m.taskFailed;
    }
    // A served ship that waits to be sent off.
    static bool served(const Q1_Mover& m) { return m.taskCompleted && !m.Departed; }

    // The first live ship that meets `wanted`, stepping up to maxSeconds for one to.
    engine::Ref<Q1_Mover> stepUntilShip(Q1_PathController* g, const std::function<bool(const Q1_Mover&)>& wanted,
                                        double maxSeconds = 20) {
        engine::Ref<Q1_Mover> found;
        rt->stepUntil(
            [&] {
                for (Q1_Mover* m : g->liveMovers())
                    if (wanted(*m)) {
                        found = m;
                        return true;
                    }
                return false;
            },
            static_cast<int>(maxSeconds * 60) + 1);
        return found;
    }

    void tapShip(const Q1_Mover* m) { tap(screenPointOfObject(m->gameObject())); }
    // Taps the shown button with this id.
    void tapButton(Q1_PathController* g, int32_t id) {
        for (const auto& r : g->buttons)
            if (Q1_Button* b = r.get(); b && b->button_ID == id && b->gameObject()->activeInHierarchy()) {
                tap(screenPointOfObject(b->gameObject()));
                return;
            }
        ADD_FAILURE() << "no shown button with id " << id;
    }
    // The switch button (not in `buttons`).
    static engine::GameObject* switchButton() { return engine::GameObject::find("SwitchButton"); }

    // Keeps every ship from timing out (the ships on screen and the ones to come), so that a
    // test follows one ship's life alone.
    static void noTimeOuts(Q1_PathController* g) {
        g->levelTimeLeftCounter.assign(g->levelTimeLeftCounter.size(), 1000.0f);
        for (Q1_Mover* m : g->liveMovers()) m->timeLeftCounter = 1000;
    }

    static int countOf(const std::vector<engine::Vec3>& list, engine::Vec3 p) {
        int n = 0;
        for (const engine::Vec3& q : list) n += (q - p).sqrLength() < 1e-10f ? 1 : 0;
        return n;
    }
};

} // namespace qtest
