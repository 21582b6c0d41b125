#pragma once
// One segment of the street, Length units long along +z from its origin, with a point per
// row of houses (two rows: one left and one right house each).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quorvel_RirozAvava {

class Road : public engine::Component {
public:
    QV_CLONABLE(Road)
    static constexpr float Length = 10.7f;
    static constexpr int kRows = 2;

    std::vector<engine::Ref<engine::Transform>> _housePoints;

    // Fills the segment with rows of houses, coloured for the level at this moment.
    void AddHouses();

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};

} // namespace Quorvel_RirozAvava
