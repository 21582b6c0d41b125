#pragma once
// The boost button of Q32: held, the selected ship may go three times as fast.
#include <array>

#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"

class Q32_MainController;

class Q32_BoostButton : public engine::UIBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<Q32_MainController> mc;
    engine::Ref<engine::Image> buttonImage;
    std::array<engine::SpritePtr, 2> sprites{};  // up, pressed

    void OnPointerDown();
    void OnPointerUp();
    void onPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void onPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
};
