#pragma once
// Game Q31's make button: a burger drawn in parts with "Make" on it. A click squeezes the
// burger (a paused sequence rewound after each use) and asks the kitchen for the burger of the
// stack.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Q31_MainController;

class Q31_MakeButton : public engine::Component {
public:
    engine::Ref<Q31_MainController> mc;
    engine::Ref<engine::RectTransform> burgerTop;
    engine::Ref<engine::RectTransform> burgerBottom;
    engine::Ref<engine::Image> sideLines;
    engine::Ref<engine::Text> makeText;
    engine::Tween clickSequence;

    void awake() override;
    void OnClick();
};
