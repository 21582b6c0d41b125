/*
 * Assembles the whole scene in code, with most sizes and positions taken from one shared
 * SceneData. build runs in a fixed order because later objects store pointers to earlier ones:
 * camera, controller, interface with the joystick, plane, clouds, star. The plane and the star are
 * made at once, while missiles, rockets, power-ups, explosions and flares are handed over as
 * functions that make a fresh object under a given parent. Small helpers build the shared pieces,
 * such as trails, markers and enemies, and one list of sorting orders decides what covers what.
 */
#include "games/Doz_Aza/Q37_SceneBuilder.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UI.h"
#include "games/Doz_Aza/Q37_Art.h"
#include "games/Doz_Aza/Q37_Background.h"
#include "games/Doz_Aza/Q37_FlaresCollectible.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Missile.h"
#include "games/Doz_Aza/Q37_Player.h"
#include "games/Doz_Aza/Q37_Rocket.h"
#include "games/Doz_Aza/Q37_ShieldCollectible.h"
#include "games/Doz_Aza/Q37_SpeedUpCollectible.h"
#include "games/Doz_Aza/Q37_StarCollectible.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using Icon = Q37_Art::Icon;

namespace {

using SceneData = Q37_SceneBuilder::SceneData;
// Looked up at each call, so a template that runs during play reads the current numbers, not a
// copy taken when the scene was built.
const SceneData& data() { return Q37_SceneBuilder::sceneData(); }

// Sorting orders of the world.
constexpr int kCloudOrder = -10, kPickUpOrder = 2, kTrailOrder = 3, kMissileOrder = 4, kRocketOrder = 5, kFireOrder = 6,
              kPlaneOrder = 7, kShieldOrder = 8, kBurstOrder = 9, kMarkerOrder = 12;

TrailRenderer* trail(GameObject* parent, const char* name, Vec3 at, float time, float width, Color c) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(at);
    auto* t = go->addComponent<TrailRenderer>();
    t->time = time;
    t->startWidth = width;
    t->endWidth = 0;
    t->startColor = c;
    // The end colour is the start colour with zero alpha, so the trail fades out without changing
    // its hue.
    t->endColor = Color(c.r, c.g, c.b, 0);
    t->minVertexDistance = 0.08f;
    t->sortingOrder = kTrailOrder;
    return t;
}

ParticleSystem* particles(GameObject* parent, const char* name, int order) {
    auto* ps = GameObject::create(name, parent)->addComponent<ParticleSystem>();
    ps->sortingOrder = order;
    return ps;
}

// size scales the speed and the size of the particles but not their lifetime. At 2.2, as for the
// plane, the top speed is 9.9 and the largest particle 1.21.
ParticleSystem* explosionBurst(GameObject* parent, Color c, float size) {
    ParticleSystem* ps = particles(parent, "Explosion", kBurstOrder);
    ps->bursts = {{0, 36}};
    ps->duration = 0.9f;
    ps->startLifetime = 0.8f;
    ps->startSpeedMin = 1.5f * size, ps->startSpeedMax = 4.5f * size;
    ps->startSizeMin = 0.2f * size, ps->startSizeMax = 0.55f * size;
    ps->startColor = c;
    ps->endColor = Color(0.35f, 0.33f, 0.32f, 0);
    return ps;
}

// A marker: a badge with a picture in it and a pointer that turns towards what it marks.
GameObject* marker(GameObject* parent, const char* name, SpritePtr picture) {
    // The parts scale with the badge: at 0.9 the pointer is 1.44 wide, so it sticks out round the
    // badge, and the picture is 0.648, so it fits inside.
    const float s = data().markerSize;
    SpriteRenderer* badge =
        kit::worldSprite(parent, name, Q37_Art::markerBadge(), {.size = {s, s}, .sortingOrder = kMarkerOrder});
    // The child's name matters: makeRocket finds it as "Pointer" to colour it.
    kit::worldSprite(badge->gameObject(), "Pointer", Q37_Art::markerPointer(),
                     {.size = {s * 1.6f, s * 1.6f}, .sortingOrder = kMarkerOrder});
    kit::worldSprite(badge->gameObject(), "Picture", std::move(picture),
                     {.size = {s * 0.72f, s * 0.72f}, .sortingOrder = kMarkerOrder + 1});
    // Hidden from the start, so that no marker shows before it has been placed.
    badge->gameObject()->setActive(false);
    return badge->gameObject();
}

template <class C>
C* pickUp(GameObject* parent, const char* name, Icon icon) {
    const SceneData& d = data();
    SpriteRenderer* sr = kit::worldSprite(parent, name, Q37_Art::icon(icon), {.size = {d.pickUpSize, d.pickUpSize}, .sortingOrder = kPickUpOrder});
    GameObject* go = sr->gameObject();
    auto* col = go->addComponent<CircleCollider2D>();
    col->setRadius(d.pickUpCollider);
    // A trigger reports the touch without pushing the plane off its course.
    col->setIsTrigger(true);
    auto* c = go->addComponent<C>();
    c->spriteRenderer = sr;
    return c;
}

// A power-up: its marker is its first child.
template <class C>
Q37Collectible* powerUp(GameObject* parent, const char* name, Icon icon) {
    C* c = pickUp<C>(parent, name, icon);
    // pickUp adds no children of its own, which is what makes the marker the first one. A child
    // added before this line would take its place.
    marker(c->gameObject(), "Marker", Q37_Art::icon(icon));
    return c;
}

// An enemy: its picture, a kinematic body moved by its transform and a box collider.
template <class E>
E* enemy(GameObject* parent, const char* name, SpritePtr picture, Vec2 size, Vec2 collider, int order) {
    SpriteRenderer* sr = kit::worldSprite(parent, name, std::move(picture), {.size = size, .sortingOrder = order});
    GameObject* go = sr->gameObject();
    auto* body = go->addComponent<Rigidbody2D>();
    // Hits and forces do not move a kinematic body, so the plane cannot knock an enemy off its
    // path.
    body->setBodyType(RigidbodyType2D::Kinematic);
    body->setGravityScale(0);
    go->addComponent<BoxCollider2D>()->setSize(collider);
    // Added after the renderer, the body and the collider, so that they exist when the class looks
    // for them in awake, as Q37_Rocket does.
    auto* e = go->addComponent<E>();
    e->spriteRenderer = sr;
    return e;
}

Q37_Missile* makeMissile(GameObject* parent) {
    const SceneData& d = data();
    auto* m = enemy<Q37_Missile>(parent, "Missile", Q37_Art::missile(), d.missileSize, d.missileCollider, kMissileOrder);
    // enemy creates the collider without returning it, so it is fetched back here.
    m->bc = m->gameObject()->getComponent<BoxCollider2D>();
    m->trail = trail(m->gameObject(), "Trail", {d.missileSize.x * 0.5f, 0, 0}, 0.5f, 0.22f, Color::rgba8(240, 240, 244, 170));
    return m;
}

Q37_Rocket* makeRocket(GameObject* parent) {
    const SceneData& d = data();
    auto* r = enemy<Q37_Rocket>(parent, "Rocket", Q37_Art::rocket(), d.rocketSize, d.rocketCollider, kRocketOrder);
    GameObject* go = r->gameObject();
    r->collider = go->getComponent<BoxCollider2D>();
    r->explosion = explosionBurst(go, Color::rgba8(255, 170, 50), 1.4f);
    // The trail starts at the tail, which is the +x end because the nose points to -x. With a
    // length of 2 that is x = 1.
    trail(go, "Trail", {d.rocketSize.x * 0.5f, 0, 0}, 0.6f, 0.35f, Color::rgba8(250, 236, 220, 190));
    // No picture is passed because the warning sign replaces the badge itself; the Picture child
    // stays empty.
    r->warn = marker(go, "Warning", nullptr);
    if (GameObject* w = r->warn.get()) {
        if (auto* badge = w->getComponent<SpriteRenderer>()) badge->sprite = Q37_Art::warningSign();
        if (GameObject* pointer = w->findChild("Pointer")) {
            if (auto* p = pointer->getComponent<SpriteRenderer>()) p->color = Color::rgba8(230, 50, 50);
        }
    }
    return r;
}

GameObject* makeFlares(GameObject* parent) {
    const SceneData& d = data();
    ParticleSystem* ps = particles(parent, "Flares", kBurstOrder);
    ps->loop = true;
    ps->duration = 0.5f;
    ps->rateOverTime = 90;
    ps->startLifetime = 0.45f;
    // Speed is distance over lifetime: 2 / 0.45 is about 4.4 units a second, so a particle fades
    // out just as it reaches the radius. Equal limits make the particles spread as an even ring.
    // Q37_Player::kFlaresRadius holds the same 2, so change the two together.
    ps->startSpeedMin = ps->startSpeedMax = d.flaresRadius / 0.45f;
    ps->startSizeMin = 0.15f, ps->startSizeMax = 0.3f;
    ps->startColor = Color::rgba8(255, 220, 90);
    ps->endColor = Color::rgba8(255, 80, 40, 0);
    // Emission starts here, so the caller need not play the system.
    ps->play();
    return ps->gameObject();
}

Q37_Player* makePlane(Camera* cam, Q37_MainController* game, Joystick* stick) {
    const SceneData& d = data();
    GameObject* go = GameObject::create(Q37_Player::kObjectName);
    auto* body = go->addComponent<Rigidbody2D>();
    body->setGravityScale(0);
    // Without this a collision could spin the body, and with it everything attached to the plane.
    body->setFreezeRotation(true);
    auto* col = go->addComponent<CircleCollider2D>();
    col->setRadius(d.planeCollider);
    auto* plane = go->addComponent<Q37_Player>();
    plane->rb = body;
    plane->mc = game;
    plane->cam = cam;
    plane->joystick = stick;

    // The plane is nested in three levels: the body moves, PlaneObject banks and PlaneModel
    // shakes. Separate transforms keep one movement from overwriting another.
    GameObject* banking = GameObject::create("PlaneObject", go);
    plane->planeObject = banking->transform();
    SpriteRenderer* model = kit::worldSprite(banking, "PlaneModel", Q37_Art::plane(),
                                             {.size = {d.planeSize, d.planeSize}, .sortingOrder = kPlaneOrder});
    plane->planeModel = model->transform();
    plane->planeSpriteRenderer = model;
    const float tip = d.planeSize * 0.45f;
    // The wing trails hang on the banking object, so the tips follow the bank; at a size of 1.8
    // they sit 0.81 to each side. The boost trail, the shield and the fire hang on the body and do
    // not bank.
    plane->trailLeft = trail(banking, "TrailLeft", {-tip, -0.15f, 0}, 0.5f, 0.08f, Color::rgba8(255, 255, 255, 200));
    plane->trailRight = trail(banking, "TrailRight", {tip, -0.15f, 0}, 0.5f, 0.08f, Color::rgba8(255, 255, 255, 200));
    plane->boostTrail = trail(go, "BoostTrail", {0, -d.planeSize * 0.45f, 0}, 0.7f, 0.5f, Color::rgba8(120, 210, 255, 220));

    SpriteRenderer* ring = kit::worldSprite(go, "Shield", SpriteFactory::ring(256, 20, Color::rgba8(140, 220, 255)),
                                            {.size = {d.shieldSize, d.shieldSize}, .color = Color(1, 1, 1, 0.85f),
                                             .sortingOrder = kShieldOrder});
    plane->shield = ring->gameObject();

    // Its order is below the plane's, so the flames show behind the picture, while the shield and
    // the explosion are drawn in front.
    ParticleSystem* fire = particles(go, "Fire", kFireOrder);
    fire->loop = true;
    fire->rateOverTime = 40;
    fire->startLifetime = 0.7f;
    fire->startSpeedMin = 0.3f, fire->startSpeedMax = 1.2f;
    fire->startSizeMin = 0.25f, fire->startSizeMax = 0.5f;
    fire->startColor = Color::rgba8(255, 150, 40, 230);
    fire->endColor = Color::rgba8(70, 64, 60, 0);
    fire->transform()->setLocalPosition({0, -0.2f, 0});
    plane->particleOnFire = fire;
    plane->particleExplosion = explosionBurst(go, Color::rgba8(255, 140, 40), 2.2f);

    auto* engineSound = go->addComponent<AudioSource>();
    engineSound->setLoop(true);
    engineSound->setVolume(d.engineVolume);
    plane->boostInactiveSound = AudioClip::forKey("Q37_PlaneEngine");
    plane->boostActiveSound = AudioClip::forKey("Q37_PlaneEngineBoost");
    // The source begins with the normal loop, and nothing here plays it. The plane keeps both
    // clips so that it can swap them.
    engineSound->setClip(plane->boostInactiveSound);
    plane->planeAudioSource = engineSound;
    // The function itself is stored, not its result: each call makes a new flares object.
    plane->flr = makeFlares;
    return plane;
}

void makeBackground(Q37_Player* plane) {
    const SceneData& d = data();
    GameObject* go = GameObject::create("Background");
    auto* bg = go->addComponent<Q37_Background>();
    bg->player = plane;
    bg->cloudOffsetX = d.cloudOffsetX;
    bg->cloudOffsetY = d.cloudOffsetY;
    bg->cloudSprites = Q37_Art::clouds();
    // A field that covers the view however far the plane gets before the next jump.
    const float halfWidth = static_cast<float>(d.cloudOffsetX) + d.cameraSize * 0.7f;
    // With the default numbers the field reaches 20 + 6.3 = 26.3 to each side and 30 + 10.8 = 40.8
    // up and down.
    const float halfHeight = static_cast<float>(d.cloudOffsetY) + d.cameraSize * 1.2f;
    // A fixed seed gives the same clouds at each build. An extra draw in the loop would change the
    // clouds after it.
    Rng rng(37);
    // The defaults give 10 rows of 7 clouds, 70 in all. Both spacings must be above zero, or the
    // loops would not end.
    for (float y = -halfHeight; y <= halfHeight; y += d.cloudSpacingY) {
        for (float x = -halfWidth; x <= halfWidth; x += d.cloudSpacingX) {
            // The shift of up to 2.5 each way hides the grid: columns 8 apart can end up between 3
            // and 13 apart.
            const float jx = rng.range(-2.5f, 2.5f), jy = rng.range(-2.5f, 2.5f), scale = rng.range(0.7f, 1.25f);
            const auto& sprites = bg->cloudSprites;
            // The index relies on Q37_Art::clouds() giving at least three pictures.
            SpriteRenderer* cloud = kit::worldSprite(go, "Cloud", sprites[static_cast<size_t>(rng.range(0, 3))],
                                                     {.position = {x + jx, y + jy, 1}, .color = Color(1, 1, 1, d.cloudAlpha),
                                                      .sortingOrder = kCloudOrder});
            cloud->transform()->setLocalScale({scale, scale, 1});
            cloud->transform()->setLocalEulerAngles({0, 0, static_cast<float>(rng.range(0, 30))});
            bg->clouds.emplace_back(cloud);
        }
    }
}

} // namespace

// Created at the first call and shared from then on. It is returned by reference, so a change
// reaches later builds and the templates that run after it.
Q37_SceneBuilder::SceneData& Q37_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

// Only stores build under the game id; no object is made until the scene is built.
void Q37_SceneBuilder::registerScene() { SceneManager::registerAddress(Q37_MainController::kGameId, build); }

void Q37_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .background = d.sky});

    auto* game = GameObject::create("Q37_MainController")->addComponent<Q37_MainController>();
    game->cam = cam;
    // Half a badge, 0.45 by default: a marker centred this far inside the edge of the view still
    // fits in it whole.
    game->markerInset = d.markerSize * 0.5f;
    // A common parent for things that outlive their maker, such as the effect of a destroyed
    // rocket.
    game->cloneParent = GameObject::create("Clones");
    game->planeColors = d.planeColors;
    game->missileColors = d.missileColors;
    game->explosionColors.clear();
    // One explosion per missile colour in the same order, so that an index fits both lists. The
    // lambda copies its colour because the loop variable is gone when it runs.
    for (Color c : d.missileColors)
        game->explosionColors.push_back([c](GameObject* parent) { return explosionBurst(parent, c, 1); });
    game->missileInstance = makeMissile;
    game->rocketInstance = makeRocket;
    // The star is not in this list: it is made once at the end of build and moves on when it is
    // picked up.
    game->collectibles = {
        [](GameObject* p) { return powerUp<Q37_ShieldCollectible>(p, "ShieldPickUp", Icon::SHIELD); },
        [](GameObject* p) { return powerUp<Q37_SpeedUpCollectible>(p, "SpeedUpPickUp", Icon::SPEED); },
        [](GameObject* p) { return powerUp<Q37_FlaresCollectible>(p, "FlaresPickUp", Icon::FLARES); },
    };

    // The interface: the star counter at the top, the joystick at the bottom.
    Canvas* canvas = kit::gameCanvas("Q37_Canvas");
    GameObject* root = canvas->gameObject();
    Image* panel = UI::panel(root, "StarPanel", Color::rgba8(20, 40, 80, 150), 40, {400, 140});
    // The panel is only for display and must not take touches.
    panel->raycastTarget = false;
    panel->rectTransform()->setAnchoredPosition(d.starPanelAt);
    Image* starIcon = UI::image(panel->gameObject(), "StarIcon", Color::white(), Q37_Art::icon(Icon::STAR), {120, 120});
    starIcon->raycastTarget = false;
    // The panel spans -200 to 200. The icon covers -185 to -65, and the texts, centred at 50,
    // cover -70 to 170.
    starIcon->rectTransform()->setAnchoredPosition({-125, 0});
    Text* caption = kit::label(panel->gameObject(), "StarCaption", "", 36, Color::rgba8(255, 236, 170), {50, 36}, {240, 50});
    Text* counter = kit::label(panel->gameObject(), "StarText", "", 66, Color::white(), {50, -16}, {240, 80});
    counter->setBold(true);
    game->starText = counter;
    game->starCaption = caption;

    // The colour task's indicator: never given a task, so it stays empty.
    RectTransform* task = UI::object(root, "TaskIndicator", {140, 140});
    task->setAnchoredPosition({-400, d.starPanelAt.y});
    game->taskIndicatorContainer = task->gameObject();
    RectTransform* colorBox = UI::object(task->gameObject(), "ColorChange", {120, 120});
    Image* fill = UI::image(colorBox->gameObject(), "ColorFill", Color::white(), SpriteFactory::circle(128), {120, 120});
    fill->setType(ImageType::Filled);
    fill->raycastTarget = false;
    game->colorChangeIndicatorContainer = colorBox->gameObject();
    game->colorChangeIndicator = fill;
    Image* taskPlane = UI::image(task->gameObject(), "TaskPlane", Color::white(), Q37_Art::plane(), {110, 110});
    taskPlane->raycastTarget = false;
    game->task1_indicatorPlaneImage = taskPlane;

    // The joystick has to exist before makePlane, which stores a pointer to it.
    Joystick* stick = UI::joystick(root, "Joystick", d.joystickSize);
    stick->rectTransform()->setAnchoredPosition(d.joystickAt);

    Q37_Player* plane = makePlane(cam, game, stick);
    // The plane and the controller refer to each other; this closes the loop that makePlane began.
    game->plane = plane;
    makeBackground(plane);

    // No parent is given, so the star stays where it is put and does not move along with the
    // plane.
    Q37_StarCollectible* star = pickUp<Q37_StarCollectible>(nullptr, "Star", Icon::STAR);
    // Has to be set before the star's start runs, because start places the star round this plane.
    star->player = plane;
    star->mc = game;
    // A separate object, not a child, so it is assigned by hand; the star's markerIsFirstChild
    // returns false to match.
    star->collectibleIndicator = marker(nullptr, "StarMarker", Q37_Art::icon(Icon::STAR));
}

void games::scenes::Doz_Aza() { Q37_SceneBuilder::registerScene(); }
