/*
 * Furnishes one segment of the street by cloning house templates in pairs onto the segment's house
 * points, each pair coloured from its own draw of two colours. Without prefab data no house is
 * added; without request data the houses keep the colours of their templates.
 */
#include "games/Riroz_Avava/Road.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIBehaviour.h"
#include "games/Riroz_Avava/GameManager.h"

namespace Quorvel_RirozAvava {

using namespace engine;

void Road::AddHouses() {
    const PrefabData* prefabs = GameManager::PrefabData();
    const RequestAssetData* requests = GameManager::RequestAssetData();
    if (!prefabs) return;
    const std::vector<HouseBehaviour*> templates = prefabs->GetRandomHouses(kRows);
    const int32_t level = GameManager::Instance ? GameManager::Instance->PlayerLevel : 1;
    // Templates are taken two at a time: four fill row 0 from indices 0 and 1 and row 1 from 2 and
    // 3, while an odd last one is left out.
    for (size_t row = 0; row * 2 + 1 < templates.size(); ++row) {
        Transform* point = row < _housePoints.size() ? _housePoints[row].get() : nullptr;
        if (!point) {
            Log::warning("Road segment without a house point for row " + std::to_string(row));
            break;
        }
        const std::vector<HouseColorData> colors =
            requests ? requests->GetRandomHouseColors(2, level) : std::vector<HouseColorData>{};
        for (size_t side = 0; side < 2; ++side) {
            GameObject* house = GameObject::instantiate(*templates[row * 2 + side]->gameObject(), gameObject());
            // Both houses of a row get the same position, so nothing here tells left from right.
            house->transform()->setPosition(point->position());
            if (side < colors.size())
                if (auto* h = house->getComponent<HouseBehaviour>()) h->setColorData(colors[side]);
        }
    }
}

void Road::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    // A clone has to refer to its own points, or its houses would be placed at those of the
    // template.
    for (auto& p : _housePoints) remapRef(p, remap);
}

} // namespace Quorvel_RirozAvava
