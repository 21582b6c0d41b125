/*
 * Keeps two inputs apart, the pointer's and the keyboard's, and lets the pointer win while it is
 * held. Pointer events go through fromPointer, update polls the keys, and the axes apply the dead
 * zone only when read.
 */
#include "engine/ui/Joystick.h"

#include <SDL_keycode.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

float Joystick::horizontal() const {
    float v = held_ ? input_.x : keys_.x;
    // The dead zone works per axis without rescaling: at 0.2, an input of (0.1, 0.9) reads as (0,
    // 0.9).
    return std::fabs(v) < deadZone ? 0.0f : v;
}
float Joystick::vertical() const {
    float v = held_ ? input_.y : keys_.y;
    return std::fabs(v) < deadZone ? 0.0f : v;
}

void Joystick::fromPointer(const PointerEventData& e) {
    RectTransform* rt = rectTransform();
    Canvas* c = gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr;
    Vec2 local;
    // If the position can't be converted, the last input stays.
    if (!rt || !c || !c->screenPointToLocal(rt, e.position, local)) return;
    Rect r = rt->rect();
    Vec2 radius{std::max(r.width * 0.5f, 1e-3f), std::max(r.height * 0.5f, 1e-3f)};
    Vec2 d{(local.x - r.center().x) / radius.x, (local.y - r.center().y) / radius.y};
    // Outside the area only the direction counts: (1.6, 1.2) has length 2 and becomes (0.8, 0.6).
    if (d.length() > 1) d = d.normalized();
    input_ = d;
    if (RectTransform* h = handle.get()) h->setAnchoredPosition({d.x * radius.x * handleRange, d.y * radius.y * handleRange});
}

void Joystick::onPointerDown(PointerEventData& e) {
    held_ = true;
    fromPointer(e);
}
void Joystick::onDrag(PointerEventData& e) { fromPointer(e); }
void Joystick::onPointerUp(PointerEventData&) {
    held_ = false;
    input_ = {};
    if (RectTransform* h = handle.get()) h->setAnchoredPosition({});
}

void Joystick::update() {
    if (!keyboard) return;
    Vec2 k{};
    if (Input::getKey(SDLK_LEFT) || Input::getKey(SDLK_a)) k.x -= 1;
    if (Input::getKey(SDLK_RIGHT) || Input::getKey(SDLK_d)) k.x += 1;
    if (Input::getKey(SDLK_DOWN) || Input::getKey(SDLK_s)) k.y -= 1;
    if (Input::getKey(SDLK_UP) || Input::getKey(SDLK_w)) k.y += 1;
    // Keeps diagonals no faster than straight moves, about 0.71 on each axis.
    if (k.length() > 1) k = k.normalized();
    keys_ = k;
}

} // namespace engine
