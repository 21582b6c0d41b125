#pragma once
// A container of game cards that the games view's filter shows and hides; the container of
// all games carries ALL.
#include "core/models/eGameCategoryFilterType.h"
#include "engine/core/Component.h"

class GamesViewCategoryContainer : public engine::Component {
public:
    eGameCategoryFilterType category = eGameCategoryFilterType::ALL;
};
