#pragma once
// The cloud background of Q37: it jumps after the plane once the plane is cloudOffsetX away
// horizontally or cloudOffsetY vertically, and every cloud takes a new look.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class Q37_Player;

class Q37_Background : public engine::Component {
public:
    engine::Ref<Q37_Player> player;
    std::vector<engine::Ref<engine::SpriteRenderer>> clouds;
    std::vector<engine::SpritePtr> cloudSprites;
    int cloudOffsetX = 20, cloudOffsetY = 30;

    void update() override;
};
