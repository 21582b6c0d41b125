/*
 * Builds the game in two stages. The scene's build makes the camera, the canvases and the main
 * controller, and hands over makeBoard as the template the controller calls for each play.
 * makeBoard wires one board together and in turn passes on the functions that make blocks, answer
 * buttons, deflectors and passages, so those pieces appear only when the board's own controllers
 * ask for them. Sizes and positions come from one shared sceneData, read at each call.
 */
#include "games/Mini_Golf/Q50_SceneBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "games/GameScenes.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UI.h"
#include "games/Mini_Golf/Q50_Art.h"
#include "games/Mini_Golf/Q50_MainController.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using Q50::eQ50_BALL_DIRECTION;

namespace {

const Color kPromptColor = Color::rgba8(255, 250, 225);

// Anchors an object to a fraction of its parent, centred, with no extra size.
void anchorInside(RectTransform* rt, Vec2 min, Vec2 max) {
    rt->setAnchors(min, max);
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
}

// The size of one block, as the grid laid it out.
float blockSide(GameObject* block) {
    // Pieces take their size from this, so the grid should be laid out before they are made. A
    // block with no rectangle or no width yet counts as 100, the size makeBlock starts it with.
    RectTransform* rt = RectTransform::of(block);
    return rt && rt->width() > 0 ? rt->width() : 100;
}

// A picture on a block (or the block itself) with its component.
template <class T>
T* pictureWith(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size) {
    return kit::picture(parent, name, std::move(sprite), size)->gameObject()->template addComponent<T>();
}

Q50_Block* makeBlock(GameObject* grid) {
    auto* b = pictureWith<Q50_Block>(grid, "Block", Q50_Art::block(true), {100, 100});
    b->blockImage = b->getComponent<Image>();
    b->blockSprite = {Q50_Art::block(true), Q50_Art::block(false)};
    return b;
}

Q50_Obstacle* makeObstacle(GameObject* block) {
    const auto& d = Q50_SceneBuilder::sceneData();
    const float side = blockSide(block);
    // Length and thickness are fractions of the block's side, so a deflector keeps its proportions
    // on any grid size.
    return pictureWith<Q50_Obstacle>(block, "Deflector", Q50_Art::deflector(), {side * d.deflectorLength, side * d.deflectorThickness});
}

Q50_PassageEntrance* makeEntrance(GameObject* block) {
    const float side = blockSide(block) * Q50_SceneBuilder::sceneData().objectSize;
    return pictureWith<Q50_PassageEntrance>(block, "PassageEntrance", Q50_Art::passageEntrance(), {side, side});
}

Q50_PassageExit* makeExit(GameObject* block) {
    const float side = blockSide(block) * Q50_SceneBuilder::sceneData().objectSize;
    return pictureWith<Q50_PassageExit>(block, "PassageExit", Q50_Art::passageExit(), {side, side});
}

// The answer button: a cup tile (the button), the start arrow and the flag over it, and the
// four places of the start arrow, each a little towards the board.
Q50_AnswerButton* makeAnswerButton(GameObject* group) {
    const float inset = Q50_SceneBuilder::sceneData().buttonInset;
    RectTransform* root = UI::object(group, "AnswerButton");
    auto* answer = root->gameObject()->addComponent<Q50_AnswerButton>();
    Image* cup = UI::image(root->gameObject(), "Cup", Color::white(), Q50_Art::cup());
    // The inset is a fraction of the button: at 0.1, for example, the cup would span 0.1 to 0.9 on
    // both axes, 80 percent of each side.
    anchorInside(cup->rectTransform(), {inset, inset}, {1 - inset, 1 - inset});
    auto* button = cup->gameObject()->addComponent<Button>();
    button->targetGraphic = cup;
    button->colors.disabledColor = Color(0.92f, 0.92f, 0.92f, 0.85f);
    // The click handler holds a Ref and looks it up on each click, so a click that comes after the
    // answer button is gone does nothing.
    Ref<Q50_AnswerButton> self(answer);
    button->onClick.add(answer, [self] {
        if (Q50_AnswerButton* a = self.get()) a->OnAnswerClicked();
    });
    // By direction: at the button's edge that faces the board.
    static constexpr Vec2 kArrowAt[4] = {{0.02f, 0.5f}, {0.5f, 0.98f}, {0.98f, 0.5f}, {0.5f, 0.02f}};
    // The index is the direction's number, so kArrowAt must keep the enum's order: 0 lies at the
    // button's left edge, 1 at the top, 2 at the right, 3 at the bottom.
    for (int i = 0; i < 4; ++i) {
        RectTransform* at = UI::object(root->gameObject(), "ArrowOffset" + std::to_string(i), {0, 0});
        at->setAnchors(kArrowAt[i], kArrowAt[i]);
        at->setAnchoredPosition({0, 0});
        answer->arrowOffset[static_cast<size_t>(i)] = at;
    }
    Image* arrow = UI::image(root->gameObject(), "StartArrow", Color(1, 1, 1, 0), Q50_Art::startArrow());
    anchorInside(arrow->rectTransform(), {0.2f, 0.2f}, {0.8f, 0.8f});
    // The arrow lies over the cup, so as a raycast target it would take the clicks meant for the
    // button. The same goes for the flag.
    arrow->raycastTarget = false;
    Image* flag = UI::image(root->gameObject(), "Flag", Color(1, 1, 1, 0), Q50_Art::flag());
    // The top anchor of 1.04 lets the flag stick out above the button by 4 percent of its height.
    anchorInside(flag->rectTransform(), {0.08f, 0.2f}, {0.92f, 1.04f});
    flag->raycastTarget = false;
    answer->button = button;
    answer->buttonImage = cup;
    answer->buttonArrow = arrow;
    answer->buttonFlag = flag;
    return answer;
}

// A button group beside the board: its pivot is the corner the button routine places it
// at, and it grows from there as buttons are added.
RectTransform* buttonGroup(GameObject* board, const std::string& name, bool horizontal, Vec2 pivot, TextAnchor alignment) {
    RectTransform* g = UI::object(board, name, {0, 0});
    g->setPivot(pivot);
    HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (horizontal) layout = g->gameObject()->addComponent<HorizontalLayoutGroup>();
    else layout = g->gameObject()->addComponent<VerticalLayoutGroup>();
    layout->childAlignment = alignment;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Without the fitter the group would stay at 0 by 0. It grows away from its pivot: LeftGroup
    // with {1, 1} spreads left and down, TopGroup with {0, 0} right and up.
    auto* fit = g->gameObject()->addComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = FitMode::PreferredSize;
    return g;
}

} // namespace

Q50_SceneBuilder::SceneData& Q50_SceneBuilder::sceneData() {
    // Made on first use and returned by reference, so a value changed through it applies to
    // whatever is built afterwards.
    static SceneData d;
    return d;
}

void Q50_SceneBuilder::registerScene() { SceneManager::registerAddress(Q50_MainController::kGameId, build); }

void games::scenes::Mini_Golf() { Q50_SceneBuilder::registerScene(); }

// The board comes back wired but empty: its grid, buttons and path are made only once the caller
// runs InitLevel.
Q50_LevelController* Q50_SceneBuilder::makeBoard(GameObject* parent) {
    const SceneData& d = sceneData();
    RectTransform* root = UI::object(parent, "Board", d.boardSize);
    root->gameObject()->setActive(false);  // wakes once wired
    root->setAnchoredPosition({0, d.boardY});
    GameObject* board = root->gameObject();

    Image* bg = UI::image(board, "GridBG", Color::white(), Q50_Art::fairway(), d.boardSize);
    bg->setType(ImageType::Sliced);
    bg->raycastTarget = false;

    RectTransform* levelRect = UI::object(board, "LevelRect", d.boardSize);
    RectTransform* gridRect = UI::object(levelRect->gameObject(), "Grid");
    gridRect->stretchToParent();
    auto* layout = gridRect->gameObject()->addComponent<GridLayoutGroup>();
    auto* grid = levelRect->gameObject()->addComponent<Q50_GridController>();
    grid->gridLayoutGroup = layout;
    grid->levelRect = levelRect;
    grid->blockInstance = makeBlock;

    auto* buttons = board->addComponent<Q50_ButtonController>();
    buttons->gridController = grid;
    buttons->bottomGroup = buttonGroup(board, "BottomGroup", true, {0, 1}, TextAnchor::UpperLeft);
    buttons->topGroup = buttonGroup(board, "TopGroup", true, {0, 0}, TextAnchor::LowerLeft);
    buttons->leftGroup = buttonGroup(board, "LeftGroup", false, {1, 1}, TextAnchor::UpperRight);
    buttons->rightGroup = buttonGroup(board, "RightGroup", false, {0, 1}, TextAnchor::UpperLeft);
    buttons->answerButtonInstance = makeAnswerButton;
    buttons->gridBG = bg->rectTransform();

    // Made after LevelRect, so the ball is drawn over the blocks and the pieces on them.
    Image* ballImage = UI::image(board, "Ball", Color(1, 1, 1, 0), Q50_Art::ball(), {d.ballSize, d.ballSize});
    ballImage->raycastTarget = false;
    auto* ball = ballImage->gameObject()->addComponent<Q50_Ball>();
    ball->ballImage = ballImage;

    // The prompt is a child of the board, which already sits at boardY, so that offset is taken
    // off. With a promptPos.y of 700 and a boardY of 100, say, the local y is 600 and the prompt
    // still lands at 700.
    const Vec2 promptAt{d.promptPos.x, d.promptPos.y - d.boardY};
    Text* prompt = kit::label(board, "TimeToPlayText", "Where will the ball leave the board?", d.promptFontSize, kPromptColor,
                              promptAt, d.promptSize);
    prompt->setBold(true);
    prompt->setAlpha(0);
    Image* mark = UI::image(board, "FeedbackIndicator", Color(1, 1, 1, 0), kit::markSprite(true), {d.markSize, d.markSize});
    // Mark and prompt share one spot and both start transparent, so one has to be faded out before
    // the other shows.
    mark->rectTransform()->setAnchoredPosition(promptAt);
    mark->raycastTarget = false;

    auto* level = board->addComponent<Q50_LevelController>();
    level->ball = ball;
    level->currentGridController = grid;
    level->buttonController = buttons;
    level->obstacleInstance = makeObstacle;
    level->PassageEntranceInstance = makeEntrance;
    level->passageExitInstance = makeExit;
    level->feedbackIndicatorSprites = {kit::markSprite(true), kit::markSprite(false)};
    level->feedbackIndicator = mark;
    level->timeToPlayText = prompt;
    // The level and the button controller refer to each other; this half has to wait until the
    // level exists.
    buttons->levelController = level;

    // The components wake here, with the references above in place. mainController is still unset
    // at this point, since createLevel assigns it after this function returns, so awake must not
    // count on it.
    board->setActive(true);
    return level;
}

void Q50_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    // An orthographic size is half the height of the view, so 960 shows the full 1920 units of the
    // canvases.
    Camera* cam = kit::gameCamera({.orthographicSize = 960, .background = d.backgroundColor});

    // The background has a canvas of its own, so the sky stays visible while the controller keeps
    // the game canvas disabled.
    Canvas* back = kit::worldCanvas(nullptr, "Background", {1080, 1920}, cam, 1, -10);
    Image* sky = UI::image(back->gameObject(), "Sky", Color::white(), Q50_Art::background());
    sky->rectTransform()->stretchToParent();
    sky->raycastTarget = false;

    Canvas* canvas = kit::worldCanvas(nullptr, "GameCanvas", {1080, 1920}, cam, 1, 0);
    RectTransform* holder = UI::object(canvas->gameObject(), "Q50_MainController");
    holder->stretchToParent();
    auto* main = holder->gameObject()->addComponent<Q50_MainController>();
    main->gameCanvas = canvas;
    main->levelInstance = makeBoard;
    // The counter starts empty and gets its text from createLevel with each new board.
    Text* counter = kit::label(canvas->gameObject(), "RemainingPlaysText", "", d.counterFontSize, d.textColor, d.counterPos,
                               {400, 100});
    counter->setBold(true);
    main->remainingPlaysText = counter;
}
