/*
 * Each draw works in two steps: it gathers pointers to the entries that fit into a temporary
 * vector, then lets one shared helper take one at random. Boat draws start from the references
 * that still resolve, service draws from a list with repeated types removed. If the filter leaves
 * nothing, the unfiltered list decides between a lowest-level fallback and null. No draw changes
 * the asset, so the caller must remember the last boat and pass it in.
 */
#include "games/Rurudi_Zurezudazo/PrefabData.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Rurudi_Zurezudazo/Boat.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;

namespace {
// The bound passed is the size itself, so this relies on range leaving its upper bound out: three
// entries must give 0, 1 or 2. An empty list gives null.
template <class T>
T* pick(const std::vector<T*>& from) {
    return from.empty() ? nullptr : from[static_cast<size_t>(Random::range(0, static_cast<int>(from.size())))];
}
} // namespace

// References that resolve to null are skipped here, so the callers can read Tier and Type
// unchecked.
std::vector<Boat*> PrefabData::liveBoats() const {
    std::vector<Boat*> boats;
    for (const auto& ref : BoatPrefabs)
        if (Boat* b = ref.get()) boats.push_back(b);
    return boats;
}

Boat* PrefabData::GetRandomBoat(int32_t tier, const Boat* last) const {
    const std::vector<Boat*> all = liveBoats();
    std::vector<Boat*> eligible;
    for (Boat* b : all)
        if (b->Tier() <= tier) eligible.push_back(b);
    if (eligible.empty()) {
        if (all.empty()) return nullptr;
        Boat* lowest = *std::min_element(all.begin(), all.end(), [](Boat* a, Boat* b) { return a->Tier() < b->Tier(); });
        Log::warning("Rurudi_Zurezudazo: no boat template of tier " + std::to_string(tier) +
                     " or below; the lowest tier's template is taken");
        return lowest;
    }
    // The count is of all live templates, not of the eligible ones. With tiers 1, 1 and 2, a draw
    // for tier 1 after the first boat must give the second. With only two templates in all, the
    // last one may repeat.
    if (last && all.size() >= 3) {
        std::vector<Boat*> others;
        for (Boat* b : eligible)
            if (b != last) others.push_back(b);
        // The tier's only template is the last one: it comes again.
        if (!others.empty()) return pick(others);
    }
    return pick(eligible);
}

Boat* PrefabData::GetRandomBoat(BoatType type) const {
    std::vector<Boat*> ofType;
    for (Boat* b : liveBoats())
        if (b->Type() == type) ofType.push_back(b);
    if (ofType.empty()) Log::warning("Rurudi_Zurezudazo: no boat template of type " + std::string(enumName(type)));
    return pick(ofType);
}

std::vector<const RequestData*> PrefabData::services() const {
    std::vector<const RequestData*> out;
    // The pointers lead into RequestSpritesData itself, so changing that vector can leave them
    // dangling, including the one a draw returned.
    for (const RequestData& d : RequestSpritesData) {
        const bool seen = std::any_of(out.begin(), out.end(), [&](const RequestData* o) { return o->RequestType == d.RequestType; });
        if (!seen) out.push_back(&d);
    }
    return out;
}

const RequestData* PrefabData::GetRandomRequestData(int32_t playerLevel) const {
    const std::vector<const RequestData*> all = services();
    std::vector<const RequestData*> eligible;
    for (const RequestData* d : all)
        if (d->MinLevel <= playerLevel) eligible.push_back(d);
    if (!eligible.empty()) return pick(eligible);
    if (all.empty()) {
        Log::error("Rurudi_Zurezudazo: no services to ask for");
        return nullptr;
    }
    const RequestData* lowest =
        *std::min_element(all.begin(), all.end(), [](const RequestData* a, const RequestData* b) { return a->MinLevel < b->MinLevel; });
    Log::warning("Rurudi_Zurezudazo: no service up to level " + std::to_string(playerLevel) + "; " +
                 std::string(enumName(lowest->RequestType)) + " is asked for");
    return lowest;
}

std::map<RequestType, int32_t> PrefabData::GetTierList() const {
    std::map<RequestType, int32_t> tiers;
    for (const RequestData& d : RequestSpritesData) {
        // emplace leaves an existing key alone and reports false, which keeps the first level and
        // triggers the warning.
        if (!tiers.emplace(d.RequestType, d.MinLevel).second)
            Log::warning("Rurudi_Zurezudazo: the service " + std::string(enumName(d.RequestType)) +
                         " is listed twice; its first entry counts");
    }
    return tiers;
}

GameObject* PrefabData::GetFeedbackSprite(bool success) const {
    return success ? FeedbackSpriteSuccess.get() : FeedbackSpriteFail.get();
}

} // namespace Quorvel_RurudiZurezudazo
