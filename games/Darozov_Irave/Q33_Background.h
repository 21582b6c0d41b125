#pragma once
// Game Q33's sky while the waves run: now and then a planet (41 times in 100, every 4 to
// 10 s) and a veil of fog (every 11 to 17 s) cross it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace Q33_Scripts {

class Q33_GameManager;
class Q33_Planet;
class Q33_Fog;

class Q33_Background : public engine::Component {
public:
    QV_CLONABLE(Q33_Background)

    engine::Ref<Q33_GameManager> _gameManager;
    std::function<Q33_Planet*(engine::GameObject* parent)> _planet;
    std::function<Q33_Fog*(engine::GameObject* parent)> _fog;
    engine::Ref<engine::GameObject> _planetParent;
    std::vector<engine::SpritePtr> planetSprites, fogSprites;
    float _planetTimer = 0, _fogTimer = 0;
    float unitsPerInterfaceUnit = 10.0f / 1920;  // a planet's size is given in interface units

    void start() override;
    void update() override;

private:
    void placePlanet();
    void placeFog();
};

} // namespace Q33_Scripts
