#pragma once
// The harbour's data asset: the boat templates (each with its type and tier), the services
// with their icons and the lowest level that asks for each, and the two feedback icon
// templates shown over a leaving boat. The template objects live, inactive, in the scene.
//
// Draws are uniform. GetRandomBoat(tier, last) draws among the templates of that tier or
// below and, when there are three templates or more in all, leaves `last` out. Where the
// data leaves nothing to draw from, a draw falls back instead of failing: the tier's only
// template is `last` itself; with no template of that tier or below, the lowest tier's
// template (logged); with no service up to that level, the service of the lowest level
// (logged). A service type listed twice counts once, by its first entry.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/Rurudi_Zurezudazo/BoatType.h"
#include "games/Rurudi_Zurezudazo/RequestData.h"

namespace Quorvel_RurudiZurezudazo {

class Boat;

class PrefabData {
public:
    std::vector<engine::Ref<Boat>> BoatPrefabs;
    std::vector<RequestData> RequestSpritesData;
    engine::Ref<engine::GameObject> FeedbackSpriteSuccess;
    engine::Ref<engine::GameObject> FeedbackSpriteFail;

    // A template of `tier` or below (none only without templates).
    Boat* GetRandomBoat(int32_t tier, const Boat* last = nullptr) const;
    // A template of the type; none (logged) when there is no such template.
    Boat* GetRandomBoat(BoatType type) const;
    // A service of MinLevel playerLevel or below (none only without services).
    const RequestData* GetRandomRequestData(int32_t playerLevel) const;
    // Each service's lowest level (a type listed twice is logged; its first entry counts).
    std::map<RequestType, int32_t> GetTierList() const;
    engine::GameObject* GetFeedbackSprite(bool success) const;

private:
    std::vector<Boat*> liveBoats() const;
    // The services, each type once (its first entry).
    std::vector<const RequestData*> services() const;
};

} // namespace Quorvel_RurudiZurezudazo
