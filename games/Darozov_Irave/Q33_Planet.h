#pragma once
// A planet that crosses game Q33's sky behind everything: from above the screen to below
// it over 12 to 26 s, shrinking and turning on the way, then gone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Q33_Scripts {

class Q33_GameManager;

class Q33_Planet : public engine::Component {
public:
    QV_CLONABLE(Q33_Planet)

    engine::Ref<Q33_GameManager> _gameManager;
    engine::Ref<engine::SpriteRenderer> _image;
    engine::Vec3 _spawnPosition{}, _targetPosition{};
    engine::Vec3 _minBounds{}, _maxBounds{};

    void start() override;

private:
    engine::Tween sequence_;
};

} // namespace Q33_Scripts
