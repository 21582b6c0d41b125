#include "games/Mini_Golf/Q50_AnswerButton.h"

#include "engine/core/Transform.h"
#include "engine/ui/UITweens.h"
#include "games/Mini_Golf/Q50_ButtonController.h"
#include "games/Mini_Golf/Q50_LevelController.h"

using namespace engine;
using Q50::eQ50_BALL_DIRECTION;

void Q50_AnswerButton::OnAnswerClicked() {
    // Only while the board waits for its answer (a tap as the board slides in, or a second
    // tap, is no answer and raises no flag).
    Q50_ButtonController* c = buttonController.get();
    Q50_LevelController* level = c ? c->levelController.get() : nullptr;
    if (!level || !level->isWaitingForAnswer()) return;
    c->AnswerSelected(this);
    SetButtonAsSelectedAnswer();
}

float Q50_AnswerButton::startArrowAngle(eQ50_BALL_DIRECTION d) {
    switch (d) {
    case eQ50_BALL_DIRECTION::MOVING_RIGHT: return 180;  // right column: points left
    case eQ50_BALL_DIRECTION::MOVING_DOWN: return 90;    // bottom row: points up
    case eQ50_BALL_DIRECTION::MOVING_LEFT: return 0;     // left column: points right
    case eQ50_BALL_DIRECTION::MOVING_UP: return 270;     // top row: points down
    }
    return 0;
}

void Q50_AnswerButton::SetButtonAsStart() {
    Image* arrow = buttonArrow.get();
    if (!arrow) return;
    arrow->transform()->setLocalEulerAngles({0, 0, startArrowAngle(direction)});
    const auto i = static_cast<size_t>(direction);
    if (i < arrowOffset.size())
        if (RectTransform* at = arrowOffset[i].get()) arrow->transform()->setPosition(at->position());
    arrow->setAlpha(0);
    tweenFade(arrow, 1, kArrowFadeSeconds);
}

void Q50_AnswerButton::SetButtonAsSelectedAnswer() {
    if (Image* flag = buttonFlag.get()) tweenFade(flag, 1, kFlagFadeSeconds);
}
