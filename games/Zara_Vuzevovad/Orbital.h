#pragma once
// One electron ring of the atom. It holds up to _capacity electrons, laid out evenly (electron
// i of n at _radius along the ring's up, turned by i * 360 / n degrees), shows its halo while
// it holds any, and turns about the view axis each frame by
// frame time * SpeedMultiplier * _rotateSpeed * 90 degrees.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/Zara_Vuzevovad/Electron.h"

namespace Quorvel_ZaraVuzevovad {

class Orbital : public engine::Component {
public:
    QV_CLONABLE(Orbital)

    static constexpr float kAppearFrom = 0.2f;
    static constexpr float kAppearSeconds = 0.2f;
    static constexpr float kDegreesPerSecond = 90;

    engine::Ref<engine::SpriteRenderer> _haloSprite;
    float _radius = 1;
    int32_t _capacity = 2;
    float _rotateSpeed = 1;

    bool Full() const { return static_cast<int32_t>(_electrons.size()) >= _capacity; }
    bool Occupied() const { return !_electrons.empty(); }
    int count() const { return static_cast<int>(_electrons.size()); }
    Electron* electronAt(int i) const;

    bool AddElectron(Electron* electron, bool disableAnimation);
    bool RemoveElectron(Electron* electron);
    void Clear();
    void SetColor(engine::Color color);

    void update() override;

private:
    void layOut();
    void showHalo(bool on);

    std::vector<engine::Ref<Electron>> _electrons;
};

} // namespace Quorvel_ZaraVuzevovad
