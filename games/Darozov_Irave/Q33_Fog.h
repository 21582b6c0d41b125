#pragma once
// A veil of fog that drifts down across game Q33's sky over 12 to 18 s, then is gone.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Q33_Scripts {

class Q33_Background;
class Q33_GameManager;

class Q33_Fog : public engine::Component {
public:
    QV_CLONABLE(Q33_Fog)

    static constexpr float kAlpha = 0.55f;

    engine::Ref<engine::SpriteRenderer> _spRenderer;
    engine::Ref<Q33_GameManager> _gameManager;
    engine::Ref<Q33_Background> _background;

    void start() override;

private:
    engine::Tween move_;
};

} // namespace Q33_Scripts
