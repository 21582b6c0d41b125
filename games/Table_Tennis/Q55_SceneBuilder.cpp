/*
 * Creates the table tennis scene in code from the numbers in sceneData, with small mesh helpers
 * for the shapes, and wires the controllers to each other. registerScene hands build to the
 * SceneManager, and build creates each object before the ones that need it. References that point
 * the other way, such as the ball's and the opponent's matchController, are filled in once their
 * target exists. Some controllers read these references in start, so the wiring has to be complete
 * before start runs. arenaMap is not called here but given to the main controller as a function.
 */
#include "games/Table_Tennis/Q55_SceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/PhysicMaterial.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/Table_Tennis/Q55_BallController.h"
#include "games/Table_Tennis/Q55_BallShadow.h"
#include "games/Table_Tennis/Q55_CameraController.h"
#include "games/Table_Tennis/Q55_MainController.h"
#include "games/Table_Tennis/Q55_MatchController.h"
#include "games/Table_Tennis/Q55_OpponentController.h"
#include "games/Table_Tennis/Q55_PlayerController.h"
#include "games/Table_Tennis/Q55_UIController.h"
#include "games/common/scene/MeshKit.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Sorting orders, back to front: what lies under the table, the table, what stands on it.
constexpr int kFloorOrder = -30, kTileOrder = -29, kShadowFloorOrder = -24, kWallOrder = -26, kPropOrder = -22,
              kBelowTableOrder = -20, kLegOrder = -14, kTableOrder = -10, kLineOrder = -9, kShadowTableOrder = -8,
              kPlayOrder = 0;

// The colour is put on each piece before joining, so one joined mesh can carry several colours.
MeshPtr box(Vec3 size, Vec3 at, Color c) { return kit::coloured(*kit::transformed(*Mesh::box(size), at), c); }

// A disc facing +z: a cylinder turned onto its side.
MeshPtr disc(float radius, float thickness, Vec3 at, Color c, int segments = 20) {
    return kit::coloured(*kit::transformed(*Mesh::cylinder(radius, thickness, segments), at, Quat::euler(90, 0, 0)), c);
}

// The racket: black rubber facing the far end, red toward the player, the handle toward -x
// (the roll turns it toward the middle of the body).
MeshPtr racketMesh(const Q55_SceneBuilder::SceneData& d) {
    // With r 0.62 and t 0.1 the two discs are 0.05 thick and meet at z 0, filling -0.05 to 0.05,
    // the same depth as the collider disc made in build. The handle spans x -1.09 to -0.59 and so
    // overlaps the rim by 0.03, and the short block from -0.68 to -0.52 covers that joint. Both
    // wooden parts are thicker than t, which keeps their faces off the plane of the rubber.
    const float r = d.racketRadius, t = d.racketThickness;
    return kit::joined({disc(r, t * 0.5f, {0, 0, t * 0.25f}, Color::rgba8(30, 30, 34)), disc(r, t * 0.5f, {0, 0, -t * 0.25f}, d.playerColor),
                        box({0.5f, 0.15f, t * 1.3f}, {-(r + 0.22f), 0, 0}, d.woodColor),
                        box({0.16f, 0.2f, t * 1.4f}, {-(r - 0.02f), 0, 0}, d.woodColor)});
}

// The opponent's paddle about its own centre, the handle toward +x (its roll turns it
// toward the middle).
MeshPtr paddleMesh(const Q55_SceneBuilder::SceneData& d) {
    // The two layers split the depth 40 to 60 without a gap: for s.z 0.3 the coloured one runs
    // from -0.15 to -0.03 and the black one from -0.03 to 0.15. The coloured side is the one at
    // lower z, toward the player.
    const Vec3 s = d.opponentSize;
    return kit::joined({box({s.x, s.y, s.z * 0.4f}, {0, 0, -s.z * 0.3f}, d.opponentColor),
                        box({s.x, s.y, s.z * 0.6f}, {0, 0, s.z * 0.2f}, Color::rgba8(30, 30, 34)),
                        box({0.55f, 0.2f, s.z * 0.8f}, {s.x * 0.5f + 0.26f, 0, 0}, d.woodColor)});
}

// The net in short pieces (so that it sorts well against the ball), with its top band and posts.
MeshPtr netMesh(const Q55_SceneBuilder::SceneData& d) {
    // Half the net's width is 3.5 + 0.3 = 3.8, so each of the 8 pieces is 0.95 wide and the first
    // is centred at x -3.325. The mesh stands on y 0, which the net's collider in build relies on.
    const float half = d.tableHalfSize.x + d.netOverhang, h = d.netHeight;
    auto m = std::make_shared<Mesh>();
    const int pieces = 8;
    const float w = 2 * half / pieces;
    for (int i = 0; i < pieces; ++i) {
        const float x = -half + w * (static_cast<float>(i) + 0.5f);
        m = kit::joined({m, box({w, h, 0.02f}, {x, h * 0.5f, 0}, Color::rgba8(24, 26, 30, 150)),
                         box({w, 0.07f, 0.05f}, {x, h - 0.035f, 0}, Color::rgba8(240, 240, 240))});
    }
    // The posts stand 0.08 higher than the net, centred on its two ends.
    for (float x : {-half, half}) m = kit::joined({m, box({0.07f, h + 0.08f, 0.07f}, {x, (h + 0.08f) * 0.5f, 0}, Color::rgba8(40, 44, 52))});
    return m;
}

MeshPtr tableLines(const Q55_SceneBuilder::SceneData& d) {
    // Every strip is centred at y 0.004 and 0.004 high, so it floats from 0.002 to 0.006 and
    // shares no plane with the table top at y 0. The border strips are moved inward by half their
    // width: the left one covers x -3.5 to -3.43, flush with the edge.
    const float hx = d.tableHalfSize.x, hz = d.tableHalfSize.y, w = d.lineWidth, y = 0.004f;
    const Color c = d.lineColor;
    return kit::joined({box({w, 0.004f, 2 * hz}, {-hx + w * 0.5f, y, 0}, c), box({w, 0.004f, 2 * hz}, {hx - w * 0.5f, y, 0}, c),
                        box({2 * hx, 0.004f, w}, {0, y, -hz + w * 0.5f}, c), box({2 * hx, 0.004f, w}, {0, y, hz - w * 0.5f}, c),
                        box({w * 0.5f, 0.004f, 2 * hz}, {0, y, 0}, c)});
}

MeshPtr tableLegs(const Q55_SceneBuilder::SceneData& d) {
    // The leg height is the distance from the table top at y 0 to the floor, so floorY must be
    // negative; -3 gives legs 3 high, centred at y -1.5. They reach up into the table top, but
    // kLegOrder sorts them behind it.
    const float hx = d.tableHalfSize.x - 0.4f, hz = d.tableHalfSize.y - 0.8f, h = -d.floorY;
    const Color steel = Color::rgba8(46, 50, 60);
    // The frame's upper face meets the underside of the table top: its centre lies half its
    // height, 0.125, below -tableThickness.
    auto m = box({2 * hx, 0.25f, 2 * hz}, {0, -d.tableThickness - 0.125f, 0}, Color::rgba8(22, 26, 34));
    for (float x : {-hx, hx})
        for (float z : {-hz, -1.0f, 1.0f, hz}) m = kit::joined({m, box({0.16f, h, 0.16f}, {x, -h * 0.5f, z}, steel)});
    return m;
}

// The surroundings: a tiled hall floor, walls, barriers round the play area and a few crates.
GameObject* arenaMap() {
    // The data is read when the function is called, not when build hands it over, so a change to
    // floorY in between would separate the arena from the floor already built.
    const Q55_SceneBuilder::SceneData& d = Q55_SceneBuilder::sceneData();
    GameObject* map = GameObject::create("Arena");
    const float y = d.floorY;
    // The tiles lie 0.002 above the floor plane and one sorting order in front of it, so the two
    // do not compete for the same depth.
    kit::meshObject(map, "Tiles", kit::tiledPlane({64, 64}, 16, 16, Color::rgba8(70, 76, 94), Color::rgba8(60, 66, 84)),
                    {.position = {0, y + 0.002f, 4}, .sortingOrder = kTileOrder, .shaded = false});
    const Color wall = Color::rgba8(44, 52, 78), stripe = Color::rgba8(236, 180, 60);
    // A wall 12 high centred at y + 6 stands exactly on the floor. The stripe's front face is at z
    // 29.55 and the wall's at 29.7, so the stripe stands out by 0.15.
    kit::meshObject(map, "BackWall",
                    kit::joined({box({64, 12, 0.6f}, {0, y + 6, 30}, wall), box({64, 0.5f, 0.7f}, {0, y + 2.5f, 29.9f}, stripe)}),
                    {.sortingOrder = kWallOrder});
    for (float x : {-18.0f, 18.0f})
        kit::meshObject(map, x < 0 ? "LeftWall" : "RightWall",
                        kit::joined({box({0.6f, 12, 64}, {x, y + 6, 4}, wall), box({0.7f, 0.5f, 64}, {x * 0.99f, y + 2.5f, 4}, stripe)}),
                        {.sortingOrder = kWallOrder});
    // Barriers behind the far end and along the sides.
    const Color board = Color::rgba8(30, 40, 70), boardStripe = Color::rgba8(230, 232, 240);
    // The stripe is 0.02 larger than the board in x and z, which brings it 0.01 out of each side
    // and makes it visible all round. It sits a fifth of the board's height above the centre.
    auto barrier = [&](Vec3 at, Vec3 size) {
        return kit::joined({box(size, at, board), box({size.x + 0.02f, 0.12f, size.z + 0.02f}, at + Vec3{0, size.y * 0.2f, 0}, boardStripe)});
    };
    // Three boards 5.6 wide at a spacing of 6 leave gaps of 0.4 between them.
    kit::meshObject(map, "Barriers",
                    kit::joined({barrier({-6, y + 0.5f, 13}, {5.6f, 1, 0.15f}), barrier({0, y + 0.5f, 13}, {5.6f, 1, 0.15f}),
                                 barrier({6, y + 0.5f, 13}, {5.6f, 1, 0.15f}), barrier({-9.5f, y + 0.5f, 7}, {0.15f, 1, 11}),
                                 barrier({9.5f, y + 0.5f, 7}, {0.15f, 1, 11})}),
                    {.sortingOrder = kPropOrder});
    const Color crate = Color::rgba8(150, 104, 60), crateDark = Color::rgba8(112, 76, 44);
    // Each centre is half the crate's height above what carries it. The 1.5 crate at y + 2.75
    // rests on the 2 high one below it: 2 + 0.75.
    kit::meshObject(map, "Crates",
                    kit::joined({box({2, 2, 2}, {-13, y + 1, 18}, crate), box({1.6f, 1.6f, 1.6f}, {-11.2f, y + 0.8f, 19.5f}, crateDark),
                                 box({2, 2, 2}, {13.5f, y + 1, 16}, crateDark), box({1.5f, 1.5f, 1.5f}, {13.2f, y + 2.75f, 16.2f}, crate),
                                 box({2.2f, 1.2f, 1.4f}, {12, y + 0.6f, 22}, crate)}),
                    {.sortingOrder = kPropOrder});
    return map;
}

Text* scoreLabel(GameObject* parent, const std::string& name, Vec2 at, int size, Color c) {
    // The box height follows the font size with 30 percent to spare, so size 110 gets 143.
    Text* t = kit::label(parent, name, "0", size, c, at, {220, static_cast<float>(size) * 1.3f});
    t->setBold(true);
    return t;
}

} // namespace

Q55_SceneBuilder::SceneData& Q55_SceneBuilder::sceneData() {
    // One instance, created on first use and returned by reference, so changes made through it
    // before build reach all the helpers.
    static SceneData d;
    return d;
}

void Q55_SceneBuilder::registerScene() { SceneManager::registerAddress(Q55_MainController::kGameId, build); }

void Q55_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();

    // Camera.
    Camera* cam = kit::gameCamera({.orthographic = false, .fieldOfView = d.fieldOfView, .position = d.cameraStart,
                                   .background = d.background, .nearClip = 0.3f, .farClip = 200});
    cam->transform()->lookAt(Q55_CameraController::kLookAt);
    auto* camera = cam->gameObject()->addComponent<Q55_CameraController>();

    auto* main = GameObject::create("Q55_MainController")->addComponent<Q55_MainController>();
    // A list of functions rather than objects: nothing of the arena exists until one is called.
    main->maps = {arenaMap};

    // Floor: out of bounds for the ball.
    auto tableMaterial = std::make_shared<PhysicMaterial>(d.tableFriction, d.tableBounciness);
    GameObject* floor = kit::meshObject(nullptr, "Floor", kit::coloured(*Mesh::plane(120), d.floorColor),
                                        {.position = {0, d.floorY, 0}, .sortingOrder = kFloorOrder, .shaded = false})
                            ->gameObject();
    // The box is 1 thick and its centre is 0.5 down, so its upper face coincides with the visible
    // plane.
    auto* floorBox = floor->addComponent<BoxCollider>();
    floorBox->setSize({120, 1, 120});
    floorBox->setCenter({0, -0.5f, 0});

    // Table.
    GameObject* table = GameObject::create("Table");
    // tableHalfSize.y runs along z, and as half of the table's length it is the full length of one
    // half. Mesh and collider share this size and are centred half a thickness down, which puts
    // the playing surface at y 0.
    auto half = [&](const char* name, float z, Color c) {
        MeshRenderer* r = kit::meshObject(table, name, kit::coloured(*Mesh::box({2 * d.tableHalfSize.x, d.tableThickness, d.tableHalfSize.y}), c),
                                          {.position = {0, -d.tableThickness * 0.5f, z}, .sortingOrder = kTableOrder});
        auto* c3 = r->gameObject()->addComponent<BoxCollider>();
        c3->setSize({2 * d.tableHalfSize.x, d.tableThickness, d.tableHalfSize.y});
        c3->setSharedMaterial(tableMaterial);
        return r->gameObject();
    };
    // The halves are separate objects because the match controller gets one reference for each
    // side. Their centres at z -3.5 and 3.5 make them meet under the net.
    GameObject* playerSide = half("TablePlayerSide", -d.tableHalfSize.y * 0.5f, d.tableColor);
    GameObject* opponentSide = half("TableOpponentSide", d.tableHalfSize.y * 0.5f, d.tableColor);
    kit::meshObject(table, "Lines", tableLines(d), {.sortingOrder = kLineOrder, .shaded = false});
    kit::meshObject(table, "Legs", tableLegs(d), {.sortingOrder = kLegOrder});
    MeshRenderer* netRenderer = kit::meshObject(table, "Net", netMesh(d), {.sortingOrder = kPlayOrder});
    // The net's object has its origin at the foot of the net, so the box is lifted by half its
    // height. It spans the overhang too, 7.6 in all, but not the extra height of the posts.
    auto* netBox = netRenderer->gameObject()->addComponent<BoxCollider>();
    netBox->setSize({2 * (d.tableHalfSize.x + d.netOverhang), d.netHeight, 0.04f});
    netBox->setCenter({0, d.netHeight * 0.5f, 0});

    // The touch surface: hit by the finger's ray, passed through by the ball.
    GameObject* touch = GameObject::create("TableTouchCollider");
    // The surface covers x -4.5 to 4.5 and z -7 to 0, the player's half and a little beside it.
    // Its top at y 0.51 plus the racket's offset of 1 puts the racket near y 1.5, its starting
    // height.
    touch->transform()->setPosition(d.touchCenter);
    auto* touchBox = touch->addComponent<BoxCollider>();
    touchBox->setSize(d.touchSize);
    touchBox->setIsTrigger(true);

    // Racket.
    MeshRenderer* racketRenderer = kit::meshObject(nullptr, "Racket", racketMesh(d), {.position = d.racketStart, .sortingOrder = kPlayOrder});
    GameObject* racket = racketRenderer->gameObject();
    // The collider is the plain disc without the handle, so only the blade meets the ball. Its
    // colour is never drawn, and 16 segments keep the convex shape simple.
    auto* racketCollider = racket->addComponent<MeshCollider>();
    racketCollider->setConvex(true);
    racketCollider->setSharedMesh(disc(d.racketRadius, d.racketThickness, {}, Color::white(), 16));
    racketCollider->setSharedMaterial(std::make_shared<PhysicMaterial>(0.4f, d.racketBounciness));
    auto* racketBody = racket->addComponent<Rigidbody>();
    // Q55_PlayerController places the body with movePosition; being kinematic, it is not pushed
    // away by the ball.
    racketBody->setIsKinematic(true);
    racketBody->setUseGravity(false);
    auto* playerController = racket->addComponent<Q55_PlayerController>();
    playerController->cam = cam;
    playerController->tableTouchCollider = touchBox;
    playerController->rb = racketBody;

    // Opponent: the paddle (its own kinematic body) stands behind the object's origin, its
    // face a ball's radius away.
    GameObject* opponentObject = GameObject::create("Opponent");
    opponentObject->transform()->setPosition(d.opponentStart);
    // The offset is 0.15 + 0.3 / 2 = 0.3, so the blade fills z 0.15 to 0.45 from the origin. It is
    // computed from both sizes and follows when either changes.
    MeshRenderer* paddle = kit::meshObject(opponentObject, "Paddle", paddleMesh(d),
                                           {.position = {0, 0, d.ballRadius + d.opponentSize.z * 0.5f}, .sortingOrder = kPlayOrder});
    // Collider and body sit on this child, so contacts may name the paddle and not the
    // controller's object; isOpponent accepts both. The box covers the blade and leaves out the
    // handle.
    paddle->gameObject()->addComponent<BoxCollider>()->setSize(d.opponentSize);
    auto* opponentBody = paddle->gameObject()->addComponent<Rigidbody>();
    opponentBody->setIsKinematic(true);
    opponentBody->setUseGravity(false);
    auto* opponent = opponentObject->addComponent<Q55_OpponentController>();
    opponent->tableTouchCollider = touch;

    // Ball.
    MeshRenderer* ballRenderer = kit::meshObject(nullptr, "Ball", kit::coloured(*Mesh::sphere(d.ballRadius, 14, 9), d.ballColor),
                                                 {.position = d.ballStart, .sortingOrder = kPlayOrder});
    GameObject* ballObject = ballRenderer->gameObject();
    auto* ballCollider = ballObject->addComponent<SphereCollider>();
    ballCollider->setRadius(d.ballRadius);
    ballCollider->setSharedMaterial(std::make_shared<PhysicMaterial>(d.ballFriction, d.ballBounciness));
    auto* ballBody = ballObject->addComponent<Rigidbody>();
    ballBody->setMass(d.ballMass);
    ballBody->setUseGravity(false);  // floating for the first serve
    // Continuous detection sweeps the ball along its path, so a fast one cannot skip the net box,
    // only 0.04 thick, between two physics steps.
    ballBody->setCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    auto* ball = ballObject->addComponent<Q55_BallController>();
    ball->rb = ballBody;
    ball->playerRigidbody = racketBody;
    ball->floor = floor;
    ball->opponent = opponent;
    ball->mainController = main;

    // The disc is slightly wider than the ball, radius 0.165 against 0.15. No position is given
    // here; Q55_BallShadow receives the ball's transform instead.
    MeshRenderer* shadowRenderer = kit::meshObject(nullptr, "BallShadow",
                                                   kit::coloured(*Mesh::cylinder(d.ballRadius * 1.1f, 0.002f, 14), Color::rgba8(0, 0, 0, 110)),
                                                   {.sortingOrder = kShadowTableOrder, .shaded = false});
    auto* shadow = shadowRenderer->gameObject()->addComponent<Q55_BallShadow>();
    shadow->ball = ballObject->transform();
    shadow->ballRenderer = ballRenderer;
    shadow->shadowRenderer = shadowRenderer;
    shadow->tableHalfSize = d.tableHalfSize;
    shadow->floorY = d.floorY;
    // The two orders for the ball lie on either side of the table: 0 draws it in front, -20 behind
    // both the table top and its legs. The shadow's orders work likewise, -8 just over the lines
    // and -24 over the floor tiles.
    shadow->ballOrderAbove = kPlayOrder;
    shadow->ballOrderBelow = kBelowTableOrder;
    shadow->shadowOrderTable = kShadowTableOrder;
    shadow->shadowOrderFloor = kShadowFloorOrder;

    // The ball already holds the opponent, so this return reference could only be set after both
    // existed.
    camera->ball = ball;
    opponent->ball = ball;

    // The score board, under the shell's top bar: the player on the left, the opponent on
    // the right, each with its sets and its serving label.
    Canvas* canvas = kit::gameCanvas("Q55_Canvas");
    GameObject* root = canvas->gameObject();
    Image* board = UI::panel(root, "ScoreBoard", d.panelColor, 36, {820, 250});
    // With raycastTarget off, the board does not take touches as a UI element; the same holds for
    // the serving tags.
    board->raycastTarget = false;
    board->rectTransform()->setAnchoredPosition({0, 640});
    GameObject* b = board->gameObject();
    const Color dim = Color::rgba8(200, 206, 220);
    kit::label(b, "PlayerName", "YOU", 44, d.playerColor, {-250, 78}, {300, 60})->setBold(true);
    kit::label(b, "OpponentName", "CPU", 44, d.opponentColor, {250, 78}, {300, 60})->setBold(true);
    kit::label(b, "Dash", "-", 90, Color::white(), {0, 0}, {80, 120});
    kit::label(b, "SetsCaption", "SETS", 30, dim, {0, -80}, {160, 50});
    Text* playerScore = scoreLabel(b, "PlayerScore", {-110, 0}, 110, Color::white());
    Text* opponentScore = scoreLabel(b, "OpponentScore", {110, 0}, 110, Color::white());
    Text* playerSets = scoreLabel(b, "PlayerSets", {-120, -80}, 44, dim);
    Text* opponentSets = scoreLabel(b, "OpponentSets", {120, -80}, 44, dim);
    // Returns the tag's object and not its text, so that switching it off hides panel and word
    // together.
    auto servingTag = [&](const char* name, float x, Color c) {
        Image* tag = UI::panel(b, name, c, 26, {230, 64});
        tag->raycastTarget = false;
        tag->rectTransform()->setAnchoredPosition({x, -170});
        Text* t = kit::label(tag->gameObject(), "Text", "SERVE", 36, Color::white(), {0, 0}, {220, 60});
        t->setBold(true);
        return tag->gameObject();
    };
    GameObject* playerServing = servingTag("PlayerServingText", -250, d.playerColor);
    GameObject* opponentServing = servingTag("OpponentServingText", 250, d.opponentColor);
    // The scene opens on the player's serve, so only the player's tag is left showing until
    // Q55_UIController gets a state change.
    opponentServing->setActive(false);

    // The match.
    auto* match = GameObject::create("Q55_MatchController")->addComponent<Q55_MatchController>();
    match->ball = ball;
    match->mainController = main;
    match->tablePlayerSide = playerSide;
    match->tableOpponentSide = opponentSide;
    match->net = netRenderer->gameObject();
    match->player = racket;
    match->opponent = opponent;
    match->playerScoreText = playerScore;
    match->opponentScoreText = opponentScore;
    match->playerSetText = playerSets;
    match->opponentSetText = opponentSets;
    main->matchController = match;
    ball->matchController = match;
    opponent->matchController = match;

    // The controller sits on the canvas root, outside the two tags, so it stays active when it
    // hides them.
    auto* ui = root->addComponent<Q55_UIController>();
    ui->matchController = match;
    ui->playerServingText = playerServing;
    ui->opponentServingText = opponentServing;
}

void games::scenes::Table_Tennis() { Q55_SceneBuilder::registerScene(); }
