#pragma once
// Q11's three hearts: the lives left beyond the current grid. A lost grid destroys the next
// heart in order (heart1 first).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Q11_Hearts : public engine::Component {
public:
    engine::Ref<engine::GameObject> heart1, heart2, heart3;
};
