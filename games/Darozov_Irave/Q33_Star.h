#pragma once
// A star of game Q33's sky: once the background runs it drifts at the wave's background
// speed and, far below the screen, goes back to where it started.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Q33_Scripts {

class Q33_GameManager;

class Q33_Star : public engine::Component {
public:
    QV_CLONABLE(Q33_Star)

    engine::Ref<Q33_GameManager> _gameManager;
    engine::Vec3 _start{};
    float _speed = 0;
    engine::Vec3 _currentPosition{};
    bool _isMoving = false;

    void start() override;
    void update() override;
    void ChangeSpeed(float changedSpeed) { _speed = changedSpeed; }
};

} // namespace Q33_Scripts
