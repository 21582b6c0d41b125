/*
 * Assembles the game's scene in code and links its components. registerScene ties build to the
 * scene address. When build runs it creates the controller first, because the timer and score
 * label point to it, then the backdrop, the tile picker, the pool and the interface, whose marks,
 * hearts and labels are handed back to the controller. Sizes and positions come from the one
 * shared SceneData.
 */
#include "games/prototypes/Q11/Q11_SceneBuilder.h"
#include "games/GameScenes.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/common/scene/SceneKit.h"
#include "games/prototypes/Q11/Q11_Hearts.h"
#include "games/prototypes/Q11/Q11_PointSystem.h"
#include "games/prototypes/Q11/Q11_Timer.h"
#include "games/prototypes/Q11/Q11_V2_GameController.h"
#include "games/prototypes/Q11/Q11_V2_ObjectPool.h"
#include "games/prototypes/Q11/Q11_V2_Tile.h"

using namespace engine;
namespace kit = games::scene;

namespace {

constexpr int kBackdropOrder = -50, kTileOrder = 0;

// The pool's template, called once for each pooled tile. Tiles are drawn 0.88 wide while the
// controller spaces them by 1, which leaves a gap of 0.12 between neighbours.
Q11_V2_Tile* makeTile(GameObject* parent) {
    const auto& d = Q11_SceneBuilder::sceneData();
    SpriteRenderer* r = kit::worldSprite(parent, "Tile", SpriteFactory::roundedRect(18),
                                         {.size = {d.tileDrawnSize, d.tileDrawnSize}, .sortingOrder = kTileOrder, .pointerTarget = true});
    auto* tile = r->gameObject()->addComponent<Q11_V2_Tile>();
    tile->spriteRenderer = r;
    return tile;
}

// A caption with a value below it on a dark chip; the value's label (and the caption's).
Text* valueChip(GameObject* root, const std::string& name, const std::string& caption, Vec2 at, Text** captionLabel = nullptr) {
    Image* chip = UI::panel(root, name, Color::rgba8(8, 12, 30, 200), 36, {300, 190});
    chip->rectTransform()->setAnchoredPosition(at);
    // The chip is only for display, so it is kept from catching pointer input.
    chip->raycastTarget = false;
    Text* c = kit::label(chip->gameObject(), "Caption", caption, 38, Color::rgba8(160, 180, 230), {0, 52}, {280, 56});
    c->setBold(true);
    if (captionLabel) *captionLabel = c;
    // Starts empty: the timer or score component writes the text in its update.
    Text* value = kit::label(chip->gameObject(), "Value", "", 84, Color::white(), {0, -22}, {280, 110});
    value->setBold(true);
    return value;
}

} // namespace

// One mutable instance for the whole program. A change made through the reference applies to what
// is built afterwards, and makeTile reads it whenever the pool creates a tile.
Q11_SceneBuilder::SceneData& Q11_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

void Q11_SceneBuilder::registerScene() { SceneManager::registerAddress(Q11_V2_GameController::kAddress, build); }

void Q11_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* mainCamera = Q11_V2_GameController::shellCamera();

    GameObject* controllerObject = GameObject::create("GameController");
    controllerObject->setTag(Q11_V2_GameController::kTag);
    auto* gc = controllerObject->addComponent<Q11_V2_GameController>();
    // Replaces the controller's own default, so the value in SceneData decides how long a pattern
    // shows.
    gc->showTime = d.showTime;

    // The backdrop covers the main camera's view wherever a level puts it.
    kit::worldSprite(nullptr, "Backdrop", SpriteFactory::gradient(8, 256, d.backdropTop, d.backdropBottom),
                     {.position = {1.5f, -1, 5}, .size = {30, 30}, .sortingOrder = kBackdropOrder});

    // The main camera picks the tiles while the scene is loaded.
    GameObject* raycaster = GameObject::create("TileRaycaster");
    raycaster->addComponent<Physics2DRaycaster>()->eventCamera = mainCamera;

    GameObject* poolObject = GameObject::create("ObjectPool");
    auto* pool = poolObject->addComponent<Q11_V2_ObjectPool>();
    // These fields must be set before the pool wakes: its awake makes no tiles without a template.
    // The 20 tiles match the largest grid, 5 by 4.
    pool->objectToPool = makeTile;
    pool->amountToPool = d.amountToPool;
    pool->objectPoolParent = GameObject::create("Tiles");

    // The interface: timer, score, hearts and the grid size above the grid.
    Canvas* canvas = kit::gameCanvas("Q11_Canvas");
    GameObject* root = canvas->gameObject();
    gc->gameCanvas = canvas;
    auto* timer = root->addComponent<Q11_Timer>();
    Text* caption = nullptr;
    // The caption comes back through the last argument, as the timer keeps references to both
    // labels.
    timer->text = valueChip(root, "TimeChip", "TIME", d.timePosition, &caption);
    timer->countdownText = caption;
    timer->gameController = gc;
    auto* points = root->addComponent<Q11_PointSystem>();
    points->pointSystem = valueChip(root, "ScoreChip", "SCORE", d.scorePosition);
    points->gameController = gc;

    auto* hearts = root->addComponent<Q11_Hearts>();
    // Pointers to the three references let one loop fill them in the order in which the controller
    // destroys the hearts.
    const std::array<Ref<GameObject>*, 3> slots{&hearts->heart1, &hearts->heart2, &hearts->heart3};
    for (size_t i = 0; i < slots.size(); ++i) {
        // Centred on the middle heart: with a spacing of 150 the x positions are -150, 0 and 150.
        Image* heart = kit::picture(root, "Heart" + std::to_string(i + 1), kit::heartSprite(), {120, 120},
                                    {(static_cast<float>(i) - 1) * d.heartSpacing, d.heartsY});
        *slots[i] = heart->gameObject();
    }
    gc->hearts = hearts;

    // The marks show between the timer and the score, clear of the next grid's pattern.
    for (bool right : {true, false}) {
        // Both marks share one position, so only one may be active at a time; the controller hides
        // the other before it shows one.
        Image* mark = kit::picture(root, right ? "Tick" : "Wrong", kit::markSprite(right, 256), {d.markSize, d.markSize},
                                   d.markPosition);
        mark->gameObject()->setActive(false);
        (right ? gc->tick : gc->wrong) = mark->gameObject();
    }

    Text* grid = kit::label(root, "GridSize", "", 64, Color::rgba8(220, 228, 255), {0, d.gridLabelY}, {500, 90});
    grid->setBold(true);
    gc->rowXcolText = grid;
}

void games::scenes::Q11() { Q11_SceneBuilder::registerScene(); }
