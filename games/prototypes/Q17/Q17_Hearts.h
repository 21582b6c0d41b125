#pragma once
// Q17's three hearts: at 3, 2 and 1 chances left heart1, heart2 and heart3 are removed; at 0
// the time scale falls to 0 and play stops.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Q17_Hearts : public engine::Component {
public:
    engine::Ref<engine::GameObject> heart1, heart2, heart3;

    void update() override;
};
