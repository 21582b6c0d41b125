#pragma once
// One shape that crosses the screen while the player memorises it: from the start point to
// the middle, a pause, then off to the end point; then it is gone and the controller shows
// the next one.
#include <cstdint>

#include "core/framework/BaseGameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

class Q3_GameManager;

class Q3_Shape : public BaseGameObject {
public:
    engine::Ref<Q3_GameManager> _gameManager;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // the shape's picture
    int32_t _id = 0;            // index into the controller's shapes
    bool _isModelExit = false;  // set once the shape has left
    engine::Vec3 _startPos{}, _midPos{}, _endPos{};

    // The time of the move off the screen: d - 0.3 s, at least 0.15 s and at most d.
    static float exitSeconds(float moveSeconds);

    void awake() override;
    void start() override;
    void setSprite(engine::SpritePtr sprite);

private:
    engine::Tween move_;
};
