#pragma once
// Swaps an image's sprite as its selectable is selected (element 1) and deselected
// (element 0).
#include <array>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class CustomSpriteSwapController : public engine::Component, public engine::ISelectHandler, public engine::IDeselectHandler {
public:
    std::array<engine::SpritePtr, 2> buttonSprite;  // 0 normal, 1 selected
    engine::Ref<engine::Image> image;

    void onSelect(engine::BaseEventData& e) override;
    void onDeselect(engine::BaseEventData& e) override;
};
