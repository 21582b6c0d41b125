/*
 * Keeps a pool of fish copies and sends them into the areas. Initialize collects the active areas,
 * fills the pool and subscribes; update places a free copy while fewer fish cross than the level
 * allows. An inactive copy counts as free, so the active flag is the pool's only bookkeeping.
 * After OnFinish the lists are empty and Initialize must run again.
 */
#include "games/Garbage_Hunt/FishController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

int FishController::FishCount() const {
    int n = 0;
    for (const auto& a : _areas)
        if (FishArea* area = a.get()) n += area->FishCount();
    return n;
}

void FishController::Initialize() {
    Unsubscribe();
    _areas.clear();
    for (FishArea* a : gameObject()->getComponentsInChildren<FishArea>())
        if (a->gameObject()->activeInHierarchy()) _areas.emplace_back(a);
    // Two per area matches FishArea::MaxFishesPerArea: three areas give a pool of six.
    _maxFishCount = 2 * static_cast<int>(_areas.size());
    _fishes.clear();
    if (!_templates.empty())
        for (int i = 0; i < _maxFishCount; ++i) {
            // The templates take turns: with two of them, copies 0, 2 and 4 come from the first
            // and 1, 3 and 5 from the second. An empty template slot leaves the pool smaller.
            Fish* t = _templates[static_cast<size_t>(i) % _templates.size()].get();
            if (!t) continue;
            GameObject* copy = GameObject::instantiate(*t->gameObject(), {-100, -100, -100}, Quat{}, gameObject());
            copy->setActive(false);
            if (Fish* f = copy->getComponent<Fish>()) _fishes.emplace_back(f);
        }
    for (auto& a : _areas) {
        const EventHandle h = a->FishComplete.add(this, [this](FishArea* area, Fish* fish, bool done) {
            // A fish that finished its crossing is hidden and so free again. A caught one stays
            // active, since it now hangs on the hook, but it still gives up its slot in the area.
            if (done && fish) fish->ResetFish();
            if (area) area->RemoveFish(fish);
        });
        _handles.emplace_back(a, h);
    }
}

void FishController::update() {
    if (!Spawning) return;
    GameManager* m = GameManager::Instance.get();
    if (FishCount() >= GarbageHuntRules::MaxFishCrossing(m ? m->PlayerLevel : 1, _maxFishCount)) return;
    // The timer runs down only while there is room for another fish.
    if (_spawnTimer > 0) {
        _spawnTimer -= Time::deltaTime;
        return;
    }
    _inactive.clear();
    for (auto& f : _fishes)
        if (Fish* fish = f.get(); fish && !fish->gameObject()->activeSelf()) _inactive.push_back(fish);
    if (_inactive.empty()) return;
    // The index needs the upper bound of range to be exclusive.
    PlaceFish(_inactive[static_cast<size_t>(Random::range(0, static_cast<int>(_inactive.size())))]);
}

void FishController::PlaceFish(Fish* fish) {
    FishArea* best = nullptr;
    // The strict comparison gives ties to the earlier area: counts of 1, 0, 0 pick the second.
    for (auto& a : _areas)
        if (FishArea* area = a.get(); area && (!best || area->FishCount() < best->FishCount())) best = area;
    if (!best || !fish) return;
    // Activation takes the copy off the free list, so the next frame cannot choose it again.
    fish->gameObject()->setActive(true);
    best->AddFish(fish);
}

void FishController::Unsubscribe() {
    for (auto& [a, h] : _handles)
        if (FishArea* area = a.get()) area->FishComplete.remove(h);
    _handles.clear();
}

void FishController::OnFinish() {
    Spawning = false;
    // Clear destroys the fish still crossing; hidden copies are merely dropped from the pool list
    // below.
    for (auto& a : _areas)
        if (FishArea* area = a.get()) area->Clear();
    Unsubscribe();
    _areas.clear();
    _fishes.clear();
}

void FishController::onDestroy() { Unsubscribe(); }

} // namespace Quorvel_GarbageHunt
