/*
 * Picks cars, question tiers and denominators out of the station's lists, and checks those lists
 * against each other. CheckTiers runs the same two lookups that serve a level and a difficulty, so
 * its messages reflect what they return. It gathers text for each breach and changes nothing.
 */
#include "games/Zoda_Zu_Dodi/Q87_PrefabData.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Quorvel_ZodaZuDodi {

CarBehaviour* Q87_PrefabData::GetRandomCar() const {
    if (CarPrefabs.empty()) return nullptr;
    return CarPrefabs[static_cast<size_t>(engine::Random::range(0, static_cast<int>(CarPrefabs.size())))].get();
}

const QuestionTierData* Q87_PrefabData::GetQuestionTierData(int32_t playerLevel) const {
    const QuestionTierData* found = nullptr;
    for (const QuestionTierData& tier : QuestionTiers)
        if (tier.MinLevel <= playerLevel) found = &tier;
    return found;
}

std::vector<int32_t> Q87_PrefabData::GetNumbersInTier(int difficulty) const {
    std::vector<int32_t> numbers;
    for (const NumberTierData& pool : NumberTiers)
        if (static_cast<int>(pool.Difficulty) <= difficulty) numbers.insert(numbers.end(), pool.Numbers.begin(), pool.Numbers.end());
    return numbers;
}

std::vector<std::string> Q87_PrefabData::CheckTiers(const std::vector<ServiceType>& stationServices) const {
    std::vector<std::string> breaches;
    // A tier that matches level 0 also matches every higher level, so this one lookup covers all
    // levels from 0 up.
    if (!GetQuestionTierData(0)) breaches.push_back("no question tier starts at level 0 or below");
    for (size_t t = 0; t < QuestionTiers.size(); ++t) {
        const QuestionTierData& tier = QuestionTiers[t];
        const std::string name = "question tier " + std::to_string(t) + " (level " + std::to_string(tier.MinLevel) + ")";
        // Counts through the enum's numeric values from 0, because a tier allows each service up
        // to its highest.
        for (int s = 0; s <= static_cast<int>(tier.ServiceType); ++s)
            if (std::find(stationServices.begin(), stationServices.end(), static_cast<ServiceType>(s)) == stationServices.end())
                breaches.push_back(name + ": the station has no " + std::string(enumName(static_cast<ServiceType>(s))) + " service");
        for (int d = 0; d <= static_cast<int>(tier.Difficulty); ++d) {
            const std::string difficulty(enumName(static_cast<QuestionDifficulty>(d)));
            // The pools add up, so an empty Medium pool is no breach while the Easy pool has
            // numbers.
            const std::vector<int32_t> numbers = GetNumbersInTier(d);
            if (numbers.empty()) breaches.push_back(name + ": no numbers for " + difficulty + " questions");
            if (std::any_of(numbers.begin(), numbers.end(), [](int32_t n) { return n < 1; }))
                breaches.push_back(name + ": a number below 1 for " + difficulty + " questions");
            if (tier.QuestionType >= QuestionType::Multiplication && std::find(numbers.begin(), numbers.end(), 1) != numbers.end())
                breaches.push_back(name + ": a 1 among the numbers of " + difficulty + " multiplications");
        }
    }
    return breaches;
}

} // namespace Quorvel_ZodaZuDodi
