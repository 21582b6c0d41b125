/*
 * Assembles a whole playable scene in code. build() makes the controller first, copies the
 * settings into it, then hands it the objects it will drive; the circles get a pointer back to it.
 * The circles and the answer mark are world sprites seen by the shell's camera, while the clock,
 * hint, score and end panel sit on a canvas. sceneData() is one shared, changeable record, so an
 * edit to it counts only for scenes built afterwards.
 */
#include "games/prototypes/Q18/Q18_SceneBuilder.h"

#include <memory>

#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"
#include "games/prototypes/Q18/Q18_Circle.h"
#include "games/prototypes/Q18/Q18_GameController.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// A circle uses three layers from kCircleOrder up: 0 for the disc, 1 for the rim, 2 for the
// number. The answer mark takes 5 so that it covers them.
constexpr int kBackdropOrder = -50, kCircleOrder = 0;

// The big circle: still, and a short ring (a swell and back) after a right answer.
std::shared_ptr<const AnimatorController> bigCircleAnimator() {
    // Made on the first call and shared by later ones, so building the scene again makes no second
    // clip or controller.
    static std::shared_ptr<const AnimatorController> shared = [] {
        auto ring = std::make_shared<AnimationClip>("Ring");
        // The scale goes 1, 1.15, 0.95, 1 in steps of 0.15 s. It ends where it began, so the
        // return to Still makes no jump.
        ring->scale("", AnimationCurve<Vec3>({{0, {1, 1, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.3f, {0.95f, 0.95f, 1}}, {0.45f, {1, 1, 1}}}));
        auto c = std::make_shared<AnimatorController>();
        c->addTrigger("notRing");
        c->addTrigger("Ringing");
        c->addEmptyState("Still", 1, true);
        c->addState("Ring", ring);
        c->addTransition("Still", "Ring").when("Ringing");
        // Two ways back: by itself once the clip has played through, or early when notRing is set.
        c->addTransition("Ring", "Still").exitTime(1);
        c->addTransition("Ring", "Still").when("notRing");
        return c;
    }();
    return shared;
}

// Falls back to the main camera when the shell has none set, so the result is null only if both
// are missing.
Camera* shellCamera() {
    Camera* c = Seam<IQUIManager>::get().mainCamera.get();
    return c ? c : Camera::main();
}

// The rim and the number hang under the disc, so they move and swell with it. Q18_Circle sits on
// the disc's own object because that is the one made a pointer target.
Q18_Circle* makeCircle(GameObject* parent, const std::string& name, Vec2 at, float diameter, Color color, Camera* cam,
                       int fontSize) {
    SpriteRenderer* r = kit::worldSprite(parent, name, SpriteFactory::circle(256),
                                         {.position = {at.x, at.y, 0}, .size = {diameter, diameter}, .color = color,
                                          .sortingOrder = kCircleOrder, .pointerTarget = true});
    kit::worldSprite(r->gameObject(), "Rim", SpriteFactory::ring(256, 14, Color(1, 1, 1, 0.55f)),
                     {.size = {diameter, diameter}, .sortingOrder = kCircleOrder + 1});
    Text* number = kit::worldLabel(r->gameObject(), "Number", "", {diameter, diameter}, fontSize, Color::white(), cam, kCircleOrder + 2);
    number->setBold(true);
    auto* circle = r->gameObject()->addComponent<Q18_Circle>();
    circle->spriteRenderer = r;
    circle->textMesh = number;
    return circle;
}

} // namespace

Q18_SceneBuilder::SceneData& Q18_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

void Q18_SceneBuilder::registerScene() { SceneManager::registerAddress(Q18_GameController::kAddress, build); }

void Q18_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = shellCamera();

    auto* gc = GameObject::create("Q18_GameController")->addComponent<Q18_GameController>();
    gc->desiredCircleCounter = d.startLength;
    gc->patternTurnDurationChangeColor = d.patternTurnDurationChangeColor;
    gc->delayAfterSetPattern = d.delayAfterSetPattern;
    gc->userTurnDurationChangeColor = d.userTurnDurationChangeColor;

    kit::worldSprite(nullptr, "Backdrop", SpriteFactory::gradient(8, 256, d.backdropTop, d.backdropBottom),
                     {.position = {0, 0, 5}, .size = {14, 12}, .sortingOrder = kBackdropOrder});
    GameObject* raycaster = GameObject::create("CircleRaycaster");
    // The circles are world sprites, not interface images, so presses on them are found through
    // this raycaster. It needs the camera that draws them, or presses and pictures would not line
    // up.
    raycaster->addComponent<Physics2DRaycaster>()->eventCamera = cam;

    // The ten circles, 1 to 5 on the upper row.
    GameObject* circles = GameObject::create("Circles");
    // Both arrays below are indexed without a check: kCircles may not exceed the ten entries of
    // circleColors or need more than the two rows of rowY.
    for (int i = 0; i < Q18_GameController::kCircles; ++i) {
        const int row = i / 5, col = i % 5;
        // Columns are centred on x 0. With the default settings i = 7 gives row 1, col 2 and the
        // place (0, -2.25); i = 9 gives col 4 and x = 2 x 1.08 = 2.16.
        const Vec2 at{(static_cast<float>(col) - 2) * d.circleSpacing, d.rowY[static_cast<size_t>(row)]};
        Q18_Circle* c = makeCircle(circles, "Circle" + std::to_string(i + 1), at, d.circleDiameter,
                                   d.circleColors[static_cast<size_t>(i)], cam, 44);
        c->number = i + 1;
        c->textMesh->setText(std::to_string(i + 1));
        c->gameController = gc;
        gc->allCircles.emplace_back(c);
    }

    // The big circle (it takes no taps: the controller never judges it).
    Q18_Circle* big = makeCircle(nullptr, "BigCircle", d.bigCirclePosition, d.bigCircleDiameter, Color::rgba8(44, 58, 110), cam, 120);
    big->gameController = gc;
    gc->bigCircle = big;
    gc->animator = big->gameObject()->addComponent<Animator>(bigCircleAnimator());
    SpriteRenderer* mark = kit::worldSprite(nullptr, "AnswerMark", kit::markSprite(true, 256),
                                            {.position = {d.markPosition.x, d.markPosition.y, 0}, .size = {d.markSize, d.markSize},
                                             .sortingOrder = kCircleOrder + 5});
    mark->gameObject()->setActive(false);
    gc->bigCircleWrongORTrue = mark;
    gc->WrongOrTruesSprites = {kit::markSprite(true, 256), kit::markSprite(false, 256)};

    // The interface.
    Canvas* canvas = kit::gameCanvas("Q18_Canvas");
    gc->gameCanvas = canvas;
    GameObject* root = canvas->gameObject();
    Text* timer = kit::label(root, "TimerText", "", 64, Color::white(), {0, d.timerY}, {700, 100});
    timer->setBold(true);
    gc->timerText = timer;
    kit::label(root, "Hint", "Watch the circles light up,\nthen tap them in the same order", 40, Color(1, 1, 1, 0.75f),
               {0, d.hintY}, {1000, 130});
    Text* score = kit::label(root, "ScoreText", "", 70, Color::rgba8(255, 224, 102), {0, d.scoreY}, {800, 110});
    score->setBold(true);
    gc->scoreText = score;

    // The game-over panel, on a parent at the screen's bottom edge.
    RectTransform* bottom = UI::object(root, "PanelRoot", {10, 10});
    // The panel starts at -960 - 700 = -1660 from the root; it is 560 high, so its top edge is at
    // -1380, below the screen. At kPanelY, 960 above this parent, it stands in the middle.
    bottom->setAnchoredPosition({0, -960});
    Image* panel = UI::panel(bottom->gameObject(), "GameOverPanel", Color::rgba8(16, 24, 58), 48, {900, 560});
    panel->rectTransform()->setAnchoredPosition({0, d.panelStartY});
    Text* over = kit::label(panel->gameObject(), "Title", "Time is up!", 84, Color::white(), {0, 90}, {800, 130});
    over->setBold(true);
    kit::label(panel->gameObject(), "Subtitle", "Thanks for playing", 48, Color::rgba8(170, 190, 240), {0, -60}, {800, 90});
    panel->gameObject()->setActive(false);
    gc->gameOverPanel = panel->gameObject();
}

void games::scenes::Q18() { Q18_SceneBuilder::registerScene(); }
