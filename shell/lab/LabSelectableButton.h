#pragma once
// The look shared by the Lab's and the reports' filter and panel buttons: a button whose
// image and caption colour show whether it is the selected one. Pressing it runs
// FilterSelected(), which each kind of button gives its own meaning.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LabSelectableButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::SpritePtr normalBG, selectedBG;
    engine::Color normalColor = engine::Color::black();
    engine::Color selectedColor = engine::Color::white();

    void awake() override;
    // Selected: selectedBG and selectedColor; else normalBG and normalColor.
    void setAsSelected(bool isSelected);
    // What a press does (nothing here: a button bound in the scene does it there).
    virtual void FilterSelected() {}
    // Whether the button shows the selected look now.
    bool showsSelected() const { return shown_; }

private:
    bool shown_ = false;
    bool wired_ = false;
};
