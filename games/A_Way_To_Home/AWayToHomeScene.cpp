/*
 * Builds the whole game scene in code and registers the builder under the game's id. build() first
 * makes inactive templates (obstacles, markers, foxlings and one level per grid size), then the
 * meadow, camera, sounds and interface, and at the end hands them all to the GameManager. Template
 * parts are modelled for a tile of 1 x 1 with its top at y = 0; in the level templates the tiles
 * and the fox are scaled by tileSize(), which fits the grid into a fixed area. Names and list
 * positions tie the pieces together, so they must change together.
 */
#include "games/A_Way_To_Home/AWayToHomeScene.h"
#include "games/GameScenes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/input/InputController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/A_Way_To_Home/AnimationEventListener.h"
#include "games/A_Way_To_Home/AudioController.h"
#include "games/A_Way_To_Home/FoxBehaviour.h"
#include "games/A_Way_To_Home/GameManager.h"
#include "games/A_Way_To_Home/GridController.h"
#include "games/A_Way_To_Home/GridTile.h"
#include "games/A_Way_To_Home/LevelBehaviour.h"
#include "games/A_Way_To_Home/LevelData.h"
#include "games/A_Way_To_Home/Obstacle.h"
#include "games/A_Way_To_Home/TemplateData.h"
#include "games/A_Way_To_Home/UIController.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/MeshKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_awaytohome {

using namespace engine;
namespace lb = games::levelbehaviour;
using games::scene::meshObject;

namespace {

// --- scene numbers ----------------------------------------------------------------------
struct SceneData {
    // The grid area on the ground (x across, z away from the camera), world units.
    float gridWidth = 8.4f;
    float gridDepth = 9.8f;
    // Upper limit for a tile's side, so that grids with few cells don't get oversized tiles.
    float maxTile = 2.3f;
    // The camera: orthographic, tilted down, looking at a point a little beyond the grid's
    // centre so that the grid sits under the interface's labels.
    float orthographicSize = 8.6f;
    float cameraPitch = 62;
    // In an orthographic view the distance does not change the size of things; it only has to keep
    // the scene between the near and far planes, 0.3 and 100.
    float cameraDistance = 24;
    Vec3 cameraTarget{0, 0, 0.9f};
    float groundBlockHeight = 0.28f;
    float tileGap = 0.06f;
};
const SceneData kScene;

// Also the camera's background, so the view beyond the edge of the 60 x 60 grass plane keeps a
// matching colour.
const Color kMeadow = Color::rgba8(116, 176, 84);
const Color kMeadowDark = Color::rgba8(104, 164, 76);
const Color kTileA = Color::rgba8(170, 214, 110);
const Color kTileB = Color::rgba8(152, 200, 98);
const Color kSoil = Color::rgba8(150, 112, 72);
const Color kFox = Color::rgba8(232, 120, 40);
const Color kFoxLight = Color::rgba8(252, 244, 232);
const Color kFoxDark = Color::rgba8(60, 40, 34);
const Color kBark = Color::rgba8(124, 84, 52);
const Color kLeaf = Color::rgba8(46, 130, 62);
const Color kLeafLight = Color::rgba8(72, 158, 74);
const Color kRock = Color::rgba8(140, 142, 150);
const Color kWater = Color::rgba8(70, 150, 226);
const Color kInk = Color::rgba8(36, 40, 52);

// The orders rise from the grass to the tiles to flat things lying on them. All are below 0, the
// default in part(), which obstacles and foxes mostly keep.
constexpr int kGroundOrder = -40;
constexpr int kTileOrder = -20;
constexpr int kOnTileOrder = -10;

MeshRenderer* part(GameObject* parent, const std::string& name, MeshPtr mesh, Vec3 pos, Color c, int order = 0, Vec3 euler = {},
                   Vec3 scale = {1, 1, 1}) {
    return meshObject(parent, name, std::move(mesh), {.position = pos, .eulerAngles = euler, .scale = scale, .color = c, .sortingOrder = order});
}

// --- templates (in a tile's units: the tile is 1 x 1 and its top at y = 0) ---------------

Obstacle* obstacleTemplate(GameObject* parent, ObstacleType type) {
    // Indexed by the enum's value, so the names must stay in the order of ObstacleType.
    const char* names[] = {"Tree", "Trunk", "Rock", "Water"};
    GameObject* go = GameObject::create(names[static_cast<int>(type)], parent);
    auto* o = go->addComponent<Obstacle>();
    o->ObstacleType = type;
    switch (type) {
    case ObstacleType::Tree:
        part(go, "Stem", Mesh::cylinder(0.07f, 0.4f, 8), {0, 0.2f, 0}, kBark);
        part(go, "Crown", Mesh::sphere(0.3f, 12, 8), {0, 0.55f, 0}, kLeaf);
        part(go, "CrownTop", Mesh::sphere(0.2f, 10, 6), {0.05f, 0.82f, 0.02f}, kLeafLight);
        break;
    case ObstacleType::Trunk:
        // The 90 degree roll lays the upright cylinder on its side and the 30 degree turn sets it
        // askew. Its centre height equals its radius, 0.16, so it rests on the tile.
        part(go, "Log", Mesh::cylinder(0.16f, 0.75f, 12), {0, 0.16f, 0}, kBark, 0, {0, 30, 90});
        part(go, "Stump", Mesh::cylinder(0.12f, 0.22f, 10), {-0.2f, 0.11f, 0.22f}, Color::rgba8(150, 108, 70));
        part(go, "Moss", Mesh::sphere(0.08f, 8, 5), {0.1f, 0.3f, -0.05f}, kLeafLight);
        break;
    case ObstacleType::Rock:
        // Flattened to a half height of 0.3 * 0.7 = 0.21 but centred at 0.18, so the rock sinks
        // 0.03 into the tile instead of touching it at a point.
        part(go, "Boulder", Mesh::sphere(0.3f, 12, 8), {0, 0.18f, 0}, kRock, 0, {}, {1.1f, 0.7f, 1});
        part(go, "Pebble", Mesh::sphere(0.14f, 10, 6), {0.26f, 0.08f, -0.18f}, Color::rgba8(120, 122, 132), 0, {}, {1, 0.7f, 1});
        break;
    case ObstacleType::Water:
        // The pond's top is at -0.14 + 0.06 = -0.08, below the tile's surface, so its order is one
        // above the tile's. The ripple and the lily lie just over the water and go one order
        // higher.
        part(go, "Pond", Mesh::box({0.94f, 0.12f, 0.94f}), {0, -0.14f, 0}, kWater, kTileOrder + 1);
        part(go, "Ripple", Mesh::cylinder(0.22f, 0.01f, 16), {-0.12f, -0.07f, 0.1f}, Color::rgba8(150, 200, 244), kTileOrder + 2, {},
             {1.4f, 1, 0.8f});
        part(go, "Lily", Mesh::cylinder(0.09f, 0.02f, 10), {0.22f, -0.07f, -0.2f}, Color::rgba8(90, 170, 90), kTileOrder + 2);
        break;
    }
    return o;
}

GameObject* redCubeTemplate(GameObject* parent) {
    GameObject* go = GameObject::create("RedCube", parent);
    // Centred at half its thickness, so the slab stands on the tile from 0 to 0.06 and leaves a
    // border of 0.09 on each side.
    part(go, "Marker", Mesh::box({0.82f, 0.06f, 0.82f}), {0, 0.03f, 0}, Color::rgba8(228, 56, 52), kOnTileOrder);
    return go;
}

GameObject* footstepsTemplate(GameObject* parent) {
    GameObject* go = GameObject::create("Footsteps", parent);
    // Four prints alternate left and right and advance 0.16 along +z, so the trail points the way
    // foxFigure() faces. Each disc's underside is at 0.006 - 0.005 = 0.001, just clear of the
    // tile's top, which keeps the two surfaces from coinciding.
    for (auto [x, z] : {std::pair{-0.1f, -0.22f}, {0.1f, -0.06f}, {-0.1f, 0.1f}, {0.1f, 0.26f}})
        part(go, "Paw", Mesh::cylinder(0.05f, 0.01f, 10), {x, 0.006f, z}, Color::rgba8(92, 128, 60), kOnTileOrder, {}, {1, 1, 1.3f});
    return go;
}

// A fox figure facing +z, standing on y = 0, at scale s.
void foxFigure(GameObject* parent, float s) {
    // Scales offsets and sizes alike, so the parts stay joined and the feet stay on y = 0 at any
    // scale.
    auto p = [&](const char* name, MeshPtr mesh, Vec3 pos, Color c, Vec3 euler = {}, Vec3 scale = {1, 1, 1}) {
        part(parent, name, std::move(mesh), pos * s, c, 0, euler, scale * s);
    };
    p("Body", Mesh::sphere(0.2f, 12, 8), {0, 0.26f, -0.02f}, kFox, {}, {0.9f, 0.85f, 1.5f});
    p("Chest", Mesh::sphere(0.12f, 10, 6), {0, 0.26f, 0.2f}, kFoxLight);
    p("Head", Mesh::sphere(0.14f, 12, 8), {0, 0.42f, 0.3f}, kFox);
    p("Snout", Mesh::sphere(0.07f, 10, 6), {0, 0.38f, 0.44f}, kFoxLight, {}, {1, 0.8f, 1.4f});
    p("Nose", Mesh::sphere(0.03f, 8, 5), {0, 0.39f, 0.53f}, kFoxDark);
    // Mirrors the paired parts about x = 0: one ear, one eye and two legs for each side. The roll
    // changes sign with x so that the ears tilt in opposite directions.
    for (float x : {-0.08f, 0.08f}) {
        p("Ear", Mesh::box({0.07f, 0.14f, 0.04f}), {x, 0.56f, 0.27f}, kFox, {0, 0, x < 0 ? 15.0f : -15.0f});
        p("Eye", Mesh::sphere(0.022f, 8, 5), {x * 0.7f, 0.46f, 0.42f}, kFoxDark);
        for (float z : {-0.18f, 0.16f}) p("Leg", Mesh::box({0.06f, 0.18f, 0.06f}), {x * 1.1f, 0.09f, z}, kFoxDark);
    }
    p("Tail", Mesh::sphere(0.12f, 10, 6), {0, 0.3f, -0.36f}, kFox, {-30, 0, 0}, {0.8f, 0.8f, 1.8f});
    p("TailTip", Mesh::sphere(0.07f, 8, 5), {0, 0.4f, -0.54f}, kFoxLight);
}

// Makes a two-state controller, Idle and Run, switched by a single bool: true leads to Run and
// false leads back. The parameter's name comes from FoxBehaviour, so both sides use the same key.
std::shared_ptr<AnimatorController> foxController() {
    // Running: a bob of the body once per hop, whose end calls the relay.
    auto run = std::make_shared<AnimationClip>("Run", 0.4f);
    // "Figure" is the name of the child that levelTemplate() creates under the animated model; if
    // the two names differ, the curve has nothing to move. The body rises 0.08 at 0.2 s and is
    // down again at 0.4 s, so the looping clip joins without a jump.
    run->position("Figure", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.2f, {0, 0.08f, 0}}, {0.4f, {0, 0, 0}}}, CurveInterpolation::Smooth));
    // The relay is looked up on the object passed to the event, so it has to sit beside the
    // Animator, as it does on the model in levelTemplate(). Without a relay the event does
    // nothing.
    run->event(0.4f, [](GameObject& go) {
        if (auto* relay = go.getComponent<AnimationEventListener>()) relay->JumpComplete();
    });
    run->setLoop(true);
    auto c = std::make_shared<AnimatorController>();
    c->addBool(FoxBehaviour::kRunningParameter);
    c->addEmptyState("Idle", 1, true);
    c->addState("Run", run);
    c->setDefaultState("Idle");
    c->addTransition("Idle", "Run").when(FoxBehaviour::kRunningParameter, AnimatorConditionMode::If);
    c->addTransition("Run", "Idle").when(FoxBehaviour::kRunningParameter, AnimatorConditionMode::IfNot);
    return c;
}

GameObject* foxlingsTemplate(GameObject* parent) {
    GameObject* go = GameObject::create("Foxlings", parent);
    for (float x : {-0.17f, 0.17f}) {
        GameObject* cub = GameObject::create("Cub", go);
        cub->transform()->setLocalPosition({x, 0, x * 0.3f});
        // foxFigure() faces +z, away from the camera, so the cubs are turned about 180 degrees.
        // The x term makes them differ: -0.17 gives 159.6 degrees and 0.17 gives 200.4.
        cub->transform()->setLocalEulerAngles({0, 180 + x * 120, 0});
        foxFigure(cub, 0.52f);
    }
    return go;
}

// A level: its root (LevelBehaviour), the grid (GridController) with its tiles row by row
// (row 0 farthest from the camera), and the fox.
GameObject* levelTemplate(GameObject* parent, GridSize size, const std::shared_ptr<AnimatorController>& fox) {
    const GridShape shape = gridShape(size);
    const float tile = AWayToHomeScene::tileSize(size);
    GameObject* root = GameObject::create("Level_" + std::to_string(shape.columns) + "x" + std::to_string(shape.rows), parent);
    root->addComponent<LevelBehaviour>();
    GameObject* gridObject = GameObject::create("Grid", root);
    auto* grid = gridObject->addComponent<GridController>();
    // The tiles are created row by row in one flat sequence, so the column count is what relates a
    // tile's index to its row and column.
    grid->_columns = shape.columns;
    const float h = kScene.groundBlockHeight;
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            GameObject* t = GameObject::create("Tile_" + std::to_string(r) + "_" + std::to_string(c), gridObject);
            // Centres the grid on its parent: four columns lie at -1.5, -0.5, 0.5 and 1.5 tiles.
            // The row is subtracted rather than added, which gives row 0 the largest z.
            t->transform()->setLocalPosition({(c - (shape.columns - 1) / 2.0f) * tile, 0, ((shape.rows - 1) / 2.0f - r) * tile});
            t->transform()->setLocalScale({tile, tile, tile});
            // Neighbours differ by one in r + c, so the two greens form a checkerboard. Lowering
            // the block by half its height puts its top at y = 0, the level that the templates
            // stand on.
            part(t, "Ground", Mesh::box({1 - kScene.tileGap, h, 1 - kScene.tileGap}), {0, -h / 2, 0}, (r + c) % 2 ? kTileB : kTileA,
                 kTileOrder);
            t->addComponent<GridTile>();
            auto* box = t->addComponent<BoxCollider>();
            // The collider covers the full 1 x 1 cell while the visible block is only 0.94 wide,
            // so a ray aimed at the seam between two tiles still meets one of them.
            box->setCenter({0, -h / 2, 0});
            box->setSize({1, h, 1});
        }
    }
    GameObject* foxObject = GameObject::create("Fox", gridObject);
    foxObject->transform()->setLocalScale({tile, tile, tile});
    auto* foxBehaviour = foxObject->addComponent<FoxBehaviour>();
    // Three nested objects keep the movements apart: the bob is written to Figure only, so it does
    // not overwrite a position or rotation set on Model or on the fox itself.
    GameObject* model = GameObject::create("Model", foxObject);
    GameObject* figure = GameObject::create("Figure", model);
    foxFigure(figure, 0.8f);
    model->addComponent<Animator>(fox);
    model->addComponent<AnimationEventListener>();
    foxBehaviour->_model = model->transform();
    // Switched off on its own, besides the inactive template root, so a copy of the level placed
    // in an active parent does not show the fox until something activates it.
    foxObject->setActive(false);
    return root;
}

// --- sounds ---------------------------------------------------------------------------------

const char* const kSoundKeys[kSourcedSoundCount] = {"AWayToHome_Ambient",  "AWayToHome_TileReached", "AWayToHome_FoxLingsReached",
                                                    "AWayToHome_LevelWin", "AWayToHome_LevelSlide",  "AWayToHome_TreeHit",
                                                    "AWayToHome_RockHit",  "AWayToHome_WaterHit",    "AWayToHome_FoxReady"};
constexpr int kSelectionSounds = 8;

// --- interface ----------------------------------------------------------------------------

SpritePtr endSprite(const char* key, int which) {
    // Paints one of three badges on a 260 x 260 canvas; the disc's radius of 124 leaves a margin
    // of 6. Each badge needs its own key, since the key names the sprite. The lambda captures
    // which by value, so it does not depend on this call's arguments still existing when it
    // paints.
    return games::scene::paintedSprite(key, 260, 260, [which](Painter& p, float w, float hgt) {
        const Vec2 c{w / 2, hgt / 2};
        if (which == 0) {  // good job: a golden star on green
            p.circle(c, 124, Color::rgba8(64, 170, 90));
            p.star(c, 100, 44, 5, 0, Color::rgba8(255, 214, 70));
        } else if (which == 1) {  // crash: a burst on red
            p.circle(c, 124, Color::rgba8(214, 70, 58));
            p.star(c, 104, 58, 10, 0, Color::rgba8(255, 190, 80));
            p.star(c, 60, 34, 10, 18, Color::white());
        } else {  // water: waves on blue
            p.circle(c, 124, Color::rgba8(52, 128, 214));
            // Three rows of waves, each made of two arcs side by side. With the centre at 130, y
            // is 68, 112 and 156, and the arcs' centres lie 20 further on.
            for (int i = 0; i < 3; ++i) {
                const float y = c.y - 62 + i * 44.0f;
                p.arc({c.x - 40, y + 20}, 40, 12, 200, 340, Color::white());
                p.arc({c.x + 40, y + 20}, 40, 12, 200, 340, Color::white());
            }
        }
    });
}

// Builds a hidden card with a title and pictures, and writes each new Image through its slot
// pointer, here a field of UIController. The slots must therefore exist before the call. All
// pictures take the same place, so the crash and water pictures of the fail panel overlap, and the
// slots are the means to show one or the other.
GameObject* endPanel(GameObject* root, const char* name, const char* title, Color accent, std::initializer_list<std::pair<Ref<Image>*, SpritePtr>> images) {
    Image* card = UI::panel(root, name, Color{1, 1, 1, 0.95f}, 48, {760, 560});
    // The card takes no pointer hits, so it does not block the input area beneath it.
    card->raycastTarget = false;
    card->rectTransform()->setAnchoredPosition({0, -40});
    Text* t = games::scene::label(card->gameObject(), "Title", title, 84, accent, {0, 190}, {700, 120});
    t->setBold(true);
    for (auto& [slot, sprite] : images) {
        Image* img = games::scene::picture(card->gameObject(), "Image", sprite, {260, 260}, {0, -60});
        *slot = img;
    }
    card->gameObject()->setActive(false);
    return card->gameObject();
}

void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();

    // --- templates --------------------------------------------------------------------------
    GameObject* templateRoot = GameObject::create("Templates");
    // Switched off before anything is added, so the templates are never active in the scene, not
    // even while they are being built.
    templateRoot->setActive(false);
    auto templates = std::make_shared<TemplateData>();
    for (ObstacleType type : {ObstacleType::Tree, ObstacleType::Trunk, ObstacleType::Rock, ObstacleType::Water})
        templates->Obstacles.emplace_back(obstacleTemplate(templateRoot, type));
    templates->RedCube = redCubeTemplate(templateRoot);
    templates->Foxlings = foxlingsTemplate(templateRoot);
    templates->Footsteps = footstepsTemplate(templateRoot);

    auto levels = std::make_shared<LevelData>();
    // One controller serves the foxes of all level templates, so a change to it affects every grid
    // size.
    const auto fox = foxController();
    // A template's index is the numeric value of its GridSize, so the enum has to run from 0 to
    // kGridSizeCount - 1 without gaps.
    for (int i = 0; i < kGridSizeCount; ++i) levels->_levelTemplates.emplace_back(levelTemplate(templateRoot, static_cast<GridSize>(i), fox));
    levels->_difficultyData = LevelData::defaultDifficulties();
    levels->Validate();

    // --- the world ------------------------------------------------------------------------
    GameObject* meadow = GameObject::create("Meadow");
    // Puts the grass at y = -0.30, so tiles with their tops at 0 stand clear of it. Their blocks
    // are scaled with the tile, so above a side of about 1.07 the lower part reaches below the
    // grass.
    meadow->transform()->setPosition({0, -kScene.groundBlockHeight - 0.02f, 2});
    meshObject(meadow, "Grass", games::scene::tiledPlane({60, 60}, 20, 20, kMeadow, kMeadowDark), {.sortingOrder = kGroundOrder});
    // A few bushes and stones round the grid.
    for (auto [x, z, r] : {std::tuple{-4.9f, 6.4f, 0.5f}, {4.8f, 6.9f, 0.6f}, {-5.0f, -3.6f, 0.45f}, {5.1f, -2.4f, 0.55f}, {-4.6f, -7.2f, 0.5f},
                           {4.7f, -7.6f, 0.4f}}) {
        // Positions are relative to the meadow, which is itself moved to z = 2: an entry with z =
        // 6.4 ends up at 8.4. The x values keep the bushes outside the grid's half width of 4.2.
        part(meadow, "Bush", Mesh::sphere(r, 10, 6), {x, r * 0.6f, z}, kLeafLight, 0, {}, {1.2f, 0.8f, 1});
        part(meadow, "Bush", Mesh::sphere(r * 0.7f, 10, 6), {x + r * 0.7f, r * 0.4f, z - 0.2f}, kLeaf, 0, {}, {1.2f, 0.8f, 1});
    }

    GameObject* levelParent = GameObject::create("Levels");

    const float pitch = kScene.cameraPitch;
    // At a pitch of 62 degrees this is about (0, -0.88, 0.47). Going back 24 units from the target
    // puts the camera near (0, 21.2, -10.4), with the target in the middle of the view.
    const Vec3 forward = Quat::euler({pitch, 0, 0}) * Vec3{0, 0, 1};
    Camera* camera = games::scene::gameCamera({.orthographic = true,
                                               .orthographicSize = kScene.orthographicSize,
                                               .position = kScene.cameraTarget - forward * kScene.cameraDistance,
                                               .eulerAngles = {pitch, 0, 0},
                                               .background = kMeadow,
                                               .nearClip = 0.3f,
                                               .farClip = 100},
                                              "AWayToHomeCamera");

    // --- sounds -----------------------------------------------------------------------------
    GameObject* audioObject = GameObject::create("Audio");
    auto* audio = audioObject->addComponent<AudioController>();
    // The position in _sources follows kSoundKeys, so reordering the keys changes which sound an
    // index plays. Index 0, the ambient sound, is the only one to get 0.35 in place of 0.8 and
    // true as the last argument.
    for (int i = 0; i < kSourcedSoundCount; ++i)
        audio->_sources.emplace_back(lb::LevelSceneKit::audioSource(audioObject, kSoundKeys[i], kSoundKeys[i], i == 0 ? 0.35f : 0.8f, i == 0));
    for (int i = 0; i < kSelectionSounds; ++i) {
        const std::string key = "AWayToHome_Select" + std::to_string(i + 1);
        AudioSource* s = lb::LevelSceneKit::audioSource(audioObject, key, key.c_str(), 0.6f, false);
        // Each selection sound is pitched 0.09 above the one before, from 1.0 for the first to
        // 1.63 for the eighth, so playing them in order gives a rising run.
        s->setPitch(1.0f + 0.09f * i);
        audio->_selectionSources.emplace_back(s);
    }

    // --- the interface --------------------------------------------------------------------
    Canvas* canvas = games::scene::gameCanvas("AWayToHomeCanvas");
    GameObject* root = canvas->gameObject();
    auto* input = GameObject::create("Input")->addComponent<Quorvel_InputController::InputController>();
    lb::LevelSceneKit::inputArea(root, input);

    constexpr float kHudHeight = 120, kGap = 16;
    // Works down from 960: the top bar, a gap, then half the panel's own height, because the
    // position is that of its centre. That comes to 884 minus the top bar's height.
    const float hudY = 960 - lb::LevelSceneKit::kTopBarHeight - kGap - kHudHeight / 2;
    Image* hud = UI::panel(root, "UIPanel", Color{0.1f, 0.16f, 0.1f, 0.6f}, 36, {1000, kHudHeight});
    hud->raycastTarget = false;
    hud->rectTransform()->setAnchoredPosition({0, hudY});
    // Labels are 320 wide and set 330 apart, which leaves 10 between them and spans -490 to 490
    // inside the 1000 wide panel.
    auto hudText = [&](const char* name, const char* text, float x) {
        Text* t = games::scene::label(hud->gameObject(), name, text, 54, Color::white(), {x, 0}, {320, 100});
        t->setBold(true);
        return t;
    };
    // Added before the end panels, because endPanel() stores their pictures straight into this
    // component's fields.
    auto* ui = root->addComponent<UIController>();
    ui->_uiPanel = hud->gameObject();
    ui->_levelText = hudText("LevelText", "Level: 1", -330);
    ui->_scoreText = hudText("ScoreText", "Score: 0", 0);
    ui->_trialText = hudText("TrialText", "Trial: 0/5", 330);
    ui->_successPanel = endPanel(root, "SuccessPanel", "Home at last!", Color::rgba8(40, 140, 70), {{&ui->_goodJobSprite, endSprite("AWayToHome_GoodJob", 0)}});
    ui->_failPanel = endPanel(root, "FailPanel", "Oops!", Color::rgba8(200, 64, 52),
                              {{&ui->_crashSprite, endSprite("AWayToHome_Crash", 1)}, {&ui->_waterSprite, endSprite("AWayToHome_Water", 2)}});

    // The manager was created first, with these references still unset. They are filled in here,
    // once every object exists and before build() returns.
    manager->_templates = templates;
    manager->_levelData = levels;
    manager->_mainCamera = camera;
    manager->_levelParent = levelParent;
    manager->_uiController = ui;
    manager->_audioController = audio;
}

} // namespace

// Takes the largest square tile that fits both the width and the depth, up to the cap. A 3 x 3
// grid would allow 2.8 but gets 2.3; 5 columns by 6 rows give min(1.68, 1.63), so the depth
// decides. Both counts must be above zero.
float AWayToHomeScene::tileSize(GridSize size) {
    const GridShape shape = gridShape(size);
    return std::min({kScene.maxTile, kScene.gridWidth / shape.columns, kScene.gridDepth / shape.rows});
}

// Only stores the builder under the game's id; no object is created until the scene manager runs
// build().
void AWayToHomeScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_awaytohome

void games::scenes::A_Way_To_Home() { Quorvel_awaytohome::AWayToHomeScene::registerScene(); }
