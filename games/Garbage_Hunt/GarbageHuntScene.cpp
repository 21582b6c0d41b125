/*
 * Builds the whole playable scene in code: manager and camera first, then the world under Level,
 * then the interface on a canvas, and last the references between them. registerScene ties this
 * builder to the game's id. Components that LevelBehaviour looks up must sit on Level or below it,
 * while the controllers get their colliders, templates and renderers assigned directly here.
 * Button presses reach the boat through one shared input relay.
 */
#include "games/Garbage_Hunt/GarbageHuntScene.h"

#include <tuple>

#include <SDL2/SDL_keycode.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/Garbage_Hunt/BlurController.h"
#include "games/Garbage_Hunt/BoatBehaviour.h"
#include "games/Garbage_Hunt/FeedbackPanel.h"
#include "games/Garbage_Hunt/FishArea.h"
#include "games/Garbage_Hunt/FishController.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/Garbage_Hunt/GarbageController.h"
#include "games/Garbage_Hunt/LevelBehaviour.h"
#include "games/Garbage_Hunt/Q51_InputController.h"
#include "games/Garbage_Hunt/SoundController.h"
#include "games/Garbage_Hunt/UIController.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_GarbageHunt {

using namespace engine;
namespace gs = games::scene;

namespace {

// The scene's numbers, in world units (side view at z 0) and reference UI units.
struct SceneData {
    static constexpr Color kSky{0.62f, 0.82f, 0.95f, 1};
    static constexpr Color kWaterStart{0.35f, 0.7f, 0.9f, 0.8f};
    static constexpr Color kWaterEnd{0.35f, 0.4f, 0.2f, 0.95f};
    static constexpr Vec3 kCamera{0, -3.2f, -10};
    static constexpr float kOrthoSize = 5.6f;
    static constexpr Vec3 kBoat{0, 0.35f, 0};
    // Local heights of the three fish bands; the loop that builds the bands runs over exactly
    // these three entries.
    static constexpr float kAreaDepths[3] = {-2, -4, -6};
    static constexpr float kStaticX[4] = {-2.4f, -0.9f, 0.8f, 2.3f};
    // Lies 0.3 above the lower edge of the drop area (-7), so static pieces rest close to where
    // dropped ones end.
    static constexpr float kBottomY = -6.7f;
    static constexpr Vec2 kButtonSize{300, 220};
    static constexpr float kButtonY = -800;
};

// Creates an object and places it relative to its parent. The position is set after parenting so
// that it counts from the parent; with a null parent it counts from the world origin.
GameObject* child(GameObject* parent, const std::string& name, Vec3 local) {
    GameObject* go = GameObject::create(name);
    if (parent) go->transform()->setParent(parent->transform(), false);
    go->transform()->setLocalPosition(local);
    return go;
}

// Gives an object a body that code moves and that neither gravity nor collisions push, plus a box
// of the given size. Sinking and swimming therefore depend on scripts alone.
void kinematicBody(GameObject* go, Vec3 size) {
    auto* body = go->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    go->addComponent<BoxCollider>()->setSize(size);
}

// Builds one garbage piece, used both for templates and for the static pieces. The kind indexes
// three parallel tables of colour, size and shape, so it must be 0, 1 or 2; a new kind needs an
// entry in each of them.
Garbage* garbagePiece(GameObject* parent, const std::string& name, int kind, Vec3 at, bool isStatic) {
    GameObject* go = child(parent, name, at);
    static const Color colours[3] = {Color::rgba8(90, 200, 120), Color::rgba8(235, 235, 240), Color::rgba8(220, 80, 70)};
    const Vec2 sizes[3] = {{0.22f, 0.55f}, {0.55f, 0.5f}, {0.3f, 0.4f}};
    SpritePtr shapes[3] = {SpriteFactory::roundedRect(24), SpriteFactory::circle(64), SpriteFactory::roundedRect(8)};
    gs::worldSprite(go, "Art", shapes[kind], {.size = sizes[kind], .color = colours[kind], .sortingOrder = 3});
    // The same half-unit cube for every kind, so the hook's chance to touch a piece does not
    // depend on how large its art is.
    kinematicBody(go, {0.5f, 0.5f, 0.5f});
    auto* g = go->addComponent<Garbage>();
    g->_staticGarbage = isStatic;
    return g;
}

// Builds a fish from three sprites. The tail sits at negative x and the eye at positive x, so the
// unturned art faces right; the eye's higher sorting order keeps it above the body.
Fish* fishTemplate(GameObject* parent, const std::string& name, Color body) {
    GameObject* go = child(parent, name, {});
    gs::worldSprite(go, "Body", SpriteFactory::circle(96), {.size = {0.7f, 0.35f}, .color = body, .sortingOrder = 2});
    gs::worldSprite(go, "Tail", SpriteFactory::polygon(64, 3, 90), {.position = {-0.38f, 0, 0}, .size = {0.3f, 0.3f}, .color = body, .sortingOrder = 2});
    gs::worldSprite(go, "Eye", SpriteFactory::circle(32), {.position = {0.2f, 0.05f, 0}, .size = {0.08f, 0.08f}, .color = Color::black(), .sortingOrder = 3});
    kinematicBody(go, {0.7f, 0.35f, 0.5f});
    return go->addComponent<Fish>();
}

// Makes one on-screen button that reports press and release separately, so that holding it can
// mean something. The member pointers let the same code serve left, right and hook.
void holdButton(Q51_InputController* relay, GameObject* canvas, const std::string& name, const std::string& text, float x,
                void (Q51_InputController::*down)(), void (Q51_InputController::*up)(), std::initializer_list<int> keys) {
    Button* b = UI::button(canvas, name, text, SceneData::kButtonSize, Color::rgba8(30, 90, 150), Color::white(), 64);
    b->rectTransform()->setAnchoredPosition({x, 0});
    auto* trigger = b->gameObject()->addComponent<EventTrigger>();
    // The handlers capture this Ref instead of the raw relay pointer.
    Ref<Q51_InputController> r(relay);
    trigger->on(EventTriggerType::PointerDown).add(relay, [r, down](BaseEventData&) { r.with([down](Q51_InputController& c) { (c.*down)(); }); });
    trigger->on(EventTriggerType::PointerUp).add(relay, [r, up](BaseEventData&) { r.with([up](Q51_InputController& c) { (c.*up)(); }); });
    // The keys are bound to the button's object, so keyboard and pointer share one set of
    // handlers.
    KeyBinding::bind(b->gameObject(), keys);
}

// Order matters in places: the relay must exist before the boat and the buttons that use it, and
// the templates must be complete before their parent is switched off.
void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    Camera* camera = gs::gameCamera({.orthographicSize = SceneData::kOrthoSize, .position = SceneData::kCamera, .background = SceneData::kSky},
                                    "GarbageHuntCamera");

    // Kept outside Level, so searches through Level's children never come across a template fish
    // or garbage piece.
    GameObject* templates = GameObject::create("Templates");
    GameObject* level = GameObject::create("Level");
    auto* levelBehaviour = level->addComponent<LevelBehaviour>();

    // Water and sea bed.
    SpriteRenderer* water = gs::worldSprite(level, "Water", SpriteFactory::white(), {.position = {0, -3.9f, 1}, .size = {30, 8}, .sortingOrder = 0});
    // The tint goes on the material, not into the sprite options above. During play LevelBehaviour
    // feeds the BlurController the share of MaxGarbage that is in the water.
    water->material.color = SceneData::kWaterStart;
    auto* blur = water->gameObject()->addComponent<BlurController>();
    blur->_endColor = SceneData::kWaterEnd;
    blur->_renderer = water;
    gs::worldSprite(level, "SeaBed", SpriteFactory::white(), {.position = {0, -8.2f, 0.5f}, .size = {30, 2.2f}, .color = Color::rgba8(194, 170, 120), .sortingOrder = 1});

    // Clouds.
    GameObject* clouds = child(level, "Clouds", {0, 1.6f, 2});
    // The clouds stand at x -2.5, 0.1 and 2.7, with the middle one raised by 0.3.
    for (int i = 0; i < 3; ++i)
        gs::worldSprite(clouds, "Cloud" + std::to_string(i), SpriteFactory::roundedRect(48),
                        {.position = {-2.5f + 2.6f * i, 0.3f * (i % 2), 0}, .size = {1.4f, 0.45f}, .color = Color{1, 1, 1, 0.9f}});

    // Boat, rope and hook.
    GameObject* boat = child(level, "Boat", SceneData::kBoat);
    // The art hangs under its own child, apart from rope and hook, so moving or turning Model
    // through _boatModel leaves those two alone.
    GameObject* model = child(boat, "Model", {});
    gs::worldSprite(model, "Hull", SpriteFactory::roundedRect(24), {.position = {0, 0, 0}, .size = {1.4f, 0.35f}, .color = Color::rgba8(180, 60, 40), .sortingOrder = 5});
    gs::worldSprite(model, "Cabin", SpriteFactory::roundedRect(12), {.position = {-0.2f, 0.32f, 0}, .size = {0.5f, 0.35f}, .color = Color::rgba8(245, 240, 225), .sortingOrder = 5});
    gs::worldSprite(model, "Crane", SpriteFactory::white(), {.position = {0.45f, 0.3f, 0}, .size = {0.06f, 0.5f}, .color = Color::rgba8(60, 60, 60), .sortingOrder = 5});
    auto* rope = child(boat, "Rope", {})->addComponent<LineRenderer>();
    // Two points are enough for one straight line; the renderer starts disabled, as the hook's art
    // does below.
    rope->setPositionCount(2);
    rope->setEnabled(false);
    GameObject* hookObject = child(boat, "Hook", {});
    GameObject* hookModel = child(hookObject, "HookModel", {});
    gs::worldSprite(hookModel, "HookArt", SpriteFactory::ring(64, 10), {.size = {0.3f, 0.3f}, .color = Color::rgba8(70, 70, 80), .sortingOrder = 6});
    auto* hookBody = hookObject->addComponent<Rigidbody>();
    hookBody->setIsKinematic(true);
    hookBody->setUseGravity(false);
    auto* hookTrigger = hookObject->addComponent<SphereCollider>();
    hookTrigger->setRadius(0.3f);
    // A trigger reports overlaps without pushing the fish and garbage it touches.
    hookTrigger->setIsTrigger(true);
    auto* hook = hookObject->addComponent<FishHook>();
    // At 0.3 below the hook's centre, this point lies on the lower edge of the trigger, whose
    // radius is also 0.3.
    hook->_catchPoint = child(hookObject, "CatchPoint", {0, -0.3f, 0})->transform();
    hook->_hookModel = hookModel;
    // Only the art is hidden. The hook object with its body, trigger and script stays active.
    hookModel->setActive(false);

    // A single relay serves both ends: the boat reads it through _input, and the three buttons
    // below call its handlers.
    auto* relay = level->addComponent<Q51_InputController>();
    auto* boatBehaviour = boat->addComponent<BoatBehaviour>();
    boatBehaviour->_mainCamera = camera->transform();
    boatBehaviour->_boatModel = model->transform();
    boatBehaviour->_fishHook = hook;
    boatBehaviour->_ropeRenderer = rope;
    boatBehaviour->_input = relay;

    // Fish bands in alternate directions and two fish templates.
    GameObject* fishRoot = child(level, "FishController", {});
    auto* fishController = fishRoot->addComponent<FishController>();
    for (int i = 0; i < 3; ++i) {
        // Each band is 0.8 high, so the first covers -2.4 to -1.6 and the next starts 1.2 further
        // down, leaving free water in between.
        GameObject* band = child(fishRoot, "FishArea" + std::to_string(i), {0, SceneData::kAreaDepths[i], 0});
        auto* box = band->addComponent<BoxCollider>();
        box->setSize({6, 0.8f, 0.5f});
        box->setIsTrigger(true);
        auto* area = band->addComponent<FishArea>();
        area->_collider = box;
        // Bands 0 and 2 run left to right, band 1 the other way.
        area->_direction = i % 2 == 0 ? FishDirection::LeftRight : FishDirection::RightLeft;
    }
    fishController->_templates = {fishTemplate(templates, "FishOrange", Color::rgba8(250, 150, 40)),
                                  fishTemplate(templates, "FishYellow", Color::rgba8(250, 215, 60))};

    // Garbage: templates, the drop area and four static pieces on the bottom.
    GameObject* garbageRoot = child(level, "GarbageController", {});
    auto* garbageController = garbageRoot->addComponent<GarbageController>();
    auto* dropArea = garbageRoot->addComponent<BoxCollider>();
    // With the size below, the box spans x -3 to 3 and y -0.5 to -7. GarbageController::Initialize
    // reads these edges, so pieces appear at -0.5 and sink 6.5 units in 10 seconds, or 0.65 units
    // a second.
    dropArea->setCenter({0, -3.75f, 0});
    dropArea->setSize({6, 6.5f, 0.5f});
    dropArea->setIsTrigger(true);
    garbageController->_dropArea = dropArea;
    garbageController->_templates = {garbagePiece(templates, "Bottle", 0, {}, false), garbagePiece(templates, "Bag", 1, {}, false),
                                      garbagePiece(templates, "Can", 2, {}, false)};
    // Parented to the controller's object because Initialize collects static pieces from its
    // children. The kinds run 0, 1, 2, 0, so the first shape appears twice.
    for (int i = 0; i < 4; ++i) garbagePiece(garbageRoot, "StaticGarbage" + std::to_string(i), i % 3, {SceneData::kStaticX[i], SceneData::kBottomY, 0}, true);
    // Switched off only now that all templates exist. SpawnGarbage activates each garbage copy
    // itself.
    templates->setActive(false);

    auto* sounds = level->addComponent<SoundController>();

    // Interface.
    Canvas* canvas = gs::gameCanvas("GarbageHuntCanvas");
    GameObject* root = canvas->gameObject();
    // A fully transparent panel that groups the counters, so the UIController can handle them as
    // one object.
    GameObject* gui = UI::panel(root, "GuiPanel", Color{0, 0, 0, 0}, 0, {1080, 1920})->gameObject();
    // Dark backings keep the white counters legible over the light sky and the passing boat.
    for (auto [name, pos, size] : {std::tuple{"GarbageBacking", Vec2{-380, 682}, Vec2{300, 200}},
                                   std::tuple{"TimeBacking", Vec2{250, 682}, Vec2{520, 170}}}) {
        Image* backing = UI::panel(gui, name, Color::rgba8(20, 45, 80, 190), 24, size);
        // A backing is decoration only and must not take pointer events.
        backing->raycastTarget = false;
        backing->rectTransform()->setAnchoredPosition(pos);
    }
    Text* garbageText = gs::label(gui, "GarbageCount", "0", 72, Color::white(), {-380, 640}, {300, 110});
    gs::label(gui, "GarbageCaption", "Garbage", 40, Color::white(), {-380, 725}, {300, 60});
    Image* timeFill = gs::picture(gui, "TimeFill", SpriteFactory::white(), {460, 26}, {250, 735});
    timeFill->setColor(Color::rgba8(255, 210, 80));
    timeFill->setType(ImageType::Filled);
    timeFill->setFillMethod(FillMethod::Horizontal);
    // Starts empty because the bar shows elapsed time: TimeFill gives 0 at 60 seconds left and 1
    // at none.
    timeFill->setFillAmount(0);
    Slider* pollution = UI::slider(gui, "Pollution", {460, 40});
    pollution->rectTransform()->setAnchoredPosition({250, 675});
    gs::label(gui, "PollutionCaption", "Pollution", 36, Color::white(), {250, 620}, {460, 50});

    // The component sits on Level, although its text and panel belong to the canvas, because
    // LevelBehaviour::Load searches Level for it.
    auto* feedbackPanel = level->addComponent<FeedbackPanel>();
    Text* comboText = gs::label(root, "ComboText", "", 110, Color::rgba8(255, 230, 90), {0, 250}, {800, 300});
    Image* fishPanel = UI::panel(root, "FishPanel", Color::rgba8(200, 50, 50, 220), 32, {700, 200});
    // Same spot as the combo text. LevelBehaviour stops the routine of one message before it
    // starts the other's, so they do not compete for it.
    fishPanel->rectTransform()->setAnchoredPosition({0, 250});
    gs::label(fishPanel->gameObject(), "FishText", "Don't catch the fish!", 56, Color::white(), {0, 0}, {680, 180});
    feedbackPanel->_comboText = comboText;
    feedbackPanel->_fishPanel = fishPanel->gameObject();

    // Separate from the counters' panel, which gives the UIController its own reference to the
    // buttons.
    GameObject* inputPanel = UI::panel(root, "InputPanel", Color{0, 0, 0, 0}, 0, {1080, 400})->gameObject();
    inputPanel->getComponent<RectTransform>()->setAnchoredPosition({0, SceneData::kButtonY});
    // Button centres are 360 apart and each is 300 wide, which leaves gaps of 60 units.
    holdButton(relay, inputPanel, "LeftButton", "<", -360, &Q51_InputController::OnLeftButtonDown, &Q51_InputController::OnLeftButtonUp, {SDLK_LEFT});
    holdButton(relay, inputPanel, "ShootButton", "Hook", 0, &Q51_InputController::OnShootButtonDown, &Q51_InputController::OnShootButtonUp, {SDLK_SPACE});
    holdButton(relay, inputPanel, "RightButton", ">", 360, &Q51_InputController::OnRightButtonDown, &Q51_InputController::OnRightButtonUp, {SDLK_RIGHT});

    auto end = games::levelbehaviour::LevelSceneKit::endPanel(root, "Time's up!", "", Color::rgba8(40, 140, 90));
    auto* ui = root->addComponent<UIController>();
    ui->_guiPanel = gui;
    ui->_inputPanel = inputPanel;
    ui->_endGamePanel = end.panel;
    ui->_garbageText = garbageText;
    ui->_pollutionSlider = pollution;
    ui->_timeFillImage = timeFill;

    (void)sounds;
    (void)levelBehaviour;
    // The manager gets only the level and the interface. The sound controller needs no reference
    // here, since Load finds it on the Level object.
    manager->_levelObject = levelBehaviour;
    manager->_ui = ui;
}

} // namespace

// Only stores the builder under the game's id; the objects are created when build is called for a
// scene.
void GarbageHuntScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_GarbageHunt

void games::scenes::Garbage_Hunt() { Quorvel_GarbageHunt::GarbageHuntScene::registerScene(); }
