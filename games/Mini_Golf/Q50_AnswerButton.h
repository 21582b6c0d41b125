#pragma once
// An answer button beside an edge block: a ball leaving the board from that block in this
// button's direction ends here. It shows a flag when chosen and, on the entry button, the
// start arrow pointing into the board.
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Mini_Golf/Q50_Block.h"
#include "games/Mini_Golf/Q50_Constants.h"

class Q50_ButtonController;

class Q50_AnswerButton : public engine::Component {
public:
    static constexpr float kFlagFadeSeconds = 0.2f;
    static constexpr float kArrowFadeSeconds = 1.0f;

    engine::Ref<Q50_Block> position;
    Q50::eQ50_BALL_DIRECTION direction = Q50::eQ50_BALL_DIRECTION::MOVING_RIGHT;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Button> button;
    engine::Ref<Q50_ButtonController> buttonController;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> buttonArrow;
    engine::Ref<engine::Image> buttonFlag;
    // Where the start arrow stands, by direction.
    std::array<engine::Ref<engine::RectTransform>, 4> arrowOffset{};

    // The button's click: the board takes this answer, then the flag rises.
    void OnAnswerClicked();
    // Shows the start arrow on this (entry) button, turned to point into the board.
    void SetButtonAsStart();
    void SetButtonAsSelectedAnswer();
    // The arrow's turn that points into the board from a button of this direction.
    static float startArrowAngle(Q50::eQ50_BALL_DIRECTION direction);
};
