#pragma once
// A filter button of the games view: shows its selected or normal look and applies its
// filter when tapped.
#include "core/models/eGameCategoryFilterType.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameCategoryFilterButton : public engine::Component {
public:
    eGameCategoryFilterType filterType = eGameCategoryFilterType::ALL;
    engine::Ref<engine::Text> buttonText;
    engine::Color normalColor = engine::Color::black();
    engine::Color selectedColor = engine::Color::white();
    engine::Ref<engine::Button> button;
    engine::SpritePtr normalBG, selectedBG;

    void awake() override;
    // Applies this button's filter (QUIManager::filterCategory).
    void FilterSelected();
    // Selected: selectedBG and selectedColor; else normalBG and normalColor.
    void setAsSelected(bool isSelected);
};
