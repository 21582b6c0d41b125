/*
 * Moves one background piece per component, at a speed read from the game manager on each update,
 * so a level change takes effect at once. awake() fixes the place to jump back to, update() moves
 * the piece and onTriggerExit() sends it back. Ray strips skip the first and last step and wrap
 * their own offset instead.
 */
#include "games/Zudod_Ezazozu/Q21_DynamicPart.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Zudod_Ezazozu/Q21_GameManager.h"

using namespace engine;
using Q21::eQ21DynamicParts;

namespace Q21_Scripts {

void Q21_DynamicPart::awake() {
    if (_partType == eQ21DynamicParts::RAY_PART) return;
    GameObject* parent = _parent.get();
    Transform* pt = parent ? parent->transform() : transform()->parent();
    if (!pt || pt->childCount() == 0) {
        _returnPosition = transform()->position();
        return;
    }
    // The last child in the hierarchy's order sets the place, whatever its x, so the order of the
    // siblings matters. Mountains keep their own height.
    _returnPosition = pt->child(pt->childCount() - 1)->position();
    if (_partType == eQ21DynamicParts::MOUNTAIN) _returnPosition.y = transform()->position().y;
}

Vec2 Q21_DynamicPart::velocityOf(eQ21DynamicParts kind) {
    switch (kind) {
    case eQ21DynamicParts::PLANT: return {-1.5f, -0.03f};
    case eQ21DynamicParts::SMALL_PLANT: return {-0.4f, -0.03f};
    case eQ21DynamicParts::MOUNTAIN:
    case eQ21DynamicParts::CLOUD: return {-0.1f, 0};
    case eQ21DynamicParts::RAY_PART: break;
    }
    return {};
}

void Q21_DynamicPart::update() {
    Q21_GameManager* gm = _gameManager.get();
    // Without a manager the speed is 0 and the piece stands still.
    const float v = gm ? gm->_dynamicPartSpeed : 0;
    _speed = v;
    const float dt = Time::deltaTime;
    if (_partType == eQ21DynamicParts::RAY_PART) {
        rayOffset_ += dt * v * kRayScroll;
        // Keeps the fraction only, so 1.02 becomes 0.02.
        rayOffset_ -= std::floor(rayOffset_);
        // An offset to the right draws the picture further left; the two copies wrap round.
        for (size_t i = 0; i < _rayPartRenderer.size(); ++i)
            if (SpriteRenderer* sr = _rayPartRenderer[i].get()) {
                Vec3 p = sr->transform()->localPosition();
                p.x = (static_cast<float>(i) - rayOffset_) * rayStripWidth;
                sr->transform()->setLocalPosition(p);
            }
        return;
    }
    const Vec2 d = velocityOf(_partType) * (dt * v);
    Vec3 p = transform()->position();
    transform()->setPosition({p.x + d.x, p.y + d.y, p.z});
}

void Q21_DynamicPart::onTriggerExit(Collider* other) {
    Q21_GameManager* gm = _gameManager.get();
    if (!gm || !other || other != gm->_exit.get() || _partType == eQ21DynamicParts::RAY_PART) return;
    // Restores the height as well, which undoes the slow sinking of the plants.
    transform()->setPosition(_returnPosition);
}

} // namespace Q21_Scripts
