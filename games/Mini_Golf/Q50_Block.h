#pragma once
// One cell of a Mini_Golf board: its address, whether generation has used it, and its light
// or dark picture.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Mini_Golf/Q50_Constants.h"

class Q50_Block : public engine::Component {
public:
    Q50::BlockPosition position;
    // Used only while the board is generated.
    bool isOccupied = false;
    engine::Ref<engine::Image> blockImage;
    std::array<engine::SpritePtr, 2> blockSprite{};  // 0 light, 1 dark
    engine::Ref<engine::Text> text;

    // Shows the light (0) or the dark (1) picture.
    void SetSprite(bool isLight);
    // Writes "x, y" into the label (a developer aid).
    void setTextDel();
    engine::Vec3 GetBlockPos() const;
};
