/*
 * Reads the app's badges from JSON text and converts between condition names and their values.
 * loadAll fetches the text resource and passes it to listFromJson, which resolves the condition of
 * an entry through conditionNamed, tests its path and builds a Badge in file order. A bad entry
 * costs only itself, while text that is not a JSON array gives an empty list. The result holds
 * definitions only: the earned state and its time keep their defaults until the badge manager sets
 * them.
 */
#include "shell/progress/Badge.h"

#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "cloud/database/QDbKeys.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ProceduralArt.h"

using engine::Log;

namespace {

// The position in this table is the condition's value, so an insertion or a removal shifts the
// names after it. "STREAK7DAYS" stands at 22, for example, and QBadgeManager::CheckCondition picks
// the seven-day test from that same number. Change this table, the enum and the ranges there
// together.
constexpr std::array<std::string_view, 95> kConditionNames{
    "REMINDERSET", "HOWTOPLAYUSED", "USERREGISTERED", "", "COMPLETEDFIRSTWORKOUT", "COMPLETEDFIRSTGAME",
    "ACTIVE30MINS", "ACTIVE60MINS", "ACTIVE120MINS", "ACTIVE180MINS", "ACTIVE300MINS",
    "COMPLETE10GAMES", "COMPLETE25GAMES", "COMPLETE50GAMES", "COMPLETE100GAMES", "COMPLETE250GAMES",
    "COMPLETE10WORKOUTS", "COMPLETE25WORKOUTS", "COMPLETE50WORKOUTS", "COMPLETE100WORKOUTS", "COMPLETE250WORKOUTS",
    "STREAK3DAYS", "STREAK7DAYS", "STREAK14DAYS", "STREAK30DAYS",
    "MEMORY250QPS", "MEMORY500QPS", "MEMORY750QPS", "MEMORY1000QPS",
    "ATTENTION250QPS", "ATTENTION500QPS", "ATTENTION750QPS", "ATTENTION1000QPS",
    "PROBLEMSOLVING250QPS", "PROBLEMSOLVING500QPS", "PROBLEMSOLVING750QPS", "PROBLEMSOLVING1000QPS",
    "PERCEPTION250QPS", "PERCEPTION500QPS", "PERCEPTION750QPS", "PERCEPTION1000QPS",
    "COORDINATION250QPS", "COORDINATION500QPS", "COORDINATION750QPS", "COORDINATION1000QPS",
    "MEMORY10GAMES", "MEMORY25GAMES", "MEMORY50GAMES", "MEMORY100GAMES", "MEMORY250GAMES",
    "ATTENTION10GAMES", "ATTENTION25GAMES", "ATTENTION50GAMES", "ATTENTION100GAMES", "ATTENTION250GAMES",
    "PROBLEMSOLVING10GAMES", "PROBLEMSOLVING25GAMES", "PROBLEMSOLVING50GAMES", "PROBLEMSOLVING100GAMES",
    "PROBLEMSOLVING250GAMES",
    "PERCEPTION10GAMES", "PERCEPTION25GAMES", "PERCEPTION50GAMES", "PERCEPTION100GAMES", "PERCEPTION250GAMES",
    "COORDINATION10GAMES", "COORDINATION25GAMES", "COORDINATION50GAMES", "COORDINATION100GAMES", "COORDINATION250GAMES",
    "COFFEEBREAK1TIME", "COFFEEBREAK5TIME", "COFFEEBREAK10TIME", "COFFEEBREAK25TIME", "COFFEEBREAK50TIME",
    "ZOOMWORKOUT1TIME", "ZOOMWORKOUT5TIME", "ZOOMWORKOUT10TIME", "ZOOMWORKOUT25TIME", "ZOOMWORKOUT50TIME",
    "QUICKSTRETCHING1TIME", "QUICKSTRETCHING5TIME", "QUICKSTRETCHING10TIME", "QUICKSTRETCHING25TIME",
    "QUICKSTRETCHING50TIME",
    "TOTALBRAIN1TIME", "TOTALBRAIN5TIME", "TOTALBRAIN10TIME", "TOTALBRAIN25TIME", "TOTALBRAIN50TIME",
    "MORNINGBRAIN1TIME", "MORNINGBRAIN5TIME", "MORNINGBRAIN10TIME", "MORNINGBRAIN25TIME", "MORNINGBRAIN50TIME",
};

}  // namespace

// The match is exact, including case; an unknown name gives nullopt.
std::optional<Badge::CONDITION> Badge::conditionNamed(std::string_view name) {
    // Without this test an empty name would match the unnamed slot at 3, and an entry with no
    // condition would be accepted.
    if (name.empty()) return std::nullopt;
    for (size_t i = 0; i < kConditionNames.size(); ++i)
        if (kConditionNames[i] == name) return static_cast<CONDITION>(i);
    return std::nullopt;
}

// A negative value becomes a huge index in the cast, so the one upper bound rejects values on both
// sides of the table. The result is empty for those and for 3.
std::string_view Badge::conditionName(CONDITION c) {
    const auto i = static_cast<size_t>(c);
    return i < kConditionNames.size() ? kConditionNames[i] : std::string_view{};
}

std::vector<std::shared_ptr<Badge>> Badge::listFromJson(std::string_view json) {
    std::vector<std::shared_ptr<Badge>> out;
    // The last argument turns off exceptions: text that does not parse gives a discarded value,
    // which is no array and so takes the same way out as valid JSON of another kind.
    nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) {
        Log::error("Badge data could not be read");
        return out;
    }
    std::set<std::string> paths;
    for (const auto& e : list) {
        // Gives an empty string for an entry that is no object, a missing key or a value that is
        // no string, so the tests below see one kind of "not there". find is called on objects
        // only.
        auto text = [&](const char* key) {
            auto it = e.is_object() ? e.find(key) : e.end();
            return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const std::string path = text("path");
        const auto condition = conditionNamed(text("condition"));
        // The insert must stay last: a path is claimed only by an entry that passed the other two
        // tests. If an unknown condition comes with path "A" and a good entry with "A" follows,
        // the good one is kept; of two good ones the first wins.
        if (!condition || !QDbKeys::isDatabaseKey(path) || !paths.insert(path).second) {
            Log::warning("Skipped a badge entry: \"" + path + "\" " + text("condition"));
            continue;
        }
        auto b = std::make_shared<Badge>();
        b->path = path;
        b->name = text("name");
        b->description = text("description");
        b->condition = *condition;
        b->icon = engine::ProceduralArt::badge(path);
        out.push_back(std::move(b));
    }
    return out;
}

std::vector<std::shared_ptr<Badge>> Badge::loadAll() {
    auto text = engine::Assets::loadTextResource(kDataResource);
    if (!text) {
        Log::error("Badge data could not be loaded");
        return {};
    }
    return listFromJson(*text);
}
