#pragma once
// Marks a wall round the sea: a ship that runs into it is lost.
#include "engine/core/Component.h"

class Q32_Wall : public engine::Component {
public:
    bool isBehaviour() const override { return false; }
};
