/*
 * Builds the whole game scene in code and registers that builder under the game's id. The builder
 * creates the manager, camera, sounds and end video first, then a set of inactive templates for
 * platforms, obstacles and pick-ups, which it hands to the manager. Next come the level with its
 * moving frame, the cube and the record lines, and last the interface. The helpers create objects
 * and fill the public fields of their components; play itself is left to those components. The
 * level, interface and audio are connected at the end, once their fields are set.
 */
#include "games/Dudoder_Ader/DudoderAderScene.h"

#include "games/GameScenes.h"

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
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoPosterRenderer.h"
#include "games/Dudoder_Ader/AudioController.h"
#include "games/Dudoder_Ader/Collectible.h"
#include "games/Dudoder_Ader/DudoderAderArt.h"
#include "games/Dudoder_Ader/DudoderAderSceneData.h"
#include "games/Dudoder_Ader/GameManager.h"
#include "games/Dudoder_Ader/IceCube.h"
#include "games/Dudoder_Ader/LevelBehaviour.h"
#include "games/Dudoder_Ader/MovingPlatform.h"
#include "games/Dudoder_Ader/ObstacleMotion.h"
#include "games/Dudoder_Ader/Platform.h"
#include "games/Dudoder_Ader/PlatformPiece.h"
#include "games/Dudoder_Ader/UIController.h"
#include "games/common/levelbehaviour/IntroProgress.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_DudoderAder {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = DudoderAderArt;
using Data = DudoderAderSceneData;
using games::scene::worldSprite;

namespace {

const Color kCave = Color::rgba8(8, 14, 34);
const Color kAccent = Color::rgba8(92, 198, 255);

// Drawing orders of the world's sprites.
enum Order : int {
    // Higher numbers are drawn in front: the cube at 10 covers a pick-up at 6, and the edge at 20
    // covers them all. The record lines also use kRecordOrder + 1 and + 2, so -39 and -38 are
    // taken.
    kBackgroundOrder = -100,
    kRecordOrder = -40,
    kPlatformOrder = 0,
    kObstacleOrder = 4,
    kGlowOrder = 5,
    kPickUpOrder = 6,
    kCubeOrder = 10,
    kParticleOrder = 12,
    kEdgeOrder = 20,
};

// A null key is allowed for a source that starts without a sound of its own, as the cube's Fx
// source does.
AudioSource* source(GameObject* parent, const char* name, const char* key, float volume, bool loop) {
    return lb::LevelSceneKit::audioSource(parent, name, key, volume, loop);
}

// --- templates ------------------------------------------------------------------------------

PlatformPiece* piece(GameObject* parent, const std::string& name, float from, float to, const SpritePtr& look) {
    // The piece is given by its two ends, and its origin is put halfway between them. Ends at -6
    // and -1 would give a centre of -3.5 and a width of 5, used for both the collider and the
    // picture. The second end must be the larger one, or the size turns negative.
    GameObject* go = GameObject::create(name, parent);
    // The layer goes on the object that carries the collider, because that is the object a physics
    // query looks at.
    go->setLayer(LayerMask::nameToLayer(Platform::kGroundLayer));
    go->transform()->setLocalPosition({(from + to) * 0.5f, 0, 0});
    auto* box = go->addComponent<BoxCollider2D>();
    box->setSize({to - from, Data::kPlatformThickness});
    auto* p = go->addComponent<PlatformPiece>();
    SpriteRenderer* bar = worldSprite(go, "Bar", look, {.size = {to - from, Data::kPlatformThickness}, .sortingOrder = kPlatformOrder});
    p->_sprites.emplace_back(bar->gameObject());
    return p;
}

// An empty child that just marks a place. Its position is relative to the parent, so it moves
// along with the platform.
Transform* point(GameObject* parent, const std::string& name, Vec3 at) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(at);
    return go->transform();
}

// Makes a full-width platform with one hole: a left piece up to the gap, a right piece after it, a
// marker at the gap's centre and one for each slot.
GameObject* platformTemplate(GameObject* templates, int index, const PlatformLayout& layout) {
    GameObject* go = GameObject::create("Platform" + std::to_string(index), templates);
    auto* platform = go->addComponent<Platform>();
    // With a gap centre of 1 and a width of 2, the left piece would end at 0 and the right one
    // start at 2. The gap has to lie wholly inside the column, or one of the pieces gets no width.
    const float half = Data::kColumnHalfWidth, gapL = layout.gapCenter - Data::kGapWidth / 2,
                gapR = layout.gapCenter + Data::kGapWidth / 2;
    platform->_pieces.emplace_back(piece(go, "Left", -half, gapL, Art::platformBar()));
    platform->_pieces.emplace_back(piece(go, "Right", gapR, half, Art::platformBar()));
    platform->_gap = point(go, "Gap", {layout.gapCenter, 0, 0});
    // The pieces are centred on y 0, so half the thickness is the top surface, and things placed
    // at a slot stand on the bar.
    for (float x : layout.slots) platform->_slots.emplace_back(point(go, "Slot", {x, Data::kPlatformThickness / 2, 0}));
    return go;
}

// One bar that fills the same fields as the fixed platforms, so both kinds can be handled alike.
GameObject* movingPlatformTemplate(GameObject* templates) {
    GameObject* go = GameObject::create("MovingPlatform", templates);
    auto* body = go->addComponent<Rigidbody2D>();
    // A kinematic body is moved by code and is not pushed by gravity or by the cube landing on it.
    body->setBodyType(RigidbodyType2D::Kinematic);
    auto* platform = go->addComponent<MovingPlatform>();
    platform->PlatformBody = body;
    const float w = Data::kMovingPlatformWidth;
    platform->_pieces.emplace_back(piece(go, "Bar", -w / 2, w / 2, Art::movingBar()));
    // A single bar has no hole, so its own transform, the middle of the bar, stands in as the gap
    // marker.
    platform->_gap = go->transform();
    platform->_slots.emplace_back(point(go, "Slot", {0, Data::kPlatformThickness / 2, 0}));
    return go;
}

// Creates and tags the object and no more: the caller still adds the collider and makes it a
// trigger. A null tag leaves the tag as it was.
GameObject* trigger(GameObject* parent, const std::string& name, const char* tag) {
    GameObject* go = GameObject::create(name, parent);
    if (tag) go->setTag(tag);
    return go;
}

GameObject* spikesTemplate(GameObject* templates) {
    GameObject* go = trigger(templates, "Spikes", IceCube::kDeadlyTag);
    auto* box = go->addComponent<BoxCollider2D>();
    // The trigger is smaller than the 1.2 by 0.6 picture: it spans x -0.5 to 0.5 and y 0.025 to
    // 0.475, so grazing the outer tips or the sides does not count as a hit.
    box->setSize({1.0f, 0.45f});
    box->setOffset({0, 0.25f});
    box->setIsTrigger(true);
    worldSprite(go, "Sprite", Art::spikes(), {.size = {1.2f, 0.6f}, .sortingOrder = kObstacleOrder});
    return go;
}

// A saw blade: the blade turns, its trigger stays round; travel makes it a moving obstacle.
GameObject* sawTemplate(GameObject* templates, const std::string& name, Vec3 at, Vec3 travel, float travelSeconds) {
    GameObject* go = trigger(templates, name, IceCube::kBladeTag);
    GameObject* holder = GameObject::create("Blade", go);
    // The offset goes on the holder and not on the root, so the root can be placed at a slot or
    // gap while the blade sits above it.
    holder->transform()->setLocalPosition(at);
    auto* circle = holder->addComponent<CircleCollider2D>();
    // A tenth less than the drawn radius, so the tips of the teeth reach past the trigger.
    circle->setRadius(Data::kSawRadius * 0.9f);
    circle->setIsTrigger(true);
    // The trigger's collider is on the holder, so the holder needs the tag as well as the root.
    holder->setTag(IceCube::kBladeTag);
    SpriteRenderer* blade = worldSprite(holder, "Saw", Art::saw(), {.size = {2 * Data::kSawRadius, 2 * Data::kSawRadius}, .sortingOrder = kObstacleOrder});
    auto* motion = go->addComponent<ObstacleMotion>();
    motion->_spinner = blade->transform();
    motion->_spinSpeed = Data::kSawSpin;
    // The still saw passes a zero travel, while the two gap saws pass a real one. All of them
    // spin.
    motion->_travel = travel;
    motion->_travelSeconds = travelSeconds;
    return go;
}

// Builds either kind of pick-up. The trigger sits on the root beside the Collectible, while glow
// and icon hang under a separate child that can be moved or scaled without shifting the trigger.
Collectible* pickUpTemplate(GameObject* templates, CollectibleType type) {
    const bool snow = type == CollectibleType::Snow;
    GameObject* go = GameObject::create(snow ? "Snow" : "Speed", templates);
    auto* pickUp = go->addComponent<Collectible>();
    pickUp->_type = type;
    GameObject* body = GameObject::create("PickUp", go);
    body->transform()->setLocalPosition({0, Data::kPickUpHeight, 0});
    auto* circle = go->addComponent<CircleCollider2D>();
    circle->setRadius(Data::kPickUpRadius);
    // The collider uses the same height as the PickUp child, which keeps the trigger centred on
    // the picture. Change the two together.
    circle->setOffset({0, Data::kPickUpHeight});
    circle->setIsTrigger(true);
    const Color glow = snow ? Color::rgba8(150, 220, 255) : Color::rgba8(255, 196, 60);
    worldSprite(body, "Glow", Art::glow(glow), {.size = {1.3f, 1.3f}, .sortingOrder = kGlowOrder});
    worldSprite(body, "Icon", snow ? Art::snowflake() : Art::bolt(), {.size = {0.8f, 0.8f}, .sortingOrder = kPickUpOrder});
    return pickUp;
}

// --- the ice cube ---------------------------------------------------------------------------

std::shared_ptr<AnimatorController> cubeController() {
    auto idle = std::make_shared<AnimationClip>(IceCube::kIdleState, 1);
    // The empty path means the object holding the animator, here the cube's Body. One key at full
    // size still matters: it puts the scale back after another pose.
    idle->scale("", AnimationCurve<Vec3>({{0, {1, 1, 1}}}));
    idle->setLoop(true);
    // The stretch pose is picked by its normalised time (the fall's speed): not played on.
    auto stretch = std::make_shared<AnimationClip>(IceCube::kStretchState, 1);
    // The cube gets narrower as it gets taller, 0.74 by 1.32, which keeps its area at about 0.98
    // of the original.
    stretch->scale("", AnimationCurve<Vec3>({{0, {1, 1, 1}}, {1, {0.74f, 1.32f, 1}}}));
    auto bounce = std::make_shared<AnimationClip>(IceCube::kBounceState, 0.36f);
    // Starts at the flattest pose, the moment of landing, then swings past normal twice with
    // shrinking strength. The last key is at 0.36, the clip's length, and is the normal size, so
    // the change to idle shows no jump.
    bounce->scale("", AnimationCurve<Vec3>({{0, {1.34f, 0.66f, 1}}, {0.12f, {0.9f, 1.14f, 1}}, {0.24f, {1.06f, 0.95f, 1}},
                                            {0.36f, {1, 1, 1}}}));
    auto c = std::make_shared<AnimatorController>();
    c->addState(IceCube::kIdleState, idle);
    // The 0 is the state's speed: the pose stays at whatever time it is set to instead of running
    // on.
    c->addState(IceCube::kStretchState, stretch, 0);
    c->addState(IceCube::kBounceState, bounce);
    // The bounce goes back to idle by itself once the clip has played to its end.
    c->addTransition(IceCube::kBounceState, IceCube::kIdleState).exitTime(1);
    return c;
}

// Sets the place and drawing order alone; each caller fills in the emission, speed, size and
// colour.
ParticleSystem* particles(GameObject* parent, const char* name, Vec3 at) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(at);
    auto* p = go->addComponent<ParticleSystem>();
    p->sortingOrder = kParticleOrder;
    return p;
}

// Puts physics on the root and the picture on a child. The squash and stretch animation scales the
// child, so the collider keeps its size during a bounce.
IceCube* buildCube(GameObject* level) {
    GameObject* go = GameObject::create("IceCube", level);
    go->transform()->setLocalPosition(Data::kCubeStart);
    auto* rb = go->addComponent<Rigidbody2D>();
    // Without this the box would tip over at the edges of a gap and the face would turn with it.
    rb->setFreezeRotation(true);
    // A fast fall can cover more than a platform's thickness in one physics step. Continuous
    // detection catches the landing in between.
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    auto* box = go->addComponent<BoxCollider2D>();
    box->setSize(Data::kCubeCollider);
    auto* cube = go->addComponent<IceCube>();
    cube->_speed = Data::kCubeSpeed;
    // The index in this list is the melt stage, so the order must stay from solid to puddle.
    for (int i = 0; i < Art::kMeltStages; ++i) cube->_meltSprites.push_back(Art::cube(i));

    // The cube sprites have their pivot at the bottom, so half a unit down puts the feet at the
    // lower side of a one unit cube. Melting and squashing then shrink towards the ground, not
    // towards the middle.
    SpriteRenderer* body = worldSprite(go, "Body", Art::cube(0), {.position = {0, -0.5f, 0}, .size = {1, 1}, .sortingOrder = kCubeOrder});
    body->gameObject()->addComponent<Animator>(cubeController());

    const SpritePtr drop = Art::drop();
    ParticleSystem* drip = particles(go, "Drip", {0, -0.45f, 0});
    drip->loop = true;
    // Five drops a second living 0.7 seconds keep three or four in the air at a time.
    drip->rateOverTime = 5;
    drip->startLifetime = 0.7f;
    drip->startSpeedMin = 0.2f;
    drip->startSpeedMax = 0.6f;
    drip->coneAngle = 30;
    drip->gravityModifier = 0.6f;
    drip->startSizeMin = 0.08f;
    drip->startSizeMax = 0.14f;
    drip->startColor = Color::rgba8(150, 214, 255);
    // The end colour has no alpha, so the drops fade out instead of vanishing at once. The other
    // emitters do the same.
    drip->endColor = Color{0.6f, 0.84f, 1, 0};
    drip->sprite = drop;
    // Half a turn about z points the emitter the opposite way from the others, for drops that fall
    // from the underside.
    drip->transform()->setLocalRotation(Quat::angleAxis(180, {0, 0, 1}));
    cube->_dripParticle = drip;

    ParticleSystem* melt = particles(go, "Melt", {0, 0.35f, 0});
    // One burst of 14 drops at time 0, in place of a steady rate. The poof and the blast work the
    // same way with 18 and 30.
    melt->bursts = {{0, 14}};
    melt->duration = 0.5f;
    melt->startLifetime = 0.6f;
    melt->startSpeedMin = 1;
    melt->startSpeedMax = 2.4f;
    melt->gravityModifier = 0.8f;
    melt->startSizeMin = 0.08f;
    melt->startSizeMax = 0.16f;
    melt->startColor = Color::rgba8(170, 226, 255);
    melt->endColor = Color{0.7f, 0.9f, 1, 0};
    melt->sprite = drop;
    cube->_meltParticle = melt;

    ParticleSystem* poof = particles(go, "FrostPoof", {0, -0.5f, 0});
    poof->bursts = {{0, 18}};
    poof->duration = 0.4f;
    poof->startLifetime = 0.45f;
    poof->startSpeedMin = 1.2f;
    poof->startSpeedMax = 2.6f;
    // A very wide cone at the feet spreads the puff sideways along the ground.
    poof->coneAngle = 80;
    poof->startSizeMin = 0.12f;
    poof->startSizeMax = 0.26f;
    poof->startColor = Color{1, 1, 1, 0.9f};
    poof->endColor = Color{0.8f, 0.92f, 1, 0};
    cube->_frostPoofParticle = poof;

    ParticleSystem* blast = particles(go, "FrostBlast", {0, 0, 0});
    blast->bursts = {{0, 30}};
    blast->duration = 0.5f;
    blast->startLifetime = 0.6f;
    blast->startSpeedMin = 2.5f;
    blast->startSpeedMax = 4;
    blast->startSizeMin = 0.1f;
    blast->startSizeMax = 0.22f;
    blast->startColor = Color::rgba8(200, 240, 255);
    blast->endColor = Color{0.5f, 0.85f, 1, 0};
    cube->_frostBlastParticle = blast;

    ParticleSystem* trail = particles(go, "FrostTrail", {0, -0.48f, 0});
    trail->loop = true;
    // The trail emits 24 a second for half a second each, so about 12 specks lie behind the cube.
    trail->rateOverTime = 24;
    trail->startLifetime = 0.5f;
    trail->startSpeedMin = 0.1f;
    trail->startSpeedMax = 0.5f;
    trail->coneAngle = 60;
    trail->startSizeMin = 0.06f;
    trail->startSizeMax = 0.14f;
    trail->startColor = Color{1, 1, 1, 0.85f};
    trail->endColor = Color{0.8f, 0.95f, 1, 0};
    cube->_frostTrailParticle = trail;

    // Looping from the start at volume 0, the slide sound is already running unheard. It becomes
    // audible by raising the volume, with no need to start it.
    AudioSource* friction = source(go, "Friction", "DudoderAder_Ice_Slide_Noise", 0, true);
    friction->setPlayOnAwake(true);
    cube->_frictionAudioSource = friction;
    cube->_fxAudioSource = source(go, "Fx", nullptr, 1, false);
    cube->_fallFx = AudioClip::forKey("DudoderAder_Land_Thud");
    cube->_collectibleFx = AudioClip::forKey("DudoderAder_Pickup_Bonus");
    cube->_bladeFx = AudioClip::forKey("DudoderAder_Blade_Smash");
    return cube;
}

// A dashed line across the column at a record's depth, with its label.
GameObject* recordLine(const char* name, const char* caption, Color c, float labelX, Camera* camera) {
    // Created without a parent, so the line does not belong to the level or its frame.
    GameObject* go = GameObject::create(name);
    worldSprite(go, "Dashes", Art::dashedLine(c), {.size = {Data::kRecordLineWidth, 0.1f}, .sortingOrder = kRecordOrder});
    worldSprite(go, "Tag", SpriteFactory::roundedRect(24), {.position = {labelX, 0.42f, 0}, .size = {1.5f, 0.6f}, .color = Color{c.r, c.g, c.b, 0.85f}, .sortingOrder = kRecordOrder + 1});
    // The label is one step above its tag, which is one above the dashes; otherwise the text could
    // end up behind its own plate.
    Text* label = games::scene::worldLabel(go, "Label", caption, {1.5f, 0.6f}, 38, kCave, camera, kRecordOrder + 2);
    label->setBold(true);
    // The label's parent is what gets moved, to the same offset as the tag, so that the text lies
    // on the plate.
    label->transform()->parent()->setLocalPosition({labelX, 0.42f, 0});
    // Hidden at first; the level holds the pointer and can switch it on.
    go->setActive(false);
    return go;
}

// --- the interface ---------------------------------------------------------------------------

// A video card's picture in the poster's frame: the cave with its icicles, three bars with
// their gaps, a snowflake, a bolt, spikes and a blade, and the cube (a puddle on the end card).
void decoratePoster(Image* poster, Vec2 size, bool melted) {
    // A panel may come without a poster, and then there is nothing to decorate.
    if (!poster) return;
    poster->setSprite(Art::caveBackground());
    GameObject* card = poster->gameObject();
    // The layout is drawn for a card 960 wide and scaled by the width alone. The end card's 800
    // gives 0.833, so a 560 bar becomes about 467. Both cards are 16:9, which is why one factor
    // fits the height too.
    const float k = size.x / 960;
    auto place = [&](const std::string& name, SpritePtr s, Vec2 sz, Vec2 pos, bool sliced = false) {
        Image* img = games::scene::picture(card, name, std::move(s), {sz.x * k, sz.y * k}, {pos.x * k, pos.y * k});
        // Slicing keeps the rounded ends of a bar in shape at widths from 100 to 700.
        if (sliced) img->setType(ImageType::Sliced);
        return img;
    };
    // Centred at 230 and 80 high, the icicles end at 270, the upper edge of a 540 high card.
    place("Icicles", Art::icicleEdge(), {960, 80}, {0, 230});
    // Each bar: its left end and its width, at its height.
    const struct { float left, width, y; } bars[] = {{-480, 560, 60}, {240, 240, 60},  {-480, 200, -110},
                                                     {-120, 600, -110}, {-480, 700, -250}, {380, 100, -250}};
    // Positions are centres, so a bar from -480 with width 560 goes to -200. Each of the three
    // rows leaves a gap of 160, the first from 80 to 240.
    for (const auto& b : bars) place("Bar", Art::platformBar(), {b.width, 34}, {b.left + b.width / 2, b.y}, true);
    // The bar at -110 is 34 high, so its top is -93; spikes 60 high centred at -63 stand exactly
    // on it. The saw rests on the top row at 77 in the same way.
    place("Spikes", Art::spikes(), {120, 60}, {200, -63});
    place("Saw", Art::saw(), {90, 90}, {-320, 122});
    place("SnowGlow", Art::glow(Color::rgba8(160, 220, 255)), {130, 130}, {-330, -45});
    place("Snow", Art::snowflake(), {80, 80}, {-330, -45});
    place("Bolt", Art::bolt(), {70, 90}, {330, -190});
    // Uses the next to last stage, which still has a face, and lowers it by 4 so that it seems to
    // sit in the surface.
    if (melted) place("Puddle", Art::cube(DudoderAderArt::kMeltStages - 2), {150, 150}, {150, 77 + 75 - 4});
    else place("Cube", Art::cube(0), {120, 120}, {150, 77 + 60});
}


// The parts of the end panel that build() passes on to the interface controller. The scene's
// objects are merely pointed to.
struct EndPanel {
    GameObject* panel;
    Text* score;
    GameObject* replay;
};

// Everything hangs under the dimming image, so switching that one object shows or hides the whole
// panel. The end video must have been given its clip before this call, as the poster is taken from
// it.
EndPanel endPanel(GameObject* root, VideoPlayer* endVideo) {
    Image* dim = UI::image(root, "EndGamePanel", Color{0.02f, 0.04f, 0.1f, 0.72f});
    dim->rectTransform()->stretchToParent();
    Image* card = UI::panel(dim->gameObject(), "Card", Color::rgba8(20, 40, 78), 48, {920, 1080});
    card->rectTransform()->setAnchoredPosition({0, -40});
    GameObject* c = card->gameObject();
    Image* frame = UI::panel(c, "PosterFrame", kAccent, 28, {836, 476});
    frame->rectTransform()->setAnchoredPosition({0, 230});
    const std::shared_ptr<VideoClip>& clip = endVideo->clip();
    // With no clip there is no poster picture to start from; decoratePoster then sets the cave as
    // the sprite in either case.
    Image* poster = UI::image(frame->gameObject(), "Poster", Color::white(), clip ? VideoPosterRenderer::posterFor(*clip) : nullptr, {800, 450});
    decoratePoster(poster, {800, 450}, true);
    Image* track = UI::image(c, "ProgressTrack", Color{1, 1, 1, 0.18f}, nullptr, {800, 14});
    track->rectTransform()->setAnchoredPosition({0, -30});
    Image* fill = UI::image(track->gameObject(), "Progress", kAccent);
    fill->rectTransform()->stretchToParent();
    // The fill stretches over the whole track and is revealed by its fill amount, starting at
    // none. IntroProgress gets the player and this image to work with.
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillAmount(0);
    auto* progress = c->addComponent<lb::IntroProgress>();
    progress->player = endVideo;
    progress->fill = fill;
    Text* title = games::scene::label(c, "Title", "Depth reached", 60, Color{1, 1, 1, 0.8f}, {0, -130}, {800, 90});
    title->setBold(true);
    Text* score = games::scene::label(c, "Score", "0", 150, Color::white(), {0, -270}, {800, 180});
    score->setBold(true);
    Button* replay = UI::button(c, "ReplayButton", "Play again", {420, 120}, kAccent, Color::white(), 48);
    replay->rectTransform()->setAnchoredPosition({0, -440});
    // The button is switched off separately from the panel, so opening the panel does not yet
    // offer a replay.
    replay->gameObject()->setActive(false);
    dim->gameObject()->setActive(false);
    return {dim->gameObject(), score, replay->gameObject()};
}

void build(Scene&) {
    // The manager comes first because later steps store the templates in it, read its options and
    // bind the replay button to it.
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();

    Camera* camera = games::scene::gameCamera(
        {.orthographicSize = Data::kOrthographicSize, .position = {0, Data::kCameraY, -10}, .background = kCave}, "DescentCamera");

    // --- sounds and videos ------------------------------------------------------------------
    GameObject* audioObject = GameObject::create("Audio");
    auto* audio = audioObject->addComponent<AudioController>();
    // The theme and the ambient wind loop; the other three play once through.
    audio->_introSource = source(audioObject, "Intro", "DudoderAder_Intro_Chime", 1, false);
    audio->_themeSource = source(audioObject, "Theme", "DudoderAder_Theme", 1, true);
    audio->_finishSource = source(audioObject, "Finish", "DudoderAder_Melt_Fail", 1, false);
    audio->_endSource = source(audioObject, "End", "DudoderAder_End_Score", 1, false);
    audio->_ambientSource = source(audioObject, "Ambient", "DudoderAder_Cave_Wind_Ambient", 0.6f, true);

    auto* endVideo = GameObject::create("EndVideo")->addComponent<VideoPlayer>();
    endVideo->setClip(VideoClip::find(GameManager::kEndClip));
    // A missing clip is logged and building goes on, so the scene still gets its end panel.
    if (!endVideo->clip()) Log::warning(std::string("End clip not found: ") + GameManager::kEndClip);

    // --- templates -----------------------------------------------------------------------------
    GameObject* templates = GameObject::create("Templates");
    // Switched off before any child is added, so that the templates themselves are not drawn and
    // do not collide.
    templates->setActive(false);
    auto prefabs = std::make_shared<PrefabData>();
    // Prefab i is made from layout i, so the two lists share their indices.
    for (size_t i = 0; i < Data::kLayouts.size(); ++i)
        prefabs->PlatformPrefabs.emplace_back(platformTemplate(templates, static_cast<int>(i), Data::kLayouts[i]));
    prefabs->MovingPlatformPrefab = movingPlatformTemplate(templates);
    prefabs->ObstaclePrefabs.emplace_back(spikesTemplate(templates));
    prefabs->ObstaclePrefabs.emplace_back(sawTemplate(templates, "Saw", {0, Data::kSawHeight, 0}, {}, 1));
    // These two are built round their own origin, with no offset, and differ in travel and timing.
    prefabs->MovingObstaclePrefabs.emplace_back(sawTemplate(templates, "GapSaw", {}, Data::kGapSawTravel, Data::kGapSawSeconds));
    prefabs->MovingObstaclePrefabs.emplace_back(
        sawTemplate(templates, "GapBobber", {}, Data::kGapBobberTravel, Data::kGapBobberSeconds));
    prefabs->CollectiblePrefabs.emplace_back(pickUpTemplate(templates, CollectibleType::Snow));
    prefabs->CollectiblePrefabs.emplace_back(pickUpTemplate(templates, CollectibleType::Speed));
    manager->_prefabData = prefabs;

    // --- the level: frame, platforms, cube ---------------------------------------------------------
    GameObject* levelObject = GameObject::create("Level");
    GameObject* frame = GameObject::create("Frame", levelObject);
    GameObject* backgroundRoot = GameObject::create("Background", frame);
    worldSprite(backgroundRoot, "Cave", Art::caveBackground(),
                {.position = {0, Data::kCameraY, 0}, .size = Data::kBackgroundSize, .sortingOrder = kBackgroundOrder});
    GameObject* edge = GameObject::create("DeathTrigger", frame);
    edge->setTag(IceCube::kDeadlyTag);
    // The position is the collider's centre, so kDeathEdgeY is the trigger's lower side: an edge
    // at 5 with a height of 2 would be centred at 6 and span 5 to 7.
    edge->transform()->setLocalPosition({0, Data::kDeathEdgeY + Data::kDeathEdgeSize.y / 2, 0});
    auto* edgeBox = edge->addComponent<BoxCollider2D>();
    edgeBox->setSize(Data::kDeathEdgeSize);
    edgeBox->setIsTrigger(true);
    // The picture is 1.2 high. Raising its centre by 0.6 from the trigger's lower side makes the
    // bottom of the picture meet that side, so what is seen and what kills end at the same height.
    worldSprite(edge, "Icicles", Art::icicleEdge(), {.position = {0, 0.6f - Data::kDeathEdgeSize.y / 2, 0}, .size = {12.6f, 1.2f}, .sortingOrder = kEdgeOrder});
    GameObject* platforms = GameObject::create("Platforms", levelObject);
    IceCube* cube = buildCube(levelObject);

    auto* level = levelObject->addComponent<LevelBehaviour>();
    // The level finds its parts through these pointers and not by name, so a new part has to be
    // assigned here too.
    level->_iceCube = cube;
    level->_frameTransform = frame->transform();
    level->_backgroundTransform = backgroundRoot->transform();
    level->_platformsParent = platforms->transform();
    level->_deathTrigger = edge;
    level->_cameraTransform = camera->transform();
    level->_platformMaxSpeed = Data::kPlatformMaxSpeed;
    level->_platformAcceleration = Data::kPlatformAcceleration;
    // Each line has its own label position across the column, so the tags stay readable when two
    // records lie at nearly the same depth.
    level->_recordLine = recordLine("BestLine", "Best", Color::rgba8(255, 206, 84), Data::kRecordLabelX[0], camera);
    level->_averageLine = recordLine("AverageLine", "Avg", Color::rgba8(140, 226, 160), Data::kRecordLabelX[1], camera);
    level->_lastScoreLine = recordLine("LastLine", "Last", Color::rgba8(206, 176, 255), Data::kRecordLabelX[2], camera);

    // --- the interface ---------------------------------------------------------------------------
    Canvas* canvas = games::scene::gameCanvas("DescentCanvas");
    GameObject* root = canvas->gameObject();
    Image* scorePill = UI::panel(root, "ScorePanel", Color{0.02f, 0.05f, 0.14f, 0.55f}, 40, Data::kScoreSize);
    // The score plate lets touches through to whatever is behind it.
    scorePill->raycastTarget = false;
    scorePill->rectTransform()->setAnchoredPosition(Data::kScorePosition);
    Text* caption = games::scene::label(scorePill->gameObject(), "Caption", UIController::kDepthCaption, 26,
                                        Color{0.7f, 0.88f, 1, 0.9f}, {0, 36}, {280, 36});
    caption->setBold(true);
    Text* score = games::scene::label(scorePill->gameObject(), "Score", "0", 64, Color::white(), {0, -12}, {280, 80});
    score->setBold(true);
    level->_scoreText = score;

    EndPanel end = endPanel(root, endVideo);
    lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(
        root, manager->options.introClipAddress(), "Dudoder Ader", kAccent,
        "Tilt to steer the ice cube down through the gaps before the icicles reach it. Snow cools it, "
        "blades melt it, a bolt speeds it up. Spikes are deadly.");
    // The intro poster has the full 960 width, so the layout is used unscaled, with the solid
    // cube.
    decoratePoster(intro.poster, {960, 540}, false);
    auto* ui = root->addComponent<UIController>();
    ui->_endGamePanel = end.panel;
    ui->_endScoreText = end.score;
    ui->_replayButton = end.replay;
    ui->_depthCaption = caption;
    // The click handler holds a Ref and reaches the manager through with(), instead of keeping a
    // bare pointer that could outlive it.
    Ref<GameManager> m(manager);
    end.replay->getComponent<Button>()->onClick.add(manager, [m] { m.with([](GameManager& g) { g.RestartLevel(); }); });

    // Comes after the fields of level, interface and audio are filled, since it ties these
    // finished parts to the manager.
    lb::LevelSceneKit::connect(manager, level, ui, audio, intro);
    manager->_introVideo = intro.video;
    manager->_endVideo = endVideo;
}

} // namespace

// Stores the builder under the game's id; nothing is built until that address is loaded.
void DudoderAderScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_DudoderAder

// The entry point outside the game's namespace, for code that knows just the list of games.
void games::scenes::Dudoder_Ader() { Quorvel_DudoderAder::DudoderAderScene::registerScene(); }
