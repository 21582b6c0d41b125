#pragma once
// One grocery item of the queue (or parked in the pool): its kind and its picture.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "games/Stock_It_Up/Q56_Constants.h"

class Q56_Material : public engine::Component {
public:
    Q56::MATERIAL_TYPE type = Q56::MATERIAL_TYPE::DIARY;
    engine::Ref<engine::Image> image;

    // Shows the picture at its natural size.
    void SetSprite(const engine::SpritePtr& sprite);
};
