/*
 * Turns an Enter press into a click on one button per frame at most.
 */
#include "games/Lets_Hire/DeskKeys.h"

#include <SDL_keycode.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Quorvel_zizuVodazeze {

using namespace engine;

void DeskKeys::update() {
    if (!Input::getKeyDown(SDLK_RETURN) && !Input::getKeyDown(SDLK_KP_ENTER)) return;
    for (const Ref<Button>& b : enterButtons) {
        Button* button = b.get();
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        if (EventSystem::currentSelectedGameObject() != button->gameObject()) button->press();
        // Returns even when the press is left to the event system, so that a later active button
        // doesn't answer the same key.
        return;
    }
}

} // namespace Quorvel_zizuVodazeze
