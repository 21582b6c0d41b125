/*
 * Tints a renderer's material between its starting colour and an end colour. awake must run first,
 * since it records the starting colour and the HSV values that TintFor blends; SetAmount then
 * tweens towards the result.
 */
#include "games/Garbage_Hunt/BlurController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

void BlurController::awake() {
    if (!_renderer) _renderer = gameObject()->getComponent<Renderer>();
    if (Renderer* r = _renderer.get()) _startColor = r->material.color;
    Color::RGBToHSV(_startColor, _h1, _s1, _v1);
    Color::RGBToHSV(_endColor, _h2, _s2, _v2);
}

void BlurController::onDestroy() { _blurTween.kill(); }

Color BlurController::CurrentColor() const {
    Renderer* r = _renderer.get();
    return r ? r->material.color : _startColor;
}

void BlurController::ResetAmount() {
    // Killed first, or a running tween would overwrite the restored colour.
    _blurTween.kill();
    if (Renderer* r = _renderer.get()) r->material.color = _startColor;
}

Color BlurController::TintFor(float percentage) const {
    // Amounts outside 0 to 1 are clamped, so 1.5 gives the end colour.
    const float t = std::clamp(percentage, 0.0f, 1.0f);
    Color c = Color::HSVToRGB(_h1 + (_h2 - _h1) * t, _s1 + (_s2 - _s1) * t, _v1 + (_v2 - _v1) * t);
    c.a = _startColor.a + t * (_endColor.a - _startColor.a);
    return c;
}

void BlurController::SetAmount(float percentage) {
    const Color target = TintFor(percentage);
    _blurTween.kill();
    Ref<Renderer> r = _renderer;
    if (!r) return;
    // The tween starts from the material's present colour, so interrupting an earlier one causes
    // no jump.
    _blurTween = Tweens::to<Color>(
                     this, [r] { Renderer* x = r.get(); return x ? x->material.color : Color{}; },
                     [r](Color c) { r.with([c](Renderer& x) { x.material.color = c; }); }, target, _duration)
                     .bindTo(this);
}

} // namespace Quorvel_GarbageHunt
