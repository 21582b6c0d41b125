/*
 * Builds the whole harbour level from code and registers that build function under the game's id,
 * so that a scene load can run it. The work goes from parts to whole: sounds, inactive boat and
 * obstacle templates, the map with its dock and marker points, the fleet, the camera, the
 * interface, and last the level, which is handed pointers to nearly all of them. The small helpers
 * each make one piece and return the component that the caller still has to wire. One shared set
 * of templates goes to the manager, the environment and the fleet. The order matters, because a
 * pointer can only be handed on once its object exists.
 */
#include "games/Zevud_Eziroz/ZevudEzirozScene.h"

#include "games/GameScenes.h"

#include <SDL_keycode.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/Zevud_Eziroz/AudioController.h"
#include "games/Zevud_Eziroz/BarBehaviour.h"
#include "games/Zevud_Eziroz/Boat.h"
#include "games/Zevud_Eziroz/BoatController.h"
#include "games/Zevud_Eziroz/BoatGaugeUI.h"
#include "games/Zevud_Eziroz/CameraController.h"
#include "games/Zevud_Eziroz/Dock.h"
#include "games/Zevud_Eziroz/EnvironmentController.h"
#include "games/Zevud_Eziroz/GameManager.h"
#include "games/Zevud_Eziroz/JoystickKeys.h"
#include "games/Zevud_Eziroz/JoystickUI.h"
#include "games/Zevud_Eziroz/LevelBehaviour.h"
#include "games/Zevud_Eziroz/MinimapBehaviour.h"
#include "games/Zevud_Eziroz/MorseController.h"
#include "games/Zevud_Eziroz/UIController.h"
#include "games/Zevud_Eziroz/ZevudEzirozArt.h"
#include "games/Zevud_Eziroz/ZevudEzirozSceneData.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = ZevudEzirozArt;
using Data = ZevudEzirozSceneData;
using games::scene::SpriteOptions;
using games::scene::worldSprite;

namespace {

// The camera's background colour, so it shows wherever the view reaches past the water sprite.
const Color kOpenSea = Color::rgba8(14, 40, 70);
const Color kAccent = Color::rgba8(255, 196, 60);
const Color kPanel{0.05f, 0.08f, 0.14f, 0.72f};
// The same tint as kPanel but nearly opaque, so the map hardly shows through behind the controls.
const Color kControlsBand{0.05f, 0.08f, 0.14f, 0.94f};
const Color kTickColor = Color::rgba8(120, 230, 120);

// Drawing orders of the world's sprites.
enum Order : int {
    // Higher numbers draw on top. The gaps are used: the pier takes kDockGroundOrder + 1 = -59,
    // still under the berth at -55, and a label's back plate takes kCodeOrder - 1 = 9, still over
    // an explosion at 8. Keep such neighbours free when adding a layer.
    kWaterOrder = -100,
    kWaveOrder = -95,
    kDockGroundOrder = -60,
    kBerthOrder = -55,
    kObstacleOrder = -20,
    kSelectionOrder = 1,
    kWakeOrder = 2,
    kHullOrder = 3,
    kHaloOrder = 4,
    kLightOrder = 5,
    kExplosionOrder = 8,
    kCodeOrder = 10,
    kCraneOrder = 20,
};

// One row describes one boat template. The hull shape picks both the picture and the collider
// outline, and the colour is used for the hull, the light and the logo alike.
struct BoatLook {
    const char* name;
    HullShape hull;
    Color color;
    LogoShape logo;
};
// Build turns each row into one template, in this order, so a new row is enough to add a kind of
// boat.
const BoatLook kBoatLooks[] = {
    {"RedTug", HullShape::Tug, Color::rgba8(222, 62, 52), LogoShape::Star},
    {"BlueLaunch", HullShape::Launch, Color::rgba8(52, 112, 232), LogoShape::Wheel},
    {"YellowTug", HullShape::Tug, Color::rgba8(242, 190, 36), LogoShape::Fish},
    {"GreenLaunch", HullShape::Launch, Color::rgba8(46, 172, 88), LogoShape::Anchor},
};

// Lifts a map point into the 3D space of the transforms. The world lies at z = 0, in front of the
// camera at z = -10.
Vec3 at(Vec2 p, float z = 0) { return {p.x, p.y, z}; }

// Each source gets a child object of its own, so one parent can carry several that play
// independently. The clip may be null for a source that has no sound yet when the scene is built.
AudioSource* source(GameObject* parent, const char* name, std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    auto* s = GameObject::create(name, parent)->addComponent<AudioSource>();
    s->setClip(std::move(clip));
    s->setVolume(volume);
    s->setLoop(loop);
    return s;
}

// For things that boats may touch but that must not be pushed away: a static body is not moved by
// contacts or gravity.
Rigidbody2D* staticBody(GameObject* go) {
    auto* rb = go->addComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Static);
    return rb;
}

// A box on the "Ignore Raycast" layer that only measures: the camera's area, the radar's.
BoxCollider2D* measureBox(const std::string& name, Vec2 center, Vec2 size) {
    GameObject* go = GameObject::create(name);
    go->setLayer(Layers::IgnoreRaycast);
    go->transform()->setPosition(at(center));
    auto* box = go->addComponent<BoxCollider2D>();
    box->setSize(size);
    // Both boxes lie over water where boats sail. As solid colliders they would block the boats.
    box->setIsTrigger(true);
    return box;
}

// The light's blink while the collision warning is on: a flashing halo and a pulse.
std::shared_ptr<AnimatorController> lightController() {
    // The pulse runs from scale 1 up to 1.5 at 0.25 s and back to 1 at 0.5 s. It ends on the value
    // it starts from, so the loop has no visible jump. The halo is on for the first half and off
    // for the second.
    auto blink = std::make_shared<AnimationClip>("Blink", 0.5f);
    blink->scale("", AnimationCurve<Vec3>({{0, {1, 1, 1}}, {0.25f, {1.5f, 1.5f, 1}}, {0.5f, {1, 1, 1}}}));
    // An empty path means the animated object itself, and "Halo" is its child by name. The child
    // made in buildBoatTemplate must keep that name, or the clip no longer finds it.
    blink->active("Halo", AnimationCurve<bool>({{0, true}, {0.25f, false}, {0.5f, false}}));
    blink->setLoop(true);
    // Idle holds still but writes the same two properties as Blink. A warning that ends in
    // mid-pulse would otherwise leave the light enlarged or the halo lit.
    auto idle = std::make_shared<AnimationClip>("Idle", 1);
    idle->scale("", AnimationCurve<Vec3>({{0, {1, 1, 1}}}));
    idle->active("Halo", AnimationCurve<bool>({{0, false}}));
    idle->setLoop(true);
    auto c = std::make_shared<AnimatorController>();
    c->addBool(Boat::kBlinking);
    c->addState("Idle", idle);
    c->addState("Blink", blink);
    // One bool drives both directions: set, it leads to Blink, and cleared, it leads back to Idle.
    // The Boat has only that parameter to switch.
    c->addTransition("Idle", "Blink").when(Boat::kBlinking);
    c->addTransition("Blink", "Idle").when(Boat::kBlinking, AnimatorConditionMode::IfNot);
    return c;
}

// The foam trail, placed at the stern, which lies at negative y because hulls are drawn bow up. At
// 16 particles a second living 1.4 s each, about 22 are alive per boat while it runs.
ParticleSystem* wake(GameObject* parent, float sternY) {
    GameObject* go = GameObject::create("Wake", parent);
    go->transform()->setLocalPosition({0, sternY, 0});
    // Half a turn about z makes the cone point astern instead of towards the bow.
    go->transform()->setLocalRotation(Quat::angleAxis(180, {0, 0, 1}));
    auto* p = go->addComponent<ParticleSystem>();
    p->loop = true;
    p->duration = 1;
    p->rateOverTime = 16;
    p->startLifetime = 1.4f;
    p->startSpeedMin = 0.2f;
    p->startSpeedMax = 0.5f;
    p->startSizeMin = 0.18f;
    p->startSizeMax = 0.32f;
    p->coneAngle = 25;
    p->startColor = Color{1, 1, 1, 0.7f};
    // Same white as the start colour but with alpha 0, so the foam fades out instead of vanishing
    // at once.
    p->endColor = Color{1, 1, 1, 0};
    p->sortingOrder = kWakeOrder;
    return p;
}

// The crash effect: 36 particles at once and 16 more after 0.1 s, 52 in all. With a lifetime of
// 0.8 s the last ones are gone about 0.9 s after the start.
ParticleSystem* explosion(GameObject* parent) {
    GameObject* go = GameObject::create("Explosion", parent);
    auto* p = go->addComponent<ParticleSystem>();
    p->duration = 0.6f;
    p->bursts = {{0, 36}, {0.1f, 16}};
    p->startLifetime = 0.8f;
    p->startSpeedMin = 1;
    p->startSpeedMax = 3.5f;
    p->startSizeMin = 0.25f;
    p->startSizeMax = 0.6f;
    p->startColor = Color::rgba8(255, 170, 40);
    p->endColor = Color{0.35f, 0.3f, 0.3f, 0};
    p->sortingOrder = kExplosionOrder;
    return p;
}

// Assembles one complete boat under the inactive templates object and fills in the Boat
// component's references to its parts. The two clips are shared by all the templates, while each
// boat has its own sources to play them.
Boat* buildBoatTemplate(GameObject* parent, const BoatLook& look, Camera* camera, const std::shared_ptr<AudioClip>& engineClip,
                        const std::shared_ptr<AudioClip>& warningClip) {
    GameObject* go = GameObject::create(look.name, parent);
    // Boats carry the same tag as rocks, buoys and the quay, so a test for this tag treats another
    // boat like any other obstacle.
    go->setTag(Boat::kObstacleTag);
    auto* rb = go->addComponent<Rigidbody2D>();
    // The map is seen from above and y is a direction on the water, not height, so gravity would
    // drag the boats down the screen.
    rb->setGravityScale(0);
    rb->setAngularDrag(2);
    auto* hull = go->addComponent<PolygonCollider2D>();
    // The outline comes from the same shape as the sprite and has the sprite's centre at its
    // origin, so it fits the picture without an offset.
    hull->setPoints(Art::hullOutline(look.hull));
    auto* boat = go->addComponent<Boat>();
    boat->_warningRange = Data::kWarningRange;
    boat->_warningRadius = Data::kWarningRadius;

    // Holds only the hull and the light. Turning or moving the pivot leaves the collider, the
    // selection ring, the code label and the wake where they are, since those hang on the boat's
    // root.
    GameObject* pivot = GameObject::create("Pivot", go);
    boat->_boatPivot = pivot->transform();
    boat->_boatSprite = worldSprite(pivot, "Hull", Art::hull(look.hull, look.color), {.sortingOrder = kHullOrder});
    const float lightY = look.hull == HullShape::Tug ? -0.05f : -0.3f;
    // The light is the boat's colour moved 35% towards white, so it stands out from the hull. For
    // RedTug, (222, 62, 52) becomes about (234, 130, 123).
    SpriteRenderer* light = worldSprite(pivot, "Light", Art::light(), {.position = {0, lightY, 0}, .color = Color::lerp(look.color, Color::white(), 0.35f), .sortingOrder = kLightOrder});
    // A child of the light, not of the pivot, so it grows with the light's pulse and is found by
    // the blink clip.
    SpriteRenderer* halo = worldSprite(light->gameObject(), "Halo", Art::lightHalo(), {.color = Color{1, 0.3f, 0.2f, 1}, .sortingOrder = kHaloOrder});
    halo->gameObject()->setActive(false);
    boat->_lightSprite = light;
    boat->_light = light->gameObject()->addComponent<Animator>(lightController());

    SpriteRenderer* ring = worldSprite(go, "Selection", Art::selectionRing(), {.size = {2.9f, 2.9f}, .color = kAccent, .sortingOrder = kSelectionOrder});
    // The ring exists from the start but stays hidden, and the Boat keeps the object itself so
    // that it can be switched on and off.
    ring->gameObject()->setActive(false);
    boat->_selection = ring->gameObject();

    GameObject* panel = GameObject::create("CodePanel", go);
    boat->_codePanel = panel;
    worldSprite(panel, "CodeBack", SpriteFactory::roundedRect(24), {.position = at(Data::kCodeLabelOffset), .size = {2.3f, 0.72f}, .color = Color{0.04f, 0.07f, 0.12f, 0.72f}, .sortingOrder = kCodeOrder - 1});
    Text* code = games::scene::worldLabel(panel, "Code", "", {2.3f, 0.72f}, 60, Color::white(), camera, kCodeOrder);
    // The text sits inside a parent object made by the label helper. That parent is what has to
    // move for the text to land on the back plate, which uses the same offset.
    code->transform()->parent()->setLocalPosition(at(Data::kCodeLabelOffset));
    code->spriteAsset = Art::codeSymbols();
    boat->_codeText = code;

    // Only the sprite is kept here, with no renderer on the boat. The gauge's logo image starts
    // without a sprite.
    boat->_logo = Art::logo(look.logo, look.color);
    boat->_throttleAudio = source(go, "Engine", engineClip, 0.35f, true);
    boat->_warningAudio = source(go, "Warning", warningClip, 0.4f, true);
    boat->_waveParticles = wake(go, look.hull == HullShape::Tug ? -1.2f : -1.25f);
    boat->_explosionParticles = explosion(go);
    return boat;
}

// A variant of 0 or more gives a rock with the matching outline and picture, and a negative one
// gives a buoy with a round collider. Build asks for 0, 1 and -1.
GameObject* buildObstacleTemplate(GameObject* parent, const std::string& name, int rockVariant) {
    GameObject* go = GameObject::create(name, parent);
    go->setTag(Boat::kObstacleTag);
    staticBody(go);
    if (rockVariant >= 0) {
        go->addComponent<PolygonCollider2D>()->setPoints(Art::rockOutline(rockVariant));
        worldSprite(go, "Rock", Art::rock(rockVariant), {.sortingOrder = kObstacleOrder});
    } else {
        go->addComponent<CircleCollider2D>()->setRadius(0.34f);
        worldSprite(go, "Buoy", Art::buoy(), {.sortingOrder = kObstacleOrder});
    }
    return go;
}

// The dock in its own frame: the quay and the pier (solid, like rocks), the berth (the
// "Finish" trigger) and the crane, whose tip hangs over the berth at rest.
Dock* buildDock(GameObject* parent) {
    // Everything below is placed relative to this object, so moving or turning it carries the
    // quay, berth and crane along as one.
    GameObject* go = GameObject::create("Dock", parent);
    auto* dock = go->addComponent<Dock>();
    dock->_craneDuration = Data::kCraneSeconds;

    GameObject* land = GameObject::create("Quay", go);
    land->setTag(Boat::kObstacleTag);
    staticBody(land);
    // Both boxes sit on one object with one static body. The offset does for a collider what the
    // position does for the two sprites below, so each pair must use the same constants to stay
    // aligned.
    for (auto [center, size] : {std::pair{Data::kQuayCenter, Data::kQuaySize}, std::pair{Data::kPierCenter, Data::kPierSize}}) {
        auto* box = land->addComponent<BoxCollider2D>();
        box->setOffset(center);
        box->setSize(size);
    }
    worldSprite(land, "QuaySprite", Art::quay(), {.position = at(Data::kQuayCenter), .size = Data::kQuaySize, .sortingOrder = kDockGroundOrder});
    worldSprite(land, "PierSprite", Art::pier(), {.position = at(Data::kPierCenter), .size = Data::kPierSize, .sortingOrder = kDockGroundOrder + 1});

    SpriteRenderer* berth = worldSprite(go, "Berth", Art::berth(), {.position = at(Data::kBerthCenter), .size = {2.8f, 2.4f}, .sortingOrder = kBerthOrder});
    // The tag goes on the berth alone. The quay and pier keep the obstacle tag, so touching the
    // dock's solid parts differs from entering the berth.
    berth->gameObject()->setTag(Boat::kDockTag);
    auto* trigger = berth->gameObject()->addComponent<BoxCollider2D>();
    // The trigger's size is separate from the size of the painted berth, so changing one does not
    // change the other.
    trigger->setSize(Data::kBerthSize);
    trigger->setIsTrigger(true);

    GameObject* arm = GameObject::create("CraneArm", go);
    // The arm's origin is the crane's base, so rotating this object swings the tip round the base
    // on a circle of radius kCraneReach.
    arm->transform()->setLocalPosition(at(Data::kCraneBase));
    // The sprite is centred on the base and reaches equally far both ways. With a reach of 2 it is
    // 4.4 long and ends at 2.2, which puts the tip 0.2 inside its end.
    worldSprite(arm, "ArmSprite", Art::craneArm(), {.size = {0.6f, 2 * Data::kCraneReach + 0.4f}, .sortingOrder = kCraneOrder});
    GameObject* tip = GameObject::create("CraneTip", arm);
    tip->transform()->setLocalPosition({0, Data::kCraneReach, 0});
    // Attached to the dock and not to the arm, so it stays still while the arm swings, and drawn
    // one step higher to cover the joint.
    worldSprite(go, "CraneBase", Art::craneBase(), {.position = at(Data::kCraneBase), .size = {1, 1}, .sortingOrder = kCraneOrder + 1});
    dock->_craneTransform = arm->transform();
    dock->_craneTip = tip->transform();
    return dock;
}

// The water, its wave marks, and the edge triggers just outside it.
void buildMap(GameObject* parent) {
    worldSprite(parent, "Water", Art::water(), {.size = Data::kWaterSize, .sortingOrder = kWaterOrder});
    // A fixed seed gives the same scatter of waves on every run. The braces below also fix the
    // order of the two draws, x before y.
    Rng rng(20241);
    const Vec2 half = Data::kWaterSize * 0.5f;
    // A grid of 4 by 3 units, with each mark shifted by up to 1.2 across and 1 up or down. This
    // hides the grid, yet neighbours in a row stay at least 1.6 apart in x.
    for (float y = -half.y + 1.5f; y < half.y; y += 3) {
        for (float x = -half.x + 1.5f; x < half.x; x += 4) {
            const Vec2 p{x + rng.range(-1.2f, 1.2f), y + rng.range(-1.0f, 1.0f)};
            worldSprite(parent, "Wave", Art::waveMark(), {.position = at(p), .sortingOrder = kWaveOrder});
        }
    }
    // Each strip's inner side lies exactly on the water's border. With half.y = 20 and d = 2, the
    // north strip is centred at 21 and covers 20 to 22. The extra 2 * d in length makes the strips
    // overlap at the corners, so a boat leaving diagonally still meets one.
    const float d = Data::kEdgeDepth;
    struct Edge {
        const char* name;
        Vec2 center, size;
    } edges[] = {
        {"EdgeNorth", {0, half.y + d / 2}, {Data::kWaterSize.x + 2 * d, d}},
        {"EdgeSouth", {0, -half.y - d / 2}, {Data::kWaterSize.x + 2 * d, d}},
        {"EdgeWest", {-half.x - d / 2, 0}, {d, Data::kWaterSize.y + 2 * d}},
        {"EdgeEast", {half.x + d / 2, 0}, {d, Data::kWaterSize.y + 2 * d}},
    };
    for (const Edge& e : edges) {
        GameObject* go = GameObject::create(e.name, parent);
        go->setTag(Boat::kEdgeTag);
        go->transform()->setPosition(at(e.center));
        staticBody(go);
        auto* box = go->addComponent<BoxCollider2D>();
        box->setSize(e.size);
        // A trigger reports the boat without stopping it, so the border acts as a line to cross
        // and not as a wall.
        box->setIsTrigger(true);
    }
}

// Images ignore the pointer unless asked otherwise, so decoration does not swallow a press meant
// for what lies beneath. Only the Morse key and the joystick's ring pass true.
Image* uiImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, Vec2 pos, Color c = Color::white(),
               bool raycast = false) {
    Image* img = UI::image(parent, name, c, std::move(sprite), size);
    img->raycastTarget = raycast;
    img->rectTransform()->setAnchoredPosition(pos);
    return img;
}

Image* pill(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    Image* p = UI::panel(parent, name, kPanel, 30, size);
    // The same rule as in uiImage: a backing plate must not catch presses.
    p->raycastTarget = false;
    p->rectTransform()->setAnchoredPosition(pos);
    return p;
}

// Connects a pointer event to a component's method. The handler is copied into the stored callback
// because bind has long returned when the event fires, and the component is reached through a Ref
// instead of a raw pointer.
template <class T, class F>
void bind(EventTrigger* trigger, EventTriggerType type, T* owner, F handler) {
    Ref<T> ref(owner);
    trigger->on(type).add(owner, [ref, handler](BaseEventData& e) { ref.with([&](T& t) { handler(t, e); }); });
}

void build(Scene&) {
    // Made first because its options are needed again below, when the intro panel asks for its
    // clip address.
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    manager->_levelData.assign(Data::kTiers.begin(), Data::kTiers.end());

    Camera* camera = games::scene::gameCamera(
        {.orthographicSize = Data::kOrthographicSize, .position = {0, 0, -10}, .background = kOpenSea}, "HarbourCamera");

    // --- sounds ----------------------------------------------------------------------------
    GameObject* audioObject = GameObject::create("Audio");
    // Separate sources let the theme, the intro, the effects and the ambient sound play over one
    // another. Only the theme has its clip from the start.
    auto* audio = audioObject->addComponent<AudioController>();
    audio->_themeSource = source(audioObject, "Theme", AudioClip::forKey("Zevud_Harbour_Theme"), 0.4f, true);
    audio->_introSource = source(audioObject, "Intro", nullptr, 1, false);
    audio->_fxSource = source(audioObject, "Fx", nullptr, 1, false);
    audio->_ambientSource = source(audioObject, "Ambient", nullptr, 1, true);
    // The two Morse sounds share the pitch of 740 and differ only in length, 0.09 against 0.32 s,
    // so that dot and dash are told apart as in real Morse.
    audio->_audioFxData = {{AudioFxType::MorseSuccess, AudioClip::forKey("Zevud_Morse_Success")},
                           {AudioFxType::MorseFail, AudioClip::forKey("Zevud_Morse_Fail")},
                           {AudioFxType::BoatSuccess, AudioClip::forKey("Zevud_Dock_Complete")},
                           {AudioFxType::BoatFail, AudioClip::forKey("Zevud_Boat_Crash")},
                           {AudioFxType::MorseShort, AudioClip::tone("Zevud_Morse_Dot", 740, 0.09f)},
                           {AudioFxType::MorseLong, AudioClip::tone("Zevud_Morse_Dash", 740, 0.32f)},
                           {AudioFxType::RadarScan, AudioClip::tone("Zevud_Radar_Ping", 1320, 0.05f)}};
    const std::shared_ptr<AudioClip> engineClip = AudioClip::forKey("Zevud_Boat_Engine");
    const std::shared_ptr<AudioClip> warningClip = AudioClip::tone("Zevud_Warning_Alarm", 990, 0.18f);

    // --- templates -----------------------------------------------------------------------------
    GameObject* templates = GameObject::create("Templates");
    // Switched off before anything is put under it, so the templates never sail, sound or collide
    // in the scene themselves.
    templates->setActive(false);
    auto prefabs = std::make_shared<PrefabData>();
    for (const BoatLook& look : kBoatLooks)
        prefabs->BoatPrefabs.emplace_back(buildBoatTemplate(templates, look, camera, engineClip, warningClip));
    prefabs->ObstaclePrefabs.emplace_back(buildObstacleTemplate(templates, "Rock", 0));
    prefabs->ObstaclePrefabs.emplace_back(buildObstacleTemplate(templates, "Reef", 1));
    prefabs->ObstaclePrefabs.emplace_back(buildObstacleTemplate(templates, "Buoy", -1));
    manager->_prefabData = prefabs;

    // --- the map ---------------------------------------------------------------------------------
    GameObject* environment = GameObject::create("Environment");
    buildMap(environment);
    auto* env = environment->addComponent<EnvironmentController>();
    env->_prefabData = prefabs;
    // Built at the environment's origin. The environment gets both the dock's transform and the
    // list of possible places, each an empty object with a position and an angle in degrees about
    // z.
    Dock* dock = buildDock(environment);
    env->_dockTransform = dock->transform();
    for (const DockPlace& place : Data::kDockPlaces) {
        GameObject* p = GameObject::create("DockPoint", environment);
        p->transform()->setPosition(at(place.position));
        p->transform()->setRotation(Quat::angleAxis(place.angle, {0, 0, 1}));
        env->_dockPoints.emplace_back(p->transform());
    }
    for (Vec2 point : Data::kObstaclePoints) {
        GameObject* p = GameObject::create("ObstaclePoint", environment);
        p->transform()->setPosition(at(point));
        env->_obstaclePoints.emplace_back(p);
    }
    BoxCollider2D* cameraArea = measureBox("CameraArea", Data::kCameraAreaCenter, Data::kCameraAreaSize);
    // The radar measures the whole water, while the camera has an area of its own, so the two can
    // be tuned apart.
    BoxCollider2D* radarArea = measureBox("RadarArea", {0, 0}, Data::kWaterSize);

    GameObject* fleetObject = GameObject::create("Fleet");
    // The fleet is not complete yet: its minimap and gauge are filled in further down, once the
    // interface has been built.
    auto* fleet = fleetObject->addComponent<BoatController>();
    fleet->_prefabData = prefabs;
    fleet->_minMoveSpeed = Data::kMinSpeed;
    fleet->_maxMoveSpeed = Data::kMaxSpeed;
    fleet->_rotationSpeed = Data::kTurnSpeed;
    for (Vec2 point : Data::kSpawnPoints) {
        GameObject* p = GameObject::create("SpawnPoint", fleetObject);
        p->transform()->setPosition(at(point));
        fleet->_spawnPoints.emplace_back(p);
    }

    auto* cameraController = GameObject::create("CameraController")->addComponent<CameraController>();
    cameraController->_camera = camera;
    cameraController->_cameraArea = cameraArea;
    cameraController->_followOffset = Data::kFollowOffset;
    cameraController->_sensitivity = Data::kDragSensitivity;
    cameraController->_panSpeed = Data::kPanSpeed;

    // --- the interface ---------------------------------------------------------------------------
    Canvas* canvas = games::scene::gameCanvas("HarbourCanvas");
    GameObject* root = canvas->gameObject();
    // Made first under the canvas, so that the key and joystick added later lie above it and
    // receive their own presses. The three bindings below cover one whole gesture: press, drag and
    // release.
    EventTrigger* mapArea = lb::LevelSceneKit::inputArea(root);
    bind(mapArea, EventTriggerType::PointerDown, cameraController, [](CameraController& c, BaseEventData& e) { c.OnClick(e); });
    bind(mapArea, EventTriggerType::Drag, cameraController, [](CameraController& c, BaseEventData& e) { c.OnMove(e); });
    bind(mapArea, EventTriggerType::PointerUp, cameraController, [](CameraController& c, BaseEventData& e) { c.OnRelease(e); });

    // The edge arrows over the visible map, and the radar with its sweep in the top corner.
    RectTransform* arrowArea = UI::object(root, "Minimap", Data::kArrowAreaSize);
    arrowArea->setAnchoredPosition(Data::kArrowAreaCenter);
    GameObject* uiTemplates = UI::object(root, "UiTemplates")->gameObject();
    // As with the boats, the arrow and dot below serve as patterns only and must not show up
    // themselves.
    uiTemplates->setActive(false);
    Image* arrowTemplate = uiImage(uiTemplates, "BoatArrow", Art::edgeArrow(), {84, 84}, {0, 0});
    Image* dotTemplate = uiImage(uiTemplates, "Dot", Art::radarDot(), {26, 26}, {0, 0});
    Image* dockArrow = uiImage(arrowArea->gameObject(), "DockArrow", Art::edgeArrow(), {96, 96}, {0, 0}, kAccent);
    dockArrow->gameObject()->setActive(false);
    Image* anchor = uiImage(arrowArea->gameObject(), "Anchor", Art::anchorIcon(), {88, 88}, {0, 0});
    Image* radar = uiImage(root, "Radar", Art::radarDisc(), {Data::kRadarSize, Data::kRadarSize}, Data::kRadarPosition);
    Image* sweep = uiImage(radar->gameObject(), "Sweep", Art::radarSweep(), {Data::kRadarSize, Data::kRadarSize}, {0, 0});
    // Ten pixels smaller than the disc on every side, so dots at the limit stay off the rim. Made
    // after the sweep and before the centre mark, which puts the dots between the two.
    RectTransform* dots = UI::object(radar->gameObject(), "Dots", {Data::kRadarSize - 20, Data::kRadarSize - 20});
    uiImage(radar->gameObject(), "Centre", Art::radarDot(), {14, 14}, {0, 0}, kAccent);
    auto* minimap = arrowArea->gameObject()->addComponent<MinimapBehaviour>();
    minimap->_camera = camera;
    minimap->_area = radarArea;
    minimap->_boatArrowPrefab = arrowTemplate->gameObject();
    minimap->_dotPrefab = dotTemplate->gameObject();
    minimap->_dockArrow = dockArrow;
    minimap->_dockTransform = dock->transform();
    minimap->_dotsParent = dots;
    minimap->_anchorSprite = anchor->gameObject();
    minimap->_scanTransform = sweep->rectTransform();
    minimap->_scanSpeed = Data::kScanSpeed;
    fleet->_minimap = minimap;

    // The time and the share of boats docked, under the shell's top bar.
    pill(root, "TimePanel", Data::kTimePosition, {420, 92});
    Text* time = games::scene::label(root, "Time", "Time: 60", 60, Color::white(), Data::kTimePosition, {420, 92});
    time->setBold(true);
    Image* barBack = pill(root, "Progress", Data::kBarPosition, {420, 64});
    auto* bar = barBack->gameObject()->addComponent<BarBehaviour>();
    // The spacing is centred for ten ticks: i = 0 gives -180 and i = 9 gives 180. Each tick is 30
    // wide, leaving gaps of 10. Another count would need another starting value.
    for (int i = 0; i < Data::kBarTicks; ++i) {
        const Vec2 p{-180.0f + 40.0f * i, 0};
        uiImage(barBack->gameObject(), "Slot", Art::tick(), {30, 42}, p, Color{1, 1, 1, 0.15f});
        // Lies exactly over its faint slot and starts hidden, so the empty slot shows until the
        // tick is switched on. The bar receives the ticks from left to right.
        Image* tick = uiImage(barBack->gameObject(), "Tick", Art::tick(), {30, 42}, p, kTickColor);
        tick->gameObject()->setActive(false);
        bar->_ticks.emplace_back(tick->gameObject());
    }

    // The controls along the bottom: Morse key, speed gauge, joystick.
    Image* band = UI::panel(root, "Controls", kControlsBand, 0, Data::kControlsSize);
    band->raycastTarget = false;
    band->rectTransform()->setAnchoredPosition(Data::kControlsCenter);

    Image* key = uiImage(root, "MorseKey", Art::morseKey(), {Data::kMorseKeySize, Data::kMorseKeySize}, Data::kMorseKeyPosition,
                         Color::white(), true);
    // Placed from the key's size, so it follows if the key is resized. The centre is 24 below the
    // key's edge and the label is 44 high, which leaves a gap of 2.
    Text* hint = games::scene::label(root, "MorseHint", UIController::kMorseHint, 34, Color{1, 1, 1, 0.7f},
                                     Data::kMorseKeyPosition + Vec2{0, -Data::kMorseKeySize / 2 - 24}, {360, 44});
    pill(root, "MorsePanel", Data::kMorseLabelPosition, Data::kMorseLabelSize);
    Text* morseText = games::scene::label(root, "MorseText", "", 84, Color::white(), Data::kMorseLabelPosition, Data::kMorseLabelSize);
    morseText->spriteAsset = Art::codeSymbols();
    // A long code has to stay on one line, as a break would read like two separate codes.
    morseText->setWrap(false);
    auto* morse = key->gameObject()->addComponent<MorseController>();
    morse->_buttonColorSprite = key;
    morse->_morseText = morseText;
    morse->_defaultButtonColor = Color::white();
    morse->_pressedButtonColor = Color::rgba8(170, 170, 176);
    auto* keyTrigger = key->gameObject()->addComponent<EventTrigger>();
    // Press and release are both needed, since a tap and a hold differ only in the time between
    // them.
    bind(keyTrigger, EventTriggerType::PointerDown, morse, [](MorseController& m, BaseEventData&) { m.OnPressed(); });
    bind(keyTrigger, EventTriggerType::PointerUp, morse, [](MorseController& m, BaseEventData&) { m.OnReleased(); });
    // Binds the space bar to the object that carries the press and release handlers, so the code
    // can also be keyed from the keyboard.
    KeyBinding::bind(key->gameObject(), {SDLK_SPACE});

    Image* ring = uiImage(root, "Joystick", Art::joystickRing(), {Data::kJoystickSize, Data::kJoystickSize}, Data::kJoystickPosition,
                          Color::white(), true);
    // The knob takes no pointer input, so a press on it still reaches the ring, where the
    // joystick's handlers are.
    Image* knob = uiImage(ring->gameObject(), "Knob", Art::joystickKnob(), {130, 130}, {0, 0});
    auto* joystick = ring->gameObject()->addComponent<JoystickUI>();
    joystick->_joystickTransform = knob->rectTransform();
    joystick->_maxRadius = Data::kJoystickReach;
    joystick->_tresholdRadius = Data::kJoystickThreshold;
    auto* stickTrigger = ring->gameObject()->addComponent<EventTrigger>();
    // A press is handled like a drag, so the stick answers at the first touch and not only once
    // the pointer moves.
    bind(stickTrigger, EventTriggerType::PointerDown, joystick, [](JoystickUI& j, BaseEventData& e) { j.OnDrag(e); });
    bind(stickTrigger, EventTriggerType::Drag, joystick, [](JoystickUI& j, BaseEventData& e) { j.OnDrag(e); });
    bind(stickTrigger, EventTriggerType::PointerUp, joystick, [](JoystickUI& j, BaseEventData& e) { j.OnDrop(e); });
    ring->gameObject()->addComponent<JoystickKeys>()->joystick = joystick;

    const float g = Data::kGaugeSize;
    Image* dial = uiImage(root, "Gauge", Art::gaugeDial(), {g, g}, Data::kGaugePosition);
    Image* fill = uiImage(dial->gameObject(), "SpeedFill", Art::gaugeFill(), {g, g}, {0, 0}, Color::rgba8(90, 220, 255));
    // The fill amount only has an effect in this mode. It runs from 0 to 1 round the circle, so
    // 0.5 would show half the ring, and the gauge starts empty.
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Radial360);
    fill->setFillOrigin(0);
    fill->setFillClockwise(true);
    fill->setFillAmount(0);
    Image* logo = uiImage(dial->gameObject(), "BoatLogo", nullptr, {84, 84}, {0, 28});
    Text* speed = games::scene::label(dial->gameObject(), "Speed", "0", 40, Color::white(), {0, -36}, {140, 50});
    speed->setBold(true);
    games::scene::label(dial->gameObject(), "SpeedCaption", "SPEED", 22, Color{1, 1, 1, 0.55f}, {0, -72}, {140, 28});
    // Attached to the canvas, not to the dial, so its position is worked out from the gauge's.
    // With g = 240 the centre is 150 below the dial's, and as the image is 40 high, its top is 10
    // under the dial's edge.
    Image* waves = uiImage(root, "Waves", Art::gaugeWaves(), {160, 40}, Data::kGaugePosition + Vec2{0, -g / 2 - 30});
    auto* gauge = dial->gameObject()->addComponent<BoatGaugeUI>();
    gauge->_boatLogo = logo;
    gauge->_boatSpeedFill = fill;
    gauge->_speedText = speed;
    gauge->_waves = waves->gameObject();
    fleet->_boatGauge = gauge;

    // The end and intro panels are added after the controls, so they cover them when shown.
    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, UIController::kFailText, "", kAccent);
    lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(
        root, manager->options.introClipAddress(), "Zevud Eziroz", kAccent,
        "Key a boat's code on the Morse key (a tap is a dot, a one-second hold a dash) to take command of it, "
        "then steer it with the joystick into the dock. Mind the rocks, the other boats and the map's edge.");
    auto* ui = root->addComponent<UIController>();
    ui->_endGamePanel = end.panel;
    ui->_endGameText = end.title;
    ui->_morseHint = hint;

    // --- the round and the manager -----------------------------------------------------------
    GameObject* levelObject = GameObject::create("Level");
    // The round's logic comes after the rest because it holds a pointer to the fleet, dock,
    // joystick, bar, environment, Morse key and camera.
    auto* level = levelObject->addComponent<LevelBehaviour>();
    level->_levelTimer = Data::kRoundSeconds;
    level->_winRatio = Data::kWinRatio;
    level->_timerText = time;
    level->_boatController = fleet;
    level->_dock = dock;
    level->_joystick = joystick;
    level->_bar = bar;
    level->_environmentController = env;
    level->_morseController = morse;
    level->_cameraController = cameraController;

    // Has to stay last: it joins the manager, level, interface, sound and intro, whose fields are
    // all filled in by now.
    lb::LevelSceneKit::connect(manager, level, ui, audio, intro);
}

} // namespace

// Stores only the address and the function. No object of the scene is made until the scene is
// loaded.
void ZevudEzirozScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_VazozirorEvuv

// The entry point outside the game's own namespace, so a caller can register the scene without
// knowing its class.
void games::scenes::Zevud_Eziroz() { Quorvel_VazozirorEvuv::ZevudEzirozScene::registerScene(); }
