/*
 * Counts two timers down while the game manager's state is READY and puts a planet or a veil of
 * fog into the scene when one runs out. Each new object gets its links here, since a Q33_Fog reads
 * them in its start.
 */
#include "games/Darozov_Irave/Q33_Background.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Darozov_Irave/Q33_Fog.h"
#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/Darozov_Irave/Q33_Planet.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;

namespace Q33_Scripts {

void Q33_Background::start() {
    _planetTimer = Random::range(4.0f, 10.0f);
    _fogTimer = Random::range(11.0f, 17.0f);
}

void Q33_Background::update() {
    Q33_GameManager* gm = _gameManager.get();
    if (!gm || gm->_eStatue != Q33::eDynamicObjectsStatue::READY) return;
    const float dt = Time::deltaTime;
    _planetTimer -= dt;
    if (_planetTimer <= 0) {
        placePlanet();
        _planetTimer = Random::range(4.0f, 10.0f);
    }
    _fogTimer -= dt;
    if (_fogTimer <= 0) {
        placeFog();
        _fogTimer = Random::range(11.0f, 17.0f);
    }
}

void Q33_Background::placePlanet() {
    // A draw of 40 still makes a planet and 41 does not; either way update draws a new wait.
    if (Random::range(0, 100) > 40 || !_planet) return;
    Q33_Planet* p = _planet(_planetParent.get());
    if (!p) return;
    p->_gameManager = _gameManager;
    if (SpriteRenderer* sr = p->_image.get()) {
        if (!planetSprites.empty())
            sr->sprite = planetSprites[static_cast<size_t>(Random::range(0, static_cast<int>(planetSprites.size())))];
        // With the default factor, 400 to 800 interface units become about 2.1 to 4.2 world units.
        const float size = Random::range(400.0f, 800.0f) * unitsPerInterfaceUnit;
        games::scene::setDrawnSize(sr, {size, size});
    }
}

void Q33_Background::placeFog() {
    Q33_GameManager* gm = _gameManager.get();
    if (!_fog || !gm) return;
    Q33_Fog* f = _fog(gm->_container.get());
    if (!f) return;
    f->_gameManager = _gameManager;
    f->_background = this;
}

} // namespace Q33_Scripts
