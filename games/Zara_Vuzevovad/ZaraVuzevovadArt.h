#pragma once
// The atom game's pictures, painted in code: element badges and colours, the nucleus, the
// electrons and protons, the gun with its heat bar, the backdrop and the intro's atom.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "games/Zara_Vuzevovad/SpriteData.h"

namespace Quorvel_ZaraVuzevovad {

class ZaraVuzevovadArt {
public:
    // The 22 element pictures (the last one the "next" picture after Sc) and 21 colours.
    static std::shared_ptr<SpriteData> spriteData();
    static engine::Color elementColor(int elementNumber);
    static engine::SpritePtr elementBadge(int elementNumber);

    static engine::SpritePtr backdrop();
    static engine::SpritePtr nucleus();
    static engine::SpritePtr electron();
    static engine::SpritePtr proton();
    static engine::SpritePtr halo(float radiusUnits);
    static engine::SpritePtr gunBody();
    static engine::SpritePtr heatTrack();
    static engine::SpritePtr heatFill();  // pivot at its left end, so it grows to the right
    static engine::SpritePtr spark();
    static engine::SpritePtr introAtom();
};

} // namespace Quorvel_ZaraVuzevovad
