/*
 * Keeps a ring's electrons as children of its transform, so turning the ring carries them along
 * and their places are set in local space. Adding one spaces the whole ring anew, while removing
 * one leaves the others where they are until the next addition. The halo's object is switched on
 * with an addition and off when the list empties.
 */
#include "games/Zara_Vuzevovad/Orbital.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "games/Zara_Vuzevovad/GameManager.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;

Electron* Orbital::electronAt(int i) const {
    return i >= 0 && i < count() ? _electrons[static_cast<size_t>(i)].get() : nullptr;
}

void Orbital::showHalo(bool on) {
    if (SpriteRenderer* halo = _haloSprite.get()) halo->gameObject()->setActive(on);
}

// Refuses a null electron or a full ring and leaves both untouched. Parenting comes before layOut,
// which writes local positions and rotations.
bool Orbital::AddElectron(Electron* electron, bool disableAnimation) {
    if (!electron || Full()) return false;
    electron->Stop();
    electron->transform()->setParent(transform(), false);
    _electrons.emplace_back(electron);
    showHalo(true);
    layOut();
    if (!disableAnimation) {
        Transform* t = electron->transform();
        t->setLocalScale({kAppearFrom, kAppearFrom, kAppearFrom});
        tweenScale(t, 1.0f, kAppearSeconds).bindTo(electron);
    }
    return true;
}

// Angles run counterclockwise from the top: with 4 electrons, number 1 sits at 90 degrees, at
// (-_radius, 0). An empty list skips the loop, so nothing is divided by zero.
void Orbital::layOut() {
    // Electrons destroyed elsewhere leave the list first, so the spacing counts the live ones.
    std::erase_if(_electrons, [](const Ref<Electron>& e) { return !e; });
    const size_t n = _electrons.size();
    for (size_t i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(n);
        const float rad = angle * kDeg2Rad;
        Transform* t = _electrons[i]->transform();
        t->setLocalPosition({-std::sin(rad) * _radius, std::cos(rad) * _radius, 0});
        t->setLocalRotation(Quat::euler({0, 0, angle}));
    }
}

bool Orbital::RemoveElectron(Electron* electron) {
    auto it = std::find_if(_electrons.begin(), _electrons.end(), [electron](const Ref<Electron>& e) { return e.get() == electron; });
    // The null test matters even after a match, since a reference whose electron is gone also
    // compares equal to null.
    if (!electron || it == _electrons.end()) return false;
    _electrons.erase(it);
    if (_electrons.empty()) showHalo(false);
    electron->Pop();
    return true;
}

void Orbital::Clear() {
    for (const Ref<Electron>& e : _electrons)
        if (Electron* electron = e.get()) GameObject::destroy(electron->gameObject());
    _electrons.clear();
    showHalo(false);
}

void Orbital::SetColor(Color color) {
    // Only the hue changes; the halo keeps its own alpha.
    if (SpriteRenderer* halo = _haloSprite.get()) halo->color = Color{color.r, color.g, color.b, halo->color.a};
}

void Orbital::update() {
    // At multiplier 1 and _rotateSpeed 1 a full turn takes 4 s.
    transform()->rotate({0, 0, Time::deltaTime * GameManager::SpeedMultiplier() * _rotateSpeed * kDegreesPerSecond});
}

} // namespace Quorvel_ZaraVuzevovad
