/*
 * Sets up a veil in start and hands its whole life to one tween, which moves it down and destroys
 * it at the end.
 */
#include "games/Darozov_Irave/Q33_Fog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "games/Darozov_Irave/Q33_Background.h"
#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;

namespace Q33_Scripts {

void Q33_Fog::start() {
    Q33_GameManager* gm = _gameManager.get();
    Q33_Background* bg = _background.get();
    SpriteRenderer* sr = _spRenderer.get();
    if (!gm || !sr) return;
    if (bg && !bg->fogSprites.empty())
        sr->sprite = bg->fogSprites[static_cast<size_t>(Random::range(0, static_cast<int>(bg->fogSprites.size())))];
    games::scene::setDrawnSize(sr, {8.5f, 7.12f});
    // Only alpha is replaced, so the renderer's tint stays.
    Color c = sr->color;
    c.a = kAlpha;
    sr->color = c;
    const float z = transform()->position().z;
    const float x = Random::range(gm->_minBounds.x, gm->_maxBounds.x);
    // x and z are the same at both ends, so the path is a straight drop from 4 units above the
    // upper bound to 4 below the lower one.
    transform()->setPosition({x, gm->_maxBounds.y + 4, z});
    transform()->setEulerAngles({0, 0, static_cast<float>(Random::range(0, 91))});
    move_ = tweenMove(transform(), {x, gm->_minBounds.y - 4, z}, Random::range(12.0f, 18.0f))
                .setEase(Ease::Linear)
                .bindTo(this)
                .onComplete([this] { GameObject::destroy(gameObject()); });
}

} // namespace Q33_Scripts
