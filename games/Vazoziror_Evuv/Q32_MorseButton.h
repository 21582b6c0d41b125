#pragma once
// The Morse key of Q32: a press released before a quarter second is a dot; a press held that
// long is one dash, however long it is held on.
#include <array>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"

class Q32_MainController;

class Q32_MorseButton : public engine::UIBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<Q32_MainController> mc;
    bool buttonBeingHeld = false;
    float timer = 0.25f, timeReset = 0.25f;
    engine::Ref<engine::Image> buttonImage;
    std::array<engine::SpritePtr, 2> sprites{};  // up, pressed
    engine::Ref<engine::ParticleSystem> spark;

    void OnPointerDown();
    void OnPointerUp();
    void onPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void onPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
    void update() override;

private:
    bool pressUnread_ = false;  // a press that has given no symbol yet
};
