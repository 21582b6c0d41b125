#pragma once
// A numbered answer box of game Q21: it drifts from right to left at the level's answer
// speed until the player taps it; then its body's gravity takes it down into a wagon (or
// off the bottom of the screen). Its trigger meets other boxes, the screen's left and
// bottom boundaries and the wagons.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Q21_Scripts {

class Q21_GameManager;
class Q21_LocomotiveController;

class Q21_AnswerController : public engine::Component, public engine::IPointerDownHandler {
public:
    QV_CLONABLE(Q21_AnswerController)

    static constexpr float kPushDistance = 0.5f;

    int32_t _value = 0;
    float _speed = 0;
    bool _canMove = true;
    uint32_t serial = 0;  // order of making (the later made of two boxes at one x is pushed)
    engine::Ref<engine::Text> _txtAnswer;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<Q21_GameManager> _gameManager;
    engine::Ref<Q21_LocomotiveController> _locomotive;

    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onTriggerEnter(engine::Collider* other) override;

    // The tap: gravity on, no more drifting.
    void Drop();
    void setPicture(engine::SpritePtr sprite, engine::Vec2 drawnSize);
    // Moves the box to its spawn point's x and y.
    void placeAt(engine::Vec3 world);
    bool isFalling() const { return !_canMove; }

private:
    void meetAnswer(Q21_AnswerController& other);
    void leaveScreen(bool leftSide);
    void enterWagon(class Q21_WagonController& wagon);
    bool removed_ = false;
};

} // namespace Q21_Scripts
