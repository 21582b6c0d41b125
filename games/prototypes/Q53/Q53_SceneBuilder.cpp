/*
 * Assembles the scene in code and wires its objects to the manager, which runs the game
 * afterwards. Registration ties build to the scene's address; build reads its sizes, places and
 * colours from one shared SceneData. The path and the goal are not placed here: makePath and
 * makeGoal are handed over as functions that the manager can call for a fresh copy. The manager is
 * created first and the dot before the wheels, because the later objects are given pointers to
 * them.
 */
#include "games/prototypes/Q53/Q53_SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/common/scene/SceneKit.h"
#include "games/prototypes/Q53/Q53_AngularVelHandler.h"
#include "games/prototypes/Q53/Q53_GameManager.h"
#include "games/prototypes/Q53/Q53_LineCreator.h"
#include "games/prototypes/Q53/Q53_SteeringWheel.h"
#include "games/prototypes/Q53/Q53_dotMovement.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Higher orders draw on top: the dot covers the goal, the goal covers the path, and the backdrop
// lies beneath them all.
constexpr int kBackdropOrder = -20, kPathOrder = 0, kGoalOrder = 2, kDotOrder = 5;

// A steering wheel: rim, three spokes and a hub, with a mark at the top so that its turn shows.
SpritePtr wheelSprite() {
    // The static local keeps one sprite, which both wheels share.
    static const SpritePtr s = kit::paintedSprite("Q53_Wheel", 256, 256, [](Painter& p, float, float) {
        const Color rim = Color::rgba8(210, 218, 236), dark = Color::rgba8(70, 82, 110);
        p.ring({128, 128}, 110, 24, rim);
        // With y pointing down, 90 degrees is the bottom spoke, opposite the mark; the other two
        // stand 120 degrees to either side.
        for (float deg : {90.0f, 210.0f, 330.0f}) {
            const float r = deg * kDeg2Rad;
            p.line({128, 128}, {128 + std::cos(r) * 100, 128 + std::sin(r) * 100}, 18, rim);
        }
        p.circle({128, 128}, 30, dark);
        // The mark's centre is 110 above the hub's (128 - 18), the same as the rim's radius, so it
        // sits on the rim.
        p.circle({128, 18}, 13, Color::rgba8(240, 96, 80));  // top mark (texture y points down)
    });
    return s;
}

SpritePtr goalSprite() {
    static const SpritePtr s = kit::paintedSprite("Q53_Goal", 128, 128, [](Painter& p, float, float) {
        const auto& d = Q53_SceneBuilder::sceneData();
        p.ring({64, 64}, 60, 10, d.goal);
        p.star({64, 64}, 40, 18, 5, -90, d.goal);
    });
    return s;
}

// Makes one path whose Q53_LineCreator fills in the points later, from the level the manager has
// at that time. The renderer and the edge collider must be on the same object by then, since the
// line creator looks them up there and works without whichever it does not find.
GameObject* makePath(GameObject* parent, Vec3 position) {
    const auto& d = Q53_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("Path", parent);
    go->setTag(Q53_LineCreator::kTag);
    go->transform()->setPosition(position);
    auto* lr = go->addComponent<LineRenderer>();
    // The points are path-local, so the line has to follow the object's own position.
    lr->useWorldSpace = false;
    lr->startColor = lr->endColor = d.pathColor;
    lr->sortingOrder = kPathOrder;
    auto* edge = go->addComponent<EdgeCollider2D>();
    edge->setIsTrigger(true);
    auto* lc = go->addComponent<Q53_LineCreator>();
    // Has to be set before the line creator starts, because start copies ascendMax into the line's
    // width.
    lc->ascendMax = d.pathWidth;
    GameObject* first = GameObject::create("firstPos", go);
    first->transform()->setLocalPosition(d.firstPos);
    GameObject* last = GameObject::create("lastPos", go);
    lc->firstPos = first->transform();
    lc->lastPos = last->transform();
    return go;
}

// Makes one goal. Its tag is the one the dot's trigger handler takes as an arrival.
GameObject* makeGoal(GameObject* parent, Vec3 position) {
    const auto& d = Q53_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("Goal", parent);
    go->setTag("TriggerZone");
    go->transform()->setPosition(position);
    auto* c = go->addComponent<CircleCollider2D>();
    // The trigger is smaller than the picture, so the dot must run visibly into the goal. With the
    // default sizes the trigger's radius is 0.18 and the dot's 0.15, so they touch when the
    // centres are 0.33 apart, though the drawn goal reaches out to 0.3 by itself.
    c->setRadius(d.goalRadius * 0.6f);
    c->setIsTrigger(true);
    kit::worldSprite(go, "GoalSprite", goalSprite(), {.size = {d.goalRadius * 2, d.goalRadius * 2}, .sortingOrder = kGoalOrder});
    return go;
}

} // namespace

// Returns the one shared instance by reference, so a value changed before build runs takes effect
// in the scene.
Q53_SceneBuilder::SceneData& Q53_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

// Computes the paths by formula, with no random part, so a level has the same path in every run.
// Points rise in equal steps from the start to the top and swing to alternate sides. Level 2 has 2
// segments, amplitude 0.7 and top 2.9: its points are (0, -2.6), (0.49, 0.15) and about (-0.19,
// 2.9).
std::vector<std::vector<Vec3>> Q53_SceneBuilder::levelPaths() {
    const Vec3 start = sceneData().firstPos;
    std::vector<std::vector<Vec3>> paths;
    for (int level = 1; level <= Q53_GameManager::kLastLevel; ++level) {
        // Difficulty grows until the limits are met: the top at level 8, the amplitude at level 11
        // and the segments at level 12. From there on just the side and the swing pattern vary,
        // repeating every four levels.
        const int segments = std::min(level, 12);
        const float amplitude = std::min(3.8f, 0.35f * static_cast<float>(level));
        const float top = std::min(4.0f, 2.5f + 0.2f * static_cast<float>(level));
        std::vector<Vec3> pts{start};
        for (int i = 1; i <= segments; ++i) {
            const float y = start.y + (top - start.y) * static_cast<float>(i) / static_cast<float>(segments);
            const float side = i % 2 == 1 ? 1.0f : -1.0f;
            // The remainder is 0 to 3, which gives a swing of 0.55, 0.7, 0.85 or 1 times the
            // amplitude, so the bends differ in width.
            const float swing = 0.55f + 0.45f * static_cast<float>((i * 7 + level * 3) % 4) / 3.0f;
            // Level 1 is a straight vertical line. Even levels bend to the right first, odd ones
            // to the left.
            float x = level == 1 ? 0 : side * amplitude * swing * (level % 2 == 0 ? 1.0f : -1.0f);
            // Halving the last point brings the goal's end nearer the middle.
            if (i == segments && level > 1) x *= 0.5f;
            pts.push_back({std::clamp(x, -4.0f, 4.0f), y, 0});
        }
        paths.push_back(std::move(pts));
    }
    return paths;
}

void games::scenes::Q53() { Q53_SceneBuilder::registerScene(); }

void Q53_SceneBuilder::registerScene() { SceneManager::registerAddress(Q53_GameManager::kAddress, build); }

void Q53_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    auto* gm = GameObject::create("Q53_GameManager")->addComponent<Q53_GameManager>();
    gm->camStartPos = d.camStartPos;
    gm->level = d.startLevel;
    const auto paths = levelPaths();
    // Stops at the shorter of the two lists, so neither is read or written past its end.
    for (size_t i = 0; i < gm->BeginnerPaths.size() && i < paths.size(); ++i) gm->BeginnerPaths[i] = paths[i];
    // The shell's camera comes first and the engine's main camera is the fallback. With neither,
    // the scene is still built, without the camera settings.
    Camera* cam = Seam<IQUIManager>::get().mainCamera.get();
    if (!cam) cam = Camera::main();
    if (cam) {
        cam->orthographic = true;
        cam->orthographicSize = d.cameraSize;
    }

    // The backdrop: a soft grid under the whole play area.
    GameObject* backdrop = GameObject::create("Backdrop");
    kit::worldSprite(backdrop, "Sky", SpriteFactory::gradient(8, 256, Color::rgba8(30, 42, 74), d.sky),
                     {.position = {0, 0, 2}, .size = {40, 40}, .sortingOrder = kBackdropOrder});
    // Draws 21 lines each way, one unit apart, from -10 to 10. They lie slightly in front of the
    // sky and one sorting order above it.
    for (int i = -10; i <= 10; ++i) {
        const float v = static_cast<float>(i);
        kit::worldSprite(backdrop, "GridV", SpriteFactory::white(), {.position = {v, 0, 1.9f}, .size = {0.02f, 20}, .color = Color(1, 1, 1, 0.06f), .sortingOrder = kBackdropOrder + 1});
        kit::worldSprite(backdrop, "GridH", SpriteFactory::white(), {.position = {0, v, 1.9f}, .size = {20, 0.02f}, .color = Color(1, 1, 1, 0.06f), .sortingOrder = kBackdropOrder + 1});
    }

    gm->cloneParent = GameObject::create("Clones");
    gm->pathSpawnPos = GameObject::create("PathSpawnPos")->transform();
    gm->pathObject = makePath;
    gm->finalPoint = makeGoal;

    // The dot.
    GameObject* dot = GameObject::create("Dot");
    dot->setTag(Q53_dotMovement::kTag);
    // The same point begins every path in levelPaths, so the dot starts on the path when the path
    // object stands at the origin.
    dot->transform()->setPosition(d.firstPos);
    auto* rb = dot->addComponent<Rigidbody2D>();
    // Without these two settings the dot would fall by itself and could be spun by contacts; it
    // should move by the wheels' speeds alone.
    rb->setGravityScale(0);
    rb->setFreezeRotation(true);
    dot->addComponent<CircleCollider2D>()->setRadius(d.dotRadius);
    SpriteRenderer* dotSprite = dot->addComponent<SpriteRenderer>();
    dotSprite->sprite = SpriteFactory::circle(64);
    dotSprite->color = Color(1, 0, 0, 1);
    dotSprite->sortingOrder = kDotOrder;
    kit::setDrawnSize(dotSprite, {d.dotRadius * 2, d.dotRadius * 2});
    auto* mover = dot->addComponent<Q53_dotMovement>();
    mover->_gameManager = gm;
    dot->addComponent<Q53_AngularVelHandler>();
    gm->player = dot;

    // The walls round the play area and the markers of their start positions.
    const Vec3 wallAt[] = {{Q53_GameManager::kWall1X, 0, 0}, {Q53_GameManager::kWall2X, 0, 0}, {0, Q53_GameManager::kWall3Y, 0}, {0, Q53_GameManager::kWall4Y, 0}};
    for (size_t i = 0; i < 4; ++i) {
        GameObject* w = GameObject::create("wall" + std::to_string(i + 1));
        w->transform()->setPosition(wallAt[i]);
        // The first two walls are upright (left and right), the other two lie flat (bottom and
        // top). Each is long enough to overlap its neighbours at the corners.
        w->addComponent<BoxCollider2D>()->setSize(i < 2 ? Vec2{0.5f, 30} : Vec2{40, 0.5f});
        gm->wall[i] = w;
        gm->wallPos[i] = GameObject::create("wall" + std::to_string(i + 1) + "Pos")->transform();
    }

    // What the parked camera shows once the last round is won.
    GameObject* finish = GameObject::create("FinishBoard");
    // The parked camera stands at (0, 1, 100), so the board is centred 10 units in front of it.
    finish->transform()->setPosition({0, 1, 110});
    kit::worldSprite(finish, "Board", SpriteFactory::roundedRect(40, Color::rgba8(40, 56, 96)), {.size = {6, 4}, .sortingOrder = kBackdropOrder});
    kit::worldLabel(finish, "FinishText", "All 20 rounds done!", {6, 2}, 60, Color::white(), cam, 1);
    // Stays inactive during play, because the far clip of 1000 would also let the playing camera
    // reach this depth.
    finish->setActive(false);
    gm->finishBoard = finish;

    // The interface.
    Canvas* ui = kit::gameCanvas("Q53_Canvas");
    gm->gameCanvas = ui;
    GameObject* root = ui->gameObject();
    const Color ink = Color::white();
    Text* round = kit::label(root, "Level", "Round 1", 64, ink, {0, d.labelsY}, {600, 90});
    round->setBold(true);
    gm->Level = round;
    kit::label(root, "PointCaption", "SCORE", 34, Color(1, 1, 1, 0.7f), {-330, d.labelsY + 40}, {300, 50});
    gm->Point = kit::label(root, "Point", "0", 60, ink, {-330, d.labelsY - 20}, {300, 80});
    kit::label(root, "SureCaption", "OFF PATH", 34, Color(1, 1, 1, 0.7f), {330, d.labelsY + 40}, {300, 50});
    gm->Sure = kit::label(root, "Sure", "2.0", 60, ink, {330, d.labelsY - 20}, {300, 80});
    kit::label(root, "Hint", "Turn the wheels to steer the dot along the path", 34, Color(1, 1, 1, 0.5f), {0, 560}, {1000, 60});
    for (bool correct : {true, false}) {
        Image* mark = kit::picture(root, correct ? "tick" : "wrong", kit::markSprite(correct, 256), {260, 260}, {0, 200});
        (correct ? gm->tick : gm->wrong) = mark->gameObject();
    }
    // Indexed by the wheel's ID, so the order must match the steering code: 0 horizontal, 1
    // vertical.
    const char* captions[] = {"LEFT / RIGHT", "DOWN / UP"};
    for (int id = 0; id < 2; ++id) {
        const Vec2 at{id == 0 ? -d.wheelPosition.x : d.wheelPosition.x, d.wheelPosition.y};
        Image* graphic = UI::image(root, id == 0 ? "WheelHorizontal" : "WheelVertical", Color::white(), wheelSprite(), {d.wheelDiameter, d.wheelDiameter});
        graphic->rectTransform()->setAnchoredPosition(at);
        auto* wheel = graphic->gameObject()->addComponent<Q53_SteeringWheel>();
        wheel->ID = id;
        // Both wheels drive the same mover, each writing its own speed component while dragged.
        wheel->player = mover;
        wheel->UI_Element = graphic->gameObject();
        kit::label(root, std::string("WheelCaption") + std::to_string(id), captions[id], 32, Color(1, 1, 1, 0.7f), {at.x, at.y + d.wheelDiameter * 0.5f + 34}, {400, 50});
    }
}
