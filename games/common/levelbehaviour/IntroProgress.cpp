/*
 * Copies the player's progress into the image's fill each frame, doing nothing while either is
 * missing.
 */
#include "games/common/levelbehaviour/IntroProgress.h"

namespace games::levelbehaviour {

void IntroProgress::update() {
    engine::VideoPlayer* p = player.get();
    engine::Image* f = fill.get();
    if (p && f) f->setFillAmount(p->progress());
}

} // namespace games::levelbehaviour
