#pragma once
// A difficulty button of the Workouts tab (casual, advanced). Selected, it shows selectedBG
// and selectedColor and moves to the last place among its siblings, so that it is drawn
// over the button it overlaps; unselected, normalBG and normalColor. It takes the state of
// isSelected when it wakes.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WorkoutCategoryFilterButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::SpritePtr normalBG, selectedBG;
    engine::Color normalColor = engine::Color::black();
    engine::Color selectedColor = engine::Color::white();
    bool isSelected = false;

    void awake() override;
    void setAsSelected(bool isSelected);
};
