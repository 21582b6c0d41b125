/*
 * Assembles the whole scene in code from the numbers in SceneData. build() makes the camera first,
 * because the screen's half width comes from its aspect, then the game manager, which the train,
 * the background parts and the answer boxes keep a reference to. The helpers create objects,
 * colliders and clips and hand them to the controllers' fields, so the controllers look nothing up
 * by name here. Answer boxes are the exception in timing: build() stores a factory, and
 * makeAnswer() runs when that factory is called.
 */
#include "games/Zudod_Ezazozu/Q21_SceneBuilder.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/PhysicsRaycaster.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "games/GameScenes.h"
#include "games/Zudod_Ezazozu/Q21_AnswerController.h"
#include "games/Zudod_Ezazozu/Q21_Art.h"
#include "games/Zudod_Ezazozu/Q21_DynamicPart.h"
#include "games/Zudod_Ezazozu/Q21_GameManager.h"
#include "games/Zudod_Ezazozu/Q21_LocomotiveController.h"
#include "games/Zudod_Ezazozu/Q21_WagonController.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using Q21::eQ21DynamicParts;

namespace Q21_Scripts {

namespace {

using SceneData = Q21_SceneBuilder::SceneData;
// Shared by the helpers below, which read the same mutable instance that sceneData() returns, so
// an edit made before build() reaches all of them.
const SceneData& data() { return Q21_SceneBuilder::sceneData(); }

// Sorting orders of the world, back to front.
constexpr int kRayOrder = 0, kMountainOrder = 1, kCloudOrder = 2, kTreeOrder = 3, kGroundOrder = 4, kRailOrder = 5,
              kAnswerOrder = 8, kWheelOrder = 10, kWagonOrder = 11, kWindowOrder = 12, kQuestionOrder = 13,
              kShutterOrder = 14, kSmokeOrder = 16, kShrubOrder = 18, kWarningOrder = 30;
// Depths (z) of the layers: the answers nearest the camera, so that a tap reaches them first.
constexpr float kAnswerZ = 0, kTrainZ = 0.5f, kTreeZ = 3, kCloudZ = 5, kMountainZ = 6, kRayZ = 8, kShrubZ = -1, kWarningZ = -2;
// Centred on z 0, a depth of 30 spans -15 to 15, which takes in the layers from the warning at -2
// to the rays at 8.
constexpr float kTriggerDepth = 30;  // boundaries and the exit reach every layer

BoxCollider* boxCollider(GameObject* go, Vec3 size, bool trigger, Vec3 centre = {}) {
    auto* c = go->addComponent<BoxCollider>();
    c->setSize(size);
    c->setCenter(centre);
    c->setIsTrigger(trigger);
    return c;
}

// A looping turn of the named children (one turn a second at speed 1; the train runs right,
// so the wheels turn clockwise).
std::shared_ptr<const AnimationClip> wheelClip(const std::string& name, const std::vector<std::string>& paths) {
    // Each path is the name of a direct child of the object that holds the Animation, so renaming
    // a wheel without changing its path leaves it still.
    auto clip = std::make_shared<AnimationClip>(name, 1.0f);
    // A full -360 degrees ends in the pose it began with, so the loop has no visible jump.
    for (const std::string& p : paths) clip->rotation(p, AnimationCurve<Vec3>({{0, {0, 0, 0}}, {1, {0, 0, -360}}}));
    clip->setLoop(true);
    return clip;
}

// The shutter over the window, rolled down (closing) or up (opening) in 1 s at speed 1.
std::shared_ptr<const AnimationClip> shutterClip(const char* name, bool closing) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f);
    // Rolled up means a height scale of 0 and rolled down a scale of 1; the width stays untouched.
    const Vec3 up{1, 0, 1}, down{1, 1, 1};
    clip->scale("Shutter", AnimationCurve<Vec3>({{0, closing ? up : down}, {1, closing ? down : up}}));
    return clip;
}

// Common settings for the wagons' puffs and the chimney; callers then set bursts or a steady rate
// on the result. The callers pass an end colour with alpha 0, so the smoke fades out instead of
// vanishing abruptly.
ParticleSystem* smoke(GameObject* parent, const char* name, Vec3 at, Color from, Color to) {
    auto* ps = GameObject::create(name, parent)->addComponent<ParticleSystem>();
    ps->transform()->setLocalPosition(at);
    ps->sortingOrder = kSmokeOrder;
    ps->coneAngle = 30;
    ps->startLifetime = 1.1f;
    ps->startSpeedMin = 0.5f, ps->startSpeedMax = 1.1f;
    ps->startSizeMin = 0.25f, ps->startSizeMax = 0.5f;
    ps->startColor = from;
    ps->endColor = to;
    return ps;
}

// The index must lie inside wagonX, which is read without a bounds check. Child names matter here,
// since the shutter and wheel clips address their targets by them.
Q21_WagonController* makeWagon(Q21_GameManager* game, Camera* cam, int index) {
    const SceneData& d = data();
    GameObject* go = GameObject::create("Wagon" + std::to_string(index + 1));
    go->transform()->setPosition({d.wagonX[static_cast<size_t>(index)], d.trainY, kTrainZ});
    kit::worldSprite(go, "Body", Q21_Art::wagon(index), {.size = d.wagonSize, .sortingOrder = kWagonOrder});
    kit::worldSprite(go, "Window", Q21_Art::window(), {.position = {0, d.windowY, 0}, .size = d.windowSize, .sortingOrder = kWindowOrder});
    GameObject* question = GameObject::create("Question", go);
    // Smaller z is nearer the camera: the question sits 0.05 before the wagon and the shutter 0.1,
    // matching their sorting orders, so a closed shutter hides the text.
    question->transform()->setLocalPosition({0, d.windowY, -0.05f});
    Text* label = kit::worldLabel(question, "TxtQuestion", "", d.windowSize, d.questionFont, Color::rgba8(40, 34, 30), cam,
                                  kQuestionOrder);
    label->setBold(true);
    GameObject* shutterHolder = GameObject::create("WindowShutter", go);
    // The holder sits on the window's top edge, 0.1 + 0.5 / 2 = 0.35 above the wagon's centre. The
    // clips scale its child, leaving the holder's own position alone.
    shutterHolder->transform()->setLocalPosition({0, d.windowY + d.windowSize.y / 2, -0.1f});
    SpriteRenderer* shutter = kit::worldSprite(shutterHolder, "Shutter", Q21_Art::shutter(),
                                               {.size = d.windowSize, .sortingOrder = kShutterOrder});
    auto* windowAnim = shutterHolder->addComponent<Animation>();
    // The shutter must wait for the wagon controller, which picks a clip by name and sets the
    // speed before each play.
    windowAnim->playAutomatically = false;
    windowAnim->addClip(shutterClip(Q21_WagonController::kOpeningClip, false));
    windowAnim->addClip(shutterClip(Q21_WagonController::kClosingClip, true));
    (void)shutter;

    std::vector<std::string> wheelPaths;
    // The wheels' centres lie on the body's lower edge: for a 1.2 by 0.95 wagon, x is 0.36 to
    // either side and y is -0.475.
    const float wx = d.wagonSize.x * 0.3f, wy = -d.wagonSize.y * 0.5f;
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Wheel" + std::to_string(i);
        kit::worldSprite(go, name, Q21_Art::wheel(),
                         {.position = {i == 0 ? -wx : wx, wy, -0.02f}, .size = {d.wheelSize, d.wheelSize}, .sortingOrder = kWheelOrder});
        wheelPaths.push_back(name);
    }
    // This sits on the wagon itself, because the clip's paths are relative to it, and apart from
    // the shutter's Animation, so wheel speed and window speed can differ.
    auto* wheels = go->addComponent<Animation>();
    wheels->playAutomatically = false;
    wheels->addClip(wheelClip("WagonWheelAnim", wheelPaths));

    GameObject* hold = GameObject::create("Hold", go);
    hold->transform()->setLocalPosition({0, d.holdY, 0});
    // The wagon is at z 0.5 and the answers at z 0, so the trigger needs its depth of 2, reaching
    // from -0.5 to 1.5, to meet a falling box. A thin trigger at the wagon's own depth would miss
    // it.
    boxCollider(hold, {d.holdSize.x, d.holdSize.y, 2}, true);

    auto* w = go->addComponent<Q21_WagonController>();
    // The controller subscribes to the start event through this reference in its start(), so it
    // has to be set before that runs.
    w->_gameManager = game;
    w->_txtQuestion = label;
    w->_question = question;
    w->_windowAnim = windowAnim;
    w->_wheelAnim = wheels;
    ParticleSystem* dark = smoke(go, "DarkSmoke", {0, d.holdY, 0}, Color::rgba8(80, 80, 86, 220), Color::rgba8(160, 160, 166, 0));
    // One burst of 24 particles at time 0 gives a single puff per play; the controller plays dark
    // smoke for a right answer and red for a wrong one.
    dark->bursts = {{0, 24}};
    dark->duration = 0.6f;
    ParticleSystem* red = smoke(go, "RedSmoke", {0, d.holdY, 0}, Color::rgba8(230, 50, 40, 230), Color::rgba8(250, 150, 120, 0));
    red->bursts = {{0, 24}};
    red->duration = 0.6f;
    w->_darkSmokeEffect = dark;
    w->_redSmokeEffect = red;
    return w;
}

Q21_LocomotiveController* makeLocomotive(Q21_GameManager* game) {
    const SceneData& d = data();
    GameObject* go = GameObject::create("Locomotive");
    // The same point is stored in _startPoint below, and OnGameStart() moves the locomotive there.
    // Change both together, or it will jump when the game starts.
    go->transform()->setPosition({d.locomotiveX, d.trainY + 0.12f, kTrainZ});
    // The picture hangs under Body while the wheels hang under the locomotive, so the idle sway
    // lifts the body and leaves the wheels on the rails.
    GameObject* body = GameObject::create("Body", go);
    kit::worldSprite(body, "Picture", Q21_Art::locomotive(), {.size = d.locomotiveSize, .sortingOrder = kWagonOrder});
    std::vector<std::string> wheelPaths;
    const float wy = -d.locomotiveSize.y * 0.5f + 0.04f;
    const float xs[] = {-0.5f, -0.05f, 0.38f};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Wheel" + std::to_string(i);
        // The first wheel is a quarter larger, 0.425 against 0.34, and is raised by 0.04 so that
        // all three touch about the same line: -0.7425 for it and -0.74 for the others.
        const float size = i == 0 ? d.wheelSize * 1.25f : d.wheelSize;
        kit::worldSprite(go, name, Q21_Art::wheel(), {.position = {xs[i], wy + (i == 0 ? 0.04f : 0), -0.02f}, .size = {size, size},
                                                      .sortingOrder = kWheelOrder + 2});
        wheelPaths.push_back(name);
    }
    auto* wheels = go->addComponent<Animation>();
    wheels->playAutomatically = false;
    wheels->addClip(wheelClip(Q21_LocomotiveController::kWheelClip, wheelPaths));
    // The idle sway: the body rocks a little on its springs.
    auto idleClip = std::make_shared<AnimationClip>("IdleAnim", 0.8f);
    // The keys are absolute local positions, which works because Body rests at the origin; it
    // rises 0.03 in 0.4 s and returns, so the loop closes smoothly.
    idleClip->position("Body", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.4f, {0, 0.03f, 0}}, {0.8f, {0, 0, 0}}}));
    idleClip->setLoop(true);
    GameObject* idleHolder = go;
    // A second Animation on the same object lets sway and wheels run at once, and setWheelSpeed()
    // changes the wheels without speeding up the sway.
    auto* idle = idleHolder->addComponent<Animation>();
    idle->playAutomatically = false;
    idle->addClip(idleClip);

    ParticleSystem* chimney = smoke(go, "Smoke", {d.locomotiveSize.x * 0.3f, d.locomotiveSize.y * 0.36f, -0.05f},
                                    Color::rgba8(70, 70, 76, 200), Color::rgba8(200, 200, 206, 0));
    // Unlike the wagons' puffs, the chimney emits steadily, and it is started here during the
    // build rather than by the start event.
    chimney->loop = true;
    chimney->rateOverTime = 9;
    chimney->startLifetime = 1.6f;
    // Negative gravity makes the smoke drift upwards.
    chimney->gravityModifier = -0.05f;
    chimney->startSizeMax = d.smokeStartSize;
    // The same 0.7 ratio as in setSmokeStartSize(), so a start size of 0.6 gives 0.42 to 0.6 and
    // the first later change keeps the spread.
    chimney->startSizeMin = d.smokeStartSize * 0.7f;
    chimney->sortingOrder = kTreeOrder;  // the smoke trails behind the boxes
    chimney->play();

    auto* audio = go->addComponent<AudioSource>();
    audio->setClip(AudioClip::forKey(Q21::Q21_Constants{}.EnvironmentSoundList[0]));
    audio->setLoop(true);
    // OnGameStart() starts the sound after checking the app's sound setting; playing on awake
    // would bypass that check.
    audio->setPlayOnAwake(false);
    audio->setVolume(d.locoVolume);

    auto* loco = go->addComponent<Q21_LocomotiveController>();
    loco->_gameManager = game;
    loco->_locoAudio = audio;
    loco->_idleAnim = idle;
    loco->_wheelAnim = wheels;
    loco->_smoke = chimney;
    loco->_startPoint = {d.locomotiveX, d.trainY + 0.12f, kTrainZ};
    return loco;
}

// A group of background parts of one kind: the parts at their x positions, then the return
// point as the group's last child; each part gets a kinematic body and a trigger of its size.
void partGroup(Q21_GameManager* game, const char* name, eQ21DynamicParts kind, const std::vector<SpritePtr>& pictures,
               const std::vector<Vec2>& at, Vec2 size, Vec2 returnAt, float z, int order) {
    GameObject* group = GameObject::create(name);
    std::vector<GameObject*> parts;
    for (size_t i = 0; i < at.size(); ++i) {
        // Pictures repeat in turn, so three trees with two pictures use 0, 1, 0. The picture list
        // must not be empty, because its size is the divisor.
        SpriteRenderer* sr = kit::worldSprite(group, std::string(name) + std::to_string(i), pictures[i % pictures.size()],
                                              {.position = {at[i].x, at[i].y, z}, .size = size, .sortingOrder = order});
        parts.push_back(sr->gameObject());
    }
    // A part is given the group, not this point, so the point has to stay inside the group. It is
    // created after the parts to remain the last child.
    GameObject* back = GameObject::create("ReturnPoint", group);
    back->transform()->setLocalPosition({returnAt.x, returnAt.y, z});
    for (GameObject* go : parts) {
        auto* body = go->addComponent<Rigidbody>();
        // Kinematic and without gravity, so physics forces do not move the scenery.
        body->setIsKinematic(true);
        body->setUseGravity(false);
        boxCollider(go, {size.x, size.y, 0.2f}, true);
        auto* part = go->addComponent<Q21_DynamicPart>();
        part->_partType = kind;
        part->_parent = group;
        part->_gameManager = game;
    }
}

void makeBackground(Q21_GameManager* game, float halfWidth, float exitX) {
    const SceneData& d = data();
    // The ray strip: two copies side by side under one part that scrolls them.
    {
        GameObject* go = GameObject::create("RayPart");
        go->transform()->setPosition({0, 2.0f, kRayZ});
        // A strip is at least as wide as the view plus 0.4. With a half width of 2.5 that is
        // max(6, 5.4) = 6: the copies are centred at 0 and 6, and a shift of 6 to the left puts
        // the second where the first began.
        const float w = std::max(6.0f, halfWidth * 2 + 0.4f);
        auto* part = go->addComponent<Q21_DynamicPart>();
        part->_partType = eQ21DynamicParts::RAY_PART;
        part->_gameManager = game;
        part->rayStripWidth = w;
        for (int i = 0; i < 2; ++i)
            part->_rayPartRenderer.emplace_back(kit::worldSprite(go, "Rays" + std::to_string(i), Q21_Art::rays(),
                                                                 {.position = {w * static_cast<float>(i), 0, 0}, .size = {w, 4},
                                                                  .sortingOrder = kRayOrder}));
    }
    // Each kind wraps from just past the exit to its return point off the right edge; the
    // spacing keeps the jump out of sight.
    const auto row = [](float first, float spacing, int n, float y) {
        // For example, a first x of -2.4, a spacing of 2.6 and three parts give -2.4, 0.2 and 2.8.
        std::vector<Vec2> v;
        for (int i = 0; i < n; ++i) v.push_back({first + spacing * static_cast<float>(i), y});
        return v;
    };
    // This is the exit's left edge. With a half width of 2.5, exitX is -3.1 and the edge is at
    // -3.3.
    const float exitOut = exitX - d.exitWidth / 2;  // a part has left the exit once its right edge is past this
    // Moves a part by the length of its whole row, so the spacing survives the wrap. Two mountains
    // 6 wide and 6.3 apart leave at -3.3 - 3 = -6.3 and return at -6.3 + 12.6 = 6.3, while the
    // other stands at 0. Spacing and count must match the row's, and the return stays off screen
    // while n * spacing - width exceeds 2 * halfWidth + 0.8.
    const auto returnX = [&](float width, float spacing, int n) { return exitOut - width / 2 + spacing * static_cast<float>(n); };
    const float mountainY = d.groundTop + 1.5f;
    partGroup(game, "Mountain", eQ21DynamicParts::MOUNTAIN, {Q21_Art::mountain(0), Q21_Art::mountain(1)}, row(-1.5f, 6.3f, 2, mountainY),
              {6, 3.2f}, {returnX(6, 6.3f, 2), mountainY}, kMountainZ, kMountainOrder);
    // The clouds are placed by hand at two heights, so the spacing of 4.3 passed to returnX is the
    // distance from -1.0 to 3.3; the return height of 2.7 lies midway between them.
    partGroup(game, "Cloud", eQ21DynamicParts::CLOUD, {Q21_Art::cloud()}, {{-1.0f, 3.1f}, {3.3f, 2.3f}}, {1.8f, 0.9f},
              {returnX(1.8f, 4.3f, 2), 2.7f}, kCloudZ, kCloudOrder);
    partGroup(game, "Plant", eQ21DynamicParts::PLANT, {Q21_Art::tree(0), Q21_Art::tree(1)}, row(-2.4f, 2.6f, 3, d.groundTop + 0.8f),
              {1.2f, 1.7f}, {returnX(1.2f, 2.6f, 3), d.groundTop + 0.8f}, kTreeZ, kTreeOrder);
    partGroup(game, "SmallPlant", eQ21DynamicParts::SMALL_PLANT, {Q21_Art::shrub()}, row(-2.5f, 1.45f, 5, -4.72f), {0.5f, 0.3f},
              {returnX(0.5f, 1.45f, 5), -4.72f}, kShrubZ, kShrubOrder);

    // The ground and the rails stay.
    const float groundH = d.groundTop + d.cameraSize + 0.2f;
    // The ground's top edge is at groundTop and its bottom 0.2 below the view: -3.3 + 5 + 0.2
    // gives a height of 1.9, reaching down to -5.2.
    kit::worldSprite(nullptr, "Ground", Q21_Art::ground(),
                     {.position = {0, d.groundTop - groundH / 2, kTreeZ - 0.5f}, .size = {halfWidth * 2 + 0.2f, groundH},
                      .sortingOrder = kGroundOrder});
    GameObject* rails = GameObject::create("Rails");
    const float railW = 1.28f;
    // Starting one piece outside the left edge and stopping one past the right leaves no gap at
    // any half width. At 2.5 the centres run from -3.78 to 2.62, six pieces in all.
    for (float x = -halfWidth - railW; x < halfWidth + railW; x += railW)
        kit::worldSprite(rails, "Rail", Q21_Art::rails(), {.position = {x, d.railsY, kTrainZ + 0.2f}, .size = {railW, 0.4f},
                                                           .sortingOrder = kRailOrder});
}

// Called through refAnswer for each new box. The box starts with no picture and no text, and its
// controller receives the renderer and label to fill in.
Q21_AnswerController* makeAnswer(Q21_GameManager* game, Camera* cam, GameObject* parent) {
    const SceneData& d = data();
    SpriteRenderer* sr = kit::worldSprite(parent, "Answer", nullptr,
                                          {.position = {0, 0, kAnswerZ}, .size = {d.answerSize, d.answerSize}, .sortingOrder = kAnswerOrder});
    GameObject* go = sr->gameObject();
    auto* body = go->addComponent<Rigidbody>();
    body->setUseGravity(false);
    // Locking z keeps the box in the answers' plane, where it meets the wagons' triggers, and
    // locking rotation keeps its number upright. Movement in x and y stays free.
    body->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    // As a trigger the box reports contact without being pushed aside by wagons or other boxes.
    boxCollider(go, {d.answerSize, d.answerSize, d.answerSize}, true);
    Text* label = kit::worldLabel(go, "TxtAnswer", "", {d.answerSize, d.answerSize * 0.9f}, d.answerFont, Color::white(), cam,
                                  kAnswerOrder + 1);
    label->setBold(true);
    label->transform()->setLocalPosition({0, 0.02f, -0.01f});
    auto* a = go->addComponent<Q21_AnswerController>();
    a->_spriteRenderer = sr;
    a->_txtAnswer = label;
    a->_body = body;
    a->_gameManager = game;
    return a;
}

} // namespace

Q21_SceneBuilder::SceneData& Q21_SceneBuilder::sceneData() {
    // Created on the first call and kept for the whole run. Since makeAnswer() reads it at spawn
    // time, later edits also affect new boxes, while objects already built keep their sizes.
    static SceneData d;
    return d;
}

// This stores build under the game's id; no object is created until the scene is built.
void Q21_SceneBuilder::registerScene() { SceneManager::registerAddress(Q21_GameManager::kGameId, build); }

void Q21_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .background = d.sky});
    // Lets the pointer hit the 3D colliders of the answer boxes through this camera.
    cam->gameObject()->addComponent<PhysicsRaycaster>();
    const float halfWidth = d.cameraSize * cam->aspect();

    auto* game = GameObject::create("Q21_GameManager")->addComponent<Q21_GameManager>();
    game->_camera = cam;
    game->answerSprites = Q21_Art::answerBoxes();
    game->answerDrawnSize = {d.answerSize, d.answerSize};

    // The boundaries (placed on the screen's edges when the controller wakes) and the exit.
    GameObject* left = GameObject::create("LeftBoundary");
    // One unit taller than the view at each end, so nothing slips round the corners.
    game->_leftBoundary = boxCollider(left, {0.1f, d.cameraSize * 2 + 2, kTriggerDepth}, true);
    GameObject* bottom = GameObject::create("BottomBoundary");
    game->_bottomBoundary = boxCollider(bottom, {halfWidth * 2 + 4, 0.1f, kTriggerDepth}, true);
    // Places the exit's right edge exitGap left of the screen, so its centre is a further half
    // width out.
    const float exitX = -halfWidth - d.exitGap - d.exitWidth / 2;
    GameObject* exit = GameObject::create("Exit");
    exit->transform()->setPosition({exitX, 0, 0});
    game->_exit = boxCollider(exit, {d.exitWidth, d.cameraSize * 2 + 4, kTriggerDepth}, true);

    // The answers' row of spawn points under the spawn place, which the level lifts.
    GameObject* area = GameObject::create("AnswerArea");
    area->transform()->setPosition({0, d.answerAreaY, kAnswerZ});
    // A child of the area, so the level can lift the whole row through this object while the area
    // keeps its base height of -2.2.
    GameObject* place = GameObject::create("AnswerSpawnPlace", area);
    game->_answerSpawnPlace = place;
    for (int i = 0; i < d.spawnPointCount; ++i) {
        GameObject* p = GameObject::create("SpawnPoint" + std::to_string(i), place);
        // Eight points run from 3.1 to 3.1 + 7 * 0.65 = 7.65. The spacing must stay above the box
        // size: 0.65 against 0.6 leaves a gap of 0.05.
        p->transform()->setLocalPosition({d.firstSpawnX + d.spawnSpacing * static_cast<float>(i), 0, 0});
        game->answerSpawnPoints.emplace_back(p);
    }
    game->parentOfAnswers = GameObject::create("Answers");
    // Holds references rather than raw pointers, because it runs long after build() has returned;
    // if the manager or camera is gone, the caller gets null instead of a box.
    game->refAnswer = [game = Ref<Q21_GameManager>(game), cam = Ref<Camera>(cam)](GameObject* parent) -> Q21_AnswerController* {
        Q21_GameManager* g = game.get();
        Camera* c = cam.get();
        return g && c ? makeAnswer(g, c, parent) : nullptr;
    };

    SpriteRenderer* warn = kit::worldSprite(nullptr, "Warning", Q21_Art::warning(),
                                            {.position = {0, 0, kWarningZ}, .size = {0.55f, 0.55f}, .sortingOrder = kWarningOrder});
    warn->gameObject()->setActive(false);
    game->warningSprite = warn;

    game->_locomotive = makeLocomotive(game);
    // One wagon per entry of wagonX, in the same order in game->wagons. Centres 1.32 apart with
    // wagons 1.2 wide leave 0.12 between them.
    for (int i = 0; i < static_cast<int>(d.wagonX.size()); ++i) game->wagons.emplace_back(makeWagon(game, cam, i));
    makeBackground(game, halfWidth, exitX);
}

} // namespace Q21_Scripts

void games::scenes::Zudod_Ezazozu() { Q21_Scripts::Q21_SceneBuilder::registerScene(); }
