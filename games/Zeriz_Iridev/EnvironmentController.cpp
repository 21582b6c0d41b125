/*
 * While Active is set, each frame advances the movers through Step and the rain clock through
 * RainStep; clearing it freezes both where they are. A mover waits out its delay, crosses the
 * street, and is sent back by Renew with a fresh delay and speed. Initialize has to run first,
 * since it builds the list of movers.
 */
#include "games/Zeriz_Iridev/EnvironmentController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/Zeriz_Iridev/AudioController.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

namespace {

void setX(GameObject* go, float x) {
    Transform* t = go->transform();
    Vec3 p = t->localPosition();
    t->setLocalPosition({x, p.y, p.z});
}

} // namespace

float EnvironmentController::DrawDelay() const { return Random::range(_delayMin, _delayMax); }

void EnvironmentController::PickPicture(Mover& m) const {
    Image* picture = m.picture.get();
    if (!picture || _carSprites.empty()) return;
    picture->setSprite(_carSprites[static_cast<size_t>(Random::range(0, static_cast<int>(_carSprites.size())))]);
}

void EnvironmentController::Initialize() {
    // Cleared first so that another round does not add the same figures twice.
    _movers.clear();
    auto add = [&](GameObject* go, Image* picture, float direction, float offset, bool car, bool place) {
        if (!go) return;
        go->setActive(true);
        // The starting side is opposite to the direction: with offset 680, direction 1 gives -680
        // and direction -1 gives 680.
        if (place) setX(go, -direction * offset);
        Mover m;
        m.object = go;
        m.picture = picture;
        m.direction = direction;
        m.offset = offset;
        m.car = car;
        m.speed = car ? Random::range(450.0f, 500.0f) : Random::range(150.0f, 200.0f);
        m.delay = DrawDelay();
        _movers.push_back(m);
    };
    add(_woman1.get(), nullptr, 1, _characterOffset, false, true);
    add(_woman2.get(), nullptr, -1, _characterOffset, false, true);
    Image* car = _car.get();
    Image* car2 = _car2.get();
    add(car ? car->gameObject() : nullptr, car, 1, _carOffset, true, true);
    // The second car stays where the scene put it.
    add(car2 ? car2->gameObject() : nullptr, car2, -1, _carOffset, true, false);
    if (Animator* neon = _neon.get()) neon->setEnabled(true);
    _rainDuration = Random::range(10.0f, 15.0f);
    _rainPause = 0;
    for (Mover& m : _movers) PickPicture(m);
}

// Only hides the figures; the list of movers stays until the next Initialize, which shows them
// again.
void EnvironmentController::OnEnd() {
    for (const auto& go : {_woman1, _woman2})
        if (GameObject* g = go.get()) g->setActive(false);
    for (const auto& image : {_car, _car2})
        if (Image* i = image.get()) i->gameObject()->setActive(false);
}

void EnvironmentController::update() {
    if (!Active) return;
    const float dt = Time::deltaTime;
    for (Mover& m : _movers) Step(m, dt);
    RainStep(dt);
}

// direction * x measures progress the same way for both directions, rising towards +offset. For a
// walker with offset 680 the sound comes past -340 and the crossing ends past 680; for one moving
// left that is x below 340 and below -680.
void EnvironmentController::Step(Mover& m, float dt) {
    GameObject* go = m.object.get();
    if (!go) return;
    if (m.delay > 0) {
        m.delay -= dt;
        return;
    }
    const float x = go->transform()->localPosition().x + m.direction * m.speed * dt;
    setX(go, x);
    // Its sound, once, as it passes half its offset short of the middle.
    if (!m.soundPlayed && m.direction * x > -m.offset / 2) {
        m.soundPlayed = true;
        if (m.car) AudioController::Play(AudioType::Car, _carVolume);
        else AudioController::Play(AudioType::Heels, _heelsVolume);
    }
    if (m.direction * x > m.offset) Renew(m);
}

// The figure is put back at once, so it waits out the new delay on its starting side. This holds
// for the second car too, whose later crossings start at 750. Clearing soundPlayed lets the next
// crossing be heard.
void EnvironmentController::Renew(Mover& m) {
    m.delay = DrawDelay();
    m.speed = m.car ? Random::range(450.0f, 500.0f) : Random::range(150.0f, 200.0f);
    if (GameObject* go = m.object.get()) setX(go, -m.direction * m.offset);
    m.soundPlayed = false;
    if (m.car) PickPicture(m);
}

// The duration runs down first, then the pause. With 12 s and 11 s drawn, it rains for 12 s, then
// the else branch keeps the rain off for 11 s, and a pause at or below 0 starts the next shower.
// Initialize sets the pause to 0, so the first duration leads straight into a shower.
void EnvironmentController::RainStep(float dt) {
    if (_rainDuration > 0) {
        _rainDuration -= dt;
        return;
    }
    if (_rainPause <= 0) {
        _rainPause = Random::range(10.0f, 15.0f);
        _rainDuration = Random::range(10.0f, 15.0f);
        if (GameObject* rain = _rain.get()) rain->setActive(true);
        AudioController::ToggleRain(true);
    } else {
        if (GameObject* rain = _rain.get()) rain->setActive(false);
        AudioController::ToggleRain(false);
        _rainPause -= dt;
    }
}

} // namespace Quorvel_ZerizIridev
