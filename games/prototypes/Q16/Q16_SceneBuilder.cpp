/*
 * Assembles the scene from one shared set of numbers when the scene manager calls build for the
 * registered address. The controller is made first, since the card needs a reference to it, and
 * then receives the card and the interface parts as they are created. Each circle carries its
 * collider and its button on the same object, which is where the controller's tap ray looks for
 * the button. The interface texts that change start empty or hidden and are driven by the
 * controller.
 */
#include "games/prototypes/Q16/Q16_SceneBuilder.h"

#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"
#include "games/prototypes/Q16/Q16_V2_Card.h"
#include "games/prototypes/Q16/Q16_V2_CircleButton.h"
#include "games/prototypes/Q16/Q16_V2_GameController.h"

using namespace engine;
namespace kit = games::scene;

namespace {

constexpr int kBackdropOrder = -50, kCardOrder = 0;

// Positions are fixed by id: with a spacing of 1, ids 0 to 4 sit at x -2, -1, 0, 1 and 2. Hiding
// the last circles therefore leaves the others in place.
Q16_V2_CircleButton* makeCircle(GameObject* card, int id) {
    const auto& d = Q16_SceneBuilder::sceneData();
    const float x = (static_cast<float>(id) - 2) * d.circleSpacing;
    SpriteRenderer* ring = kit::worldSprite(card, "Circle" + std::to_string(id), SpriteFactory::ring(256, 26, d.ring),
                                            {.position = {x, 0, -0.01f}, .size = {d.circleDiameter, d.circleDiameter},
                                             .sortingOrder = kCardOrder + 2});
    // The fill is a child of the ring and is drawn one order below it and one above the plate, so
    // the ring covers its edge. At 0.86 of 0.82 it is about 0.71 wide.
    SpriteRenderer* fill = kit::worldSprite(ring->gameObject(), "Inside", SpriteFactory::circle(256, d.fill),
                                            {.size = {d.circleDiameter * 0.86f, d.circleDiameter * 0.86f}, .sortingOrder = kCardOrder + 1});
    // The renderer's enabled flag is the circle's filled state, so the circle begins empty.
    fill->setEnabled(false);
    auto* box = ring->gameObject()->addComponent<BoxCollider>();
    box->setSize({d.circleDiameter, d.circleDiameter, 0.2f});
    auto* circle = ring->gameObject()->addComponent<Q16_V2_CircleButton>();
    circle->InsideSprite = fill;
    circle->setID(id);
    return circle;
}

} // namespace

// Returns the one instance by reference, so a change made to it before build runs shows in the
// scene.
Q16_SceneBuilder::SceneData& Q16_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

// Only hands over the build function; nothing is created here.
void Q16_SceneBuilder::registerScene() { SceneManager::registerAddress(Q16_V2_GameController::kAddress, build); }

void Q16_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    auto* gc = GameObject::create("Q16_V2_GameController")->addComponent<Q16_V2_GameController>();
    gc->showTime = d.showTime;
    gc->slideTime = d.slideTime;
    // Replaces the controller's own default of 10 seconds with the scene's 60.
    gc->timeRemaining = d.clock;
    gc->spawnPos = d.spawnPos;
    gc->waitPos = d.waitPos;
    gc->endPos = d.endPos;

    kit::worldSprite(nullptr, "Backdrop", SpriteFactory::gradient(8, 256, d.backdropTop, d.backdropBottom),
                     {.position = {0, 0, 5}, .size = {14, 12}, .sortingOrder = kBackdropOrder});

    // The card, waiting off screen.
    SpriteRenderer* plate = kit::worldSprite(nullptr, "Card", SpriteFactory::roundedRect(40, d.card),
                                             {.position = d.spawnPos, .size = d.cardSize, .sortingOrder = kCardOrder});
    auto* card = plate->gameObject()->addComponent<Q16_V2_Card>();
    card->gameController = gc;
    // The loop index becomes both the array slot and the button's ID. The controller sorts by ID
    // to compare answers, so the IDs must stay distinct.
    for (int i = 0; i < Q16_V2_Card::kButtons; ++i) card->buttonsInCard[static_cast<size_t>(i)] = makeCircle(plate->gameObject(), i);
    gc->currentCard = card;

    // The interface.
    Canvas* canvas = kit::gameCanvas("Q16_Canvas");
    gc->UICanvas = canvas;
    GameObject* root = canvas->gameObject();
    Text* time = kit::label(root, "TimeText", "", 64, Color::white(), {0, d.timeY}, {800, 100});
    time->setBold(true);
    gc->timeText = time;
    kit::label(root, "Hint", "Remember the filled circles,\nthen tap them on the empty card", 40, Color(1, 1, 1, 0.78f),
               {0, d.hintY}, {1000, 130});
    Text* score = kit::label(root, "ScoreText", "", 72, Color::rgba8(255, 224, 102), {0, d.scoreY}, {800, 110});
    score->setBold(true);
    gc->scoreText = score;
    // The order matters: the controller shows index 0 for a right copy and index 1 for a wrong
    // one.
    gc->wrongOrTruesSprites = {kit::markSprite(true, 256), kit::markSprite(false, 256)};
    Image* mark = kit::picture(root, "WrongOrTrue", gc->wrongOrTruesSprites[0], {d.markSize, d.markSize}, {0, d.markY});
    mark->gameObject()->setActive(false);
    gc->wrongOrTrue = mark;
    Text* end = kit::label(root, "EndText", "", 80, Color::white(), {0, 0}, {1000, 140});
    end->setBold(true);
    end->gameObject()->setActive(false);
    gc->endText = end;
}

void games::scenes::Q16() { Q16_SceneBuilder::registerScene(); }
