/*
 * Builds the whole scene in code. Registering stores build under the game's id; build then makes
 * the camera and the manager first, because the later parts keep references to them, and after
 * these the zones, the ship, the music, the interface and the sky. Things that appear during play,
 * such as meteors, items and bursts, are not made here but handed to the manager and the
 * background as factory functions that take a parent object. Sizes and positions come largely from
 * the one shared SceneData, which the factories read again when they are called.
 */
#include "games/Darozov_Irave/Q33_SceneBuilder.h"

#include <SDL_keycode.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "games/Darozov_Irave/Q33_Art.h"
#include "games/Darozov_Irave/Q33_Background.h"
#include "games/Darozov_Irave/Q33_DestroyByTime.h"
#include "games/Darozov_Irave/Q33_Fog.h"
#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/Darozov_Irave/Q33_Meteor.h"
#include "games/Darozov_Irave/Q33_Planet.h"
#include "games/Darozov_Irave/Q33_PlayerController.h"
#include "games/Darozov_Irave/Q33_SpecialItem.h"
#include "games/Darozov_Irave/Q33_Star.h"
#include "games/Darozov_Irave/Q33_UIManager.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace Q33_Scripts {

namespace {

using SceneData = Q33_SceneBuilder::SceneData;
// Read-only access for the helpers. It returns the shared object and not a copy, so a factory
// called during play sees the values of that moment.
const SceneData& data() { return Q33_SceneBuilder::sceneData(); }

// Sorting orders, back to front.
constexpr int kPlanetOrder = -20, kFogOrder = -15, kStarOrder = -10, kBandOrder = -5, kItemOrder = 2, kMeteorOrder = 3,
              kIceOrder = 4, kFlameOrder = 5, kShipOrder = 6, kShieldOrder = 7, kSmokeOrder = 8, kBurstOrder = 9;
// The depths follow the same back to front order as the sorting orders above: planets, then fog,
// then stars.
constexpr float kPlanetZ = 20, kFogZ = 15, kStarZ = 10;

// Only the sorting order is set here. Callers fill in the rest and then start the system
// themselves where it should run at once.
ParticleSystem* particles(GameObject* parent, const char* name, int order) {
    auto* ps = GameObject::create(name, parent)->addComponent<ParticleSystem>();
    ps->sortingOrder = order;
    return ps;
}

// A burst that plays once and whose object goes after a while.
GameObject* burst(GameObject* parent, const char* name, Color from, Color to, int count, float size, float speed) {
    ParticleSystem* ps = particles(parent, name, kBurstOrder);
    ps->bursts = {{0, count}};
    ps->duration = 1;
    ps->startLifetime = 0.9f;
    // Speeds and sizes are spread below the given maximum so that the burst looks uneven: speed 4
    // gives 1.2 to 4, and size 0.32 gives 0.128 to 0.32.
    ps->startSpeedMin = speed * 0.3f, ps->startSpeedMax = speed;
    ps->startSizeMin = size * 0.4f, ps->startSizeMax = size;
    ps->startColor = from;
    ps->endColor = to;
    ps->play();
    ps->gameObject()->addComponent<Q33_DestroyByTime>();
    return ps->gameObject();
}

// A stream of particles for a few seconds (the launch's smoke and fires).
GameObject* stream(GameObject* parent, const char* name, Color from, Color to, float rate, float seconds, float size) {
    ParticleSystem* ps = particles(parent, name, kSmokeOrder);
    ps->duration = seconds;
    ps->rateOverTime = rate;
    ps->coneAngle = 35;
    // A half turn about z makes the stream leave in the opposite direction to an unrotated one.
    ps->transform()->setLocalEulerAngles({0, 0, 180});
    ps->startLifetime = 1.2f;
    ps->startSpeedMin = 0.6f, ps->startSpeedMax = 1.8f;
    ps->startSizeMin = size * 0.5f, ps->startSizeMax = size;
    ps->startColor = from;
    ps->endColor = to;
    ps->play();
    ps->gameObject()->addComponent<Q33_DestroyByTime>();
    return ps->gameObject();
}

// The end colour has alpha 0, so the sparks fade out while they turn from yellow to red.
GameObject* explosion(GameObject* parent) {
    return burst(parent, "Explosion", Color::rgba8(255, 236, 150), Color::rgba8(255, 90, 30, 0), 36, 0.32f, 4);
}

// X and Y stay free, so the velocity the scripts set is what moves the body. Locking Z keeps it at
// the ship's depth, and locking rotation keeps contacts from turning it, which for a meteor would
// also turn its fall direction.
Rigidbody* floatingBody(GameObject* go) {
    auto* body = go->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    return body;
}

// Meteors and items pass true and only report contacts. The ship passes false and stays solid, so
// that its side walls can stop it.
SphereCollider* sphere(GameObject* go, float radius, bool trigger) {
    auto* c = go->addComponent<SphereCollider>();
    c->setRadius(radius);
    c->setIsTrigger(trigger);
    return c;
}

// The box is centred on y at the ship's depth and reaches 5 units to either side of it in z, so a
// body at a slightly different depth still meets it.
BoxCollider* zone(const char* name, float y, float height, float width) {
    GameObject* go = GameObject::create(name);
    go->transform()->setPosition({0, y, data().shipZ});
    auto* c = go->addComponent<BoxCollider>();
    c->setSize({width, height, 10});
    c->setIsTrigger(true);
    return c;
}

// Body, collider and script sit on the root and the pictures on children. The manager reference is
// not set here: until the meteor gets one, its speed stays 0 and it ignores trigger contacts.
Q33_Meteor* makeMeteor(GameObject* parent, int variant) {
    const SceneData& d = data();
    GameObject* go = GameObject::create("Meteor", parent);
    Rigidbody* body = floatingBody(go);
    sphere(go, d.meteorRadius, true);
    SpriteRenderer* rock = kit::worldSprite(go, "Rock", Q33_Art::meteor(variant), {.size = {d.meteorSize, d.meteorSize}, .sortingOrder = kMeteorOrder});
    // Only the picture is turned. Turning the root would change the meteor's up direction, and
    // with it the direction of its fall.
    rock->transform()->setLocalEulerAngles({0, 0, Random::range(0.0f, 360.0f)});
    SpriteRenderer* ice = kit::worldSprite(go, "Frozen", Q33_Art::iceRing(), {.size = {d.meteorSize * 1.3f, d.meteorSize * 1.3f}, .sortingOrder = kIceOrder});
    // The ice ring starts hidden and is switched by Freezing. It is 1.3 times the rock's size, so
    // it shows around it.
    ice->gameObject()->setActive(false);
    auto* m = go->addComponent<Q33_Meteor>();
    m->_rigidBody = body;
    m->_spriteRenderer = rock;
    m->_frozenEffect = ice->gameObject();
    m->_explosion = explosion;
    return m;
}

// Built like a meteor, with a trigger on the root and the picture on a child. The kind chooses the
// name and the picture here, and later decides in takeItem between freeze and shield.
Q33_SpecialItem* makeItem(GameObject* parent, Q33::eItemSpeciality kind) {
    const SceneData& d = data();
    GameObject* go = GameObject::create(kind == Q33::eItemSpeciality::FREEZING ? "FreezeItem" : "ShieldItem", parent);
    Rigidbody* body = floatingBody(go);
    sphere(go, d.itemRadius, true);
    SpriteRenderer* sr = kit::worldSprite(go, "Picture", kind == Q33::eItemSpeciality::FREEZING ? Q33_Art::snowflake() : Q33_Art::shieldItem(),
                                          {.size = {d.itemSize, d.itemSize}, .sortingOrder = kItemOrder});
    auto* item = go->addComponent<Q33_SpecialItem>();
    item->_speciality = kind;
    item->_rigidBody = body;
    item->_spriteRenderer = sr;
    return item;
}

// The path names the child that the clip moves, counted from the object that holds the Animation.
// The names in makeShip must match it, or the clip has no target.
std::shared_ptr<const AnimationClip> moveClip(const std::string& name, const std::string& path, std::vector<Keyframe<Vec3>> keys,
                                              bool loop) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->position(path, AnimationCurve<Vec3>(std::move(keys)));
    clip->setLoop(loop);
    return clip;
}

// The ship is layered: Player carries the physics, Flight below it is moved by the launch clip,
// and Bob below that by the idle clip. With a node for each clip, the two can run without
// overwriting each other's position, and neither moves the collider.
Q33_PlayerController* makeShip(Q33_GameManager* game) {
    const SceneData& d = data();
    GameObject* go = GameObject::create("Player");
    go->transform()->setPosition({0, d.shipY, d.shipZ});
    auto* body = go->addComponent<Rigidbody>();
    body->setMass(1);
    // Drag slows the ship down once no button pushes it.
    body->setDrag(1);
    body->setUseGravity(false);
    // Only X is left free, so the ship slides sideways. With rotation locked, the roll is just
    // what the controller sets each frame.
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    sphere(go, d.shipRadius, false);
    auto* ship = go->addComponent<Q33_PlayerController>();
    ship->_gameManager = game;
    ship->_rigidBody = body;

    GameObject* flight = GameObject::create("Flight", go);
    // The picture starts at the launch clip's first key, so it does not jump when the clip begins.
    // The collider is already at its place in play.
    flight->transform()->setLocalPosition({0, -d.launchDrop, 0});
    GameObject* bob = GameObject::create("Bob", flight);
    SpriteRenderer* hull = kit::worldSprite(bob, "Body", Q33_Art::ship(), {.size = d.shipSize, .sortingOrder = kShipOrder});
    ship->_spriteRenderer = hull;
    // For a hull of height 1 the flame's centre is at -0.62, which is 0.12 below the hull's lower
    // edge. It hangs under Bob and so follows both clips.
    SpriteRenderer* fire = kit::worldSprite(bob, "Engine", Q33_Art::flame(), {.position = {0, -d.shipSize.y * 0.62f, 0.01f},
                                                                            .size = {0.3f, 0.5f}, .sortingOrder = kFlameOrder});
    fire->gameObject()->setActive(false);
    ship->_engine = fire->gameObject();
    // The ring hangs on the root, not on Flight, so it surrounds the collider and is not moved by
    // the launch or idle clips.
    SpriteRenderer* shield = kit::worldSprite(go, "Shield", Q33_Art::shieldRing(), {.size = {1.6f, 1.6f}, .sortingOrder = kShieldOrder});
    shield->gameObject()->setActive(false);
    ship->_shield = shield->gameObject();

    const auto sideSmoke = [&](const char* name, float x) {
        ParticleSystem* ps = particles(go, name, kSmokeOrder);
        ps->transform()->setLocalPosition({x, -0.2f, 0});
        // The two sides are turned in opposite directions, which mirrors their streams.
        ps->transform()->setLocalEulerAngles({0, 0, x < 0 ? 90.0f : -90.0f});
        ps->loop = true;
        ps->rateOverTime = 24;
        ps->coneAngle = 25;
        ps->startLifetime = 0.45f;
        ps->startSpeedMin = 0.8f, ps->startSpeedMax = 1.6f;
        ps->startSizeMin = 0.08f, ps->startSizeMax = 0.18f;
        ps->startColor = Color(0.85f, 0.9f, 1, 0.8f);
        ps->endColor = Color(0.85f, 0.9f, 1, 0);
        // The system is started once and its object then hidden. The controller afterwards only
        // switches the object on and off and never calls play on it.
        ps->play();
        ps->gameObject()->setActive(false);
        return ps->gameObject();
    };
    ship->_tiltSmokeL = sideSmoke("TiltSmokeL", -d.shipSize.x * 0.45f);
    ship->_tiltSmokeR = sideSmoke("TiltSmokeR", d.shipSize.x * 0.45f);
    // It sits under Bob to stay with the hull. No start size is given and it is not started,
    // because hitByMeteor chooses the size from the lives left and then starts it.
    ParticleSystem* fault = particles(bob, "FaultSmoke", kSmokeOrder);
    fault->loop = true;
    fault->rateOverTime = 14;
    fault->coneAngle = 30;
    fault->transform()->setLocalEulerAngles({0, 0, 180});
    fault->startLifetime = 1.0f;
    fault->startSpeedMin = 0.4f, fault->startSpeedMax = 1.0f;
    fault->startColor = Color(0.3f, 0.3f, 0.32f, 0.85f);
    fault->endColor = Color(0.6f, 0.6f, 0.62f, 0);
    ship->_faultSmoke = fault;
    ship->_explosion = [](GameObject* parent) {
        return burst(parent, "ShipExplosion", Color::rgba8(255, 240, 170), Color::rgba8(255, 80, 30, 0), 70, 0.45f, 5.5f);
    };

    auto* launch = go->addComponent<Animation>();
    launch->playAutomatically = false;
    // The picture rises from launchDrop below the ship to its place in 2.5 s, once. Automatic play
    // is off, so the launch waits for a call.
    launch->addClip(moveClip("RocketFlight", "Flight", {{0, {0, -d.launchDrop, 0}}, {2.5f, {0, 0, 0}}}, false));
    game->_rocketFlight = launch;
    auto* idle = go->addComponent<Animation>();
    idle->playAutomatically = false;
    // The bob goes up 0.06 in 0.6 s and back by 1.2 s. The last key equals the first, so the loop
    // has no visible seam.
    idle->addClip(moveClip("Idle", "Flight/Bob", {{0, {0, 0, 0}}, {0.6f, {0, 0.06f, 0}}, {1.2f, {0, 0, 0}}}, true));
    ship->_idle = idle;

    auto* move = go->addComponent<AudioSource>();
    // The enum value is used as an index, so the sound list must keep the order of the enum.
    move->setClip(AudioClip::forKey(Q33::Q33_Constants{}.FxSoundList[static_cast<size_t>(Q33::eQ33FxSoundStates::PLAYER_MOVE)]));
    move->setLoop(true);
    move->setPlayOnAwake(false);
    move->setVolume(d.moveVolume);
    ship->_moveAudio = move;

    // The walls are objects of their own and not children of the ship, or they would move along
    // with it. They get their positions in the controller's start, from the manager's bounds.
    for (int side = 0; side < 2; ++side) {
        GameObject* wall = GameObject::create(side == 0 ? "LeftWall" : "RightWall");
        wall->addComponent<BoxCollider>()->setSize({0.2f, 3, 10});
        (side == 0 ? ship->_leftCollision : ship->_rightCollision) = wall;
    }
    return ship;
}

// A held move button: its pointer down and up drive the ship; the arrow key holds it.
void moveButton(GameObject* group, const char* name, bool left, Q33_PlayerController* ship) {
    const SceneData& d = data();
    Image* bg = UI::image(group, name, Color(1, 1, 1, 0.16f), SpriteFactory::circle(256), {d.buttonSize, d.buttonSize});
    // One stored position serves both buttons: with x = 300 the left one goes to -300 and the
    // right one to 300.
    bg->rectTransform()->setAnchoredPosition({left ? -d.buttonsAt.x : d.buttonsAt.x, d.buttonsAt.y});
    Image* ring = UI::image(bg->gameObject(), "Ring", Color(1, 1, 1, 0.7f), SpriteFactory::ring(256, 12), {d.buttonSize, d.buttonSize});
    // The ring and the arrow take no pointer hits, so a press anywhere on the button reaches the
    // background image, which holds the trigger.
    ring->raycastTarget = false;
    Image* arrow = UI::image(bg->gameObject(), "Arrow", Color::white(), Q33_Art::arrow(), {d.buttonSize * 0.5f, d.buttonSize * 0.5f});
    arrow->raycastTarget = false;
    if (!left) arrow->rectTransform()->setLocalEulerAngles({0, 0, 180});
    auto* trigger = bg->gameObject()->addComponent<EventTrigger>();
    // The handlers keep a Ref and test it at each event instead of holding a plain pointer to the
    // ship.
    Ref<Q33_PlayerController> s(ship);
    trigger->on(EventTriggerType::PointerDown).add(bg, [s, left](BaseEventData&) {
        if (Q33_PlayerController* p = s.get()) left ? p->PointerDownLeft() : p->PointerDownRight();
    });
    trigger->on(EventTriggerType::PointerUp).add(bg, [s, left](BaseEventData&) {
        if (Q33_PlayerController* p = s.get()) left ? p->PointerUpLeft() : p->PointerUpRight();
    });
    // The key acts on the same button object, so keyboard and pointer share the handlers above.
    KeyBinding::bind(bg->gameObject(), {left ? SDLK_LEFT : SDLK_RIGHT});
}

void makeSky(Q33_GameManager* game, float halfWidth) {
    const SceneData& d = data();
    // The fixed seed gives the same stars in each build of the scene, as long as the order of the
    // draws below is kept.
    Rng rng(33);
    GameObject* stars = GameObject::create("Stars");
    for (int i = 0; i < d.starCount; ++i) {
        const float size = rng.range(0.05f, 0.14f);
        // The stars fill twice the screen's height: with a camera size of 5 they lie between -5
        // and 15, while the screen shows -5 to 5.
        const Vec3 at{rng.range(-halfWidth, halfWidth), rng.range(-d.cameraSize, d.cameraSize * 3), kStarZ};
        SpriteRenderer* sr = kit::worldSprite(stars, "Star", Q33_Art::star(), {.position = at, .size = {size, size},
                                                                             .color = Color(1, 1, 1, rng.range(0.5f, 1.0f)),
                                                                             .sortingOrder = kStarOrder});
        auto* s = sr->gameObject()->addComponent<Q33_Star>();
        s->_gameManager = game;
        // The star keeps its first position beside the transform, so the original place is still
        // known after it has moved.
        s->_start = at;
    }
    GameObject* bgGo = GameObject::create("Background");
    auto* bg = bgGo->addComponent<Q33_Background>();
    bg->_gameManager = game;
    bg->_planetParent = GameObject::create("Planets");
    bg->planetSprites = Q33_Art::planets();
    bg->fogSprites = Q33_Art::fogs();
    // The factor maps 1920 interface units to the visible height: with a camera size of 5 that is
    // 10 / 1920, about 0.0052 world units each.
    bg->unitsPerInterfaceUnit = d.cameraSize * 2 / 1920;
    bg->_planet = [](GameObject* parent) {
        // The planet is made without a picture; its renderer is handed over in _image so that one
        // can be set later. The fog below works the same way.
        SpriteRenderer* sr = kit::worldSprite(parent, "Planet", nullptr, {.position = {0, 0, kPlanetZ}, .sortingOrder = kPlanetOrder});
        auto* p = sr->gameObject()->addComponent<Q33_Planet>();
        p->_image = sr;
        return p;
    };
    bg->_fog = [](GameObject* parent) {
        SpriteRenderer* sr = kit::worldSprite(parent, "Fog", nullptr, {.position = {0, 0, kFogZ}, .sortingOrder = kFogOrder});
        auto* f = sr->gameObject()->addComponent<Q33_Fog>();
        f->_spRenderer = sr;
        return f;
    };
}

} // namespace

Q33_SceneBuilder::SceneData& Q33_SceneBuilder::sceneData() {
    // A static local is created on first use and kept, so changes made through the returned
    // reference stay in force for later builds.
    static SceneData d;
    return d;
}

// Nothing is built at this point; the manager only learns which function makes the scene for this
// id.
void Q33_SceneBuilder::registerScene() { SceneManager::registerAddress(Q33_GameManager::kGameId, build); }

void Q33_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .background = d.sky});
    // The orthographic size is half the height: size 5 at an aspect of 0.5625 gives a half width
    // of 2.8125. Zones, sky and vortex are all sized from it.
    const float halfWidth = d.cameraSize * cam->aspect();

    auto* game = GameObject::create("Q33_GameManager")->addComponent<Q33_GameManager>();
    game->_camera = cam;
    game->_meteorParent = GameObject::create("Meteors");
    game->_container = GameObject::create("Container");
    // The loop variable is captured by value, so the three factories keep variants 0, 1 and 2. A
    // reference would no longer be valid once the loop is over.
    for (int v = 0; v < 3; ++v) game->refMeteors.push_back([v](GameObject* parent) { return makeMeteor(parent, v); });
    game->specialItems = {[](GameObject* p) { return makeItem(p, Q33::eItemSpeciality::FREEZING); },
                          [](GameObject* p) { return makeItem(p, Q33::eItemSpeciality::PROTECTION); }};

    // The zones: the vortex (made by the intro), the transition band and the exit boundary
    // round the screen.
    Ref<Q33_GameManager> g(game);
    game->vortexTemplate = [g, halfWidth](GameObject* parent) -> GameObject* {
        const SceneData& sd = data();
        GameObject* go = GameObject::create("Vortex", parent);
        // The swirl is 1.3 times as high as its trigger zone: for a height of 1 it sticks out 0.15
        // above and below, so a meteor is over the picture before its fade starts.
        kit::worldSprite(go, "Swirl", Q33_Art::vortex(), {.position = {0, 0, 1}, .size = {halfWidth * 2 + 0.4f, sd.vortexHeight * 1.3f},
                                                          .sortingOrder = kBandOrder});
        GameObject* z = GameObject::create("Zone", go);
        z->transform()->setLocalPosition({0, 0, 0});
        auto* c = z->addComponent<BoxCollider>();
        c->setSize({halfWidth * 2 + 4, sd.vortexHeight, 10});
        c->setIsTrigger(true);
        go->transform()->setPosition({0, sd.vortexY, sd.shipZ});
        // The zone is entered in the manager only when the vortex is made. Before that, no
        // collider matches it in the meteor's contact test, so meteors stay visible.
        if (Q33_GameManager* m = g.get()) m->_vortexZone = c;
        return go;
    };
    game->starFogTemplate = [halfWidth](GameObject* parent) -> GameObject* {
        // The extra fog is 1.2 times the screen's width, so its side edges lie outside the view.
        // Its depth of 14 puts it just in front of the other fog.
        SpriteRenderer* sr = kit::worldSprite(parent, "StarFog", Q33_Art::fogs()[0],
                                              {.position = {0, 4.2f, kFogZ - 1}, .size = {halfWidth * 2.4f, 3}, .sortingOrder = kFogOrder});
        return sr->gameObject();
    };
    game->smokeTemplate = [](GameObject* parent) {
        // Emitting 30 particles a second for 4 s makes about 120 in all; the fire below reaches
        // the same number with 40 a second for 3 s.
        return stream(parent, "LaunchSmoke", Color(0.8f, 0.8f, 0.85f, 0.8f), Color(0.6f, 0.6f, 0.65f, 0), 30, 4, 0.6f);
    };
    game->fireTemplate = [](GameObject* parent) {
        return stream(parent, "LaunchFire", Color::rgba8(255, 160, 50, 230), Color::rgba8(255, 60, 20, 0), 40, 3, 0.35f);
    };
    game->fireBlueTemplate = [](GameObject* parent) {
        return stream(parent, "LaunchFireBlue", Color::rgba8(120, 190, 255, 230), Color::rgba8(60, 90, 255, 0), 30, 3, 0.25f);
    };
    game->iceParticlesTemplate = [](GameObject* parent) {
        return burst(parent, "Ice", Color::rgba8(200, 240, 255), Color::rgba8(120, 200, 255, 0), 24, 0.2f, 2);
    };
    game->_transition = zone("Transition", d.transitionY, d.transitionHeight, halfWidth * 2 + 4);
    // Centre and height are worked out from the two edges: a top of 6 and a bottom of -8 give a
    // centre of -1 and a height of 14. Meteors act on leaving this box, not on entering it.
    game->_exitBoundary = zone("ExitBoundary", (d.exitTop + d.exitBottom) / 2, d.exitTop - d.exitBottom, halfWidth * 2 + 6);

    // The ship must exist before the interface, because the move buttons take a reference to it.
    Q33_PlayerController* ship = makeShip(game);
    game->_playerController = ship;

    auto* music = game->gameObject()->addComponent<AudioSource>();
    music->setClip(AudioClip::forKey(Q33::Q33_Constants{}.EnvironmentSoundList[0]));
    music->setLoop(true);
    music->setPlayOnAwake(false);
    music->setVolume(d.musicVolume);
    game->_backgroundAudio = music;
    // The second track gets its own source on a child object, so both can play at once and be
    // controlled separately. It is quieter: a music volume of 0.5 gives 0.3 here.
    auto* music2 = GameObject::create("Background2Audio", game->gameObject())->addComponent<AudioSource>();
    music2->setClip(AudioClip::forKey("Q33_Background2"));
    music2->setLoop(true);
    music2->setPlayOnAwake(false);
    music2->setVolume(d.musicVolume * 0.6f);
    game->_background2Audio = music2;

    // The interface: the two texts and the move buttons (shown from the first wave on).
    Canvas* canvas = kit::gameCanvas("Q33_Canvas");
    GameObject* root = canvas->gameObject();
    auto* ui = root->addComponent<Q33_UIManager>();
    ui->_gameManager = game;
    game->_uiManager = ui;
    Text* ready = kit::label(root, "TxtGetReady", "", 120, Color::rgba8(255, 230, 140), d.textAt, {900, 200});
    ready->setBold(true);
    // Both texts are made empty and hidden at the same place; the interface script holds them and
    // can fill and show them later.
    ready->gameObject()->setActive(false);
    Text* next = kit::label(root, "TxtNextWave", "", 96, Color::rgba8(160, 230, 255), d.textAt, {900, 180});
    next->setBold(true);
    next->gameObject()->setActive(false);
    ui->_txtGetReady = ready;
    ui->_txtNextWave = next;
    RectTransform* buttons = UI::object(root, "Buttons", {1080, 1920});
    moveButton(buttons->gameObject(), "LeftButton", true, ship);
    moveButton(buttons->gameObject(), "RightButton", false, ship);
    // The group is hidden only after both buttons are complete, and the script keeps just the
    // group, so one switch shows or hides the pair.
    buttons->gameObject()->setActive(false);
    ui->_buttons = buttons->gameObject();

    // The sky can come last although it lies at the back, since sorting orders and depths decide
    // what covers what, not the order of making.
    makeSky(game, halfWidth);
}

} // namespace Q33_Scripts

// This function outside the game's namespace gives the scene list a plain entry point without
// exposing the builder.
void games::scenes::Darozov_Irave() { Q33_Scripts::Q33_SceneBuilder::registerScene(); }
