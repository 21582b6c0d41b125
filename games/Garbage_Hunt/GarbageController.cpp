/*
 * Keeps two lists of garbage: pieces that lie in the water from the start, and pieces cloned from
 * templates and dropped while spawning is on. Initialize rebuilds both lists, reads the limits of
 * the drop area and starts the loop that spawns. Each dropped piece reports its end through an
 * event, passed on as GarbageSunk when it was not caught. A sunk piece stays listed, so it still
 * counts towards MaxGarbage.
 */
#include "games/Garbage_Hunt/GarbageController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

void GarbageController::Initialize() {
    for (auto& g : _garbages) {
        Forget(g.get());
        if (Garbage* p = g.get()) GameObject::destroy(p->gameObject());
    }
    _garbages.clear();
    for (auto& s : _staticGarbages)
        if (Garbage* p = s.get()) {
            // Reparent before the search below, which looks only among this object's children.
            p->transform()->setParent(transform(), true);
            p->ResetGarbage();
        }
    _staticGarbages.clear();
    for (Garbage* g : gameObject()->getComponentsInChildren<Garbage>())
        if (g->StaticGarbage()) _staticGarbages.emplace_back(g);
    if (GameManager* m = GameManager::Instance.get()) m->SetTotalGarbageCount(static_cast<int32_t>(_staticGarbages.size()));
    if (BoxCollider* box = _dropArea.get()) {
        const Bounds b = box->bounds();
        xMin = b.min().x;
        xMax = b.max().x;
        yMin = b.min().y;
        yMax = b.max().y;
        zPos = b.center.z;
    }
    Spawning = false;
    // A repeated Initialize must not leave two loops dropping pieces side by side.
    if (_garbageSpawnRoutine) stopRoutine(_garbageSpawnRoutine);
    _garbageSpawnRoutine = startRoutine(SpawnRoutine());
}

Routine GarbageController::SpawnRoutine() {
    while (true) {
        if (Spawning && GarbageCount() < MaxGarbage) {
            GameManager* m = GameManager::Instance.get();
            // Worked out anew for each drop, so a level change takes effect at the next one: base
            // 3 at level 5 waits 3 - 0.5 = 2.5 seconds.
            auto wait = seconds(GarbageHuntRules::DropInterval(_baseSpawnInterval, m ? m->PlayerLevel : 1));
            co_await wait;
            SpawnGarbage();
        }
        // Yield on every pass; otherwise this endless loop would never return while spawning is
        // off or the water is full.
        auto frame = nextFrame();
        co_await frame;
    }
}

Garbage* GarbageController::SpawnGarbage() {
    if (_templates.empty()) return nullptr;
    Garbage* prototype = _templates[static_cast<size_t>(Random::range(0, static_cast<int>(_templates.size())))].get();
    if (!prototype) return nullptr;
    const float x = Random::range(xMin, xMax);
    GameObject* copy = GameObject::instantiate(*prototype->gameObject(), Vec3{x, yMax, zPos}, Quat{}, gameObject());
    copy->setActive(true);
    Garbage* g = copy->getComponent<Garbage>();
    if (!g) return nullptr;
    _garbages.emplace_back(g);
    _handles.emplace_back(g, g->GarbageFinished.add(this, [this](Garbage* piece, bool caught) {
        if (caught) return;
        for (auto& r : _garbages)
            if (r.get() == piece) {
                GarbageSunk.raise();
                return;
            }
    }));
    g->Release(yMin, _garbageDuration);
    // Raised after the piece is listed, because the listener computes the blur from GarbageCount.
    GarbageSpawned.raise();
    return g;
}

void GarbageController::Forget(Garbage* g) {
    // Also clears entries whose piece no longer exists; erase returns the next iterator, so only
    // the other branch advances.
    for (auto it = _handles.begin(); it != _handles.end();)
        if (it->first.get() == g || !it->first) {
            if (Garbage* p = it->first.get()) p->GarbageFinished.remove(it->second);
            it = _handles.erase(it);
        } else ++it;
}

void GarbageController::RemoveGarbage(Garbage* garbage) {
    auto it = std::find_if(_garbages.begin(), _garbages.end(), [&](const Ref<Garbage>& r) { return r.get() == garbage; });
    if (it == _garbages.end()) return;
    Forget(garbage);
    _garbages.erase(it);
}

void GarbageController::OnFinish() {
    Spawning = false;
    for (auto& g : _garbages) {
        Forget(g.get());
        if (Garbage* p = g.get()) GameObject::destroy(p->gameObject());
    }
    _garbages.clear();
    if (_garbageSpawnRoutine) stopRoutine(_garbageSpawnRoutine);
    _garbageSpawnRoutine = 0;
}

// The handlers capture this, so they must come off pieces that outlive the controller.
void GarbageController::onDestroy() {
    for (auto& [g, h] : _handles)
        if (Garbage* p = g.get()) p->GarbageFinished.remove(h);
    _handles.clear();
}

} // namespace Quorvel_GarbageHunt
