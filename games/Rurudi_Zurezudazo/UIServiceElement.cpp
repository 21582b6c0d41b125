/*
 * Reports a tapped service to the listeners and plays the button's punch.
 */
#include "games/Rurudi_Zurezudazo/UIServiceElement.h"

#include "engine/core/Transform.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;

namespace {
constexpr Vec3 kPunch{-0.15f, -0.15f, -0.15f};
constexpr float kPunchSeconds = 0.4f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 0.5f;
} // namespace

void UIServiceElement::start() { initialScale = transform()->localScale(); }

void UIServiceElement::OnClick() {
    ServiceSelected.raise(_type);
    // A second tap can come while the last punch still runs. Ending it and restoring the scale
    // keeps repeated taps from adding up to a wrong size.
    _punchTween.kill();
    transform()->setLocalScale(initialScale);
    _punchTween = tweenPunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

void UIServiceElement::onDestroy() { _punchTween.kill(); }

} // namespace Quorvel_RurudiZurezudazo
