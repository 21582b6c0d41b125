/*
 * Moves one shape through the three positions its controller holds: start copies them, places the
 * shape on the first and builds a single tween sequence that ends in the shape's own destruction.
 */
#include "games/Ru_Dozu_Ro_Dadov/Q3_Shape.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_GameManager.h"

using namespace engine;

// A move of 1 s gives an exit of 0.7 s, 0.4 s gives the floor of 0.15 s, and 0.1 s gives 0.1 s, as
// the outer min keeps the exit from outlasting the entry.
float Q3_Shape::exitSeconds(float d) { return std::min(std::max(d - 0.3f, 0.15f), d); }

void Q3_Shape::awake() {
    cacheObject();
    if (!_spriteRenderer) _spriteRenderer = getComponent<SpriteRenderer>();
}

void Q3_Shape::setSprite(SpritePtr sprite) {
    if (!_spriteRenderer) _spriteRenderer = getComponent<SpriteRenderer>();
    if (SpriteRenderer* r = _spriteRenderer.get()) r->sprite = std::move(sprite);
}

void Q3_Shape::start() {
    Q3_GameManager* gm = _gameManager.get();
    if (!gm) return;
    _startPos = gm->shapePositions[0];
    _midPos = gm->shapePositions[1];
    _endPos = gm->shapePositions[2];
    transform()->setPosition(_startPos);
    const float d = gm->_moveSpeed;
    // The sound callback runs later, so it captures the reference and not the raw pointer.
    Ref<Q3_GameManager> game = _gameManager;
    move_ = Tweens::sequence(transform());
    move_.append(tweenMove(transform(), _midPos, d))
        .appendInterval(d)
        .append(tweenMove(transform(), _endPos, exitSeconds(d)))
        .onStart([game] { game.with([](Q3_GameManager& g) { g.PlayFxBySoundState(Q3::eQ3FxSoundStates::MOVE); }); })
        .onComplete([this] {
            _isModelExit = true;
            GameObject::destroy(gameObject());
        })
        .bindTo(this);
}
