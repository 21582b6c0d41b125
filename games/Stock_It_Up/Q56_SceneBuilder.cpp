/*
 * Builds the play scene and wires it to its controller. registerScene stores build under the game
 * id; build reads the shared sceneData settings, makes the camera, canvas, containers, buttons and
 * labels, and hands Q56_MainController what it needs as references and factories. The controller's
 * object stays inactive meanwhile, so that it wakes with everything in place. Bins and items are
 * not made during build: the controller calls makeBin and makeMaterial when it starts and whenever
 * it needs more.
 */
#include "games/Stock_It_Up/Q56_SceneBuilder.h"

#include <SDL_keycode.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "games/GameScenes.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "games/Stock_It_Up/Q56_Art.h"
#include "games/Stock_It_Up/Q56_MainController.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using Q56::MATERIAL_TYPE;

namespace {

// A bare place: the controller reads its position as a throw's target.
RectTransform* point(GameObject* parent, const std::string& name, Vec2 at) {
    RectTransform* rt = UI::object(parent, name, {10, 10});
    rt->setAnchoredPosition(at);
    return rt;
}

// The picture comes later through SetSprite, which needs the image set here. Raycasts are off so
// that items passing over the throw buttons do not catch their clicks.
Q56_Material* makeMaterial(GameObject* queue) {
    Image* img = UI::image(queue, "Material", Color::white(), nullptr, {Q56_Art::kItemPixels, Q56_Art::kItemPixels});
    img->raycastTarget = false;
    auto* m = img->gameObject()->addComponent<Q56_Material>();
    m->image = img;
    return m;
}

// addBin sets the kind and the picture, whose natural size then replaces 240 by 220.
Q56_Bin* makeBin(GameObject* side) {
    Image* img = UI::image(side, "Bin", Color::white(), nullptr, {240, 220});
    img->raycastTarget = false;
    auto* b = img->gameObject()->addComponent<Q56_Bin>();
    b->image = img;
    return b;
}

// A side's bins, stacked and centred on its place.
RectTransform* binStack(GameObject* parent, const std::string& name, Vec2 at, float spacing) {
    RectTransform* rt = UI::object(parent, name, {240, 220});
    rt->setAnchoredPosition(at);
    auto* layout = rt->gameObject()->addComponent<VerticalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = spacing;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Both axes follow the content, so the container grows and shrinks as bins join and leave.
    auto* fit = rt->gameObject()->addComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = FitMode::PreferredSize;
    return rt;
}

// The left flag mirrors the button: the arrow sits at -150 turned by 180 degrees with the label at
// 45, against 150, no turn and -45. The key is bound to the button's own object, so it needs no
// separate handler.
Button* throwButton(GameObject* parent, const std::string& name, bool left, Vec2 at, Vec2 size, Color color, int key) {
    Image* bg = UI::panel(parent, name, color, 48, size);
    bg->rectTransform()->setAnchoredPosition(at);
    auto* button = bg->gameObject()->addComponent<Button>();
    button->targetGraphic = bg;
    Image* arrow = kit::picture(bg->gameObject(), "Arrow", Q56_Art::arrow(), {110, 110}, {left ? -150.0f : 150.0f, 0});
    arrow->rectTransform()->setLocalEulerAngles({0, 0, left ? 180.0f : 0.0f});
    Text* t = kit::label(bg->gameObject(), "Label", left ? "LEFT" : "RIGHT", 64, Color::white(), {left ? 45.0f : -45.0f, 0},
                         {280, 120});
    t->setBold(true);
    KeyBinding::bind(bg->gameObject(), {key});
    return button;
}

} // namespace

// One object, made at the first call and shared by reference, so values changed before build runs
// shape the scene.
Q56_SceneBuilder::SceneData& Q56_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

void Q56_SceneBuilder::registerScene() { SceneManager::registerAddress(Q56_MainController::kGameId, build); }

void games::scenes::Stock_It_Up() { Q56_SceneBuilder::registerScene(); }

void Q56_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    // The view must be perspective: queue slots recede in z, and that makes later items look
    // smaller. The far plane leaves room for that depth, as slot 14 lies 5950 behind the first.
    Camera* cam = kit::gameCamera({.orthographic = false,
                                   .fieldOfView = d.fieldOfView,
                                   .position = {0, 0, -d.cameraDistance},
                                   .background = d.background,
                                   .nearClip = 1,
                                   .farClip = 40000});

    Canvas* canvas = kit::worldCanvas(nullptr, "GameCanvas", {1080, 1920}, cam, 1, 0);
    GameObject* root = canvas->gameObject();
    Image* shop = UI::image(root, "Shop", Color::white(), Q56_Art::shop());
    shop->rectTransform()->stretchToParent();
    shop->raycastTarget = false;

    RectTransform* holder = UI::object(root, "Q56_MainController");
    holder->stretchToParent();
    holder->gameObject()->setActive(false);  // wakes once wired
    auto* game = holder->gameObject()->addComponent<Q56_MainController>();

    Image* ring = kit::picture(root, "TargetCircleBG", Q56_Art::ring(), {d.ringSize, d.ringSize}, d.queuePos);
    RectTransform* left = binStack(root, "LeftBinContainer", {-d.binX, d.queuePos.y}, d.binSpacing);
    RectTransform* right = binStack(root, "RightBinContainer", {d.binX, d.queuePos.y}, d.binSpacing);
    RectTransform* queue = UI::object(root, "QueueContainer", {10, 10});
    queue->setAnchoredPosition(d.queuePos);

    GameObject* leftSparks = kit::picture(root, "LeftBinSparks", Q56_Art::sparks(), {300, 300}, {-d.binX, d.queuePos.y})->gameObject();
    GameObject* rightSparks = kit::picture(root, "RightBinSparks", Q56_Art::sparks(), {300, 300}, {d.binX, d.queuePos.y})->gameObject();
    // Off until a right throw lands, when the controller places and lights them.
    leftSparks->setActive(false);
    rightSparks->setActive(false);

    // The streak: "x7" on a pill, with sparkles once it passes 10.
    Image* streakPill = UI::image(root, "StreakContainer", Color::rgba8(255, 190, 40), Q56_Art::pill(), d.streakSize);
    streakPill->setType(ImageType::Sliced);
    streakPill->rectTransform()->setAnchoredPosition(d.streakPos);
    streakPill->raycastTarget = false;
    Text* streak = kit::label(streakPill->gameObject(), "StreakText", "x0", 60, Color::rgba8(70, 40, 10), {0, 0}, {300, 130});
    streak->setBold(true);
    // Hidden at a streak of 0; updateStreakDisplay shows it with the first right throw.
    streakPill->gameObject()->setActive(false);
    GameObject* streakSparks = kit::picture(root, "StreakSparkContainer", Q56_Art::sparks(), {330, 330}, d.streakPos)->gameObject();
    // Taking the pill's index puts the sparks just before it among the siblings, so they are drawn
    // behind it.
    streakSparks->setSiblingIndex(streakPill->gameObject()->siblingIndex());
    streakSparks->setActive(false);

    // The side-switch warning: "SWITCH IN 3".
    Image* warning = UI::panel(root, "SwitchWarningContainer", Color::rgba8(220, 60, 50), 36, d.warningSize);
    warning->rectTransform()->setAnchoredPosition(d.warningPos);
    warning->raycastTarget = false;
    kit::label(warning->gameObject(), "Caption", "BINS SWITCH IN", 46, Color::white(), {-70, 0}, {440, 100})->setBold(true);
    // Empty at first, as switchCheck writes the number whenever it shows the warning.
    Text* counter = kit::label(warning->gameObject(), "SwitchWarningCounterText", "", 72, Color::rgba8(255, 236, 120), {220, 0},
                               {120, 110});
    counter->setBold(true);
    warning->gameObject()->setActive(false);

    Button* leftButton =
        throwButton(root, "LeftButton", true, {-d.buttonX, d.buttonY}, d.buttonSize, d.buttonColor, SDLK_LEFT);
    Button* rightButton =
        throwButton(root, "RightButton", false, {d.buttonX, d.buttonY}, d.buttonSize, d.buttonColor, SDLK_RIGHT);
    // The handlers hold a checked reference, so a click after the controller is gone does nothing.
    Ref<Q56_MainController> g(game);
    leftButton->onClick.add(game, [g] {
        if (Q56_MainController* m = g.get()) m->OnLeftButtonClicked();
    });
    rightButton->onClick.add(game, [g] {
        if (Q56_MainController* m = g.get()) m->OnRightButtonClicked();
    });

    game->leftBinContainer = left;
    game->rightBinContainer = right;
    game->binInstance = makeBin;
    // The order matters: the loop below fills binSprites in it, and addBin looks a bin's picture
    // up by the kind's number, 0 to 3. The loop must also finish before the controller starts,
    // which takes kinds out of this list.
    game->availableTypes = {MATERIAL_TYPE::DIARY, MATERIAL_TYPE::DRINK, MATERIAL_TYPE::FRUIT, MATERIAL_TYPE::SNACK};
    for (MATERIAL_TYPE t : game->availableTypes) {
        game->binSprites.push_back(Q56_Art::bin(t));
        Q56_MainController::MaterialSpritePair pair;
        pair.type = t;
        for (int i = 0; i < Q56_Art::kItemsPerKind; ++i) pair.sprites.push_back(Q56_Art::item(t, i));
        game->materialsPairs.push_back(pair);
    }
    game->materialInstance = makeMaterial;
    game->queueContainer = queue;
    game->targetCircleBG = ring->rectTransform();
    // Starts at the stack's centre; a right throw moves it onto the matching bin.
    game->leftThrowDestination = point(root, "LeftThrowDestination", {-d.binX, d.queuePos.y});
    // Wrong throws to either side end here.
    game->middleThrowDestination = point(root, "MiddleThrowDestination", d.middleDestination);
    game->rightThrowDestination = point(root, "RightThrowDestination", {d.binX, d.queuePos.y});
    game->leftBinSparkContainer = leftSparks;
    game->rightBinSparkContainer = rightSparks;
    game->switchWarningContainer = warning->gameObject();
    game->switchWarningCounterText = counter;
    game->streakText = streak;
    game->streakContainer = streakPill->gameObject();
    game->streakSparkContainer = streakSparks;
    // Must stay last: waking the controller leads to awake and start, which use the references,
    // factories and kinds set above.
    holder->gameObject()->setActive(true);
}
