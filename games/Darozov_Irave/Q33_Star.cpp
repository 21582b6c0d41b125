/*
 * Moves the star by adding speed times frame time to a stored position, which is read anew from
 * the transform while the manager's state is READY. The speed comes from the manager's
 * OnObjectSpeedChange event, to which start subscribes.
 */
#include "games/Darozov_Irave/Q33_Star.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Darozov_Irave/Q33_GameManager.h"

using namespace engine;

namespace Q33_Scripts {

void Q33_Star::start() {
    if (Q33_GameManager* gm = _gameManager.get()) gm->OnObjectSpeedChange.add(this, [this](float s) { ChangeSpeed(s); });
}

void Q33_Star::update() {
    Q33_GameManager* gm = _gameManager.get();
    if (!gm) return;
    if (gm->_eStatue == Q33::eDynamicObjectsStatue::READY) {
        _currentPosition = transform()->position();
        _isMoving = true;
    }
    if (!_isMoving) return;
    _currentPosition.y += _speed * Time::deltaTime;
    transform()->setPosition(_currentPosition);
    if (_currentPosition.y <= gm->_minBounds.y * 2 - 1) transform()->setPosition(_start);
}

} // namespace Q33_Scripts
