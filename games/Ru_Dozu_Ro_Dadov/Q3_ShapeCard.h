#pragma once
// One answer card: the player drags it sideways and lets go; released far enough to the left
// it says "new", to the right "seen", in between it springs back to its slot. It takes input
// only while the round timer runs.
#include <cstdint>

#include "core/framework/BaseGameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class Q3_GameManager;

class Q3_ShapeCard : public BaseGameObject,
                     public engine::IPointerClickHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    // Release positions: at or left of -1 is a swipe left, at or right of 1 a swipe right.
    static constexpr float kLeftThreshold = -1;
    static constexpr float kRightThreshold = 1;
    static constexpr float kReturnSeconds = 0.2f;

    engine::Ref<Q3_GameManager> _gameManager;
    int32_t _id = 0;
    engine::Vec3 _basePosition{};  // the card's slot
    engine::Ref<engine::GameObject> _sprite;              // the picture object
    engine::Ref<engine::SpriteRenderer> _shapeSpRenderer;  // the picture
    engine::Ref<engine::SpriteRenderer> _cardSpRenderer;   // the card, drawn at a set size
    engine::Ref<engine::ParticleSystem> _effect;           // shown while the card is dragged
    engine::Vec3 _screenPoint{};      // the card on the screen; z the depth of pointer conversions
    engine::Vec3 _offset{};
    engine::Vec3 _currentPosition{};  // where the last drag put the card

    void awake() override;
    void SetShapeCard(int32_t id, engine::SpritePtr sprite, engine::Vec2 spSize);

    void onPointerClick(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

    // The answer for a release with the card at x: -1 left, 1 right, 0 back to the slot.
    static int sideOf(float x);

private:
    bool takesInput() const;
    void answer(bool swipedRight);
};
