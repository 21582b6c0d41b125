#pragma once
// A road of game Q59 (one template per lane count): its lanes in order.
#include <vector>

#include "engine/core/Component.h"

class Q59_Lane;

class Q59_Map : public engine::Component {
public:
    std::vector<engine::Ref<Q59_Lane>> lanes;
    bool isBehaviour() const override { return false; }
};
