#pragma once
// The proton gun at the foot of the screen. Shoot fires a proton straight up (at _shootSpeed
// times the level's SpeedMultiplier) unless the gun is cooling down between shots or
// overheated; each shot adds _heatRate heat. Heat never goes below 0 and is cut at
// _overheatTimer, which overheats the gun: tint, smoke, a shake and Overheated. Each frame the
// cooldown runs out first, then the heat falls by one unit per second; at 0 an overheated gun
// cools again. The heat bar's x scale follows Heat / _overheatTimer, closing most of the gap
// in kBarSeconds (set each frame while cooling, so it eases every frame instead of a tween
// restarted each frame).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Quorvel_ZaraVuzevovad {

class ProtonGun : public engine::Component {
public:
    QV_CLONABLE(ProtonGun)

    static constexpr float kBarSeconds = 0.1f;
    static constexpr float kTintSeconds = 0.15f;
    static constexpr float kShakeSeconds = 0.15f;

    engine::Event<> Overheated;

    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::Transform> _nuzzle;
    engine::Ref<engine::Transform> _heatBar;
    engine::Ref<engine::GameObject> _protonPrefab;
    engine::Ref<engine::ParticleSystem> _particles;
    engine::Ref<engine::ParticleSystem> _smoke;

    float _shootSpeed = 3;
    float _shootCooldown = 0.16f;
    float _heatRate = 0.4f;
    float _overheatTimer = 2;
    engine::Color _overheatTint{1, 0.35f, 0.3f, 1};

    bool Shoot();
    void Initialize();

    float Heat() const { return _heat; }
    void setHeat(float value);
    bool OverHeat() const { return _overHeat; }
    void setOverHeat(bool value);
    float cooldown() const { return _cooldown; }

    void update() override;
    void onDestroy() override;

private:
    void killTweens();
    void followHeat();

    float _cooldown = 0;
    float _heat = 0;
    bool _overHeat = false;
    engine::Tween _colorTween;
    engine::Tween _shakeTween;
    float _barTarget = 0;
};

} // namespace Quorvel_ZaraVuzevovad
