/*
 * Draws a random boat or obstacle template while avoiding the one passed as last, with one shared
 * helper for both lists.
 */
#include "games/Zevud_Eziroz/PrefabData.h"

#include "engine/core/Random.h"
#include "games/Zevud_Eziroz/Boat.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

namespace {

// Empty references are skipped. For A, B, C with last B the draw is between A and C; when only B
// remains, the full list is used.
template <class T>
T* randomLeavingOut(const std::vector<Ref<T>>& list, const T* last) {
    std::vector<T*> all, others;
    for (const Ref<T>& r : list)
        if (T* t = r.get()) {
            all.push_back(t);
            if (t != last) others.push_back(t);
        }
    const std::vector<T*>& pool = others.empty() ? all : others;
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(Random::range(0, static_cast<int>(pool.size())))];
}

} // namespace

Boat* PrefabData::GetRandomBoat(const Boat* last) const { return randomLeavingOut(BoatPrefabs, last); }

GameObject* PrefabData::GetRandomObstacle(const GameObject* last) const { return randomLeavingOut(ObstaclePrefabs, last); }

} // namespace Quorvel_VazozirorEvuv
