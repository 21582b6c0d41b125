#pragma once
// One bottom tab button. Selected, its background grows to 300 x 125 and fades in, then its
// caption fades in, and the icon shows its selected sprite; unselected, the caption fades
// out, then the background, then the background shrinks to 140 x 125. A running sequence of
// the other kind is completed at once first.
#include <array>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TabButon : public engine::Component {
public:
    static constexpr engine::Vec2 kSelectedSize{300, 125};
    static constexpr engine::Vec2 kUnselectedSize{140, 125};

    bool isSelected = false;  // shown as selected at start
    engine::Ref<engine::RectTransform> buttonBGRect;
    engine::Ref<engine::Image> buttonBG;
    engine::Ref<engine::Image> icon;
    std::array<engine::SpritePtr, 2> iconImages;  // 0 unselected, 1 selected
    engine::Ref<engine::Text> tabText;
    engine::Sequence tabOpeningSequence, tabClosingSequence;

    void start() override;

    void setTabButtonSelected();
    void setTabButtonUnselected();
};
