/*
 * Turns held keys into the same DragTo and Release calls a pointer makes, so listeners need not
 * tell them apart.
 */
#include "games/Zevud_Eziroz/JoystickKeys.h"

#include <SDL_keycode.h>

#include "engine/input/Input.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

Vec2 JoystickKeys::heldDirection() {
    Vec2 k{};
    if (Input::getKey(SDLK_LEFT) || Input::getKey(SDLK_a)) k.x -= 1;
    if (Input::getKey(SDLK_RIGHT) || Input::getKey(SDLK_d)) k.x += 1;
    if (Input::getKey(SDLK_DOWN) || Input::getKey(SDLK_s)) k.y -= 1;
    if (Input::getKey(SDLK_UP) || Input::getKey(SDLK_w)) k.y += 1;
    // Right and up together give about (0.71, 0.71), so a diagonal is no stronger than a single
    // key.
    return k.length() > 0 ? k.normalized() : Vec2{};
}

void JoystickKeys::update() {
    JoystickUI* stick = joystick.get();
    if (!stick) return;
    const Vec2 k = heldDirection();
    if (k.length() > 0) {
        _held = true;
        stick->DragTo(k * stick->_maxRadius);
    } else if (_held) {
        // Releases once, when the keys are let go; doing so in each idle frame would pull the knob
        // away from a pointer drag.
        _held = false;
        stick->Release();
    }
}

} // namespace Quorvel_VazozirorEvuv
