#pragma once
// One entry of the order in which the games view fills its category containers.
#include <cstdint>
#include <string>
#include <vector>

#include "core/models/eGameMainCategory.h"

struct GameCategoryOrder {
    std::string name;
    eGameMainCategory gameMainCategory = eGameMainCategory::MEMORY;
    std::vector<int32_t> gameIdSelectionOrderByCategory;  // not read by the shell
};
