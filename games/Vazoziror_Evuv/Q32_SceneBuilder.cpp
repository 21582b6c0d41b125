/*
 * Builds the game's scene in code from one shared set of layout values. The build function creates
 * the camera and the controller first, because the helpers for the sea, the target and its
 * indicator store what they make in that controller. The interface follows, and its controls are
 * linked to the controller both ways. Ships are not created during the build: the controller
 * receives a function that makes one whenever it is called.
 */
#include "games/Vazoziror_Evuv/Q32_SceneBuilder.h"

#include <SDL_keycode.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/Vazoziror_Evuv/Q32_Art.h"
#include "games/Vazoziror_Evuv/Q32_BoostButton.h"
#include "games/Vazoziror_Evuv/Q32_MainController.h"
#include "games/Vazoziror_Evuv/Q32_MapScrollController.h"
#include "games/Vazoziror_Evuv/Q32_MorseButton.h"
#include "games/Vazoziror_Evuv/Q32_Ship.h"
#include "games/Vazoziror_Evuv/Q32_ShipModel.h"
#include "games/Vazoziror_Evuv/Q32_Wall.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

using SceneData = Q32_SceneBuilder::SceneData;
const SceneData& data() { return Q32_SceneBuilder::sceneData(); }

// Sorting orders of the world.
constexpr int kSeaOrder = -20, kShoreOrder = -15, kGateOrder = -10, kRingOrder = 2, kHullOrder = 4, kBurstOrder = 6,
              kArrowOrder = 10, kLabelOrder = 12, kIndicatorOrder = 14;
// Sprites lying flat on the sea in a ship's frame (whose y is the world's z).
const Vec3 kFlat{90, 0, 0};

// Sets up one burst of count particles at time 0 that fades to clear grey. The size factor scales
// speed and particle size together: 1.4 gives speeds from 1.68 to 4.9 and sizes from 0.35 to 0.84.
ParticleSystem* burst(GameObject* parent, const char* name, Color c, float size, int count) {
    auto* ps = GameObject::create(name, parent)->addComponent<ParticleSystem>();
    ps->sortingOrder = kBurstOrder;
    ps->bursts = {{0, count}};
    ps->duration = 1;
    ps->startLifetime = 0.9f;
    ps->startSpeedMin = 1.2f * size, ps->startSpeedMax = 3.5f * size;
    ps->startSizeMin = 0.25f * size, ps->startSizeMax = 0.6f * size;
    ps->startColor = c;
    ps->endColor = Color(0.3f, 0.3f, 0.3f, 0);
    return ps;
}

// Makes one complete ship under parent and returns its component with the references to body,
// models, label, signs and effects filled in. The layout values are read again on each call, so a
// change to them reaches the ships made afterwards.
Q32_Ship* makeShip(GameObject* parent, Camera* cam) {
    const SceneData& d = data();
    GameObject* go = GameObject::create("Ship", parent);
    auto* body = go->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setDrag(0);
    // A collision can push the ship across the sea but neither lift it off its plane nor spin its
    // body.
    body->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    go->addComponent<BoxCollider>()->setSize(d.hullCollider);
    auto* ship = go->addComponent<Q32_Ship>();
    ship->rb = body;

    GameObject* models = GameObject::create("Models", go);
    // One model is made for each tint, in the same order, so ships[i] is the hull coloured with
    // tints[i].
    for (size_t i = 0; i < d.tints.size(); ++i) {
        GameObject* model = GameObject::create("Model_" + std::to_string(i), models);
        SpriteRenderer* hull = kit::worldSprite(model, "Hull", Q32_Art::ship(), {.size = d.hullSize, .color = d.tints[i], .sortingOrder = kHullOrder});
        hull->transform()->setLocalEulerAngles(kFlat);
        hull->gameObject()->addComponent<Q32_ShipModel>()->ship = ship;
        ship->ships.emplace_back(model);
    }

    SpriteRenderer* ring = kit::worldSprite(go, "SelectedIndicator", Q32_Art::selectionRing(),
                                            {.size = {d.ringSize, d.ringSize}, .sortingOrder = kRingOrder});
    ring->transform()->setLocalEulerAngles(kFlat);
    ship->selectedIndicator = ring->gameObject();

    // The trigger reports overlaps without blocking anything, so it sits on a child of its own
    // beside the solid hull collider of the root.
    GameObject* zone = GameObject::create("WarningZone", go);
    auto* trigger = zone->addComponent<BoxCollider>();
    trigger->setSize(d.warningZone);
    trigger->setIsTrigger(true);

    // The code label and the warning sign above it face the camera.
    GameObject* labelRoot = GameObject::create("ShipText", go);
    Text* code = kit::worldLabel(labelRoot, "Code", "", {4.8f, 2.0f}, d.labelFont, Color::white(), cam, kLabelOrder);
    code->setBold(true);
    // Dots and dashes sit on the text's baseline: the line is raised to centre them.
    code->rectTransform()->setAnchoredPosition({0, d.labelFont * 0.3f});
    // The offset goes on the text's parent and so carries the back panel along, while the baseline
    // correction above moves the text alone.
    code->rectTransform()->parent()->gameObject()->transform()->setLocalPosition({0, d.labelOffset, 0});
    Image* back = UI::panel(code->rectTransform()->parent()->gameObject(), "Back", Color(0.05f, 0.1f, 0.18f, 0.72f), 56, {460, 190});
    back->raycastTarget = false;
    // Siblings are drawn in order, so the panel has to come before the text or it would cover the
    // code.
    back->rectTransform()->setAsFirstSibling();
    ship->shipTextObject = labelRoot;
    ship->shipText = code;
    // As a child of the label root the sign stays with the label, 1.9 above its offset and one
    // sorting order in front.
    SpriteRenderer* warning = kit::worldSprite(labelRoot, "CollisionWarning", Q32_Art::warningSign(),
                                               {.position = {0, d.labelOffset + 1.9f, 0}, .size = {1.8f, 1.63f}, .sortingOrder = kLabelOrder + 1});
    ship->collisionWarningIndicator = warning->gameObject();

    SpriteRenderer* arrow = kit::worldSprite(go, "DirectionIndicator", Q32_Art::arrow(),
                                             {.size = {d.arrowSize, d.arrowSize * 0.75f}, .sortingOrder = kArrowOrder});
    arrow->gameObject()->setActive(false);
    ship->directionIndicator = arrow->gameObject();

    // The order is part of the list: entry 0 is the fire burst, entry 1 the smoke.
    ship->explosions.emplace_back(burst(go, "Explosion", Color::rgba8(255, 150, 40), 1.4f, 40));
    ship->explosions.emplace_back(burst(go, "Smoke", Color::rgba8(90, 90, 96, 220), 1.0f, 24));
    return ship;
}

// Creates the water, the four walls, the edge markers and the target gate, and hands the markers,
// the gate and its lights to the controller.
void makeSea(Q32_MainController* game) {
    const SceneData& d = data();
    GameObject* sea = GameObject::create("Sea");
    const float w = d.seaRight - d.seaLeft, h = d.seaTop - d.seaBottom;
    // The water is centred here. Five tiles a side, 24 apart, reach about 60 units each way, and
    // their size of 24.05 makes neighbours overlap by 0.05 so that no seam shows.
    const Vec2 mid{(d.seaLeft + d.seaRight) / 2, (d.seaTop + d.seaBottom) / 2};
    // The water reaches well past the walls so that no edge of it shows.
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            kit::worldSprite(sea, "Water", Q32_Art::sea(),
                             {.position = {mid.x + static_cast<float>(x) * 24, mid.y + static_cast<float>(y) * 24, 0.2f},
                              .size = {24.05f, 24.05f}, .sortingOrder = kSeaOrder});
    (void)w;
    (void)h;

    struct WallSpec {
        const char* name;
        Vec2 at, size;
    };
    // Each wall is centred half a thickness outside the sea, which puts its inner face exactly on
    // the edge: a left edge at -30 and a thickness of 2 give a centre at -31, spanning -32 to -30.
    // The extra 2 * t in length closes the corners.
    const float t = d.wallThickness;
    const WallSpec walls[] = {
        {"WallLeft", {d.seaLeft - t / 2, mid.y}, {t, h + 2 * t}},
        {"WallRight", {d.seaRight + t / 2, mid.y}, {t, h + 2 * t}},
        {"WallBottom", {mid.x, d.seaBottom - t / 2}, {w + 2 * t, t}},
        {"WallTop", {mid.x, d.seaTop + t / 2}, {w + 2 * t, t}},
    };
    for (const WallSpec& s : walls) {
        SpriteRenderer* wall = kit::worldSprite(sea, s.name, Q32_Art::shore(), {.position = {s.at.x, s.at.y, 0}, .size = s.size, .sortingOrder = kShoreOrder});
        // The depth of 4 lets the collider reach 2 units to either side of the sea plane at z = 0.
        wall->gameObject()->addComponent<BoxCollider>()->setSize({s.size.x, s.size.y, 4});
        wall->gameObject()->addComponent<Q32_Wall>();
    }

    // Edge markers: left, top, right.
    const Vec3 markers[] = {{d.seaLeft + d.markerInset, mid.y, 0}, {mid.x, d.seaTop - d.markerInset, 0}, {d.seaRight - d.markerInset, mid.y, 0}};
    const char* names[] = {"SpawnWallLeft", "SpawnWallTop", "SpawnWallRight"};
    // Marker, name and spawnWalls slot share one index, so a new order has to be made in both
    // arrays.
    for (int i = 0; i < 3; ++i) {
        GameObject* m = GameObject::create(names[i], sea);
        m->transform()->setPosition(markers[i]);
        game->spawnWalls[static_cast<size_t>(i)] = m;
    }

    // The target gate: a solid body that is neither a ship nor a wall.
    GameObject* gate = GameObject::create("Target");
    gate->transform()->setPosition(markers[0]);  // out of view until play places it
    kit::worldSprite(gate, "Gate", Q32_Art::gate(), {.size = d.gateSize, .sortingOrder = kGateOrder});
    gate->addComponent<BoxCollider>()->setSize({d.gateSize.x, d.gateSize.y, 4});
    // One burst sits at each end of the gate, half its height above and below the centre.
    for (float y : {-d.gateSize.y / 2, d.gateSize.y / 2}) {
        ParticleSystem* lights = burst(gate, "TargetLights", Color::rgba8(255, 230, 90), 1.2f, 30);
        lights->transform()->setLocalPosition({0, y, -0.2f});
        game->lightObjects.emplace_back(lights);
    }
    game->mapObjects = gate;
}

// Badge and arrow are created without a parent, so turning the arrow leaves the badge upright.
// Both start hidden.
void makeTargetIndicator(Q32_MainController* game) {
    SpriteRenderer* badge = kit::worldSprite(nullptr, "TargetIndicator", SpriteFactory::circle(128, Color::rgba8(255, 214, 50)),
                                             {.size = {2.2f, 2.2f}, .sortingOrder = kIndicatorOrder});
    kit::worldSprite(badge->gameObject(), "Gate", Q32_Art::gate(), {.size = {0.6f, 1.8f}, .sortingOrder = kIndicatorOrder + 1});
    SpriteRenderer* arrow = kit::worldSprite(nullptr, "TargetIndicatorArrow", Q32_Art::arrow(),
                                             {.size = {1.8f, 1.35f}, .color = Color::rgba8(255, 236, 150), .sortingOrder = kIndicatorOrder + 2});
    badge->gameObject()->setActive(false);
    arrow->gameObject()->setActive(false);
    game->targetIndicatorObject = badge->gameObject();
    game->targetIndicatorArrow = arrow->gameObject();
}

// Keeps the target indicator's arrow next to its badge, on the target's side.
class Q32_IndicatorArrowFollow : public Component {
public:
    Ref<GameObject> badge;
    // Runs after the frame's updates, so the arrow uses the place the badge has just been given
    // and does not trail behind it.
    void lateUpdate() override {
        GameObject* b = badge.get();
        if (!b) return;
        // The arrow's heading is its local negative x axis. Unrotated it sits 0.35 to the left of
        // the badge; turned by 180 degrees about z it sits 0.35 to the right.
        const Vec3 dir = transform()->rotation() * Vec3{-1, 0, 0};
        transform()->setPosition(b->transform()->position() + dir * 0.35f);
    }
};

// B must offer buttonImage and a two-entry sprites array, with the released picture first and the
// pressed one second. The caller still has to set the controller reference.
template <class B>
B* roundButton(GameObject* root, const char* name, Q32_Art::Button which, Vec2 at, float size) {
    Image* img = UI::image(root, name, Color::white(), Q32_Art::button(which, false), {size, size});
    img->rectTransform()->setAnchoredPosition(at);
    auto* b = img->gameObject()->addComponent<B>();
    b->buttonImage = img;
    b->sprites = {Q32_Art::button(which, false), Q32_Art::button(which, true)};
    return b;
}

} // namespace

// The single instance is created on first use and handed out by reference, so values changed
// before the build shape the scene.
Q32_SceneBuilder::SceneData& Q32_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

void Q32_SceneBuilder::registerScene() { SceneManager::registerAddress(Q32_MainController::kGameId, build); }

void Q32_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographic = false,
                                   .fieldOfView = d.fieldOfView,
                                   .position = d.cameraPosition,
                                   .background = d.sky,
                                   .nearClip = 50,
                                   .farClip = 600});
    // The map scroll controller measures its follow offset from this pose when it starts, so a new
    // camera position or look-at point needs no matching number there.
    cam->transform()->setRotation(Quat::lookRotation(d.cameraLooksAt - d.cameraPosition, {0, 1, 0}));

    auto* game = GameObject::create("Q32_MainController")->addComponent<Q32_MainController>();
    game->cam = cam;
    // Taken from the same edges as the walls, so the controller's area and the solid borders
    // agree. Edges at -30 and 30 give a width of 60.
    game->insideWallsRect = {d.seaLeft, d.seaBottom, d.seaRight - d.seaLeft, d.seaTop - d.seaBottom};
    game->shipContainer = GameObject::create("Ships");
    // The function outlives this call, so it captures the camera pointer by value and no reference
    // to a local.
    game->shipInstance = [cam](GameObject* parent) { return makeShip(parent, cam); };
    auto* loop = game->gameObject()->addComponent<AudioSource>();
    loop->setClip(AudioClip::tone("Q32_BoostLoop", 96, 1.0f));
    loop->setLoop(true);
    loop->setVolume(d.boostVolume);
    // The looping tone is fully set up but stays silent until the source is enabled.
    loop->setEnabled(false);
    game->boostSoundSource = loop;

    makeSea(game);
    makeTargetIndicator(game);
    // Can only be attached now, since the call above creates both the arrow and the badge it
    // follows.
    game->targetIndicatorArrow->addComponent<Q32_IndicatorArrowFollow>()->badge = game->targetIndicatorObject;

    // The interface: the sea's touch area under everything, the code label, the controls.
    Canvas* canvas = kit::gameCanvas("Q32_Canvas");
    GameObject* root = canvas->gameObject();
    // Fully clear, this image is there to catch the pointer for panning. It is created before the
    // controls, so they lie above it and get their own touches.
    Image* area = UI::image(root, "MapArea", Color(0, 0, 0, 0), nullptr, {1080, 1920});
    area->rectTransform()->stretchToParent();
    auto* scroll = area->gameObject()->addComponent<Q32_MapScrollController>();
    scroll->cam = cam;
    scroll->mc = game;

    Image* codePanel = UI::panel(root, "CodePanel", Color(0.04f, 0.08f, 0.16f, 0.45f), 44, {400, 110});
    // The panel lets touches through to the map area beneath it.
    codePanel->raycastTarget = false;
    codePanel->rectTransform()->setAnchoredPosition(d.codePanelAt);
    kit::label(codePanel->gameObject(), "CodeCaption", "CODE", 30, Color(1, 1, 1, 0.6f), {0, 78}, {300, 40});
    Text* morse = kit::label(codePanel->gameObject(), "MorseText", "", 96, Color::white(), {0, 28}, {380, 110});
    morse->setBold(true);
    game->morseText = morse;

    Joystick* stick = UI::joystick(root, "Joystick", d.joystickSize);
    stick->rectTransform()->setAnchoredPosition(d.joystickAt);
    game->joystick = stick;

    auto* boost = roundButton<Q32_BoostButton>(root, "BoostButton", Q32_Art::Button::BOOST, d.boostAt, d.boostSize);
    boost->mc = game;
    game->boostButton = boost;
    KeyBinding::bind(boost->gameObject(), {SDLK_LSHIFT, SDLK_RSHIFT});

    auto* morseKey = roundButton<Q32_MorseButton>(root, "MorseButton", Q32_Art::Button::MORSE, d.morseAt, d.morseSize);
    morseKey->mc = game;
    auto* spark = GameObject::create("Spark", morseKey->gameObject())->addComponent<ParticleSystem>();
    spark->bursts = {{0, 14}};
    spark->duration = 0.4f;
    spark->startLifetime = 0.35f;
    // Under the canvas, speeds and sizes are in interface units, hence the large numbers: at 420
    // for 0.35 s a spark flies 147 units.
    spark->startSpeedMin = 200, spark->startSpeedMax = 420;
    spark->startSizeMin = 14, spark->startSizeMax = 26;
    spark->startColor = Color::rgba8(255, 240, 160);
    spark->endColor = Color::rgba8(255, 160, 60, 0);
    morseKey->spark = spark;
    game->morseButton = morseKey;
    KeyBinding::bind(morseKey->gameObject(), {SDLK_SPACE});

    // The positions are copied once, so this must come after the controls are placed, and moving a
    // control later does not move its indicator. Slots 0 and 4 to 6 are not set here and keep
    // their zero vectors.
    game->indicatorPoses[1] = morseKey->transform()->localPosition();
    game->indicatorPoses[2] = stick->transform()->localPosition();
    game->indicatorPoses[3] = boost->transform()->localPosition();
}

void games::scenes::Vazoziror_Evuv() { Q32_SceneBuilder::registerScene(); }
