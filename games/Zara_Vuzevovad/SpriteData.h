#pragma once
// The element pictures and colours: ElementSprites holds one picture per element from H and
// one more (the "next" picture after Sc), ElementColors one colour per element from H. Both
// are indexed from 0 by element number minus 1; the lookups return nothing (white) outside
// the lists.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel_ZaraVuzevovad {

struct SpriteData {
    std::vector<engine::SpritePtr> ElementSprites;
    std::vector<engine::Color> ElementColors;

    engine::SpritePtr spriteAt(int index) const {
        return index >= 0 && index < static_cast<int>(ElementSprites.size()) ? ElementSprites[static_cast<size_t>(index)] : nullptr;
    }
    engine::Color colorAt(int index) const {
        return index >= 0 && index < static_cast<int>(ElementColors.size()) ? ElementColors[static_cast<size_t>(index)] : engine::Color::white();
    }
};

} // namespace Quorvel_ZaraVuzevovad
