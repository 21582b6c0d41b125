/*
 * Declares a component that mirrors the controller's score in a text label.
 */
#pragma once
// Q11's score label: the controller's score, "0".
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Q11_V2_GameController;

class Q11_PointSystem : public engine::Component {
public:
    engine::Ref<engine::Text> pointSystem;
    engine::Ref<Q11_V2_GameController> gameController;

    void update() override;

private:
    // Below the lowest score, 0, so the first update writes the label even at 0.
    int32_t shown_ = -1;
};
