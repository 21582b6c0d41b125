/*
 * Draws house templates at random in pairs of one left and one right house. It picks from
 * temporary lists of pointers, so the stored templates keep their order and can be drawn again by
 * the next call.
 */
#include "games/Riroz_Avava/PrefabData.h"

#include "engine/core/Random.h"

namespace Quorvel_RirozAvava {

std::vector<HouseBehaviour*> PrefabData::GetRandomHouses(int rowCount) const {
    std::vector<HouseBehaviour*> left, right, result;
    for (const auto& ref : _housePrefabs) {
        HouseBehaviour* h = ref.get();
        if (!h) continue;
        if (h->houseAlignment() == HouseAlignment::Left) left.push_back(h);
        else if (h->houseAlignment() == HouseAlignment::Right) right.push_back(h);
    }
    for (int row = 0; row < rowCount; ++row) {
        // With three templates a side, a call for five rows stops after three and returns six
        // entries.
        if (left.empty() || right.empty()) break;
        const int l = engine::Random::range(0, static_cast<int>(left.size()));
        const int r = engine::Random::range(0, static_cast<int>(right.size()));
        result.push_back(left[l]);
        left.erase(left.begin() + l);
        result.push_back(right[r]);
        right.erase(right.begin() + r);
    }
    return result;
}

} // namespace Quorvel_RirozAvava
