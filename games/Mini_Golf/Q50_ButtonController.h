#pragma once
// The answer buttons of a board: one per edge block and outward direction, made in four
// groups beside the board (bottom and top left to right, the sides bottom to top), and the
// background behind board and buttons.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "games/Mini_Golf/Q50_AnswerButton.h"
#include "games/Mini_Golf/Q50_Constants.h"
#include "games/Mini_Golf/Q50_GridController.h"

class Q50_LevelController;

class Q50_ButtonController : public engine::Component {
public:
    engine::Ref<Q50_GridController> gridController;
    engine::Ref<Q50_LevelController> levelController;
    engine::Ref<engine::RectTransform> topGroup;
    engine::Ref<engine::RectTransform> bottomGroup;
    engine::Ref<engine::RectTransform> leftGroup;
    engine::Ref<engine::RectTransform> rightGroup;
    // Makes one answer button under the group given.
    std::function<Q50_AnswerButton*(engine::GameObject*)> answerButtonInstance;
    std::vector<engine::Ref<Q50_AnswerButton>> answerButtons;
    engine::Ref<engine::RectTransform> gridBG;
    float offSet = 30;

    // The button routine: groups placed beside the board's corners, the background sized,
    // the buttons made; ends after the end of the frame.
    engine::Routine CreateButtons();
    // The button of that block and direction; nullptr when there is none.
    Q50_AnswerButton* GetAnswerButton(Q50::BlockPosition position, Q50::eQ50_BALL_DIRECTION direction) const;
    // Its world position (z 0); (0, 0, 0) when there is none.
    engine::Vec3 GetAnswerButtonPosition(Q50::BlockPosition position, Q50::eQ50_BALL_DIRECTION direction) const;
    void AnswerSelected(Q50_AnswerButton* selectedButton);
    void SetButtonsClickable(bool clickable);

private:
    void makeButton(engine::RectTransform* group, Q50_Block* block, Q50::eQ50_BALL_DIRECTION direction, engine::Vec2 size,
                    bool insertFirst);
};
