#pragma once
// One badge: its picture, its key under the user's "achievements" node, its texts and the
// condition that earns it, with the run-time copy of its stored state. The app's badges
// are a data file ("Badges/badges"), in condition order; each icon is drawn from the path.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/seams/IQBadgeManager.h"
#include "engine/render/Sprite.h"

class Badge {
public:
    using CONDITION = IQBadgeManager::CONDITION;

    engine::SpritePtr icon;
    std::string path;
    std::string name;
    std::string description;
    bool isEarned = false;
    int64_t earnedTimestamp = 0;  // ms since 1970 (UTC); 0 = none
    CONDITION condition = CONDITION::REMINDERSET;

    void SetBadgeEarned() { isEarned = true; }
    void SetBadgeEarnedTimestamp(int64_t time) { earnedTimestamp = time; }
    bool IsBadgeEarned() const { return isEarned; }
    int64_t GetBadgeEarnedTimestamp() const { return earnedTimestamp; }
    void ResetBadge() {
        isEarned = false;
        earnedTimestamp = 0;
    }

    // The resource the app's badges come from.
    static constexpr const char* kDataResource = "Badges/badges";
    // Badges of a JSON array of {"path", "name", "description", "condition"} (a condition by
    // its name). An entry with an unknown condition, a path that is no database key or a
    // path seen before is skipped with a log line; a file that does not parse gives none.
    static std::vector<std::shared_ptr<Badge>> listFromJson(std::string_view json);
    // The app's badges (none, logged, when the file is missing).
    static std::vector<std::shared_ptr<Badge>> loadAll();

    // The conditions by name, in value order (3 has no badge and no name).
    static std::optional<CONDITION> conditionNamed(std::string_view name);
    static std::string_view conditionName(CONDITION c);
};
