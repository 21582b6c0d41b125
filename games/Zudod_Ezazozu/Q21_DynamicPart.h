#pragma once
// A piece of game Q21's scrolling background: it moves left at a share of the level's
// background speed by its kind and, once it has left the exit trigger beside the screen,
// jumps back to its return position on the right. The ray strip stays where it is and
// scrolls its picture instead: two copies side by side that wrap.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Zudod_Ezazozu/Q21_Constants.h"

namespace Q21_Scripts {

class Q21_GameManager;

class Q21_DynamicPart : public engine::Component {
public:
    QV_CLONABLE(Q21_DynamicPart)

    static constexpr float kRayScroll = 0.1f;  // texture widths per second at speed 1

    Q21::eQ21DynamicParts _partType = Q21::eQ21DynamicParts::PLANT;
    engine::Ref<engine::GameObject> _parent;
    // The ray strip's two copies (the second one strip width to the right of the first).
    std::vector<engine::Ref<engine::SpriteRenderer>> _rayPartRenderer;
    float rayStripWidth = 1;
    engine::Vec3 _returnPosition{};
    float _speed = 0;
    engine::Ref<Q21_GameManager> _gameManager;

    void awake() override;
    void update() override;
    void onTriggerExit(engine::Collider* other) override;

    // The ray strip's texture offset (0..1).
    float rayOffset() const { return rayOffset_; }
    // The move per second at background speed 1.
    static engine::Vec2 velocityOf(Q21::eQ21DynamicParts kind);

private:
    float rayOffset_ = 0;
};

} // namespace Q21_Scripts
