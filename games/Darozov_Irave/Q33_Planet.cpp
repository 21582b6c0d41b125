/*
 * Sets up a planet's whole trip once, in start, as one tween sequence whose completion destroys
 * the object, so no per-frame code is needed.
 */
#include "games/Darozov_Irave/Q33_Planet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "games/Darozov_Irave/Q33_GameManager.h"

using namespace engine;

namespace Q33_Scripts {

void Q33_Planet::start() {
    if (Q33_GameManager* gm = _gameManager.get()) {
        _minBounds = gm->_minBounds;
        _maxBounds = gm->_maxBounds;
    }
    const float z = transform()->position().z;
    // Bounds of -5 and 5 in y give a start at 7.5 and an end at -6.5, both outside the bounds.
    _spawnPosition = {Random::range(_minBounds.x, _maxBounds.x), _maxBounds.y + 2.5f, z};
    _targetPosition = {Random::range(_minBounds.x, _maxBounds.x), _minBounds.y - 1.5f, z};
    transform()->setPosition(_spawnPosition);
    const float d = Random::range(12.0f, 26.0f);
    const float scale = Random::range(0.05f, 0.2f);
    const float roll = Random::range(0, 2) == 0 ? 240.0f : -240.0f;
    Transform* t = transform();
    const Vec3 s = t->localScale();
    sequence_ = Tweens::sequence(this);
    sequence_.append(tweenMove(t, _targetPosition, d));
    // Shrinking and turning run beside the move and end no later than it: for d = 12 they take 6
    // to 9 s and 7 to 12 s.
    sequence_.join(tweenScale(t, Vec3{s.x * scale, s.y * scale, s.z}, Random::range(d - 6, d - 3)));
    sequence_.join(tweenRotate(t, {0, 0, roll}, Random::range(d - 5, d)));
    sequence_.onComplete([this] { GameObject::destroy(gameObject()); });
}

} // namespace Q33_Scripts
