/*
 * Turns arrow keys into a press followed by a drag on the rider, and does nothing when the rider
 * is gone.
 */
#include "games/Riroz_Avava/SwipeKeys.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace Quorvel_RirozAvava {

using namespace engine;

void SwipeKeys::update() {
    if (Input::getKeyDown(SDLK_LEFT)) swipe(true);
    if (Input::getKeyDown(SDLK_RIGHT)) swipe(false);
}

void SwipeKeys::swipe(bool left) {
    PlayerBehaviour* p = player.get();
    if (!p) return;
    PointerEventData e;
    e.position = {Application::screenWidth * 0.5f, Application::screenHeight * 0.5f};
    e.pressPosition = e.position;
    p->OnPress(e);
    // The drag reuses the press event, so only x differs: a threshold of 50 gives a move of 51.
    e.position.x += (left ? -1.0f : 1.0f) * (p->_throwTreshold + 1);
    p->OnDrag(e);
}

} // namespace Quorvel_RirozAvava
