#pragma once
// A deflector on a block. Its picture lies along x when unturned; setting its kind turns it
// to 45 or 135 degrees about the view axis.
#include "engine/core/Component.h"
#include "games/Mini_Golf/Q50_Block.h"
#include "games/Mini_Golf/Q50_Constants.h"

class Q50_Obstacle : public engine::Component {
public:
    engine::Ref<Q50_Block> block;

    Q50::eQ50_OBSTACLE_TYPE Type() const { return type_; }
    void SetType(Q50::eQ50_OBSTACLE_TYPE type);

private:
    Q50::eQ50_OBSTACLE_TYPE type_ = Q50::eQ50_OBSTACLE_TYPE::OBSTACLE_45_DEGREES;
};
