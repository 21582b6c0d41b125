/*
 * A bin without an image ignores its picture; otherwise the swap happens at alpha 0.
 */
#include "games/Stock_It_Up/Q56_Bin.h"

#include "engine/ui/UITweens.h"

void Q56_Bin::SetSprite(const engine::SpritePtr& sprite) {
    engine::Image* img = image.get();
    if (!img) return;
    img->setAlpha(0);
    img->setSprite(sprite);
    img->setNativeSize();
    engine::tweenFade(img, 1, kFadeInSeconds);
}
