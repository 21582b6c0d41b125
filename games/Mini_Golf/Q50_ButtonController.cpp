/*
 * Surrounds a finished board with answer buttons and finds them again by edge block and outward
 * direction. CreateButtons reads the grid's corners, size and blocks, so the grid must be created
 * first. The positions it lays out are where the ball later enters and leaves, and a chosen button
 * is passed on to the level controller, which judges it.
 */
#include "games/Mini_Golf/Q50_ButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"
#include "games/Mini_Golf/Q50_LevelController.h"

using namespace engine;
using Q50::eQ50_BALL_DIRECTION;

Routine Q50_ButtonController::CreateButtons() {
    Q50_GridController* grid = gridController.get();
    if (!grid) co_return;
    const std::array<Vec3, 4> corners = grid->GetGridCorners();
    const Vec3 BL = corners[0], TL = corners[1], TR = corners[2];
    offSet = 50;
    // The left group hangs from the top-left corner like the top group, because the side groups
    // are listed from the top down.
    if (RectTransform* g = bottomGroup.get()) g->setPosition({BL.x, BL.y - offSet, BL.z});
    if (RectTransform* g = leftGroup.get()) g->setPosition({TL.x - offSet, TL.y, TL.z});
    if (RectTransform* g = topGroup.get()) g->setPosition({TL.x, TL.y + offSet, TL.z});
    if (RectTransform* g = rightGroup.get()) g->setPosition({TR.x + offSet, TR.y, TR.z});

    const Vec2 board = grid->levelRect ? grid->levelRect->size() : Vec2{};
    if (RectTransform* bg = gridBG.get()) bg->setSizeDelta({board.x + 200, board.y + 300});

    const int xs = grid->xGridSize, ys = grid->yGridSize;
    if (xs > 0 && ys > 0) {
        // A button above or below the board is as wide as a column, and one at the side as tall as
        // a row. On a 600 by 600 board with 4 columns and 5 rows they measure 150 by 150 and 120
        // by 120.
        const Vec2 rowSize{board.x / static_cast<float>(xs), board.y / static_cast<float>(xs)};
        const Vec2 columnSize{board.x / static_cast<float>(ys), board.y / static_cast<float>(ys)};
        for (int x = 0; x < xs; ++x) {
            // A corner block gets two buttons, one for each way out: (0, 0) has one facing down
            // and one facing left.
            makeButton(bottomGroup.get(), grid->blockAt({x, 0}), eQ50_BALL_DIRECTION::MOVING_DOWN, rowSize, false);
            makeButton(topGroup.get(), grid->blockAt({x, ys - 1}), eQ50_BALL_DIRECTION::MOVING_UP, rowSize, false);
        }
        // The side groups list their buttons from the top: each new one goes first.
        for (int y = 0; y < ys; ++y) {
            makeButton(leftGroup.get(), grid->blockAt({0, y}), eQ50_BALL_DIRECTION::MOVING_LEFT, columnSize, true);
            makeButton(rightGroup.get(), grid->blockAt({xs - 1, y}), eQ50_BALL_DIRECTION::MOVING_RIGHT, columnSize, true);
        }
    }
    // Laid out now rather than later, since GetAnswerButtonPosition reads the buttons' real
    // positions.
    for (RectTransform* g : {bottomGroup.get(), topGroup.get(), leftGroup.get(), rightGroup.get()})
        if (g) UISystem::forceRebuildLayoutImmediate(g);
    co_await endOfFrame();
}

void Q50_ButtonController::makeButton(RectTransform* group, Q50_Block* block, eQ50_BALL_DIRECTION direction, Vec2 size,
                                      bool insertFirst) {
    if (!block) return;
    GameObject* parent = group ? group->gameObject() : gameObject();
    Q50_AnswerButton* button = answerButtonInstance ? answerButtonInstance(parent) : nullptr;
    // A bare button has no Button component assigned here, so SetButtonsClickable passes over it.
    if (!button) button = GameObject::create("AnswerButton", parent, std::make_unique<RectTransform>())->addComponent<Q50_AnswerButton>();
    if (insertFirst) button->gameObject()->setSiblingIndex(0);
    if (RectTransform* rt = RectTransform::of(button->gameObject())) {
        rt->setSizeDelta(size);
        button->rect = rt;
    }
    button->position = block;
    button->direction = direction;
    button->buttonController = this;
    answerButtons.emplace_back(button);
}

Q50_AnswerButton* Q50_ButtonController::GetAnswerButton(Q50::BlockPosition position, eQ50_BALL_DIRECTION direction) const {
    for (const Ref<Q50_AnswerButton>& r : answerButtons) {
        Q50_AnswerButton* b = r.get();
        // Block and direction must both match, as the block alone is ambiguous at a corner.
        if (b && b->direction == direction && b->position && b->position->position == position) return b;
    }
    return nullptr;
}

Vec3 Q50_ButtonController::GetAnswerButtonPosition(Q50::BlockPosition position, eQ50_BALL_DIRECTION direction) const {
    Q50_AnswerButton* b = GetAnswerButton(position, direction);
    if (!b) return {0, 0, 0};
    Vec3 p = b->transform()->position();
    p.z = 0;
    return p;
}

void Q50_ButtonController::AnswerSelected(Q50_AnswerButton* selectedButton) {
    // The level decides whether the click counts: SolveLevel ignores it outside the answer phase.
    if (Q50_LevelController* level = levelController.get()) level->SolveLevel(selectedButton);
}

void Q50_ButtonController::SetButtonsClickable(bool clickable) {
    for (const Ref<Q50_AnswerButton>& r : answerButtons)
        if (Q50_AnswerButton* b = r.get())
            if (Button* button = b->button.get()) button->setInteractable(clickable);
}
