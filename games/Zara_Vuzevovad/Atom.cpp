/*
 * Keeps the atom's element in step with the electrons on its rings and answers proton hits on the
 * nucleus. SetAtom fills the rings from empty, while AddElectron and RemoveElectron change one
 * electron; when they succeed they finish in setElement, which updates the symbol, the colours and
 * the listeners. awake has to run before the first hit, because it saves the nucleus scale that
 * each punch starts from.
 */
#include "games/Zara_Vuzevovad/Atom.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/tween/TransformTweens.h"
#include "games/Zara_Vuzevovad/GameManager.h"
#include "games/Zara_Vuzevovad/Proton.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;

void Atom::awake() {
    if (Transform* nucleus = _nucleusTransform.get()) _scale = nucleus->localScale();
}

void Atom::setElement(Quorvel_ZaraVuzevovad::Element value) {
    const int32_t n = static_cast<int32_t>(value);
    // The range check also guards the colour lookup below, where n - 1 stays within 0 to 20.
    if (n < kFirstElement || n > kLastElement) return;
    _element = value;
    if (Text* text = _elementText.get()) text->setText(std::string(enumName(value)));
    const Color color = GameManager::SpriteData() ? GameManager::SpriteData()->colorAt(n - 1) : Color::white();
    for (const Ref<Orbital>& o : _orbitals)
        if (Orbital* orbital = o.get()) orbital->SetColor(color);
    // Raised last, so that handlers find the new element, symbol and ring colours in place.
    Transmuted.raise();
}

Electron* Atom::newElectron() {
    GameObject* templ = GameManager::ElectronPrefab();
    if (!templ) return nullptr;
    GameObject* go = GameObject::instantiate(*templ, gameObject());
    // Activated explicitly, so the template itself can be kept inactive.
    go->setActive(true);
    return go->getComponent<Electron>();
}

Orbital* Atom::firstFreeOrbital() const {
    for (const Ref<Orbital>& o : _orbitals)
        if (Orbital* orbital = o.get(); orbital && !orbital->Full()) return orbital;
    return nullptr;
}

void Atom::SetAtom(Quorvel_ZaraVuzevovad::Element element) {
    // The rings are emptied first, so that firstFreeOrbital starts again from the first ring.
    for (const Ref<Orbital>& o : _orbitals)
        if (Orbital* orbital = o.get()) orbital->Clear();
    for (int32_t i = 0; i < static_cast<int32_t>(element); ++i) {
        // Asked again for each electron, since the one before may have filled the ring.
        Orbital* orbital = firstFreeOrbital();
        if (!orbital) return;
        Electron* electron = newElectron();
        if (!electron) return;
        orbital->AddElectron(electron, true);
    }
    setElement(element);
}

bool Atom::AddElectron() {
    if (static_cast<int32_t>(_element) >= kLastElement) return false;
    Orbital* orbital = firstFreeOrbital();
    if (!orbital) return false;
    Electron* electron = newElectron();
    if (!electron) return false;
    if (!orbital->AddElectron(electron, false)) {
        // The ring refused the electron, so the new object is destroyed here instead of being left
        // on the atom without a ring, and the element stays as it was.
        GameObject::destroy(electron->gameObject());
        return false;
    }
    setElement(static_cast<Quorvel_ZaraVuzevovad::Element>(static_cast<int32_t>(_element) + 1));
    if (ParticleSystem* p = _transmuteParticles.get()) p->play();
    return true;
}

bool Atom::RemoveElectron(Electron* electron) {
    if (static_cast<int32_t>(_element) <= kFirstElement) return false;
    for (const Ref<Orbital>& o : _orbitals) {
        Orbital* orbital = o.get();
        // A ring that does not remove this electron returns false and the search goes on, so the
        // element drops only when an electron really left.
        if (!orbital || !orbital->RemoveElectron(electron)) continue;
        setElement(static_cast<Quorvel_ZaraVuzevovad::Element>(static_cast<int32_t>(_element) - 1));
        return true;
    }
    return false;
}

int Atom::electronCount() const {
    int n = 0;
    for (const Ref<Orbital>& o : _orbitals)
        if (Orbital* orbital = o.get()) n += orbital->count();
    return n;
}

Routine Atom::StartRoutine() {
    std::vector<Ref<GameObject>> rings;
    for (const Ref<Orbital>& o : _orbitals)
        if (Orbital* orbital = o.get()) {
            // Kept as Ref because the routine is suspended between rings and one may be destroyed
            // meanwhile; get() is tested again after each wait.
            rings.emplace_back(orbital->gameObject());
            orbital->gameObject()->setActive(false);
        }
    for (const Ref<GameObject>& ring : rings) {
        // The wait comes before each ring, so three rings appear about 0.1, 0.2 and 0.3 seconds
        // after the start.
        auto wait = seconds(kRingAppearStep);
        co_await wait;
        if (GameObject* go = ring.get()) go->setActive(true);
    }
    co_await nextFrame();
}

void Atom::StartAnimation() { startRoutine(StartRoutine()); }

void Atom::onCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    Proton* proton = other ? other->getComponent<Proton>() : nullptr;
    // A popped proton is ignored, so a later contact with it does not count as a second hit.
    if (!proton || proton->Popped) return;
    proton->Pop();
    if (Transform* nucleus = _nucleusTransform.get()) {
        _nucleusTween.kill();
        // The saved scale is restored after the running punch is killed. Without this, a hit in
        // the middle of a punch would start from a distorted size, and quick hits could leave the
        // nucleus too large or too small.
        nucleus->setLocalScale(_scale);
        _nucleusTween = tweenPunchScale(nucleus, {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1);
        _nucleusTween.bindTo(this);
    }
    if (ParticleSystem* p = _hitParticles.get()) p->play();
    NucleusHit.raise();
}

void Atom::onDestroy() { _nucleusTween.kill(); }

} // namespace Quorvel_ZaraVuzevovad
