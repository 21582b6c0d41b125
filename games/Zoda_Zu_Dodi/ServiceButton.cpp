/*
 * Keeps the state shared by the controls: a value held within 0..1, a tick count of at least 1 and
 * the interactive flag, passing changes on to the optional scale and dot.
 */
#include "games/Zoda_Zu_Dodi/ServiceButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "games/Zoda_Zu_Dodi/GameManager.h"

namespace Quorvel_ZodaZuDodi {

void ServiceButton::awake() { setInteractable(true); }

void ServiceButton::setTicks(int32_t ticks) {
    _ticks = std::max<int32_t>(1, ticks);
    // Passes the corrected count, so the scale never receives 0.
    if (GaugeScale* scale = _scale.get()) scale->SetScale(_ticks);
}

void ServiceButton::setInteractable(bool interactable) {
    _interactable = interactable;
    if (engine::SpriteRenderer* dot = _dotSprite.get()) dot->gameObject()->setActive(interactable);
}

void ServiceButton::setValue(float value) { _value = std::clamp(value, 0.0f, 1.0f); }

engine::Camera* ServiceButton::Camera() { return GameManager::MainCamera(); }

} // namespace Quorvel_ZodaZuDodi
