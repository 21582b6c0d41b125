/*
 * Builds the Q27 scene in code and registers it under the game's id. The build makes the camera,
 * the controller, the up marker and the interface once, but no maze: it gives the controller a
 * factory, MazeInstance, that assembles a new maze object with its runner, rival, target, trail
 * and sounds on each call. That maze in turn receives makeBlock as its own factory for cells.
 * Sizes, colours and volumes come from one shared SceneData, which both the build and the later
 * factory calls read.
 */
#include "games/Rodada_Dovo/Q27_SceneBuilder.h"

#include <SDL_keycode.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "games/Rodada_Dovo/Q27_Art.h"
#include "games/Rodada_Dovo/Q27_Block.h"
#include "games/Rodada_Dovo/Q27_DownButton.h"
#include "games/Rodada_Dovo/Q27_GameController.h"
#include "games/Rodada_Dovo/Q27_Ghost.h"
#include "games/Rodada_Dovo/Q27_LeftButton.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"
#include "games/Rodada_Dovo/Q27_Player.h"
#include "games/Rodada_Dovo/Q27_RightButton.h"
#include "games/Rodada_Dovo/Q27_Target.h"
#include "games/Rodada_Dovo/Q27_UpButton.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using Q27::eQ27Picture;

namespace {

using SceneData = Q27_SceneBuilder::SceneData;

// Sorting orders of the world.
constexpr int kFloorOrder = 0, kWallOrder = 2, kMarkerOrder = 2, kTrailOrder = 3, kTargetOrder = 4, kMotionTrailOrder = 5,
              kRivalOrder = 6, kRunnerOrder = 7, kDustOrder = 8, kStarsOrder = 9;
constexpr float kWalkCycle = 2;  // seconds of one walking cycle (two frames) at animator speed 1

const Q27_SceneBuilder::SceneData& data() { return Q27_SceneBuilder::sceneData(); }

// A looping two-frame walk of one picture.
std::shared_ptr<const AnimationClip> walkClip(const std::string& name, const Q27_Art::Frames& frames) {
    auto clip = std::make_shared<AnimationClip>(name, kWalkCycle);
    // Constant interpolation holds each key's value until the next key: 0 from 0 s to 1 s, then 1
    // up to 2 s, so each frame shows for half the cycle. The last key only marks the cycle's end.
    clip->value("", AnimationCurve<float>({{0, 0}, {kWalkCycle / 2, 1}, {kWalkCycle, 1}}, CurveInterpolation::Constant),
                [frames](GameObject& go, float v) {
                    // The empty path animates the animator's own object, so the SpriteRenderer has
                    // to sit beside the Animator, as figure() arranges.
                    if (auto* sr = go.getComponent<SpriteRenderer>()) sr->sprite = frames[v >= 0.5f ? 1 : 0];
                });
    clip->setLoop(true);
    return clip;
}

// A controller with the bools prefix + "Side", "Back" and "Front" whose states show those
// pictures; from any state the bool set to true switches to its state.
std::shared_ptr<const AnimatorController> figureController(const std::string& prefix,
                                                           const Q27_Art::Frames& (*art)(eQ27Picture)) {
    auto c = std::make_shared<AnimatorController>();
    const std::pair<const char*, eQ27Picture> pictures[] = {
        {"Front", eQ27Picture::FRONT}, {"Side", eQ27Picture::SIDE}, {"Back", eQ27Picture::BACK}};
    // Only the bools carry the prefix: "rabbit" gives rabbitFront, rabbitSide and rabbitBack,
    // while the states are plain Front, Side and Back. Code that sets the bools must use the
    // prefixed names.
    for (const auto& [name, picture] : pictures) c->addBool(prefix + name);
    for (const auto& [name, picture] : pictures) c->addState(name, walkClip(prefix + name, art(picture)));
    // Matches the sprite figure() sets at first, so the picture does not change when the animator
    // takes over.
    c->setDefaultState("Front");
    for (const auto& [name, picture] : pictures) c->addAnyStateTransition(name).when(prefix + name);
    return c;
}

// Puts a sprite and its animator on the object. The two controllers are kept in statics and shared
// by the figures of every later maze, so the clips are built once per prefix. Any prefix other
// than "rabbit" uses the tortoise slot, so a third kind of figure would need a slot of its own.
Animator* figure(GameObject* go, const std::string& prefix, const Q27_Art::Frames& (*art)(eQ27Picture), int order) {
    auto* sr = go->addComponent<SpriteRenderer>();
    sr->sprite = art(eQ27Picture::FRONT)[0];
    sr->sortingOrder = order;
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {data().figureSize, data().figureSize};
    static std::shared_ptr<const AnimatorController> rabbit, tortoise;
    auto& controller = prefix == "rabbit" ? rabbit : tortoise;
    if (!controller) controller = figureController(prefix, art);
    auto* anim = go->addComponent<Animator>(controller);
    // At speed 0 the walk stands still on its frame until the speed is raised.
    anim->setSpeed(0);
    return anim;
}

// A hedge whose centre lies at the given point in the cell's coordinates. The collider takes the
// same size as the picture, so the runner is stopped where the hedge is seen.
GameObject* wall(GameObject* cell, const char* name, Vec2 at, Vec2 size) {
    SpriteRenderer* r =
        kit::worldSprite(cell, name, SpriteFactory::roundedRect(6), {.position = at, .size = size, .color = data().hedge,
                                                                     .sortingOrder = kWallOrder});
    r->gameObject()->addComponent<BoxCollider2D>()->setSize(size);
    return r->gameObject();
}

// Makes one closed cell with its corner at the object's origin, covering (0, 0) to (2, 2), which
// is why the floor is centred on (1, 1). Each cell has all four walls, so two neighbours at a
// pitch of 2 both place one on their common edge, and a passage needs both of them opened.
Q27_Block* makeBlock(GameObject* parent) {
    const float t = data().wallThickness;
    GameObject* cell = GameObject::create("Cell", parent);
    auto* block = cell->addComponent<Q27_Block>();
    kit::worldSprite(cell, "Floor", Q27_Art::floorTile(), {.position = {1, 1, 0}, .size = {2, 2}, .sortingOrder = kFloorOrder});
    // Each wall is longer than the edge by its thickness, so that walls meeting at a corner
    // overlap and leave no notch. With a thickness of 0.2, the left wall is 2.2 long and runs from
    // y = -0.1 to 2.1.
    block->LeftWall = wall(cell, "LeftWall", {0, 1}, {t, 2 + t});
    block->RightWall = wall(cell, "RightWall", {2, 1}, {t, 2 + t});
    block->UpWall = wall(cell, "UpWall", {1, 2}, {2 + t, t});
    block->DownWall = wall(cell, "DownWall", {1, 0}, {2 + t, t});
    return block;
}

// Sets up a particle effect that releases all its particles at time 0. The duration equals the
// lifetime, so the effect lasts just as long as its particles, which fade from the first colour to
// the second.
ParticleSystem* burst(GameObject* parent, const char* name, int count, float life, float speedMin, float speedMax,
                      float sizeMin, float sizeMax, Color from, Color to, int order) {
    GameObject* go = GameObject::create(name, parent);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->bursts = {{0, count}};
    ps->duration = life;
    ps->startLifetime = life;
    ps->startSpeedMin = speedMin, ps->startSpeedMax = speedMax;
    ps->startSizeMin = sizeMin, ps->startSizeMax = sizeMax;
    ps->startColor = from;
    ps->endColor = to;
    ps->sortingOrder = order;
    return ps;
}

AudioSource* steps(GameObject* parent, const char* name, float volume, float pitch) {
    auto* s = GameObject::create(name, parent)->addComponent<AudioSource>();
    s->setClip(AudioClip::forKey("Q27_Walk"));
    s->setLoop(true);
    s->setPlayOnAwake(true);
    s->setVolume(volume);
    s->setPitch(pitch);
    // Disabled from the start, so the looping steps stay silent until the walking sound is
    // switched on.
    s->setEnabled(false);
    return s;
}

// Assembles one round's maze under a root of its own, so that destroying the root removes the
// runner, rival, target, trail and sounds with it. The camera and the angle indicator belong to
// the scene and are only referred to, so they outlast the maze.
Q27_MazeGenerator* makeMaze(GameObject* parent, Camera* cam, GameObject* angleIndicator) {
    const SceneData& d = data();
    GameObject* root = GameObject::create("Maze", parent);
    auto* maze = root->addComponent<Q27_MazeGenerator>();
    maze->cam = cam;
    maze->AngleIndicator = angleIndicator;
    // No cell is made here: the maze calls this factory once setLevelParameters has told it the
    // grid's size.
    maze->blockInstance = makeBlock;

    auto* line = GameObject::create("TrailLine", root)->addComponent<LineRenderer>();
    // The trail's points are positions local to the maze, so the line must read them relative to
    // its own object.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = d.trailWidth;
    line->startColor = line->endColor = Color::rgba8(255, 250, 230, 190);
    line->sortingOrder = kTrailOrder;
    maze->lineRenderer = line;

    // The name matters: Q27_Player tells the target from a wall by comparing the touched object's
    // name with kObjectName.
    SpriteRenderer* carrot = kit::worldSprite(root, Q27_Target::kObjectName, Q27_Art::carrot(),
                                              {.size = {d.targetSize, d.targetSize}, .sortingOrder = kTargetOrder});
    carrot->gameObject()->addComponent<BoxCollider2D>()->setSize({d.targetCollider, d.targetCollider});
    auto* target = carrot->gameObject()->addComponent<Q27_Target>();
    target->mg = maze;
    maze->target = target;

    GameObject* rival = GameObject::create("Rival", root);
    auto* ghost = rival->addComponent<Q27_Ghost>();
    ghost->ghostAnimator = figure(rival, "tortoise", &Q27_Art::tortoise, kRivalOrder);
    maze->ghost = ghost;

    GameObject* runner = GameObject::create("Runner", root);
    auto* body = runner->addComponent<Rigidbody2D>();
    // Kinematic and without gravity, the body is not pushed or pulled by physics; its position
    // comes from the maze's moves. The walls and the target have colliders but no body of their
    // own.
    body->setBodyType(RigidbodyType2D::Kinematic);
    body->setGravityScale(0);
    auto* box = runner->addComponent<BoxCollider2D>();
    box->setSize({d.runnerCollider, d.runnerCollider});
    auto* player = runner->addComponent<Q27_Player>();
    player->mg = maze;
    player->bc = box;
    // The picture sits on a child because facing sideways mirrors its x scale, which on the runner
    // itself would also flip the collider, the motion trail and the stars.
    player->playerAnimator = figure(GameObject::create("Art", runner), "rabbit", &Q27_Art::rabbit, kRunnerOrder);
    auto* motion = GameObject::create("MotionTrail", runner)->addComponent<TrailRenderer>();
    // At the default speed of 4 units per second, 0.35 s leaves a tail of 1.4 units, shorter than
    // one cell.
    motion->time = 0.35f;
    motion->startWidth = 0.55f;
    motion->endWidth = 0;
    motion->startColor = Color::rgba8(255, 255, 255, 90);
    motion->endColor = Color::rgba8(255, 255, 255, 0);
    motion->sortingOrder = kMotionTrailOrder;
    maze->playerTrailRenderer = motion;
    // The dust hangs on the maze's root so that it stays at the wall while the runner is brought
    // back.
    player->dust = burst(root, "Dust", 14, 0.45f, 1, 2.5f, 0.15f, 0.35f, Color::rgba8(214, 196, 150, 220),
                         Color::rgba8(214, 196, 150, 0), kDustOrder);
    // The stars, unlike the dust, are the runner's child and simulate in local space, so they
    // travel with it, 0.8 above its centre.
    ParticleSystem* stars = burst(runner, "StunStars", 6, 0.9f, 0.6f, 1.2f, 0.35f, 0.5f, Color::rgba8(255, 230, 80),
                                  Color::rgba8(255, 230, 80, 0), kStarsOrder);
    stars->sprite = Q27_Art::stunStar();
    stars->worldSpace = false;
    stars->transform()->setLocalPosition({0, 0.8f, 0});
    player->stunStars = stars;
    maze->player = player;

    maze->playerWalkingSound = steps(root, "RunnerSteps", d.runnerStepsVolume, 1);
    maze->ghostWalkingSound = steps(root, "RivalSteps", d.rivalStepsVolume, d.rivalStepsPitch);
    return maze;
}

// One held direction button of the cross: a round button with an arrow, bound to its key.
template <class B>
void directionButton(GameObject* group, const char* name, Vec2 at, float arrowDeg, int key, Q27_GameController* gc) {
    const SceneData& d = data();
    Button* b = UI::button(group, name, "", {d.buttonSize, d.buttonSize}, Color::rgba8(255, 255, 255, 230));
    if (Image* bg = b->getComponent<Image>()) {
        bg->setSprite(SpriteFactory::circle(256));
        bg->setType(ImageType::Simple);
    }
    b->rectTransform()->setAnchoredPosition(at);
    Image* arrow = UI::image(b->gameObject(), "Arrow", Color::rgba8(38, 82, 46), SpriteFactory::icon("arrow", 128),
                             {d.buttonSize * 0.62f, d.buttonSize * 0.62f});
    // The arrow must not catch the pointer, or it would cover the button that has to receive the
    // press.
    arrow->raycastTarget = false;
    // The icon points right when unturned and angles run counter-clockwise, so the callers pass 0
    // for right, 90 for up, 180 for left and -90 for down.
    arrow->rectTransform()->setLocalEulerAngles({0, 0, arrowDeg});
    // B has to be a component with a gc field; it determines which of the maze's direction flags
    // the button drives.
    b->gameObject()->addComponent<B>()->gc = gc;
    KeyBinding::bind(b->gameObject(), {key});
}

} // namespace

// One instance, made on first use and returned by reference, so a changed value reaches whatever
// is built afterwards: the interface at the next build, a maze's parts at the next maze.
Q27_SceneBuilder::SceneData& Q27_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

void Q27_SceneBuilder::registerScene() { SceneManager::registerAddress(Q27_GameController::kGameId, build); }

void Q27_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = static_cast<float>(Q27_GameController::kFirstLevel + 13),
                                   .position = {0, 0, -15},
                                   .background = d.background});

    auto* game = GameObject::create("Q27_GameController")->addComponent<Q27_GameController>();
    game->cam = cam;

    // The view's up marker, above the maze's top edge.
    GameObject* angle = GameObject::create("AngleIndicator");
    // Lifted by 0.6 of its size, the marker keeps a gap of 0.1 of its size above the parent's
    // origin. At a size of 2 its centre is at 1.2 and it spans 0.2 to 2.2.
    kit::worldSprite(angle, "Arrow", Q27_Art::upMarker(),
                     {.position = {0, d.upMarkerSize * 0.6f, 0}, .size = {d.upMarkerSize, d.upMarkerSize}, .sortingOrder = kMarkerOrder});
    angle->setActive(false);  // shown with the first maze

    GameObject* mazes = GameObject::create("Mazes");
    Ref<GameObject> mazesRef(mazes), angleRef(angle);
    Ref<Camera> camRef(cam);
    // The factory outlives this function, so it captures Refs and looks the objects up on each
    // call. It returns null once the parent is gone, and the caller has to allow for that.
    game->MazeInstance = [mazesRef, angleRef, camRef]() -> Q27_MazeGenerator* {
        GameObject* parent = mazesRef.get();
        if (!parent) return nullptr;
        return makeMaze(parent, camRef.get(), angleRef.get());
    };

    // The interface: the round's result in the middle, the direction buttons at the bottom.
    Canvas* canvas = kit::gameCanvas("Q27_Canvas");
    GameObject* root = canvas->gameObject();
    Image* result = UI::image(root, "LevelCompletedIndicator", Color::white(), nullptr, {d.resultSize, d.resultSize});
    result->raycastTarget = false;
    // Created without a sprite and hidden, since the picture depends on how a round ends.
    result->setEnabled(false);
    game->levelCompletedIndicator = result;
    // The order is fixed by the maze's levelIndicators: index 0 is the loss mark, index 1 the win
    // mark.
    game->levelIndicators = {kit::markSprite(false, 256), kit::markSprite(true, 256)};

    // The outer buttons reach spacing + half a button from the middle, so the group leaves half a
    // spacing free on each side. With a spacing of 100 and buttons of 80, the cross is 280 wide in
    // a group of 380.
    RectTransform* buttons = UI::object(root, "DirectionButtons", {3 * d.buttonSpacing + d.buttonSize, 3 * d.buttonSpacing + d.buttonSize});
    buttons->setAnchoredPosition(d.buttonsAt);
    GameObject* group = buttons->gameObject();
    const float s = d.buttonSpacing;
    directionButton<Q27_UpButton>(group, "UpButton", {0, s}, 90, SDLK_UP, game);
    directionButton<Q27_LeftButton>(group, "LeftButton", {-s, 0}, 180, SDLK_LEFT, game);
    directionButton<Q27_RightButton>(group, "RightButton", {s, 0}, 0, SDLK_RIGHT, game);
    directionButton<Q27_DownButton>(group, "DownButton", {0, -s}, -90, SDLK_DOWN, game);
    game->joystick = group;

    // The "Get Ready" banner: it rises into the middle of the view before every round, above
    // the buttons.
    Image* banner = UI::panel(root, "GetReadyIndicator", Color::rgba8(246, 146, 40), 40, d.bannerSize);
    banner->raycastTarget = false;
    Text* bannerText = kit::label(banner->gameObject(), "Text", "", d.bannerFontSize, Color::white(), {0, 0}, d.bannerSize);
    bannerText->setBold(true);
    banner->gameObject()->setActive(false);
    game->getReadyIndicator = banner->gameObject();
    game->getReadyText = bannerText;
}

// Registers the scene's builder only; no object exists until the scene is loaded by its address.
void games::scenes::Rodada_Dovo() { Q27_SceneBuilder::registerScene(); }
