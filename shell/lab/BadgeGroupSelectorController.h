#pragma once
// A group of badge families in the Lab, with the count of its earned badges.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class BadgeSelector;

class BadgeGroupSelectorController : public engine::Component {
public:
    std::vector<engine::Ref<BadgeSelector>> badgeSelectors;
    engine::Ref<engine::Text> completedBadgesText;

    // "earned / all Badges Earned." over every badge of the group's families.
    void SetCompletedBadgesText();
};
