/*
 * Builds the harbour scene entirely in code. registerScene hands build to the game registry, and
 * build then creates the camera, the controller, the sea, docks, clouds, buttons and canvas,
 * storing in the controller the references it works with. The controller comes early because later
 * steps fill its fields. Ships, decoys and trails are not made by build: it stores their factory
 * functions as the controller's templates. Measurements come from the shared sceneData record,
 * which the ship and decoy factories read again on each call.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_SceneBuilder.h"
#include "games/GameScenes.h"

#include <SDL_keycode.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Art.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Background.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_BatteryButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_BlueButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_CloudController.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_DummyMover.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_MixButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Mover.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_OilButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_RedButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_RepairButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_ScaleManager.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_SwitchButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_UIController.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_YellowButton.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Drawing order of the harbour, bottom to top.
constexpr int kSeaOrder = -50, kRippleOrder = -45, kTrailOrder = -30, kDockOrder = -20, kDecoyOrder = 0, kBubbleOrder = 1,
              kSelectionOrder = 1, kShipOrder = 2, kCraneOrder = 20, kHolderOrder = 25, kBadgeOrder = 28, kCloudOrder = 30,
              kPanelOrder = 40, kButtonOrder = 41;

// Foam bubbles behind a boat's stern.
ParticleSystem* bubbles(GameObject* parent, Vec3 at, float size) {
    // The position is local to the boat, so the foam moves and turns with it. At 18 particles a
    // second living 0.9 s about 16 are alive at once, well below the cap of 60.
    GameObject* go = GameObject::create("Bubble", parent);
    go->transform()->setLocalPosition(at);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->loop = true;
    ps->rateOverTime = 18;
    ps->startLifetime = 0.9f;
    ps->startSpeedMin = 0.1f, ps->startSpeedMax = 0.5f;
    ps->startSizeMin = size * 0.5f, ps->startSizeMax = size;
    ps->startColor = Color(1, 1, 1, 0.7f);
    ps->endColor = Color(1, 1, 1, 0);
    ps->maxParticles = 60;
    ps->sortingOrder = kBubbleOrder;
    ps->play();
    return ps;
}

// The controller's trailTemplate. The strip narrows from 0.9 to 0.15 and fades to clear white, and
// its order puts it above the water but below docks and boats.
TrailRenderer* makeTrail(GameObject* parent) {
    auto* t = GameObject::create("Trail", parent)->addComponent<TrailRenderer>();
    t->time = 1.4f;
    t->startWidth = 0.9f;
    t->endWidth = 0.15f;
    t->startColor = Color(1, 1, 1, 0.45f);
    t->endColor = Color(1, 1, 1, 0);
    t->minVertexDistance = 0.15f;
    t->sortingOrder = kTrailOrder;
    return t;
}

// The service animation of a need: its icon pulsing inside a turning ring.
GameObject* serviceAnimation(GameObject* container, const SpritePtr& icon) {
    GameObject* go = GameObject::create("ServiceAnimation", container);
    SpriteRenderer* ring = kit::worldSprite(go, "Ring", Q1_Art::serviceRing(), {.size = {1.9f, 1.9f}, .sortingOrder = kHolderOrder + 1});
    // Each loop adds a further full turn at linear speed, so the ring turns clockwise without end
    // and without a jump or pause between loops.
    tweenLocalRotate(ring->transform(), {0, 0, -360}, 2.0f, RotateMode::FastBeyond360).setRelative().setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
    SpriteRenderer* pic = kit::worldSprite(go, "Icon", icon, {.sortingOrder = kHolderOrder + 2});
    // Yoyo plays the growth to 1.2 and then back, 0.35 s each way, so one pulse lasts 0.7 s.
    tweenScale(pic->transform(), 1.2f, 0.35f).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
    return go;
}

// The controller's moverTemplate. It hangs every part of a ship under the hull's object and stores
// in the Q1_Mover the parts that change during play. The selection, need and result renderers
// start with no sprite.
Q1_Mover* makeShip(GameObject* parent) {
    const auto& d = Q1_SceneBuilder::sceneData();
    // The picture lists are made on the first call and shared by later ships. looks.front() below
    // needs at least one ship picture.
    static const std::vector<SpritePtr> looks = Q1_Art::shipSprites();
    static const std::vector<SpritePtr> icons = Q1_Art::needIcons();
    SpriteRenderer* hull = kit::worldSprite(parent, "Ship", looks.front(), {.size = d.shipSize, .sortingOrder = kShipOrder});
    GameObject* go = hull->gameObject();
    auto* m = go->addComponent<Q1_Mover>();
    m->shipRenderer = hull;
    m->moverSprites = looks;
    m->spriteList = icons;
    m->successSprite = kit::markSprite(true, 256);
    m->failSprite = kit::markSprite(false, 256);
    m->MoverSelectedIndicatorSprite = Q1_Art::selectionOutline();

    auto* collider = go->addComponent<CapsuleCollider2D>();
    // The capsule lies along the hull's length. Its height is 90 percent of the picture's, 1.62
    // for a 1.8 hull.
    collider->setDirection(CapsuleDirection2D::Horizontal);
    collider->setSize({d.shipSize.x, d.shipSize.y * 0.9f});
    m->capsuleCollider = collider;

    // The outline is larger than the hull, 5.3 x 2.6 against 4.4 x 1.8, and is drawn below it, so
    // only a margin of about 0.4 shows around the ship.
    m->selectionRenderer = kit::worldSprite(go, "Selection", nullptr, {.size = d.shipSize + Vec2{0.9f, 0.8f}, .sortingOrder = kSelectionOrder});
    // The stern is on the negative x side: -4.4 x 0.48 is about -2.1, just inside the hull's end
    // at -2.2. The ship picture therefore has to face positive x.
    m->bubble = bubbles(go, {-d.shipSize.x * 0.48f, 0, 0}, 0.35f);

    // The need: a bubble with the icon, the service bar beside it, and the service animation.
    GameObject* holder = GameObject::create("IndicatorHolder", go);
    // Everything that shows the need hangs under this one object, so it can be moved or hidden as
    // a whole.
    m->indicatorHolder = holder;
    kit::worldSprite(holder, "IconBubble", Q1_Art::iconBubble(), {.size = {1.9f, 1.9f}, .sortingOrder = kHolderOrder});
    m->indicatorRenderer = kit::worldSprite(holder, "Icon", nullptr, {.sortingOrder = kHolderOrder + 2});
    kit::worldSprite(holder, "BarFrame", Q1_Art::barFrame(), {.position = {1.4f, 0, 0}, .size = {0.44f, 1.64f}, .sortingOrder = kHolderOrder});
    // The frame is 1.64 high and centred on the holder, so its lower edge is at -0.82; the fill is
    // placed at -0.76, just inside that edge.
    SpriteRenderer* bar = kit::worldSprite(holder, "BarFill", Q1_Art::barFill(),
                                           {.position = {1.4f, -0.76f, 0}, .color = Color::rgba8(90, 220, 110), .sortingOrder = kHolderOrder + 1});
    // The first size is read from the mover's own fields, so the bar starts with the values the
    // mover holds.
    bar->transform()->setLocalScale({m->barWidth, m->scale, 0});
    // This field holds the transform of the green fill itself.
    m->indicatorBar_Mask = bar->transform();
    m->taskAnimationContainer = GameObject::create("TaskAnimations", holder);
    // One slot for each need icon, with the same index. A need without an icon keeps an empty
    // slot, so whoever runs an entry must check it first.
    m->taskAnimations.resize(icons.size());
    // Each entry is a factory, run later with the container to fill. It captures its own copy of
    // the sprite pointer, so it does not depend on the list.
    for (size_t need = 0; need < icons.size(); ++need)
        if (icons[need]) m->taskAnimations[need] = [icon = icons[need]](GameObject* c) { return serviceAnimation(c, icon); };

    // Order 28 lies just above the need's pictures, which reach 27, and below the clouds at 30.
    m->resultRenderer = kit::worldSprite(go, "Result", nullptr, {.size = {5, 5}, .sortingOrder = kBadgeOrder});

    // The sound is only prepared here; nothing in this function starts it.
    auto* engineSound = go->addComponent<AudioSource>();
    engineSound->setClip(AudioClip::forKey("Q1_BOAT_MOVING"));
    engineSound->setLoop(true);
    engineSound->setVolume(d.engineVolume);
    m->engineSound = engineSound;
    return m;
}

// The controller's dummyTemplate. A decoy is a smaller boat with a picture and foam only: it is
// given no collider, need indicator or engine sound here.
Q1_DummyMover* makeDecoy(GameObject* parent) {
    const auto& d = Q1_SceneBuilder::sceneData();
    static const std::vector<SpritePtr> looks = Q1_Art::decoySprites();
    SpriteRenderer* r = kit::worldSprite(parent, "Decoy", looks.front(), {.size = d.decoySize, .sortingOrder = kDecoyOrder});
    auto* decoy = r->gameObject()->addComponent<Q1_DummyMover>();
    decoy->spriteRenderer = r;
    decoy->dummySprites = looks;
    // -2.6 x 0.46 is about -1.2, just inside the decoy's stern at -1.3.
    decoy->bubble = bubbles(r->gameObject(), {-d.decoySize.x * 0.46f, 0, 0}, 0.22f);
    return decoy;
}

// A round button of the panel at (x, row) with its face.
template <class B>
B* makeButton(GameObject* parent, const std::string& name, float x, Color face) {
    // B must be a component with an image field that takes the disc's renderer. The concrete type
    // is returned so that build can fill the fields of that class.
    const auto& d = Q1_SceneBuilder::sceneData();
    SpriteRenderer* disc = kit::worldSprite(parent, name, Q1_Art::buttonDisc(),
                                            {.position = {x, d.buttonRowY, 0}, .size = {d.buttonDiameter, d.buttonDiameter},
                                             .color = face, .sortingOrder = kButtonOrder});
    auto* collider = disc->gameObject()->addComponent<CircleCollider2D>();
    // A diameter of 3.4 gives a radius of about 1.6, slightly inside the drawn edge at 1.7.
    collider->setRadius(d.buttonDiameter * 0.47f);
    auto* b = disc->gameObject()->addComponent<B>();
    b->image = disc;
    return b;
}

// The rim has the disc's size and lies one order above it; icons go one order higher still.
void rim(GameObject* button, Color c) {
    const float s = Q1_SceneBuilder::sceneData().buttonDiameter;
    kit::worldSprite(button, "Rim", Q1_Art::buttonRim(), {.size = {s, s}, .color = c, .sortingOrder = kButtonOrder + 1});
}

} // namespace

// One record for the whole program, created on first use and returned by reference. A change made
// after build still affects ships and decoys created later, since their factories read it again.
Q1_SceneBuilder::SceneData& Q1_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

// Only the function is passed on, so nothing of the scene exists until the registry calls build.
void Q1_SceneBuilder::registerScene() {
    games::registerControllerVersion(Q1_PathController::kGameId, Q1_PathController::kAddress, build);
}

// The steps depend on their order: the controller must exist before its fields are filled, and its
// colours must be set before the buttons take their faces from them.
void Q1_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .background = d.deepSea});

    // The controller (its components wake once the scene is built).
    GameObject* controllerObject = GameObject::create(Q1_PathController::kObjectName);
    auto* pc = controllerObject->addComponent<Q1_PathController>();
    pc->cam = cam;
    // The button faces below read this list through kRed, kYellow and kBlue, so its order must
    // match those constants.
    pc->mixButtonColors = {Color::rgba8(232, 64, 56),  Color::rgba8(250, 208, 48), Color::rgba8(52, 120, 236),
                           Color::rgba8(248, 140, 40), Color::rgba8(150, 76, 210), Color::rgba8(60, 176, 84)};
    // Fills entries 6 to 10 with white, so that an index up to 10, the switch's id, stays inside
    // the list.
    pc->mixButtonColors.resize(11, Color::white());

    // The sea, fitted to the screen, with its water strip.
    GameObject* background = GameObject::create("Background");
    background->addComponent<Q1_Background>();
    // The sea and the water layer are children of this object, so its scaling reaches both.
    background->addComponent<Q1_ScaleManager>();
    // The orthographic size is half the view's height: 20 gives a view 40 high and, on a 1080 x
    // 1920 screen, 22.5 wide.
    const float viewH = d.cameraSize * 2, viewW = viewH * 1080.0f / 1920.0f;
    // The extra 2 leaves one unit beyond each edge of the view.
    kit::worldSprite(background, "Sea", SpriteFactory::gradient(8, 256, d.sea, d.deepSea),
                     {.size = {viewW + 2, viewH + 2}, .sortingOrder = kSeaOrder});
    GameObject* waterLayer = GameObject::create("WaterLayer", background);
    waterLayer->transform()->setLocalScale({d.waterLayerScale, d.waterLayerScale, 1});
    // Dividing by the layer's scale cancels it: 28.5 / 0.15 = 190 local units appear 28.5 wide.
    // The added 6 gives the strip 3 spare units on each side for its movement.
    const float rippleW = (viewW + 6) / d.waterLayerScale, rippleH = (viewH + 2) / d.waterLayerScale;
    SpriteRenderer* water = kit::worldSprite(waterLayer, "Water", Q1_Art::ripples(), {.size = {rippleW, rippleH}, .sortingOrder = kRippleOrder});
    pc->water = water->transform();

    // The docks, each a pontoon with a crane that swings over its berth.
    pc->parent = GameObject::create("Harbour");
    // Pointers to the controller's three separate fields, so that one loop can fill them. Index i
    // also selects the position and angles in SceneData.
    std::array<Ref<Transform>*, 3> docks{&pc->dest0, &pc->dest1, &pc->dest2};
    for (size_t i = 0; i < docks.size(); ++i) {
        GameObject* dock = GameObject::create("dest" + std::to_string(i));
        dock->transform()->setPosition(d.docks[i]);
        *docks[i] = dock->transform();
        SpriteRenderer* pontoon = kit::worldSprite(dock, "Pontoon", Q1_Art::pontoon(), {.size = {1.8f, 6.4f}, .sortingOrder = kDockOrder});
        // Only the pontoon's picture is turned, not the dock, so the crane's angle does not depend
        // on it.
        pontoon->transform()->setLocalEulerAngles({0, 0, d.pontoonAngles[i]});
        GameObject* mount = GameObject::create("CraneMount", dock);
        // The mount carries the rest angle, so the arm starts with no rotation of its own. At dock
        // 0 the mount stands at 270, and an arm turned 90 degrees clockwise points to 180.
        mount->transform()->setLocalEulerAngles({0, 0, d.craneAngles[i]});
        kit::worldSprite(mount, "CraneBase", Q1_Art::craneBase(), {.size = {1.1f, 1.1f}, .sortingOrder = kCraneOrder});
        SpriteRenderer* arm = kit::worldSprite(mount, "Crane", Q1_Art::craneArm(),
                                               {.size = {d.craneReach + 0.3f, 0.56f}, .sortingOrder = kCraneOrder + 1});
        // Added in dock order, so cranes[i] belongs to dest i.
        pc->cranes.emplace_back(arm->transform());
    }

    // The clouds drift above everything but the buttons.
    GameObject* clouds = GameObject::create("Clouds");
    clouds->transform()->setLocalScale({d.cloudLayerScale, d.cloudLayerScale, 1});
    auto* cc = clouds->addComponent<Q1_CloudController>();
    // Cancels the layer's scale: 8 x 4 becomes 80 x 40 local units and still appears as 8 x 4. The
    // second cloud appears as 10.4 x 5.2.
    const Vec2 cloudSize = Vec2{8, 4} / d.cloudLayerScale;
    cc->cloud1 = kit::worldSprite(clouds, "Cloud1", Q1_Art::cloud(), {.size = cloudSize, .sortingOrder = kCloudOrder})->transform();
    cc->cloud2 = kit::worldSprite(clouds, "Cloud2", Q1_Art::cloud(), {.size = cloudSize * 1.3f, .sortingOrder = kCloudOrder})->transform();

    // Functions, not objects, are stored here; the controller calls them with a parent whenever it
    // needs a new one.
    pc->moverTemplate = makeShip;
    pc->dummyTemplate = makeDecoy;
    pc->trailTemplate = makeTrail;

    // The button panel: the colour set (red, yellow, blue, mix) and the service set (repair,
    // battery, oil) share the slots from the left; the switch stands at the right. Keys 1 to
    // 4 press the slots, Space the switch.
    const float panelH = d.panelTop + d.cameraSize + 1;
    // With these numbers the panel reaches from -13.1 down to -21 and 2 units past each side of a
    // 22.5 wide view, so its lower corners lie off the screen.
    kit::worldSprite(nullptr, "ButtonPanel", SpriteFactory::roundedRect(40),
                     {.position = {0, d.panelTop - panelH * 0.5f + 0.4f, 0}, .size = {viewW + 4, panelH + 0.8f},
                      .color = Color::rgba8(12, 26, 48, 225), .sortingOrder = kPanelOrder});
    GameObject* buttonRoot = GameObject::create("Buttons");
    static const std::vector<SpritePtr> icons = Q1_Art::needIcons();
    const auto& c = pc->mixButtonColors;
    auto* red = makeButton<Q1_RedButton>(buttonRoot, "RedButton", d.buttonSlotsX[0], c[Q1_PathController::kRed]);
    auto* yellow = makeButton<Q1_YellowButton>(buttonRoot, "YellowButton", d.buttonSlotsX[1], c[Q1_PathController::kYellow]);
    auto* blue = makeButton<Q1_BlueButton>(buttonRoot, "BlueButton", d.buttonSlotsX[2], c[Q1_PathController::kBlue]);
    for (Q1_Button* b : std::initializer_list<Q1_Button*>{red, yellow, blue}) rim(b->gameObject(), Color(1, 1, 1, 0.9f));
    // A generic lambda, so each button keeps its own class on return. The button's id picks its
    // icon: repair, id 6, takes icons[6], so the icon list must reach the service ids.
    auto serviceButton = [&](auto* b, Color rimColor) {
        rim(b->gameObject(), rimColor);
        kit::worldSprite(b->gameObject(), "Icon", icons[static_cast<size_t>(b->button_ID)],
                         {.size = {d.buttonDiameter * 0.62f, d.buttonDiameter * 0.62f}, .sortingOrder = kButtonOrder + 2});
        b->pathController = pc;
        return b;
    };
    auto* repair = serviceButton(makeButton<Q1_RepairButton>(buttonRoot, "RepairButton", d.buttonSlotsX[0], Color::white()),
                                 Color::rgba8(246, 150, 40));
    auto* battery = serviceButton(makeButton<Q1_BatteryButton>(buttonRoot, "BatteryButton", d.buttonSlotsX[1], Color::white()),
                                  Color::rgba8(64, 196, 96));
    auto* oil = serviceButton(makeButton<Q1_OilButton>(buttonRoot, "OilButton", d.buttonSlotsX[2], Color::white()),
                              Color::rgba8(70, 60, 52));
    auto* mix = makeButton<Q1_MixButton>(buttonRoot, "MixButton", d.buttonSlotsX[3], Color::white());
    mix->pathController = pc;
    // The two halves lie over the white disc at its full size; index 0 draws halfDisc(false) and
    // index 1 halfDisc(true).
    for (int half = 0; half < 2; ++half)
        mix->halves[static_cast<size_t>(half)] =
            kit::worldSprite(mix->gameObject(), half == 0 ? "Half1" : "Half2", Q1_Art::halfDisc(half == 1),
                             {.size = {d.buttonDiameter, d.buttonDiameter}, .sortingOrder = kButtonOrder + 1});
    rim(mix->gameObject(), Color::rgba8(120, 130, 150));
    pc->mixButton = mix;
    auto* swap = makeButton<Q1_SwitchButton>(buttonRoot, "SwitchButton", d.switchX, Color::rgba8(40, 70, 120));
    rim(swap->gameObject(), Color(1, 1, 1, 0.9f));
    kit::worldSprite(swap->gameObject(), "Arrows", Q1_Art::switchArrows(),
                     {.size = {d.buttonDiameter * 0.6f, d.buttonDiameter * 0.6f}, .sortingOrder = kButtonOrder + 2});
    swap->pathController = pc;
    // Positions in this list are not ids: repair is at index 3 but has id 6. The switch is left
    // out because it belongs to neither set.
    pc->buttons = {red, yellow, blue, repair, battery, oil, mix};
    const std::array<int, 4> slotKeys{SDLK_1, SDLK_2, SDLK_3, SDLK_4};
    // Keys 1 to 3 are each bound to both buttons of a slot, because the two sets take turns there.
    // Key 4 belongs to the mix button alone.
    KeyBinding::bind(red->gameObject(), {slotKeys[0]});
    KeyBinding::bind(repair->gameObject(), {slotKeys[0]});
    KeyBinding::bind(yellow->gameObject(), {slotKeys[1]});
    KeyBinding::bind(battery->gameObject(), {slotKeys[1]});
    KeyBinding::bind(blue->gameObject(), {slotKeys[2]});
    KeyBinding::bind(oil->gameObject(), {slotKeys[2]});
    KeyBinding::bind(mix->gameObject(), {slotKeys[3]});
    KeyBinding::bind(swap->gameObject(), {SDLK_SPACE});
    // No set shows before play starts.
    for (Q1_Button* b : {static_cast<Q1_Button*>(red), static_cast<Q1_Button*>(yellow), static_cast<Q1_Button*>(blue),
                         static_cast<Q1_Button*>(repair), static_cast<Q1_Button*>(battery), static_cast<Q1_Button*>(oil),
                         static_cast<Q1_Button*>(mix)})
        b->gameObject()->setActive(false);

    // The interface: the elapsed seconds (the top bar's timer is hidden during play).
    Canvas* canvas = kit::gameCanvas("Q1_Canvas");
    canvas->gameObject()->addComponent<Q1_UIController>();
    GameObject* root = canvas->gameObject();
    Image* chip = UI::panel(root, "TimeChip", Color::rgba8(12, 26, 48, 200), 40, {220, 150});
    chip->rectTransform()->setAnchoredPosition(d.timePosition);
    // The chip is for display only and must not catch presses.
    chip->raycastTarget = false;
    Text* caption = kit::label(chip->gameObject(), "Caption", "TIME", 34, Color::rgba8(170, 200, 230), {0, 42}, {200, 50});
    caption->setBold(true);
    Text* seconds = kit::label(chip->gameObject(), "Seconds", "0", 70, Color::white(), {0, -18}, {200, 90});
    seconds->setBold(true);
    // The caption stays fixed; only the number is handed to the controller.
    pc->timeText = seconds;
    pc->canvas = canvas;
}

// A plain function for registering the scene, so that a caller needs no Q1 header.
void games::scenes::Rurudi_Zurezudazo_Q1() { Q1_SceneBuilder::registerScene(); }
