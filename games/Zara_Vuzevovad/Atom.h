#pragma once
// The atom: the nucleus with its symbol and the electron rings. Setting Element to 1..21
// writes the symbol, colours every ring's halo with the element's colour and raises
// Transmuted (also when the value is the same); other values are ignored. SetAtom builds an
// element from scratch (rings in order, first free ring first; when the rings cannot hold it
// the build stops and Element stays as it was). AddElectron and RemoveElectron move the atom
// one element up (below Sc) or down (above H). A proton that has not popped and touches the
// nucleus pops, the nucleus punches, the hit particles play and NucleusHit is raised.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/Zara_Vuzevovad/Electron.h"
#include "games/Zara_Vuzevovad/Element.h"
#include "games/Zara_Vuzevovad/Orbital.h"

namespace Quorvel_ZaraVuzevovad {

class Atom : public engine::Component {
public:
    QV_CLONABLE(Atom)

    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchSeconds = 0.25f;
    static constexpr double kRingAppearStep = 0.1;

    std::vector<engine::Ref<Orbital>> _orbitals;
    engine::Ref<engine::Transform> _nucleusTransform;
    engine::Ref<engine::ParticleSystem> _hitParticles;
    engine::Ref<engine::ParticleSystem> _transmuteParticles;
    engine::Ref<engine::Text> _elementText;

    engine::Event<> NucleusHit;
    engine::Event<> Transmuted;

    Quorvel_ZaraVuzevovad::Element Element() const { return _element; }
    void setElement(Quorvel_ZaraVuzevovad::Element value);

    void SetAtom(Quorvel_ZaraVuzevovad::Element element);
    bool AddElectron();
    bool RemoveElectron(Electron* electron);
    engine::Routine StartRoutine();
    void StartAnimation();

    // Electrons on all rings.
    int electronCount() const;

    void awake() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onDestroy() override;

private:
    Electron* newElectron();
    Orbital* firstFreeOrbital() const;

    Quorvel_ZaraVuzevovad::Element _element = Quorvel_ZaraVuzevovad::Element::_;
    engine::Vec3 _scale{1, 1, 1};
    engine::Tween _nucleusTween;
};

} // namespace Quorvel_ZaraVuzevovad
