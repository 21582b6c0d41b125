/*
 * Turns a pointer press into the Pressed event and flashes the lit image when told to. The two are
 * separate: a press does not light the mushroom by itself.
 */
#include "games/Rhythm_Of_Forest/Mushroom2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Quorvel_rotf {

using namespace engine;

void Mushroom2D::awake() {
    // The search ends at the first child with an image, so child order matters.
    for (int i = 0; i < transform()->childCount() && !_mushroomImage; ++i)
        if (auto* image = transform()->child(i)->gameObject()->getComponent<Image>()) _mushroomImage = image;
    if (Image* lit = _mushroomImage.get()) lit->gameObject()->setActive(false);
    else Log::error("No Image found in mushroom " + gameObject()->name());
}

void Mushroom2D::OnPress() { Pressed.raise(this); }

void Mushroom2D::LightUp() {
    // Restarts the flash: lit at 0 and again at 0.1, it stays on until 0.25 instead of being put
    // out at 0.15.
    if (_lightRoutine) stopRoutine(_lightRoutine);
    _lightRoutine = startRoutine(LightRoutine());
}

bool Mushroom2D::Lit() const {
    const Image* lit = _mushroomImage.get();
    return lit && lit->gameObject()->activeSelf();
}

Routine Mushroom2D::LightRoutine() {
    if (Image* lit = _mushroomImage.get()) lit->gameObject()->setActive(true);
    auto wait = seconds(kLightSeconds);
    co_await wait;
    if (Image* lit = _mushroomImage.get()) lit->gameObject()->setActive(false);
    _lightRoutine = 0;
}

} // namespace Quorvel_rotf
