/*
 * Registers a builder with SceneManager; the builder puts the whole scene together in code. It
 * makes the manager, camera, sounds and templates first, then the atom, gun and intro, then the
 * interface, since later steps need pointers from earlier ones: the gun takes the proton template,
 * world labels take the camera, and the tap handler takes the level. The helper functions each
 * make one branch of the tree and most return the component that build stores in its owner's
 * fields. LevelSceneKit::connect comes last, once those fields are filled in.
 */
#include "games/Zara_Vuzevovad/ZaraVuzevovadScene.h"

#include "games/GameScenes.h"

#include <SDL2/SDL_keycode.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UI.h"
#include "games/Zara_Vuzevovad/Atom.h"
#include "games/Zara_Vuzevovad/AudioController.h"
#include "games/Zara_Vuzevovad/Electron.h"
#include "games/Zara_Vuzevovad/GameManager.h"
#include "games/Zara_Vuzevovad/LevelBehaviour.h"
#include "games/Zara_Vuzevovad/Orbital.h"
#include "games/Zara_Vuzevovad/Proton.h"
#include "games/Zara_Vuzevovad/ProtonGun.h"
#include "games/Zara_Vuzevovad/UIController.h"
#include "games/Zara_Vuzevovad/ZaraVuzevovadArt.h"
#include "games/Zara_Vuzevovad/ZaraVuzevovadSceneData.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = ZaraVuzevovadArt;
using Data = ZaraVuzevovadSceneData;
using games::scene::worldSprite;

namespace {

const Color kAccent = Color::rgba8(110, 230, 255);
const Color kPanel = Color{0.05f, 0.07f, 0.2f, 0.82f};

// Higher numbers are drawn over lower ones. Some gaps are in use: kNucleusOrder + 1 holds the disc
// behind the symbol, kHeatOrder + 1 the heat fill, and kIntroOrder + 1 and + 2 the intro's picture
// and text, so a new layer must keep clear of those.
enum Order : int {
    kBackdropOrder = -100,
    kHaloOrder = -10,
    kNucleusOrder = 0,
    kSymbolOrder = 2,
    kElectronOrder = 5,
    kProtonOrder = 6,
    kGunOrder = 10,
    kHeatOrder = 11,
    kParticleOrder = 15,
    kIntroOrder = 40,
};

// Makes a one-shot particle system as a child of parent, at a position local to it. The particles
// all leave at time 0 and live as long as the system's duration, so the effect is over within
// twice that time at most. It isn't started here; the component that receives the pointer has to
// do that. Each caller passes an end colour with alpha 0, which makes the particles fade out
// instead of vanishing at once.
ParticleSystem* burst(GameObject* parent, const char* name, Vec3 at, int count, float duration, float speedMin, float speedMax,
                      float sizeMin, float sizeMax, Color from, Color to, float cone = 180) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(at);
    auto* p = go->addComponent<ParticleSystem>();
    p->sortingOrder = kParticleOrder;
    p->bursts = {{0, count}};
    p->duration = duration;
    p->startLifetime = duration;
    p->startSpeedMin = speedMin;
    p->startSpeedMax = speedMax;
    p->startSizeMin = sizeMin;
    p->startSizeMax = sizeMax;
    p->startColor = from;
    p->endColor = to;
    p->coneAngle = cone;
    p->sprite = Art::spark();
    return p;
}

// The picture has its own object and the two bursts hang from the root, so the picture can be
// switched off while a burst is still playing. Gravity is 0 so that the body doesn't drop off its
// orbit. The collider's radius of 0.2 is a little inside the drawn 0.22.
GameObject* electronTemplate(GameObject* templates) {
    GameObject* go = GameObject::create("Electron", templates);
    auto* body = go->addComponent<Rigidbody2D>();
    body->setGravityScale(0);
    auto* circle = go->addComponent<CircleCollider2D>();
    circle->setRadius(Data::kElectronRadius);
    auto* electron = go->addComponent<Electron>();
    SpriteRenderer* sprite = worldSprite(go, "Sprite", Art::electron(), {.size = {Data::kElectronSize, Data::kElectronSize}, .sortingOrder = kElectronOrder});
    electron->_sprite = sprite->gameObject();
    electron->_hitParticle = burst(go, "Hit", {}, 10, 0.3f, 0.8f, 1.8f, 0.05f, 0.1f, Color::rgba8(180, 245, 255), Color{0.4f, 0.9f, 1, 0});
    electron->_particle = burst(go, "Pop", {}, 18, 0.45f, 1.2f, 2.6f, 0.06f, 0.14f, Color::rgba8(110, 230, 255), Color{1, 1, 1, 0});
    return go;
}

// Same layout as the electron, with the picture apart from the burst.
GameObject* protonTemplate(GameObject* templates) {
    GameObject* go = GameObject::create("Proton", templates);
    auto* body = go->addComponent<Rigidbody2D>();
    body->setGravityScale(0);
    // Contacts would otherwise spin the body and tilt the plus sign painted on it.
    body->setFreezeRotation(true);
    // A small body can step right over a collider between two physics steps; continuous detection
    // checks the path in between.
    body->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    auto* circle = go->addComponent<CircleCollider2D>();
    circle->setRadius(Data::kProtonRadius);
    auto* proton = go->addComponent<Proton>();
    SpriteRenderer* sprite = worldSprite(go, "Body", Art::proton(), {.size = {Data::kProtonSize, Data::kProtonSize}, .sortingOrder = kProtonOrder});
    proton->_body = sprite->gameObject();
    proton->_popParticle = burst(go, "Pop", {}, 12, 0.3f, 0.8f, 2.0f, 0.05f, 0.1f, Color::rgba8(255, 150, 150), Color{1, 0.4f, 0.4f, 0});
    return go;
}

// Everything here hangs from the atom's object, so moving kAtomPosition moves the rings, nucleus
// and particles together.
Atom* buildAtom(GameObject* parent, Camera* camera) {
    GameObject* go = GameObject::create("Atom", parent);
    go->transform()->setLocalPosition(Data::kAtomPosition);
    auto* collider = go->addComponent<CircleCollider2D>();
    collider->setRadius(Data::kNucleusRadius);
    auto* atom = go->addComponent<Atom>();
    // Rings are added from the inside outwards, and _orbitals keeps that order. Their capacities 2
    // + 8 + 8 + 3 make 21 places, so a change to kRings has to keep the total in line with the
    // number of elements.
    for (size_t i = 0; i < Data::kRings.size(); ++i) {
        const RingData& r = Data::kRings[i];
        GameObject* ring = GameObject::create("Orbital" + std::to_string(i + 1), go);
        auto* orbital = ring->addComponent<Orbital>();
        orbital->_radius = r.radius;
        orbital->_capacity = r.capacity;
        orbital->_rotateSpeed = r.rotateSpeed;
        // The 0.08 is the 8 pixel margin of the halo picture at 100 pixels to a unit: radius 1
        // gives a 208 pixel picture shown 2.08 units wide, so the painted ring falls on the orbit
        // itself.
        SpriteRenderer* halo = worldSprite(ring, "Halo", Art::halo(r.radius), {.size = {2 * r.radius + 0.08f, 2 * r.radius + 0.08f}, .sortingOrder = kHaloOrder});
        // Halos start hidden; the orbital holds the renderer and can show its own.
        halo->gameObject()->setActive(false);
        orbital->_haloSprite = halo;
        atom->_orbitals.emplace_back(orbital);
    }
    GameObject* nucleus = GameObject::create("Nucleus", go);
    worldSprite(nucleus, "Sprite", Art::nucleus(), {.size = {Data::kNucleusSize, Data::kNucleusSize}, .sortingOrder = kNucleusOrder});
    // A dark disc between the nucleus and the text, so that the white symbol stays readable over
    // the coloured balls.
    worldSprite(nucleus, "SymbolBack", SpriteFactory::circle(128, Color{0.05f, 0.05f, 0.15f, 0.6f}), {.size = {0.78f, 0.78f}, .sortingOrder = kNucleusOrder + 1});
    Text* symbol = games::scene::worldLabel(nucleus, "Symbol", "", {1.0f, 0.7f}, 52, Color::white(), camera, kSymbolOrder);
    symbol->setBold(true);
    atom->_nucleusTransform = nucleus->transform();
    atom->_elementText = symbol;
    // Sits 0.5 below the centre, just inside the nucleus collider's radius of 0.52, which is where
    // a shot from the gun below arrives.
    atom->_hitParticles = burst(go, "HitParticles", {0, -0.5f, 0}, 16, 0.4f, 1.0f, 2.6f, 0.06f, 0.14f, Color::rgba8(255, 210, 120), Color{1, 0.5f, 0.3f, 0}, 70);
    // Half a turn from the direction that the muzzle's bursts use, so the spray comes back towards
    // the gun instead of going on through the nucleus.
    atom->_hitParticles->transform()->setLocalRotation(Quat::euler({0, 0, 180}));
    atom->_transmuteParticles = burst(go, "TransmuteParticles", {}, 40, 0.7f, 2.5f, 4.5f, 0.08f, 0.18f, Color::rgba8(255, 236, 140), Color{1, 1, 1, 0});
    return atom;
}

// The proton template must exist already, since the gun keeps a pointer to it.
ProtonGun* buildGun(GameObject* parent, GameObject* protonPrefab) {
    GameObject* go = GameObject::create("ProtonGun", parent);
    go->transform()->setLocalPosition(Data::kGunPosition);
    auto* gun = go->addComponent<ProtonGun>();
    SpriteRenderer* body = worldSprite(go, "Sprite", Art::gunBody(), {.size = Data::kGunSize, .sortingOrder = kGunOrder});
    // The gun is 2 units tall around its centre, so its barrel ends at 1.0 and this point at 1.05
    // lies just beyond it. The flash and the smoke are its children and follow it.
    GameObject* muzzle = GameObject::create("Nuzzle", go);
    muzzle->transform()->setLocalPosition(Data::kMuzzle);
    worldSprite(go, "HeatTrack", Art::heatTrack(), {.position = Data::kHeatBar, .size = {Data::kHeatBarSize.x + 0.1f, Data::kHeatBarSize.y + 0.1f}, .sortingOrder = kHeatOrder});
    // An empty object at the left end of the track, at x = 0 - 1.7 / 2 = -0.85. The fill's pivot
    // is at its left end too, so scaling this object in x stretches the fill to the right from a
    // fixed edge. The gun gets this transform and not the fill's, whose own scale sets the drawn
    // size.
    GameObject* bar = GameObject::create("HeatBar", go);
    bar->transform()->setLocalPosition({Data::kHeatBar.x - Data::kHeatBarSize.x / 2, Data::kHeatBar.y, 0});
    worldSprite(bar, "Fill", Art::heatFill(), {.size = Data::kHeatBarSize, .sortingOrder = kHeatOrder + 1});
    gun->_sprite = body;
    gun->_nuzzle = muzzle->transform();
    gun->_heatBar = bar->transform();
    gun->_protonPrefab = protonPrefab;
    gun->_particles = burst(muzzle, "MuzzleFlash", {}, 14, 0.25f, 1.5f, 3.5f, 0.05f, 0.12f, Color::rgba8(255, 240, 170), Color{1, 0.5f, 0.2f, 0}, 28);
    ParticleSystem* smoke = burst(muzzle, "Smoke", {}, 26, 1.0f, 0.3f, 1.0f, 0.2f, 0.45f, Color{0.75f, 0.75f, 0.8f, 0.8f}, Color{0.4f, 0.4f, 0.45f, 0}, 40);
    gun->_smoke = smoke;
    gun->_shootSpeed = 3;
    gun->_shootCooldown = 0.16f;
    gun->_heatRate = 0.4f;
    gun->_overheatTimer = 2;
    gun->_overheatTint = Color{1, 0.35f, 0.3f, 1};
    return gun;
}

// The intro: the title drops in and the atom fades in; the card goes at 4 s.
std::shared_ptr<AnimatorController> introController() {
    // The Idle state keeps the card switched off.
    auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
    idle->active("Intro", AnimationCurve<bool>({{0, false}}));
    auto intro = std::make_shared<AnimationClip>(LevelBehaviour::kIntroState, static_cast<float>(LevelBehaviour::kIntroSeconds));
    // Constant interpolation holds the card on right up to the key at 4 s, when it goes off. The
    // shrinking curves below end at that same moment, so the times must be changed together.
    intro->active("Intro", AnimationCurve<bool>({{0, true}, {4.0f, false}}, CurveInterpolation::Constant));
    // The paths are object names looked up below the Animator's object and must match those in
    // buildIntro; a renamed object would no longer be animated. The title overshoots to 1.12 and
    // settles at 1 by 0.7 s.
    intro->scale("Intro/Title", AnimationCurve<Vec3>({{0, {0.2f, 0.2f, 1}}, {0.5f, {1.12f, 1.12f, 1}}, {0.7f, {1, 1, 1}}, {3.6f, {1, 1, 1}}, {4.0f, {0.6f, 0.6f, 1}}}));
    // The second zero key holds the atom at nothing until 0.6 s; without it the growth would begin
    // at once. The hint waits in the same way until 1.6 s, when the atom is full size, so title,
    // atom and hint come in one after the other.
    intro->scale("Intro/Atom", AnimationCurve<Vec3>({{0, {0, 0, 1}}, {0.6f, {0, 0, 1}}, {1.6f, {1, 1, 1}}, {3.6f, {1, 1, 1}}, {4.0f, {0.4f, 0.4f, 1}}}));
    intro->rotation("Intro/Atom", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {4.0f, {0, 0, -120}}}));
    intro->scale("Intro/Hint", AnimationCurve<Vec3>({{0, {0, 0, 1}}, {1.6f, {0, 0, 1}}, {2.0f, {1, 1, 1}}, {3.6f, {1, 1, 1}}, {4.0f, {0, 0, 1}}}));
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", idle);
    c->addState(LevelBehaviour::kIntroState, intro);
    return c;
}

// Title, Atom and Hint are empty holders with the label or picture inside, so the clip can scale
// and turn the holder without touching the size set on its content.
void buildIntro(GameObject* levelObject, Camera* camera) {
    GameObject* intro = GameObject::create("Intro", levelObject);
    worldSprite(intro, "Card", SpriteFactory::roundedRect(48, Color::white()), {.position = {0, 0.6f, 0}, .size = {6.6f, 9.6f}, .color = Color{0.03f, 0.04f, 0.14f, 0.94f}, .sortingOrder = kIntroOrder});
    GameObject* title = GameObject::create("Title", intro);
    title->transform()->setLocalPosition({0, 3.9f, 0});
    Text* name = games::scene::worldLabel(title, "Name", "Zara Vuzevovad", {6.2f, 1.2f}, 64, Color::white(), camera, kIntroOrder + 2);
    name->setBold(true);
    GameObject* atom = GameObject::create("Atom", intro);
    atom->transform()->setLocalPosition({0, 0.6f, 0});
    worldSprite(atom, "Picture", Art::introAtom(), {.size = {4.4f, 4.4f}, .sortingOrder = kIntroOrder + 1});
    GameObject* hint = GameObject::create("Hint", intro);
    hint->transform()->setLocalPosition({0, -2.6f, 0});
    Text* line = games::scene::worldLabel(hint, "Line", "Tap to fire protons at the nucleus.\nSteer clear of the electrons!", {6.2f, 1.4f}, 30,
                                          Color{0.8f, 0.92f, 1, 1}, camera, kIntroOrder + 2);
    line->setBold(true);
    // The card starts switched off, and the intro clip's active curve turns it on.
    intro->setActive(false);
}

// The picture has no sprite yet; the interface controller is handed the image and fills it in. The
// badge's lower edge is at 12 - 85 = -73 and the caption's upper edge at -96 + 20 = -76, so the
// two don't overlap.
Image* badge(GameObject* parent, const char* name, float x, const char* caption) {
    Image* img = games::scene::picture(parent, name, nullptr, {Data::kBadgeSize, Data::kBadgeSize}, {x, 12});
    img->setPreserveAspect(true);
    Text* c = games::scene::label(parent, std::string(name) + "Caption", caption, 30, Color{0.8f, 0.9f, 1, 0.9f}, {x, -96}, {240, 40});
    c->setBold(true);
    return img;
}

// Turns a slider into a plain progress display. It takes no input, and its own image doesn't catch
// taps, so they reach the firing area behind.
void styleSlider(Slider* slider) {
    slider->setInteractable(false);
    if (auto* hit = slider->gameObject()->getComponent<Image>()) hit->raycastTarget = false;
    Transform* t = slider->transform();
    // The parts are found by the names UI::slider gives them. A part that isn't found is skipped
    // and keeps its default colour.
    if (Transform* back = t->find("Background"))
        if (auto* img = back->gameObject()->getComponent<Image>()) img->setColor(Color{1, 1, 1, 0.18f});
    if (Transform* fill = t->find("Fill Area/Fill"))
        if (auto* img = fill->gameObject()->getComponent<Image>()) img->setColor(kAccent);
    if (Transform* handle = t->find("Handle Slide Area/Handle"))
        if (auto* img = handle->gameObject()->getComponent<Image>()) img->setColor(Color::white());
}

// Runs when the scene is loaded. The local pointers serve only for wiring; the objects themselves
// belong to the scene.
void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    Camera* camera = games::scene::gameCamera({.orthographicSize = Data::kOrthographicSize, .position = {0, 0, -10}, .background = Color::rgba8(10, 14, 40)}, "AtomCamera");

    // --- sounds -------------------------------------------------------------------------------
    GameObject* audioObject = GameObject::create("Audio");
    auto* audio = audioObject->addComponent<AudioController>();
    audio->_introSource = lb::LevelSceneKit::audioSource(audioObject, "Intro", "ZaraVuzevovad_Intro_Jingle", 1, false);
    audio->_bgSource = lb::LevelSceneKit::audioSource(audioObject, "Background", "ZaraVuzevovad_Lab_Hum_Loop", 0.5f, true);
    // These three have no clip of their own to begin with; the effects come from _clips below.
    audio->_protonSource = lb::LevelSceneKit::audioSource(audioObject, "Proton", nullptr, 1, false);
    audio->_electronSource = lb::LevelSceneKit::audioSource(audioObject, "Electron", nullptr, 1, false);
    audio->_atomSource = lb::LevelSceneKit::audioSource(audioObject, "Atom", nullptr, 1, false);
    // The position in this list is the index in _clips, so reordering the keys changes which sound
    // an index plays. More keys than kFxCount won't compile, while fewer leave null pointers at
    // the end.
    const char* fxKeys[AudioController::kFxCount] = {"ZaraVuzevovad_Gun_Spark",  "ZaraVuzevovad_Gun_Shoot",     "ZaraVuzevovad_Proton_Fly_Whoosh",
                                                      "ZaraVuzevovad_Atom_Hit",   "ZaraVuzevovad_Transmute_Chime", "ZaraVuzevovad_Electron_Hit",
                                                      "ZaraVuzevovad_Electron_Pop_Fail", "ZaraVuzevovad_Overheat_Buzz"};
    for (int i = 0; i < AudioController::kFxCount; ++i) audio->_clips[static_cast<size_t>(i)] = AudioClip::forKey(fxKeys[i]);

    // --- templates -----------------------------------------------------------------------------
    GameObject* templates = GameObject::create("Templates");
    // Switched off before anything is made beneath it, so the templates stay inactive and serve
    // only as originals to copy.
    templates->setActive(false);
    GameObject* electronPrefab = electronTemplate(templates);
    GameObject* protonPrefab = protonTemplate(templates);
    manager->_electronPrefab = electronPrefab;
    manager->_spriteData = Art::spriteData();

    // --- the play area ---------------------------------------------------------------------------
    GameObject* levelObject = GameObject::create("Level");
    // Covers the 7.2 by 12.8 view with 0.1 to spare on each side. The product is worked out from
    // left to right in float; brackets round 1080 / 1920 would make it an integer division with
    // the result 0.
    worldSprite(levelObject, "Backdrop", Art::backdrop(), {.size = {2 * Data::kOrthographicSize * 1080 / 1920 + 0.2f, 2 * Data::kOrthographicSize + 0.2f}, .sortingOrder = kBackdropOrder});
    Atom* atom = buildAtom(levelObject, camera);
    ProtonGun* gun = buildGun(levelObject, protonPrefab);
    GameObject* finish = GameObject::create("Finish", levelObject);
    // The tag marks this collider as the end of a flight. Its lower edge is at 7.2 - 0.5 = 6.7, so
    // a proton touches it with its centre at 6.57, when the drawn disc has just left the view's
    // top edge at 6.4.
    finish->setTag(Proton::kFinishTag);
    finish->transform()->setLocalPosition(Data::kFinishPosition);
    finish->addComponent<BoxCollider2D>()->setSize(Data::kFinishSize);
    buildIntro(levelObject, camera);
    // The Animator has to sit on the parent of "Intro", because the clip's paths start with that
    // name.
    levelObject->addComponent<Animator>(introController());
    auto* level = levelObject->addComponent<LevelBehaviour>();
    level->_levelTimer = Data::kGameTime;
    level->_atom = atom;
    level->_protonGun = gun;
    level->_audioController = audio;

    // --- the interface ---------------------------------------------------------------------------
    Canvas* canvas = games::scene::gameCanvas("AtomCanvas");
    GameObject* root = canvas->gameObject();
    // Made first on the canvas, so it lies behind the panels added later and gets the taps that
    // they let through.
    EventTrigger* area = lb::LevelSceneKit::inputArea(root);
    Ref<LevelBehaviour> round(level);
    area->on(EventTriggerType::PointerDown).add(level, [round](BaseEventData&) { round.with([](LevelBehaviour& l) { l.ShootGun(); }); });
    // Ties the space bar to the same area, so that key and tap share the one handler.
    KeyBinding::bind(area->gameObject(), {SDLK_SPACE});

    // Groups the play-time panel under one object, so the level can show or hide it without
    // affecting the end panel and the black screen, which hang from the canvas itself.
    RectTransform* interfaceRoot = UI::object(root, "Interface");
    interfaceRoot->stretchToParent();
    Image* barPanel = UI::panel(interfaceRoot->gameObject(), "BarPanel", kPanel, 40, Data::kBarPanelSize);
    barPanel->raycastTarget = false;
    // The centre is at 960 - 170 - 24 - 115 = 651, where the last term is half of the panel's
    // height. A new height in kBarPanelSize needs a new term there.
    barPanel->rectTransform()->setAnchoredPosition({0, Data::kBarPanelY});
    GameObject* bp = barPanel->gameObject();
    Image* current = badge(bp, "CurrentElement", -Data::kBadgeX, "Now");
    Image* next = badge(bp, "NextElement", Data::kBadgeX, "Next");
    // Runs from 0 to 1 because the controller sets it to a fraction, hits so far over hits needed.
    Slider* slider = UI::slider(bp, "Bar", Data::kSliderSize, 0, 1, 0);
    slider->rectTransform()->setAnchoredPosition({0, Data::kSliderY});
    styleSlider(slider);
    // The starting text is typed in by hand and has to follow kGameTime if that changes.
    Text* timer = games::scene::label(bp, "Timer", "Time: 60", 48, Color::white(), {0, Data::kTimerY}, {520, 64});
    timer->setBold(true);

    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, "Time's up!", " ", kAccent);
    // Added after the interface and the end panel so that it covers both. It doesn't catch taps,
    // so it can't block them while it is up.
    Image* black = UI::image(root, "BlackScreen", Color::black());
    black->rectTransform()->stretchToParent();
    black->raycastTarget = false;

    auto* ui = root->addComponent<UIController>();
    ui->_timerText = timer;
    ui->_currentElementImage = current;
    ui->_nextElementImage = next;
    ui->_barPanel = barPanel->rectTransform();
    ui->_barSlider = slider;
    ui->_endGamePanel = end.panel;
    ui->_endText = end.text;
    // The level gets its interface only now, because the tap handler above needed the level before
    // the controller existed.
    level->_uiController = ui;
    level->_blackScreen = black->gameObject();
    level->_interface = interfaceRoot->gameObject();

    // Must stay last: it ties together the objects whose fields the lines above have filled in.
    lb::LevelSceneKit::connect(manager, level, ui, audio, {});
}

} // namespace

// Passes build on without calling it, so registering makes no objects.
void ZaraVuzevovadScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_ZaraVuzevovad

// Defined at global scope because games::scenes isn't inside the game's namespace; the declaration
// it needs comes from GameScenes.h.
void games::scenes::Zara_Vuzevovad() { Quorvel_ZaraVuzevovad::ZaraVuzevovadScene::registerScene(); }
