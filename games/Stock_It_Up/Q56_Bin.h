#pragma once
// A bin at one side: the kind of goods it takes and its picture.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "games/Stock_It_Up/Q56_Constants.h"

class Q56_Bin : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.25f;

    Q56::MATERIAL_TYPE type = Q56::MATERIAL_TYPE::DIARY;
    engine::Ref<engine::Image> image;

    // Shows the picture at its natural size, fading it in from transparent (0.25 s).
    void SetSprite(const engine::SpritePtr& sprite);
};
