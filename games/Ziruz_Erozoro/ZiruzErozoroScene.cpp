/*
 * Builds the whole burger booth scene in code and registers the builder under the game's id.
 * build() makes the manager, camera and sounds first, then a set of inactive ingredient templates
 * gathered in one PrefabData, then the booth, customer, containers and foods under a single Level
 * object, then the canvas with its panels. Each helper creates objects, sets the component fields
 * directly and returns what later steps must link. The last part of build() ties these together,
 * so the manager receives the PrefabData once it is filled. Creation order matters in places: it
 * sets the update order of the trash can and food area, and which panel lies over which.
 */
#include "games/Ziruz_Erozoro/ZiruzErozoroScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/input/InputController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/Ziruz_Erozoro/BurgerFood.h"
#include "games/Ziruz_Erozoro/BurgerIngredient.h"
#include "games/Ziruz_Erozoro/Container.h"
#include "games/Ziruz_Erozoro/Customer.h"
#include "games/Ziruz_Erozoro/DrinkContainer.h"
#include "games/Ziruz_Erozoro/DrinkFood.h"
#include "games/Ziruz_Erozoro/DrinkIngredient.h"
#include "games/Ziruz_Erozoro/FoodArea.h"
#include "games/Ziruz_Erozoro/FriesFood.h"
#include "games/Ziruz_Erozoro/FriesIngredient.h"
#include "games/Ziruz_Erozoro/GameManager.h"
#include "games/Ziruz_Erozoro/KitchenLayers.h"
#include "games/Ziruz_Erozoro/LevelBehaviour.h"
#include "games/Ziruz_Erozoro/RefillBar.h"
#include "games/Ziruz_Erozoro/SauceIngredient.h"
#include "games/Ziruz_Erozoro/ServeButton.h"
#include "games/Ziruz_Erozoro/TrashCan.h"
#include "games/Ziruz_Erozoro/UIController.h"
#include "games/Ziruz_Erozoro/ZiruzErozoroArt.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = ZiruzErozoroArt;
using games::scene::worldSprite;

namespace {

// --- the scene's numbers --------------------------------------------------------------------
// World units. The camera shows 19.2 units of height (1 unit = 100 reference units of the
// interface); the level object is laid out 9.6 units wide and stretched to the screen's
// width when it wakes (x scale 2 x width / height). The shell's top bar covers y > 7.9.
struct SceneData {
    // Half the visible height, so the view runs from y = -9.6 to y = 9.6.
    static constexpr float kCameraSize = 9.6f;
    static constexpr float kHalfWidth = 4.8f;

    // The window on the street, the awning above it, the counter below it.
    static constexpr float kWindowBottom = 2.0f, kWindowTop = 6.7f;
    // Centre of the counter strip. With its height of 1.3 it spans y 0.7 to 2.0, so its top edge
    // meets kWindowBottom.
    static constexpr float kCounterY = 1.35f;
    // Common origin height of the three foods and their place marks; plates, stacks and colliders
    // are offsets from it.
    static constexpr float kFoodBaseY = 1.3f;

    // The customer's place at the counter, and its balloon, mood face and feedback.
    static constexpr Vec3 kCustomerPoint{-2.3f, 1.25f, 0};
    // Local to the customer, not to the level: added to kCustomerPoint it gives (1.65, 4.95). The
    // feedback marks use the same point, so tick and cross appear where the balloon is.
    static constexpr Vec3 kBalloon{3.95f, 3.7f, 0};
    // Also local to the customer; at the customer's place it comes to (-3.85, 4.5).
    static constexpr Vec3 kMood{-1.55f, 3.25f, 0};
    // Enlarges the order pictures under the three anchors. The anchor positions below are in the
    // balloon's own unscaled space.
    static constexpr float kAnchorScale = 1.5f;
    static constexpr Vec3 kBurgerAnchor{-1.55f, -0.12f, 0};
    static constexpr Vec3 kFriesAnchor{0.25f, 0.12f, 0};
    static constexpr Vec3 kDrinkAnchor{1.75f, -0.05f, 0};
    // Starting value of the customer's _patienceTimer.
    static constexpr float kPatience = 30;

    // The foods on the counter and the serve button.
    static constexpr float kBurgerX = -3.0f, kFriesX = -0.7f, kDrinkX = 1.3f;
    static constexpr Vec3 kServeButton{3.45f, 1.85f, 0};

    // Containers: rows of trays, the dispensers, the trash can.
    static constexpr float kRowY[] = {-0.45f, -2.7f, -4.95f, -7.75f};
    // Used by rows 0 and 1 of kRowY; rows 2 and 3 use kThreeColumns. A column index is valid only
    // for the table its row picks.
    static constexpr float kFourColumns[] = {-3.6f, -1.2f, 1.2f, 3.6f};
    static constexpr float kThreeColumns[] = {-3.2f, 0.0f, 3.2f};
    // Tap area of a tray. Columns 2.4 apart leave a gap of 0.4 between neighbours, and rows 2.25
    // apart leave 0.8, which holds the name tag and the shelf.
    static constexpr Vec2 kTraySize{2.0f, 1.45f};
    // Tap area of a dispenser. Centred on the last row at -7.75 it reaches from -9.2 to -6.3,
    // inside the bottom of the view at -9.6.
    static constexpr Vec2 kDispenserSize{2.3f, 2.9f};
    static constexpr float kRefillSeconds = 1;
    static constexpr float kPourSeconds = 1;
    // The fourth column of row 1, which kContainers leaves free: that row has containers in
    // columns 0 to 2 only. A container added there would overlap the can.
    static constexpr Vec3 kTrashCan{3.6f, -2.7f, 0};
    static constexpr float kLidSeconds = 0.3f;

    // Sorting orders on the default layer (the order pictures draw above on "Sprites").
    static constexpr int kSkyOrder = -100, kWallOrder = -90, kCustomerOrder = -50, kMoodOrder = -45;
    // Higher orders draw in front, so the customer at -50 stands behind the awning, balloon,
    // pillars and counter. Shelves use kWallOrder + 1 and place marks kCounterOrder + 1;
    // containers use 0 to 5.
    static constexpr int kAwningOrder = -20, kBalloonOrder = -15, kPillarOrder = -12, kCounterOrder = -10;
    // Base order of the foods. The pieces and box parts add 1 to 7 to it, so foods fill 5 to 12
    // and the feedback marks at 40 stay in front of them.
    static constexpr int kFoodOrder = 5, kFeedbackOrder = 40;
};

const Color kAccent = Color::rgba8(222, 52, 60);
const Color kInk = Color::rgba8(44, 36, 52);
const Color kNight = Color::rgba8(40, 28, 70);

// One container of the kitchen. The row indexes kRowY and also decides the kind: row 3 becomes a
// soda dispenser, the others a tray. The stock is the number of portions when full and so the
// number of stock pictures built.
struct ContainerSpec {
    IngredientType type;
    const char* label;
    int stock;
    int row;
    int column;
};

// The thirteen containers: the bread container gives the bottom bun (the kitchen turns it
// into the top bun on a started burger).
const ContainerSpec kContainers[] = {
    {IngredientType::BreadBottom, "Bread", 5, 0, 0}, {IngredientType::Beef, "Beef", 5, 0, 1},
    {IngredientType::Chicken, "Chicken", 5, 0, 2},   {IngredientType::Cheddar, "Cheddar", 5, 0, 3},
    {IngredientType::Lettuce, "Lettuce", 5, 1, 0},   {IngredientType::Tomato, "Tomato", 5, 1, 1},
    {IngredientType::Onion, "Onion", 5, 1, 2},       {IngredientType::Fries, "Fries", 4, 2, 0},
    {IngredientType::Ketchup, "Ketchup", 4, 2, 1},   {IngredientType::Mustard, "Mustard", 4, 2, 2},
    {IngredientType::Red_Soda, "RED", 4, 3, 0},      {IngredientType::Green_Soda, "GREEN", 4, 3, 1},
    {IngredientType::Blue_Soda, "BLUE", 4, 3, 2},
};

// BreadTop is accepted although no container gives it directly, because a started burger turns the
// bottom bun into it. The list names the same eight types as kBurgerPieces; a type added to one
// belongs in the other too.
const std::vector<IngredientType> kBurgerAccepts = {IngredientType::BreadBottom, IngredientType::BreadTop, IngredientType::Beef,
                                                    IngredientType::Chicken,     IngredientType::Cheddar,  IngredientType::Lettuce,
                                                    IngredientType::Tomato,      IngredientType::Onion};
// The sauces belong to the fries, not to the burger.
const std::vector<IngredientType> kFriesAccepts = {IngredientType::Fries, IngredientType::Ketchup, IngredientType::Mustard};
// Serves twice: as the drink's accepted types, and in build() as the list of cup templates to
// make. A new soda here gets its template from the same entry.
const std::vector<IngredientType> kDrinkAccepts = {IngredientType::Red_Soda, IngredientType::Green_Soda, IngredientType::Blue_Soda};

// A burger layer and its thickness in world units, which sizes the template's collider and places
// its picture.
struct PieceSpec {
    IngredientType type;
    float height;
};
// One template is built from each row, so a burger ingredient without a row here has no piece to
// put on the stack.
const PieceSpec kBurgerPieces[] = {
    {IngredientType::BreadBottom, 0.3f}, {IngredientType::BreadTop, 0.3f}, {IngredientType::Beef, 0.25f},
    {IngredientType::Chicken, 0.25f},    {IngredientType::Cheddar, 0.1f},  {IngredientType::Lettuce, 0.1f},
    {IngredientType::Tomato, 0.1f},      {IngredientType::Onion, 0.1f},
};

// Creates an empty object under the parent. The position is local, so it moves and scales with
// that parent.
GameObject* child(GameObject* parent, const std::string& name, Vec3 localPosition = {}) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(localPosition);
    return go;
}

// Makes an object hittable: the layer goes on the object itself, the size and offset on the
// collider, both in local units. The layer decides whether the object counts as a control, a food
// or the drag background.
BoxCollider2D* box(GameObject* go, Vec2 size, Vec2 offset, int layer) {
    go->setLayer(layer);
    auto* b = go->addComponent<BoxCollider2D>();
    b->setSize(size);
    b->setOffset(offset);
    return b;
}

// --- ingredient templates ---------------------------------------------------------------------

void buildBurgerPiece(GameObject* templates, const PieceSpec& spec, PrefabData& data) {
    // The template is named after its type. The component keeps two pictures: the one shown in the
    // balloon (_sprite) and, under the pivot, the side view that lands on the burger.
    GameObject* go = child(templates, "Piece_" + std::string(enumName(spec.type)));
    auto* piece = go->addComponent<BurgerIngredient>();
    piece->_type = spec.type;
    piece->_sprite = Art::orderPicture(spec.type);
    auto* collider = go->addComponent<BoxCollider2D>();
    collider->setSize({1.5f, spec.height});
    collider->setEnabled(false);  // read for the piece's height only
    piece->_boxCollider = collider;
    // The side view has its pivot at its bottom edge, while the collider is centred on the piece.
    // Lowering it by half the height lines the two up: beef, 0.25 high, gets its pivot at -0.125,
    // the lower edge of its box.
    GameObject* pivot = child(go, "Pivot", {0, -spec.height / 2, 0});
    piece->_pivot = pivot->transform();
    worldSprite(pivot, "Sprite", Art::burgerPiece(spec.type), {.sortingOrder = SceneData::kFoodOrder + 1});
    // Registers the component in the shared list; the object itself stays under the inactive
    // Templates parent.
    data.IngredientPrefabs.emplace_back(piece);
}

// One portion of fries is a single ingredient made of eight stick pictures under a common pivot,
// so moving the pivot moves the whole bunch.
void buildFriesPiece(GameObject* templates, PrefabData& data) {
    GameObject* go = child(templates, "Piece_Fries");
    auto* piece = go->addComponent<FriesIngredient>();
    piece->_type = IngredientType::Fries;
    piece->_sprite = Art::orderPicture(IngredientType::Fries);
    GameObject* pivot = child(go, "Pivot");
    piece->_pivot = pivot->transform();
    // Eight pieces, fanned in the box.
    constexpr float kX[] = {-0.34f, -0.24f, -0.13f, -0.03f, 0.07f, 0.17f, 0.27f, 0.36f};
    // Position and tilt tables run in parallel with kX, one entry for each stick. The sticks near
    // the middle stand higher and the outer ones tilt most, in opposite directions, which gives
    // the fan.
    constexpr float kY[] = {0.2f, 0.32f, 0.26f, 0.36f, 0.3f, 0.37f, 0.27f, 0.18f};
    constexpr float kTilt[] = {14, 8, -4, 3, -6, 5, -9, -15};
    // The bound must match the length of the three tables. The index also picks the variant of the
    // stick picture.
    for (int i = 0; i < 8; ++i) {
        // Order 6 lies between the box back at 5 and the box front at 8, so the lower ends of the
        // sticks are hidden inside the box.
        SpriteRenderer* stick = worldSprite(pivot, "Piece" + std::to_string(i), Art::friesStick(i),
                                            {.position = {kX[i], kY[i], 0}, .sortingOrder = SceneData::kFoodOrder + 1});
        stick->transform()->setLocalEulerAngles({0, 0, kTilt[i]});
    }
    data.IngredientPrefabs.emplace_back(piece);
}

// A sauce piece carries the blob that stays on the fries and the bottle that pours it. Their
// orders, 10 and 12, put both in front of the fries box at 8, the bottle over the blob.
void buildSaucePiece(GameObject* templates, IngredientType type, PrefabData& data) {
    GameObject* go = child(templates, "Piece_" + std::string(enumName(type)));
    auto* piece = go->addComponent<SauceIngredient>();
    piece->_type = type;
    piece->_sprite = Art::orderPicture(type);
    SpriteRenderer* blob = worldSprite(go, "Sauce", Art::sauceBlob(type), {.sortingOrder = SceneData::kFoodOrder + 5});
    // Blob and bottle both start inactive, so a fresh piece shows nothing until one of them is
    // switched on.
    blob->gameObject()->setActive(false);
    // The holder carries the offset and the tilt of 18 degrees, which leaves the bottle's own
    // local transform plain for animation.
    GameObject* holder = child(go, "BottleHolder", {0.14f, 0.85f, 0});
    holder->transform()->setLocalEulerAngles({0, 0, 18});
    SpriteRenderer* bottle = worldSprite(holder, "Bottle", Art::sauceBottle(type), {.sortingOrder = SceneData::kFoodOrder + 7});
    bottle->gameObject()->setActive(false);
    // A child of the bottle, so the marker at its mouth follows the bottle through any move or
    // tilt.
    GameObject* nozzle = child(bottle->gameObject(), "Nozzle", {0, -0.5f, 0});
    piece->_sauceTransform = blob->transform();
    piece->_bottleTransform = bottle->transform();
    piece->_nuzzleTransform = nozzle->transform();
    data.IngredientPrefabs.emplace_back(piece);
}

// A drink is one piece: the cup picture already contains its soda. Its order 7 puts it in front of
// the coaster at 5.
void buildDrinkPiece(GameObject* templates, IngredientType type, PrefabData& data) {
    GameObject* go = child(templates, "Piece_" + std::string(enumName(type)));
    auto* piece = go->addComponent<DrinkIngredient>();
    piece->_type = type;
    piece->_sprite = Art::orderPicture(type);
    GameObject* pivot = child(go, "Pivot");
    piece->_pivot = pivot->transform();
    worldSprite(pivot, "Cup", Art::sodaCup(type), {.sortingOrder = SceneData::kFoodOrder + 2});
    data.IngredientPrefabs.emplace_back(piece);
}

// --- the booth ----------------------------------------------------------------------------------

void buildBooth(GameObject* level) {
    // The pillars are placed from the window's limits: middle (2.0 + 6.7) / 2 = 4.35 and height
    // 4.7, plus 0.2 so that their ends tuck under the awning and counter edges.
    const float windowMid = (SceneData::kWindowBottom + SceneData::kWindowTop) / 2;
    const float windowHeight = SceneData::kWindowTop - SceneData::kWindowBottom;
    // Spans about y -9.7 to 2.1, slightly past the bottom of the view and up behind the counter,
    // so no gap shows at either edge.
    worldSprite(level, "Wall", Art::wallTiles(), {.position = {0, -3.8f, 0}, .size = {9.6f, 11.8f}, .sortingOrder = SceneData::kWallOrder});
    worldSprite(level, "Awning", Art::awning(), {.position = {0, SceneData::kWindowTop + 0.75f, 0}, .size = {9.6f, 1.6f},
                                                 .sortingOrder = SceneData::kAwningOrder});
    // One pillar at each side, moved in by 0.22, about half its width of 0.45, so its outer edge
    // lies on the level's edge at 4.8.
    for (float s : {-1.0f, 1.0f})
        worldSprite(level, "Pillar", Art::pillar(), {.position = {s * (SceneData::kHalfWidth - 0.22f), windowMid, 0},
                                                     .size = {0.45f, windowHeight + 0.2f}, .sortingOrder = SceneData::kPillarOrder});
    worldSprite(level, "Counter", Art::counter(), {.position = {0, SceneData::kCounterY, 0}, .size = {9.6f, 1.3f},
                                                   .sortingOrder = SceneData::kCounterOrder});
    // A shelf under each row. The dispensers are taller than the trays, so the last shelf sits
    // 1.55 below its row centre, at -9.3, while the first sits at -0.45 - 0.85 = -1.3.
    for (int row = 0; row < 4; ++row) {
        const float below = row == 3 ? 1.55f : 0.85f;
        worldSprite(level, "Shelf", Art::shelf(9.6f), {.position = {0, SceneData::kRowY[row] - below, 0}, .size = {9.6f, 0.34f},
                                                       .sortingOrder = SceneData::kWallOrder + 1});
    }
}

// --- the customer -------------------------------------------------------------------------------

std::shared_ptr<AnimatorController> feedbackController() {
    // Makes one feedback clip of a second: the mark grows from nothing to 1.25 and settles at 1 by
    // 0.28. An empty path means the animated object itself; "Tick" and "Cross" must match the
    // child names made in buildCustomer.
    auto pop = [](const char* name, bool success) {
        auto clip = std::make_shared<AnimationClip>(name, 1.0f);
        clip->scale("", AnimationCurve<Vec3>({{0, {0, 0, 1}}, {0.14f, {1.25f, 1.25f, 1}}, {0.28f, {1, 1, 1}}}));
        // Both clips set both marks, so a tick left on by an earlier success is switched off when
        // a failure plays, and the other way round.
        clip->active("Tick", AnimationCurve<bool>({{0, success}}));
        clip->active("Cross", AnimationCurve<bool>({{0, !success}}));
        // Only the failure shakes. The shake begins when the pop has settled, at 0.28, and ends at
        // angle 0 by 0.6, so the mark does not stay tilted.
        if (!success)
            clip->rotation("", AnimationCurve<Vec3>({{0.28f, {0, 0, 0}}, {0.36f, {0, 0, 12}}, {0.44f, {0, 0, -12}}, {0.52f, {0, 0, 8}},
                                                     {0.6f, {0, 0, 0}}}));
        return clip;
    };
    auto c = std::make_shared<AnimatorController>();
    c->addEmptyState("Idle", 1, true);
    // State and clip names come from the constants in Customer, so the strings are defined in one
    // place.
    c->addState(Customer::kSuccessState, pop(Customer::kSuccessState, true));
    c->addState(Customer::kFailState, pop(Customer::kFailState, false));
    return c;
}

// Builds the one customer with its mood face, speech balloon and feedback marks, and hands their
// references to the Customer component.
Customer* buildCustomer(GameObject* level) {
    // The customer sits at local zero under this point, so its own local position is an offset
    // from its place at the counter.
    GameObject* point = child(level, "CustomerPoint", SceneData::kCustomerPoint);
    GameObject* go = child(point, "Customer");
    auto* customer = go->addComponent<Customer>();
    customer->_patienceTimer = SceneData::kPatience;
    // Starts without a picture; the possible looks are collected in PrefabData::CustomerSprites by
    // build().
    customer->_customerSprite = worldSprite(go, "Look", nullptr, {.sortingOrder = SceneData::kCustomerOrder});
    customer->_emojiSprite = worldSprite(go, "Mood", Art::mood(Art::kMoods - 1), {.position = SceneData::kMood,
                                                                                .sortingOrder = SceneData::kMoodOrder});
    // The index is the mood level, from 0 for patience nearly gone to kMoods - 1 for full, so the
    // order of this list matters. The face above starts at the full one.
    for (int i = 0; i < Art::kMoods; ++i) customer->_emojis.push_back(Art::mood(i));

    SpriteRenderer* balloon = worldSprite(go, "SpeechBalloon", Art::balloon(), {.position = SceneData::kBalloon,
                                                                                 .sortingOrder = SceneData::kBalloonOrder});
    customer->_speechBalloon = balloon->gameObject();
    // Anchors are children of the balloon, so the order pictures placed under them move, show and
    // hide with it.
    auto anchor = [&](const char* name, Vec3 at) {
        GameObject* a = child(balloon->gameObject(), name, at);
        a->transform()->setLocalScale({SceneData::kAnchorScale, SceneData::kAnchorScale, 1});
        return a->transform();
    };
    customer->_burgerSpritesParent = anchor("BurgerSprites", SceneData::kBurgerAnchor);
    customer->_friesSpritesParent = anchor("FriesSprites", SceneData::kFriesAnchor);
    customer->_drinkSpritesParent = anchor("DrinkSprites", SceneData::kDrinkAnchor);
    balloon->gameObject()->setActive(false);

    // A sibling of the balloon rather than a child, so the result can show while the balloon is
    // hidden.
    GameObject* feedback = child(go, "Feedback", SceneData::kBalloon);
    worldSprite(feedback, "Tick", games::scene::markSprite(true, 200), {.size = {1.7f, 1.7f}, .sortingOrder = SceneData::kFeedbackOrder});
    worldSprite(feedback, "Cross", games::scene::markSprite(false, 200), {.size = {1.7f, 1.7f}, .sortingOrder = SceneData::kFeedbackOrder});
    customer->_feedbackAnimator = feedback->addComponent<Animator>(feedbackController());
    // Hidden at the start; otherwise tick and cross would both show before a clip picks one.
    feedback->setActive(false);
    return customer;
}

// --- the counter: foods and the serve button -----------------------------------------------------

BurgerFood* buildBurger(GameObject* area, int foodLayer) {
    // The burger's place on the counter: a fixed plate, plus an empty Stack object just above it
    // as the parent for the layers.
    GameObject* go = child(area, "Burger", {SceneData::kBurgerX, SceneData::kFoodBaseY, 0});
    auto* food = go->addComponent<BurgerFood>();
    food->_type = FoodType::Burger;
    food->_ingredientTypes = kBurgerAccepts;
    worldSprite(go, "Plate", Art::plate(), {.position = {0, 0.12f, 0}, .sortingOrder = SceneData::kFoodOrder});
    food->_foodTransform = child(go, "Stack", {0, 0.24f, 0})->transform();
    // The tall box also covers a high stack, from 0.1 below the base to 2.3 above it. Across, the
    // three food boxes stay apart: burger -4.05 to -1.95, fries -1.4 to 0, drink 0.65 to 1.95.
    box(go, {2.1f, 2.4f}, {0, 1.1f}, foodLayer);
    return food;
}

// The box is drawn as a back and a front half with the Fries object between them in order, so the
// sticks look as if they stand inside.
FriesFood* buildFries(GameObject* area, int foodLayer) {
    GameObject* go = child(area, "Fries", {SceneData::kFriesX, SceneData::kFoodBaseY, 0});
    auto* food = go->addComponent<FriesFood>();
    food->_type = FoodType::Fries;
    food->_ingredientTypes = kFriesAccepts;
    worldSprite(go, "BoxBack", Art::friesBoxBack(), {.sortingOrder = SceneData::kFoodOrder});
    food->_friesTransform = child(go, "Fries", {0, 0.66f, 0})->transform();
    worldSprite(go, "BoxFront", Art::friesBoxFront(), {.sortingOrder = SceneData::kFoodOrder + 3});
    // Two fixed places for sauce on top of the fries, at slightly different heights, matching the
    // two sauces the food accepts.
    food->_sauceSlots = {child(go, "SauceSlot0", {-0.2f, 1.05f, 0})->transform(), child(go, "SauceSlot1", {0.22f, 1.12f, 0})->transform()};
    // Switched off after its transform has been stored; the box therefore starts out empty.
    food->_friesTransform->gameObject()->setActive(false);
    box(go, {1.4f, 1.9f}, {0, 0.9f}, foodLayer);
    return food;
}

// The same layout as the burger's, with a coaster as the fixed part and the empty Glass object as
// the parent for the cup.
DrinkFood* buildDrink(GameObject* area, int foodLayer) {
    GameObject* go = child(area, "Drink", {SceneData::kDrinkX, SceneData::kFoodBaseY, 0});
    auto* food = go->addComponent<DrinkFood>();
    food->_type = FoodType::Drink;
    food->_ingredientTypes = kDrinkAccepts;
    worldSprite(go, "Coaster", Art::coaster(), {.position = {0, 0.1f, 0}, .sortingOrder = SceneData::kFoodOrder});
    food->_foodTransform = child(go, "Glass", {0, 0.12f, 0})->transform();
    box(go, {1.3f, 1.9f}, {0, 0.9f}, foodLayer);
    return food;
}

// The button is a world sprite, not a canvas element, so it needs pointerTarget and the control
// layer to receive taps.
ServeButton* buildServeButton(GameObject* level, Camera* camera, int controlLayer) {
    SpriteRenderer* sprite = worldSprite(level, "ServeButton", Art::serveButton(false),
                                         {.position = SceneData::kServeButton, .sortingOrder = SceneData::kFoodOrder, .pointerTarget = true});
    sprite->gameObject()->setLayer(controlLayer);
    auto* button = sprite->gameObject()->addComponent<ServeButton>();
    button->_pressedSprite = Art::serveButton(true);
    Text* text = games::scene::worldLabel(sprite->gameObject(), "Label", "SERVE", {2.0f, 0.8f}, 50, Color::white(), camera,
                                          SceneData::kFoodOrder + 2);
    text->setBold(true);
    // worldLabel puts its text under an object of its own. That outer object is what gets placed
    // and stored, so the label can be shifted with the button's pressed picture.
    GameObject* labelObject = text->gameObject()->parent();
    labelObject->transform()->setLocalPosition({0, 0.1f, 0});
    button->_textTransform = labelObject->transform();
    // Starts hidden; build() gives this object to the food area as _serveButton.
    sprite->gameObject()->setActive(false);
    return button;
}

// --- containers and the trash can -----------------------------------------------------------------

void buildRefillPanel(Container* c, GameObject* parent, Vec3 at, Vec2 size) {
    // Builds the cover shown over an empty or refilling container: a dark panel, the refill sign
    // and a progress bar. Its orders 3 to 5 lie above the stock picture and label at 1 and 2.
    SpriteRenderer* panel = worldSprite(parent, "RefillPanel", SpriteFactory::roundedRect(24), {.position = at, .size = size,
                                                                                              .color = Color{0.1f, 0.08f, 0.16f, 0.6f},
                                                                                              .sortingOrder = 3});
    c->_refillPanel = panel->gameObject();
    c->_refillSprite = worldSprite(panel->gameObject(), "RefillSign", Art::refillSign(), {.position = {0, 0.1f, 0}, .sortingOrder = 4})->gameObject();
    // The bar sits 0.22 above the panel's bottom edge: for a tray panel 1.35 high, at y = -0.455.
    GameObject* bar = child(panel->gameObject(), "RefillSlider", {0, -size.y / 2 + 0.22f, 0});
    auto* refill = bar->addComponent<RefillBar>();
    const float width = size.x - 0.4f;
    worldSprite(bar, "Track", SpriteFactory::roundedRect(8), {.size = {width, 0.18f}, .color = Color{0, 0, 0, 0.55f}, .sortingOrder = 4});
    // Puts the pivot at the track's left end and shifts the fill right by half its width, so
    // scaling the pivot in x grows the bar from the left. On a tray panel the width is 1.9 - 0.4 =
    // 1.5: pivot at -0.75, fill at +0.75 from it, centred on the track.
    GameObject* pivot = child(bar, "FillPivot", {-width / 2, 0, 0});
    worldSprite(pivot, "Fill", SpriteFactory::roundedRect(8), {.position = {width / 2, 0, 0}, .size = {width, 0.14f},
                                                               .color = Color::rgba8(110, 230, 110), .sortingOrder = 5});
    refill->_fillPivot = pivot->transform();
    // The bar has its own active flag besides the panel's, so the sign can show without it; both
    // must be active for the progress to be seen.
    bar->setActive(false);
    c->_refillSlider = refill;
    panel->gameObject()->setActive(false);
}

// Builds a tray or a dispenser from one table row. The branches differ in looks and component,
// then share the ingredient and refill settings at the end.
void buildContainer(GameObject* level, const ContainerSpec& spec, Camera* camera, int controlLayer) {
    const bool dispenser = spec.row == 3;
    // Lettuce, row 1 column 0, lands at (-3.6, -2.7); the blue soda, row 3 column 2, at (3.2,
    // -7.75).
    const float x = spec.row >= 2 ? SceneData::kThreeColumns[spec.column] : SceneData::kFourColumns[spec.column];
    GameObject* go = child(level, "Container_" + std::string(enumName(spec.type)), {x, SceneData::kRowY[spec.row], 0});
    Container* c = nullptr;
    if (dispenser) {
        auto* d = go->addComponent<DrinkContainer>();
        d->_pourDuration = SceneData::kPourSeconds;
        // A DrinkContainer is used as a Container from here on; only the pour settings and the
        // glass need the derived pointer.
        c = d;
        box(go, SceneData::kDispenserSize, {}, controlLayer);
        worldSprite(go, "Body", Art::dispenserBody(spec.type), {.sortingOrder = 0});
        c->_foodSprite = worldSprite(go, "Tank", nullptr, {.position = {0, 0.68f, 0}, .sortingOrder = 1});
        // Pictures run from full to one portion, so index 0 is the full tank and the index equals
        // the portions taken. With a stock of 4 the list holds 4/4, 3/4, 2/4 and 1/4; there is no
        // picture for an empty tank.
        for (int n = spec.stock; n >= 1; --n) c->_sprites.push_back(Art::tank(spec.type, n, spec.stock));
        Text* name = games::scene::worldLabel(go, "Label", spec.label, {1.7f, 0.3f}, 22, Color::white(), camera, 2);
        name->setBold(true);
        name->gameObject()->parent()->transform()->setLocalPosition({0, -0.11f, 0});
        SpriteRenderer* glass = worldSprite(go, "Glass", Art::pourGlass(), {.position = {0, -1.15f, 0}, .sortingOrder = 3});
        // The soda is a child of the glass and drawn behind it, at 2 against 3, so it shows
        // through the glass and moves with it.
        SpriteRenderer* fill = worldSprite(glass->gameObject(), "PourFill", Art::pourFill(spec.type), {.position = {0, 0.04f, 0}, .sortingOrder = 2});
        d->_glassSprite = glass;
        d->_pourFill = fill->transform();
        // Placed at the tank's height, so only the tank is covered and the name and glass stay
        // visible.
        buildRefillPanel(c, go, {0, 0.68f, 0}, {1.7f, 1.2f});
    } else {
        c = go->addComponent<Container>();
        box(go, SceneData::kTraySize, {}, controlLayer);
        worldSprite(go, "Tray", Art::tray(), {.sortingOrder = 0});
        c->_foodSprite = worldSprite(go, "Stock", nullptr, {.position = {0, 0.04f, 0}, .sortingOrder = 1});
        // The same full-to-one order as the tanks: with a stock of 5, index 0 shows five portions
        // and index 4 shows one.
        for (int n = spec.stock; n >= 1; --n) c->_sprites.push_back(Art::stock(spec.type, n));
        Text* name = games::scene::worldLabel(go, "Label", spec.label, {2.0f, 0.36f}, 30, kInk, camera, 2);
        name->setBold(true);
        SpriteRenderer* tag = worldSprite(go, "Tag", SpriteFactory::roundedRect(16), {.position = {0, -0.82f, 0}, .size = {1.5f, 0.36f},
                                                                                      .color = Color::rgba8(250, 246, 236), .sortingOrder = 1});
        // Passing false keeps the label's local position instead of its world position, so it
        // lands in the middle of the tag at y = -0.82.
        name->gameObject()->parent()->transform()->setParent(tag->transform(), false);
        buildRefillPanel(c, go, {0, 0, 0}, {1.9f, 1.35f});
    }
    // Settings common to both kinds, set once the branches have made c point to a component.
    c->_ingredient = spec.type;
    c->_refillDuration = SceneData::kRefillSeconds;
}

// The can's box on the control layer covers the whole body, not just the opening.
TrashCan* buildTrashCan(GameObject* level, int controlLayer) {
    GameObject* go = child(level, "TrashCan", SceneData::kTrashCan);
    box(go, {1.8f, 2.0f}, {}, controlLayer);
    worldSprite(go, "Body", Art::trashBody(), {.sortingOrder = 0});
    auto* can = go->addComponent<TrashCan>();
    can->duration = SceneData::kLidSeconds;
    // The halves fold towards their hinges: the top one up, the bottom one down.
    GameObject* top = child(go, "TopLid", {0, 0.7f, 0});
    // The hinge objects sit at 0.7 and 0.1 and each picture is shifted 0.15 inwards, to 0.55 and
    // 0.25. Changing a hinge's transform thus leaves the outer edge of its half in place.
    worldSprite(top, "Lid", Art::trashLid(true), {.position = {0, -0.15f, 0}, .sortingOrder = 1});
    GameObject* bottom = child(go, "BottomLid", {0, 0.1f, 0});
    worldSprite(bottom, "Lid", Art::trashLid(false), {.position = {0, 0.15f, 0}, .sortingOrder = 1});
    can->_topLid = top->transform();
    can->_botLid = bottom->transform();
    return can;
}

// --- sounds ------------------------------------------------------------------------------------

AudioController* buildAudio() {
    // Three sources share one object: the theme, the intro melody and the effects. The effects
    // source has no clip of its own; its sounds come from the table below.
    GameObject* go = GameObject::create("Audio");
    auto* audio = go->addComponent<AudioController>();
    audio->_themeSource = lb::LevelSceneKit::audioSource(go, "Theme", "Ziruz_Theme", 0.4f, true);
    audio->_introSource = lb::LevelSceneKit::audioSource(go, "Intro", "Ziruz_IntroMelody", 0.8f, false);
    audio->_fxSource = lb::LevelSceneKit::audioSource(go, "Fx", nullptr, 1, false);
    // Each effect type appears once. A new AudioFxType needs a row here to get a clip.
    const std::pair<AudioFxType, const char*> clips[] = {
        {AudioFxType::OrderGive, "Ziruz_OrderBell"},         {AudioFxType::SelectIngredient, "Ziruz_SelectIngredient"},
        {AudioFxType::OrderServe, "Ziruz_ServeSlide"},       {AudioFxType::RefillStart, "Ziruz_RefillStart_Whoosh"},
        {AudioFxType::RefillComplete, "Ziruz_RefillComplete"}, {AudioFxType::OrderFail, "Ziruz_OrderFail"},
        {AudioFxType::OrderWin, "Ziruz_OrderWin"},           {AudioFxType::OrderWin2, "Ziruz_OrderWin_Coin"},
        {AudioFxType::BurgerPlate, "Ziruz_BurgerPlate_Thud"}, {AudioFxType::FriesPour, "Ziruz_FriesPour_Slide"},
        {AudioFxType::SauceSplash, "Ziruz_SauceSplash"},     {AudioFxType::DrinkPour, "Ziruz_DrinkPour_Slide"},
        {AudioFxType::TrashThrow, "Ziruz_TrashThrow"},       {AudioFxType::TrashOpen, "Ziruz_TrashOpen_Click"},
        {AudioFxType::TrashClose, "Ziruz_TrashClose_Thud"},  {AudioFxType::IntroPanelOpen, "Ziruz_PanelOpen_Whoosh"},
        {AudioFxType::IntroPanelClose, "Ziruz_PanelClose_Whoosh"},
    };
    for (const auto& [type, key] : clips) audio->_audioFxData.push_back({type, AudioClip::forKey(key)});
    return audio;
}

// --- the interface -----------------------------------------------------------------------------------

// The full-screen wipe: "Outro" slides it in from the right and it stays; "Intro" slides it
// out to the left.
Animator* buildTransition(GameObject* root) {
    // The wipe is as wide as the canvas and its bands stick out 60 further, so 1400 hides it
    // completely on canvases up to 1340 wide.
    constexpr float kOff = 1400;
    // Static because the slide lambda below has no captures and make_shared takes this value by
    // reference; a plain local could not be used there.
    static constexpr float kSlide = 0.7f;
    Image* wipe = UI::image(root, "ScreenTransition", kAccent);
    wipe->rectTransform()->stretchToParent();
    // The wipe and its parts let taps through, so it does not block the panels while it covers the
    // screen.
    wipe->raycastTarget = false;
    for (float s : {-1.0f, 1.0f}) {
        Image* band = UI::image(wipe->gameObject(), "Band", Color::rgba8(250, 196, 40));
        // Equal x anchors and y anchors of 0 and 1 stretch a band over the full height. The offset
        // of 30 with a width of 60 puts it just outside the wipe's edge, as a coloured leading or
        // trailing border.
        UI::place(band->rectTransform(), {s < 0 ? 0.0f : 1.0f, 0}, {s < 0 ? 0.0f : 1.0f, 1}, {s * 30, 0}, {60, 0});
        band->raycastTarget = false;
    }
    // The emblem above and the title below the middle, where the end panel's card shows.
    Image* emblem = UI::image(wipe->gameObject(), "Emblem", Color::white(), Art::emblem(), {500, 450});
    emblem->rectTransform()->setAnchoredPosition({0, 440});
    emblem->raycastTarget = false;
    Text* title = games::scene::label(wipe->gameObject(), "Title", "Ziruz Erozoro", 96, Color::white(), {0, -340}, {1000, 140});
    title->setBold(true);

    // Makes a clip that moves the wipe horizontally with smoothed ends. The setter does nothing on
    // an object without a RectTransform.
    auto slide = [](const char* name, float from, float to) {
        auto clip = std::make_shared<AnimationClip>(name, kSlide);
        clip->value("", AnimationCurve<float>({{0, from}, {kSlide, to}}, CurveInterpolation::Smooth), [](GameObject& g, float x) {
            if (RectTransform* rt = RectTransform::of(&g)) rt->setAnchoredPosition({x, 0});
        });
        return clip;
    };
    auto c = std::make_shared<AnimatorController>();
    c->addEmptyState("Idle", 1, true);
    // Outro runs from 1400 to 0 and Intro from 0 to -1400, so Intro continues where Outro stopped.
    // The next Outro starts from the right again because its first key sets the position.
    c->addState(UIController::kOutroState, slide(UIController::kOutroState, kOff, 0));
    c->addState(UIController::kIntroState, slide(UIController::kIntroState, 0, -kOff));
    auto* animator = wipe->gameObject()->addComponent<Animator>(c);
    // Parked off screen and inactive, so the wipe cannot flash over the scene before its first
    // clip.
    wipe->rectTransform()->setAnchoredPosition({kOff, 0});
    wipe->gameObject()->setActive(false);
    return animator;
}

Text* buildTimeLabel(GameObject* root, float levelTimer) {
    // 960 is half the canvas height. The centre lies 62 below the top bar and the pill is 92 high,
    // which leaves a gap of 62 - 46 = 16 under the bar.
    constexpr float kY = 960 - lb::LevelSceneKit::kTopBarHeight - 62;
    Image* pill = UI::panel(root, "TimePanel", Color{0.12f, 0.08f, 0.2f, 0.82f}, 40, {330, 92});
    pill->raycastTarget = false;
    pill->rectTransform()->setAnchoredPosition({-345, kY});
    // Filled with the full round time at once, so the label is right before the timer starts to
    // run.
    Text* text = games::scene::label(pill->gameObject(), "TimerText", lb::LevelBehaviourBase::timeText(levelTimer), 52, Color::white(),
                                     {0, 0}, {320, 90});
    text->setBold(true);
    return text;
}

// The scene builder passed to the registration below. It creates objects from the manager outwards
// and links them last, when the parts exist.
void build(Scene&) {
    // The order pictures use this layer by name, so it is added before the objects that use it are
    // built.
    SortingLayers::add(Customer::kPictureSortingLayer);
    const int controlLayer = KitchenLayers::control();
    const int foodLayer = KitchenLayers::food();
    const int backgroundLayer = KitchenLayers::background();

    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    Camera* camera = games::scene::gameCamera({.orthographicSize = SceneData::kCameraSize, .background = kNight}, "ZiruzCamera");
    AudioController* audio = buildAudio();
    // Filled by the builders below through a reference and handed to the manager near the end.
    auto data = std::make_shared<PrefabData>();

    // --- templates (inactive) ---------------------------------------------------------------
    GameObject* templates = GameObject::create("Templates");
    // Switched off before the pieces are added, so the templates do not show or act in the running
    // scene.
    templates->setActive(false);
    // Makes 14 templates: eight burger layers, the fries, two sauces and three sodas. That is one
    // for each of the thirteen containers plus the top bun.
    for (const PieceSpec& p : kBurgerPieces) buildBurgerPiece(templates, p, *data);
    buildFriesPiece(templates, *data);
    buildSaucePiece(templates, IngredientType::Ketchup, *data);
    buildSaucePiece(templates, IngredientType::Mustard, *data);
    for (IngredientType t : kDrinkAccepts) buildDrinkPiece(templates, t, *data);
    for (int i = 0; i < Art::kCustomerLooks; ++i) data->CustomerSprites.push_back(Art::alien(i));

    // --- the world ----------------------------------------------------------------------------
    worldSprite(nullptr, "Sky", Art::sky(), {.position = {0, 4.7f, 0}, .size = {16, 6.4f}, .sortingOrder = SceneData::kSkyOrder});
    // Parent of the booth, customer, containers and foods, so the stretch to the screen's width
    // reaches them together. The sky has no parent and is 16 wide instead.
    GameObject* levelObject = GameObject::create("Level");
    buildBooth(levelObject);
    Customer* customer = buildCustomer(levelObject);
    ServeButton* serve = buildServeButton(levelObject, camera, controlLayer);
    for (const ContainerSpec& spec : kContainers) buildContainer(levelObject, spec, camera, controlLayer);
    // Update order: the trash can is made before the food area, so that its per-frame step
    // runs first in every frame. The food area sets Open after it; the trash can's step after
    // the frame's updates then sees Open as the food area left it, and a food held over the
    // can keeps it open without a close sound in between.
    TrashCan* trash = buildTrashCan(levelObject, controlLayer);
    GameObject* areaObject = child(levelObject, "FoodArea");
    auto* area = areaObject->addComponent<FoodArea>();
    // Burger, fries, drink: FoodPrefabs is filled from this list below and keeps the same order.
    // It holds the foods on the counter themselves, not separate templates.
    area->_foods = {buildBurger(areaObject, foodLayer), buildFries(areaObject, foodLayer), buildDrink(areaObject, foodLayer)};
    area->_serveButton = serve->gameObject();
    area->_trashCan = trash;
    for (const auto& f : area->_foods) data->FoodPrefabs.push_back(f);
    // The surface a dragged food follows the pointer on.
    box(child(levelObject, "DragSurface"), {12, 20}, {}, backgroundLayer);
    // The exact float comparison below works because x is taken unchanged from kBurgerX. The
    // burger's mark is 2.1 wide, like its box; the other two are 1.4.
    for (float x : {SceneData::kBurgerX, SceneData::kFriesX, SceneData::kDrinkX})
        worldSprite(levelObject, "PlaceMark", Art::placeMark(x == SceneData::kBurgerX ? 2.1f : 1.4f),
                    {.position = {x, SceneData::kFoodBaseY + 0.1f, 0}, .sortingOrder = SceneData::kCounterOrder + 1});

    // --- the interface --------------------------------------------------------------------------
    Canvas* canvas = games::scene::gameCanvas("ZiruzCanvas");
    GameObject* root = canvas->gameObject();
    auto* input = root->addComponent<Quorvel_InputController::InputController>();
    lb::LevelSceneKit::inputArea(root, input);
    // Added after the level's children are in place. Its default _levelTimer supplies the text of
    // the time label, so the label follows that value.
    auto* level = levelObject->addComponent<LevelBehaviour>();
    level->_timerText = buildTimeLabel(root, level->_levelTimer);
    lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(
        root, manager->options.introClipAddress(), "Ziruz Erozoro", kAccent,
        "Build each food the customer shows, in its order, by tapping the containers. "
        "Drag a wrong food to the trash can. Press SERVE before the customer runs out of patience.");
    // Made after the time label and the intro panel and before the end panel: later children draw
    // on top, so the wipe covers the first two while the end panel's card shows over it.
    Animator* transition = buildTransition(root);
    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, "Time's up!", "The booth is closed for today", kAccent);
    auto* ui = root->addComponent<UIController>();
    ui->_endGamePanel = end.panel;
    ui->_endGameText = end.text;
    ui->_transitionAnimator = transition;

    // --- the round and the manager --------------------------------------------------------------
    level->_foodArea = area;
    level->_customer = customer;
    level->_serveButton = serve;
    manager->_mainCamera = camera;
    // By now the list holds all templates, foods and customer looks.
    manager->_prefabData = data;
    // The skip button ends the intro through the game's own SkipButton.
    Button* skip = intro.skip;
    // Taken out of the parts before connect() sees them, so the button gets just the handler added
    // below. The local pointer keeps hold of it.
    intro.skip = nullptr;
    lb::LevelSceneKit::connect(manager, level, ui, audio, intro);
    // The panel may come without a skip button; then there is nothing to wire.
    if (skip) {
        ui->_skipButton = skip->gameObject();
        // The handler captures a Ref instead of a bare pointer and reaches the manager through
        // with().
        Ref<GameManager> m(manager);
        skip->onClick.add(manager, [m] { m.with([](GameManager& g) { g.SkipButton(); }); });
    }
}

} // namespace

// Stores build under the game's id without running it; no objects are created at this point.
void ZiruzErozoroScene::registerScene() { games::registerLevelBehaviourVersion(GameManager::kGameId, build); }

} // namespace Quorvel_ZiruzErozoro

// Entry point in the shared games::scenes namespace, which forwards to the class inside this
// game's own namespace.
void games::scenes::Ziruz_Erozoro() { Quorvel_ZiruzErozoro::ZiruzErozoroScene::registerScene(); }
