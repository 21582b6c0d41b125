/*
 * Paints the game's pictures in code and assembles the scene from them. build creates the camera,
 * the event hub and the controller, hands the controller its colours and the functions that make
 * birds and arrows, then adds the sky and the interface. Birds and arrows are not built here: the
 * controller calls makeBird and makeArrow during play. Sizes and places come from the one
 * SceneData that sceneData returns, which those functions read again at each call.
 */
#include "games/prototypes/Q17/Q17_SceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"
#include "games/prototypes/Q17/Q17_Animal.h"
#include "games/prototypes/Q17/Q17_GameEventSystem.h"
#include "games/prototypes/Q17/Q17_Hearts.h"
#include "games/prototypes/Q17/Q17_MainController.h"
#include "games/prototypes/Q17/Q17_PointSystem.h"
#include "games/prototypes/Q17/Q17_ScrollingBackground.h"
#include "games/prototypes/Q17/Q17_Timer.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// The bird's face is drawn at kBirdOrder + 1, so an order put between bird and arrow must stay
// above 1.
constexpr int kSkyOrder = -50, kCloudOrder = -40, kBirdOrder = 0, kArrowOrder = 10;

// The body, in light shades so that the tint gives its colour: a round body, a tail and a
// wing.
SpritePtr birdBody() {
    return kit::paintedSprite("Q17_BirdBody", 250, 200, [](Painter& p, float w, float h) {
        p.convex({{w * 0.08f, h * 0.38f}, {w * 0.3f, h * 0.5f}, {w * 0.3f, h * 0.66f}, {w * 0.04f, h * 0.62f}}, Color(0.8f, 0.8f, 0.8f));
        p.convex(kit::ellipsePoints({w * 0.52f, h * 0.55f}, w * 0.34f, h * 0.36f), Color::white());
        p.convex(kit::ellipsePoints({w * 0.46f, h * 0.6f}, w * 0.2f, h * 0.13f, 32, -18), Color(0.72f, 0.72f, 0.72f));
    });
}

// Kept apart from the body so that the colour set on the body's renderer leaves eye and beak as
// painted. Both pictures share the 250 by 200 canvas and the same world size, so the face falls in
// place without an offset.
SpritePtr birdFace() {
    return kit::paintedSprite("Q17_BirdFace", 250, 200, [](Painter& p, float w, float h) {
        p.convex({{w * 0.82f, h * 0.38f}, {w * 0.98f, h * 0.46f}, {w * 0.82f, h * 0.54f}}, Color::rgba8(250, 176, 40));
        p.circle({w * 0.7f, h * 0.38f}, w * 0.07f, Color::white());
        p.circle({w * 0.72f, h * 0.38f}, w * 0.035f, Color::rgba8(20, 20, 30));
    });
}

SpritePtr arrowSprite(bool right) {
    return kit::paintedSprite(right ? "Q17_ArrowRight" : "Q17_ArrowWrong", 120, 160, [right](Painter& p, float w, float h) {
        const Color c = right ? Color::rgba8(40, 190, 80) : Color::rgba8(226, 52, 52);
        p.roundedRect({w * 0.34f, 0, w * 0.32f, h * 0.55f}, w * 0.06f, c);
        // The head's point lies at the end of the picture that faces the bird, so the arrow points
        // down at it.
        p.convex({{w * 0.02f, h * 0.5f}, {w * 0.98f, h * 0.5f}, {w * 0.5f, h * 0.98f}}, c);
    });
}

SpritePtr cloudSprite() {
    return kit::paintedSprite("Q17_Cloud", 300, 160, [](Painter& p, float w, float h) {
        const Color c(1, 1, 1, 0.85f);
        p.circle({w * 0.3f, h * 0.6f}, h * 0.3f, c);
        p.circle({w * 0.52f, h * 0.45f}, h * 0.38f, c);
        p.circle({w * 0.74f, h * 0.6f}, h * 0.28f, c);
        p.roundedRect({w * 0.3f, h * 0.6f, w * 0.44f, h * 0.28f}, h * 0.1f, c);
    });
}

Q17_Animal* makeBird(GameObject* parent) {
    const auto& d = Q17_SceneBuilder::sceneData();
    // Only the body is a pointer target; the face is its child and moves with it.
    SpriteRenderer* body = kit::worldSprite(parent, "Bird", birdBody(), {.size = d.birdSize, .sortingOrder = kBirdOrder, .pointerTarget = true});
    kit::worldSprite(body->gameObject(), "Face", birdFace(), {.size = d.birdSize, .sortingOrder = kBirdOrder + 1});
    auto* bird = body->gameObject()->addComponent<Q17_Animal>();
    // SpawnAnimal tints whatever renderer is set here, so it has to be the body and not the face.
    bird->spriteRenderer = body;
    return bird;
}

GameObject* makeArrow(GameObject* parent, bool right) {
    const auto& d = Q17_SceneBuilder::sceneData();
    // The root is an empty object that the controller puts exactly on the bird; the picture hangs
    // below it as a child with its own lift, so moving the arrow needs no offset. The 0.4 is half
    // the picture's height of 0.8, which leaves its lower edge at arrowLift, 0.75 above the bird's
    // centre.
    GameObject* root = GameObject::create(right ? "RightArrow" : "WrongArrow", parent);
    kit::worldSprite(root, "Arrow", arrowSprite(right), {.position = {0, d.arrowLift + 0.4f, 0}, .size = {0.6f, 0.8f}, .sortingOrder = kArrowOrder});
    return root;
}

// Returns the value label for the owner to fill, and hands out the caption only when asked: the
// clock needs it to turn it red, the score does not.
Text* valueChip(GameObject* root, const std::string& name, const std::string& caption, Vec2 at, Text** captionLabel = nullptr) {
    Image* chip = UI::panel(root, name, Color::rgba8(16, 40, 80, 190), 36, {280, 160});
    chip->rectTransform()->setAnchoredPosition(at);
    // The chip must not catch presses meant for birds behind it.
    chip->raycastTarget = false;
    Text* c = kit::label(chip->gameObject(), "Caption", caption, 34, Color::rgba8(190, 220, 255), {0, 44}, {260, 50});
    c->setBold(true);
    if (captionLabel) *captionLabel = c;
    Text* value = kit::label(chip->gameObject(), "Value", "", 74, Color::white(), {0, -18}, {260, 96});
    value->setBold(true);
    return value;
}

} // namespace

Q17_SceneBuilder::SceneData& Q17_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

void Q17_SceneBuilder::registerScene() { SceneManager::registerAddress(Q17_MainController::kAddress, build); }

void Q17_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    kit::gameCamera({.position = {0, d.cameraY, -10}, .background = d.skyBottom});
    // The controller subscribes through this hub in its start; without it a tap would neither show
    // the wrong arrows nor start the pause.
    GameObject::create("GameEvents")->addComponent<Q17_GameEventSystem>();

    GameObject* gm = GameObject::create(Q17_MainController::kObjectName);
    auto* mc = gm->addComponent<Q17_MainController>();
    // The order here fixes the colour ids: s1 is id 0, so the first bird, built with id 1, gets
    // colors[1], the blue.
    mc->s1 = d.colors[0];
    mc->s2 = d.colors[1];
    mc->s3 = d.colors[2];
    mc->s4 = d.colors[3];
    mc->s5 = d.colors[4];
    mc->s6 = d.colors[5];
    // Arrows are created under this object as well as birds.
    mc->cloneParent = GameObject::create("Birds");
    mc->animal = makeBird;
    mc->ok = [](GameObject* parent) { return makeArrow(parent, true); };
    // One function serves both, but the controller calls it once for each, so the two wrong arrows
    // are separate objects.
    mc->falseOk = mc->falseOk2 = [](GameObject* parent) { return makeArrow(parent, false); };

    // The sky: three periods tall, so that it covers the view from its start down to its jump.
    SpriteRenderer* sky = kit::worldSprite(nullptr, "Sky", SpriteFactory::gradient(8, 256, d.skyTop, d.skyBottom),
                                           {.position = {0, d.skyPeriod, 5}, .size = {8, d.skyPeriod * 3 + 2}, .sortingOrder = kSkyOrder});
    // Only the sky object scrolls; the clouds are its children and ride along.
    sky->gameObject()->addComponent<Q17_ScrollingBackground>();
    // The sky starts at y 9.87 and jumps back from -9.87, a distance of two periods, so clouds
    // repeated once per period stand in the same places after the jump. The first cloud is at 9.87
    // - 9.87 + 3.6 = 3.6 at the start and at -9.87 + 9.87 + 3.6 = 3.6 before the jump. A changed
    // skyPeriod has to be matched by kLowest in Q17_ScrollingBackground.
    const std::array<Vec2, 3> clouds{Vec2{-1.7f, 3.6f}, Vec2{1.6f, 0.4f}, Vec2{-1.2f, -2.8f}};
    for (int period = -1; period <= 1; ++period)
        for (size_t i = 0; i < clouds.size(); ++i)
            kit::worldSprite(sky->gameObject(), "Cloud", cloudSprite(),
                             {.position = {clouds[i].x, clouds[i].y + static_cast<float>(period) * d.skyPeriod, -0.1f},
                              .size = {1.8f + 0.3f * static_cast<float>(i), 0.95f}, .sortingOrder = kCloudOrder});

    // The interface.
    Canvas* canvas = kit::gameCanvas("Q17_Canvas");
    GameObject* root = canvas->gameObject();
    auto* hearts = root->addComponent<Q17_Hearts>();
    // Pointers to the component's own fields let the loop fill them in order. The hearts stand at
    // x -459, -360 and -261, so heart1, the first to go, is the leftmost.
    const std::array<Ref<GameObject>*, 3> slots{&hearts->heart1, &hearts->heart2, &hearts->heart3};
    for (size_t i = 0; i < slots.size(); ++i) {
        Image* heart = kit::picture(root, "Heart" + std::to_string(i + 1), kit::heartSprite(), {100, 100},
                                    {-360 + (static_cast<float>(i) - 1) * d.heartSpacing * 0.9f, d.hudY});
        *slots[i] = heart->gameObject();
    }
    auto* timer = root->addComponent<Q17_Timer>();
    Text* caption = nullptr;
    timer->countdownText = valueChip(root, "TimeChip", "TIME", {40, d.hudY}, &caption);
    timer->text = caption;
    auto* points = root->addComponent<Q17_PointSystem>();
    points->PointSystem = valueChip(root, "ScoreChip", "SCORE", {360, d.hudY});
    kit::label(root, "Hint", "Tap the bird whose colour\nwas in the group before", 42, Color::rgba8(20, 44, 90), {0, d.hintY}, {1000, 130});
}

void games::scenes::Q17() { Q17_SceneBuilder::registerScene(); }
