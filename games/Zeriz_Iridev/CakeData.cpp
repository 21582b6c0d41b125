/*
 * GetRandomCake picks a template that suits the level, clones it and hands the clone to
 * DrawValues, which goes through Cake's setters so that values and pictures change together. The
 * setters in turn use the lookups below, which answer with a fallback instead of reading past a
 * short list. Validate reports such lists.
 */
#include "games/Zeriz_Iridev/CakeData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

namespace {

// None has index -1, so it takes the same null path as an index past the end. The pointer leads
// into the list and holds only while the list is unchanged.
template <class T>
const T* entry(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

bool complete(size_t have, int need, const char* name) {
    if (have >= static_cast<size_t>(need)) return true;
    Log::error("Zeriz_Iridev: CakeData." + std::string(name) + " has " + std::to_string(have) + " entries, " +
               std::to_string(need) + " needed");
    return false;
}

} // namespace

Cake* CakeData::GetRandomCake(int32_t playerLevel, GameObject* parent) const {
    std::vector<Cake*> candidates;
    Cake* lowest = nullptr;
    // One pass finds both the candidates and the fallback; on a tie the earlier template stays the
    // lowest.
    for (const auto& ref : CakePrefabs) {
        Cake* t = ref.get();
        if (!t) continue;
        if (t->Level() <= playerLevel) candidates.push_back(t);
        if (!lowest || t->Level() < lowest->Level()) lowest = t;
    }
    if (candidates.empty()) {
        if (!lowest) {
            Log::error("Zeriz_Iridev: CakeData has no cake template");
            return nullptr;
        }
        Log::warning("Zeriz_Iridev: no cake template at or below level " + std::to_string(playerLevel) +
                     "; the lowest-level template is used");
        candidates.push_back(lowest);
    }
    Cake* picked = candidates[static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())))];
    GameObject* go = GameObject::instantiate(*picked->gameObject(), parent);
    Cake* cake = go->getComponent<Cake>();
    if (cake) DrawValues(*cake, playerLevel);
    return cake;
}

void CakeData::DrawValues(Cake& cake, int32_t L) {
    // Below level 3 the draw gives Chocolate or WhiteChocolate; from 3 up it gives indices 0 to 4.
    cake.setFlavor(static_cast<CakeFlavor>(L < 3 ? Random::range(0, 2) : Random::range(0, 5)));
    if (L <= 1) cake.setToppingType(ToppingType::None);
    else cake.setToppingType(static_cast<ToppingType>(L < 4 ? Random::range(0, 2) : Random::range(0, 4)));
    // Levels up to 5 have no candles, level 6 has coloured ones, and from 7 each kind has an even
    // chance.
    CandleType candles = CandleType::None;
    if (L == 6) candles = CandleType::Colored;
    else if (L >= 7) candles = Random::value() < 0.5f ? CandleType::Numbered : CandleType::Colored;
    cake.setCandleType(candles);
    if (candles == CandleType::Numbered) {
        cake.setCandleNumber(Random::range(18, 59));
        cake.setCandleCount(0);
    } else if (candles == CandleType::Colored) {
        cake.setCandleColor(static_cast<CandleColor>(Random::range(0, 2)));
        // With six candles this gives 1 to 5.
        cake.setCandleCount(Random::range(1, cake.MaxCandles()));
    } else {
        cake.setCandleCount(0);
    }
    // Prices of 8 to 28 start at level 10; below that, 0 marks the cake as unpriced and SetCake
    // hides the tag.
    cake.Price = L > 9 ? Random::range(8, 29) : 0;
}

Color CakeData::ColorOf(CakeFlavor f) const {
    const Color* c = entry(Colors, index(f));
    return c ? *c : Color::white();
}
SpritePtr CakeData::ToppingOf(ToppingType t) const {
    const SpritePtr* s = entry(Toppings, index(t));
    return s ? *s : nullptr;
}
SpritePtr CakeData::CandleOf(CandleColor c) const {
    const SpritePtr* s = entry(Candles, index(c));
    return s ? *s : nullptr;
}
SpritePtr CakeData::DigitOf(int digit) const {
    const SpritePtr* s = entry(Numbered_Candles, digit);
    return s ? *s : nullptr;
}

bool CakeData::Validate() const {
    bool ok = complete(Colors.size(), kCakeFlavors, "Colors");
    // The call stands before ok so that it runs even after an earlier failure; the other way
    // round, && would skip it and only the first short list would be logged.
    ok = complete(Toppings.size(), kToppingTypes, "Toppings") && ok;
    ok = complete(Candles.size(), kCandleColors, "Candles") && ok;
    ok = complete(Numbered_Candles.size(), 10, "Numbered_Candles") && ok;
    if (CakePrefabs.empty()) {
        Log::error("Zeriz_Iridev: CakeData has no cake template");
        ok = false;
    }
    return ok;
}

} // namespace Quorvel_ZerizIridev
