#include "games/Zoda_Zu_Dodi/ServiceButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "games/Zoda_Zu_Dodi/GameManager.h"
#include "games/Zoda_Zu_Dodi/ZodaMath.h"

namespace Quorvel_ZodaZuDodi {

void ServiceButton::awake() { setInteractable(true); }

void ServiceButton::setTicks(int32_t ticks) {
    _ticks = std::max<int32_t>(1, ticks);
    if (GaugeScale* scale = _scale.get()) scale->SetScale(_ticks);
}

void ServiceButton::setInteractable(bool interactable) {
    _interactable = interactable;
    if (engine::SpriteRenderer* dot = _dotSprite.get()) dot->gameObject()->setActive(interactable);
}

void ServiceButton::setValue(float value) { _value = std::clamp(value, 0.0f, 1.0f); }

engine::Camera* ServiceButton::Camera() { return GameManager::MainCamera(); }

float ServiceButton::SliderValueAt(engine::Vec2 screen, int axis, float minPos, float maxPos) const {
    engine::Camera* cam = Camera();
    if (!cam || maxPos == minPos) return _value;
    engine::Vec3 p = cam->screenToWorldPoint({screen.x, screen.y, 0});
    if (engine::Transform* parent = transform()->parent()) p = parent->inverseTransformPoint(p);
    const float t = ((axis == 0 ? p.x : p.y) - minPos) / (maxPos - minPos);
    const int32_t k = ZodaMath::RoundToEven(t * static_cast<float>(_ticks));
    return static_cast<float>(k) / static_cast<float>(_ticks);
}

} // namespace Quorvel_ZodaZuDodi
