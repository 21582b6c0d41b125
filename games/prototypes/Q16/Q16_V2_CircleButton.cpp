/*
 * Keeps one circle's filled state in the enabled flag of its inner sprite.
 */
#include "games/prototypes/Q16/Q16_V2_CircleButton.h"

#include "engine/core/GameObject.h"

using namespace engine;

// A fill assigned beforehand is kept; otherwise the second renderer found is taken, and with fewer
// than two it stays unset.
void Q16_V2_CircleButton::awake() {
    if (InsideSprite) return;
    const auto renderers = gameObject()->getComponentsInChildren<SpriteRenderer>(true);
    if (renderers.size() > 1) InsideSprite = renderers[1];
}

bool Q16_V2_CircleButton::isInsideSpriteEnabled() const {
    const SpriteRenderer* r = InsideSprite.get();
    return r && r->enabled();
}

void Q16_V2_CircleButton::setInsideSpriteEnable(bool enabled) {
    if (SpriteRenderer* r = InsideSprite.get()) r->setEnabled(enabled);
}
