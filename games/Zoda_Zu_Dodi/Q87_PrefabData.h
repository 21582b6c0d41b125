#pragma once
// The station's data: the car templates, the question tiers (in list order, not sorted by
// level) and the denominator pools of the difficulties. The templates live, inactive, in the
// game's scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/Zoda_Zu_Dodi/CarBehaviour.h"
#include "games/Zoda_Zu_Dodi/NumberTierData.h"
#include "games/Zoda_Zu_Dodi/QuestionTierData.h"
#include "games/Zoda_Zu_Dodi/ServiceType.h"

namespace Quorvel_ZodaZuDodi {

class Q87_PrefabData {
public:
    std::vector<engine::Ref<CarBehaviour>> CarPrefabs;
    std::vector<QuestionTierData> QuestionTiers;
    std::vector<NumberTierData> NumberTiers;

    // One of the car templates, uniformly; none without a live template.
    CarBehaviour* GetRandomCar() const;
    // The last tier in list order whose MinLevel is not above the level; none when every
    // tier starts above it.
    const QuestionTierData* GetQuestionTierData(int32_t playerLevel) const;
    // The numbers of every pool whose difficulty is not above the given one, joined in list
    // order (a number in several pools is listed as often).
    std::vector<int32_t> GetNumbersInTier(int difficulty) const;

    // What the tiers need and lack, one line each (empty when the data is sound): a tier
    // for level 0, a pool with numbers of at least 1 for every difficulty a tier allows, a
    // station service for every service a tier allows, and no 1 among the numbers a
    // multiplication tier can draw.
    std::vector<std::string> CheckTiers(const std::vector<ServiceType>& stationServices) const;
};

} // namespace Quorvel_ZodaZuDodi
