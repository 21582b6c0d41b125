/*
 * Limits the rate of fire with two values that update runs down in turn: a short cooldown after
 * each shot, then the heat the shots built up. Heat changes during play go through setHeat, which
 * also decides on overheating and sets the bar's target. The bar itself is moved separately each
 * frame.
 */
#include "games/Zara_Vuzevovad/ProtonGun.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "games/Zara_Vuzevovad/GameManager.h"
#include "games/Zara_Vuzevovad/Proton.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;

// Cooldown and heat are charged before the proton is made, and the shot that overheats the gun
// still flies. True means the shot was accepted, even if no prefab or muzzle is set.
bool ProtonGun::Shoot() {
    if (_cooldown > 0 || _overHeat) return false;
    _cooldown = _shootCooldown;
    setHeat(_heat + _heatRate);
    GameObject* templ = _protonPrefab.get();
    Transform* muzzle = _nuzzle.get();
    if (templ && muzzle) {
        GameObject* go = GameObject::instantiate(*templ, muzzle->position(), Quat::identity(), nullptr);
        go->setActive(true);
        if (ParticleSystem* p = _particles.get()) p->play();
        if (Proton* proton = go->getComponent<Proton>()) {
            const Vec3 v = Vec3{0, 1, 0} * (_shootSpeed * GameManager::SpeedMultiplier());
            proton->Shoot({v.x, v.y});
        }
    }
    return true;
}

void ProtonGun::setHeat(float value) {
    _heat = value < 0 ? 0 : value;
    // The limit itself is still allowed. With the defaults, a shot at heat 1.8 gives 2.2, which is
    // cut to 2 and overheats the gun.
    if (_heat > _overheatTimer) {
        _heat = _overheatTimer;
        setOverHeat(true);
    }
    _barTarget = _overheatTimer > 0 ? _heat / _overheatTimer : 0;
}

void ProtonGun::followHeat() {
    Transform* bar = _heatBar.get();
    if (!bar) return;
    Vec3 s = bar->localScale();
    if (s.x == _barTarget) return;
    // A frame of 0.02 s closes a fifth of the gap; the cap at 1 stops a long frame from
    // overshooting.
    const float k = std::min(1.0f, Time::deltaTime / kBarSeconds);
    s.x += (_barTarget - s.x) * k;
    // Snapping the last sliver lets the equality test above end the work.
    if (std::fabs(_barTarget - s.x) < 1e-4f) s.x = _barTarget;
    bar->setLocalScale(s);
}

void ProtonGun::setOverHeat(bool value) {
    _overHeat = value;
    if (SpriteRenderer* sprite = _sprite.get()) {
        _colorTween.kill();
        Ref<SpriteRenderer> s(sprite);
        _colorTween = Tweens::to<Color>(
            sprite, [s] { return s ? s->color : Color::white(); }, [s](Color c) { s.with([c](SpriteRenderer& r) { r.color = c; }); },
            value ? _overheatTint : Color::white(), kTintSeconds);
        _colorTween.bindTo(this);
    }
    if (!value) return;
    Overheated.raise();
    if (ParticleSystem* smoke = _smoke.get()) smoke->play();
    if (SpriteRenderer* sprite = _sprite.get()) {
        _shakeTween.kill(true);
        _shakeTween = tweenShakePosition(sprite->transform(), kShakeSeconds, Vec3{0.25f, 0, 0}, 25, 5, false, true);
        _shakeTween.setEase(Ease::InOutCirc).bindTo(this);
    }
}

void ProtonGun::update() {
    if (_cooldown > 0) {
        _cooldown -= Time::deltaTime;
    } else {
        _cooldown = 0;
        // Heat falls only once the cooldown is over, and the lock is lifted on a frame that starts
        // with no heat left. A gun overheated at 2 therefore stays locked for a little over 2 s.
        if (_heat > 0) {
            setHeat(_heat - Time::deltaTime);
        } else if (_overHeat) {
            setHeat(0);
            setOverHeat(false);
        }
    }
    followHeat();
}

void ProtonGun::killTweens() {
    _colorTween.kill();
    _shakeTween.kill();
}

// Tweens go first, or a running tint would write over the white set below. The fields are set
// directly, so no event or new tween starts and the bar empties at once.
void ProtonGun::Initialize() {
    killTweens();
    _overHeat = false;
    _cooldown = 0;
    _heat = 0;
    _barTarget = 0;
    if (Transform* bar = _heatBar.get()) {
        Vec3 s = bar->localScale();
        bar->setLocalScale({0, s.y, s.z});
    }
    if (SpriteRenderer* sprite = _sprite.get()) sprite->color = Color::white();
}

void ProtonGun::onDestroy() { killTweens(); }

} // namespace Quorvel_ZaraVuzevovad
