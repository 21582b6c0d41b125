/*
 * Puts the scene together in code and hands it to Q41_MainController. When the registered address
 * is opened, build creates the controller first, then hangs the camera, templates, runners,
 * scenery and interface on its fields. Runners come before the buttons, and the camera before the
 * scenery bounds, because the later objects refer to the earlier ones. Road pieces and rings are
 * not made by build itself: it stores closures that create one copy at each call and read the
 * shared sceneData again when they run.
 */
#include "games/prototypes/Q41/Q41_SceneBuilder.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "games/GameScenes.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/common/scene/SceneKit.h"
#include "games/prototypes/Q41/Q41_ButtonScript.h"
#include "games/prototypes/Q41/Q41_MainController.h"
#include "games/prototypes/Q41/Q41_Player.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Ranks the ground below the road, and both below the hoops (1) and the runners' models (2).
constexpr int kGroundOrder = -30, kRoadOrder = -20;

// A flat hoop in the x-y plane (seen from both sides), in stripes of two shades so that its
// turning shows.
MeshPtr hoopMesh(float outer, float inner, int segments = 24) {
    auto m = std::make_shared<Mesh>();
    m->doubleSided = true;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Color shade = i % 2 == 0 ? Color::white() : Color(0.72f, 0.72f, 0.72f);
        // Each segment has four vertices of its own, so that neighbouring shades meet at a hard
        // edge instead of blending. They go in as inner and outer at a0, then inner and outer at
        // a1; segment 2 starts at base 8 and gives the triangles 8, 9, 11 and 8, 11, 10.
        const auto base = static_cast<uint32_t>(m->vertices.size());
        for (float a : {a0, a1})
            for (float r : {inner, outer}) {
                m->vertices.push_back({std::cos(a) * r, std::sin(a) * r, 0});
                m->colors.push_back(shade);
            }
        m->triangles.insert(m->triangles.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
    return m;
}

// A cone standing on its base, apex up.
MeshPtr coneMesh(int segments = 12) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        m->vertices.push_back({std::cos(a) * 0.5f, 0, std::sin(a) * 0.5f});
    }
    const auto apex = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({0, 1, 0});
    for (int i = 0; i < segments; ++i) {
        // The modulo closes the side: with 12 segments the last triangle joins vertex 11 to vertex
        // 0. The base stays open.
        const auto a = static_cast<uint32_t>(i), b = static_cast<uint32_t>((i + 1) % segments);
        m->triangles.insert(m->triangles.end(), {a, apex, b});
    }
    return m;
}

// Creates the parts in rising z, so that child order is road order, as the controller's
// pathSprites require. With 24 parts 7 apart they sit at z 0, 7, .. 161.
GameObject* roadPiece(GameObject* parent, const std::vector<Vec3>& path) {
    const auto& d = Q41_SceneBuilder::sceneData();
    static const MeshPtr tile = Mesh::box({1, 1, 1});
    GameObject* piece = GameObject::create("RoadPiece", parent);
    for (int i = 0; i < d.partsPerPiece; ++i) {
        const float z = static_cast<float>(i) * d.partSpacing;
        const float x = Q41_SceneBuilder::pathX(path, z);
        // The slope is taken from 1 before the part to 1 after it. On the first path's bend, -7 in
        // x over 45 in z, x changes by about -0.31 over these 2 units, which turns the part by
        // about -8.8 degrees.
        const float heading = std::atan2(Q41_SceneBuilder::pathX(path, z + 1) - Q41_SceneBuilder::pathX(path, z - 1), 2.0f);
        MeshRenderer* part = kit::worldMesh(piece, "Part" + std::to_string(i), tile, {x, -d.partSize.y * 0.5f, z}, Color::white(), kRoadOrder);
        part->transform()->setLocalScale({d.partSize.x - 0.3f, d.partSize.y, d.partSize.z});
        part->transform()->setLocalEulerAngles({0, heading / kDeg2Rad, 0});
    }
    return piece;
}

// The frame is created before the hoop so that the hoop is child 1, which the controller's
// gateInstance expects to be the coloured ring. The hoop's centre is as high as its outer radius,
// 7, so its lowest point is at y = 0.
GameObject* ring(GameObject* parent) {
    const auto& d = Q41_SceneBuilder::sceneData();
    static const MeshPtr post = Mesh::box({0.5f, 1, 0.5f});
    static const MeshPtr hoop = hoopMesh(d.ringOuterRadius, d.ringInnerRadius);
    GameObject* root = GameObject::create("Ring", parent);
    GameObject* frame = GameObject::create("Frame", root);
    for (float side : {-1.0f, 1.0f}) {
        MeshRenderer* p = kit::worldMesh(frame, "Post", post, {side * (d.ringOuterRadius + 0.3f), d.ringHeight * 0.5f, 0}, Color::rgba8(230, 230, 240));
        p->transform()->setLocalScale({1, d.ringHeight, 1});
    }
    kit::worldMesh(root, "Hoop", hoop, {0, d.ringHeight, 0}, Color::white(), 1);
    return root;
}

// A steady stream of soft particles that fade out.
struct GlowLook {
    float rate, lifetime;
    Vec2 speed, size;  // from, to
    float gravity;
    bool worldSpace;
};
constexpr GlowLook kTrail{40, 0.7f, {1, 3}, {0.6f, 1.3f}, -0.3f, true};
// A button's glow stays with its button while the camera moves.
constexpr GlowLook kButtonGlow{70, 0.45f, {0.5f, 2.5f}, {2.2f, 3.2f}, 0, false};

// Sets the particles up without starting them. At 40 a second living 0.7 s a trail holds about 28
// at a time, and a button's glow, 70 x 0.45, about 32, both well under the cap of 200.
ParticleSystem* glow(const std::string& name, const GlowLook& look) {
    auto* ps = GameObject::create(name)->addComponent<ParticleSystem>();
    ps->loop = true;
    ps->rateOverTime = look.rate;
    ps->startLifetime = look.lifetime;
    ps->startSpeedMin = look.speed.x;
    ps->startSpeedMax = look.speed.y;
    ps->startSizeMin = look.size.x;
    ps->startSizeMax = look.size.y;
    ps->gravityModifier = look.gravity;
    ps->worldSpace = look.worldSpace;
    ps->endColor = Color(1, 1, 1, 0);
    ps->maxParticles = 200;
    return ps;
}

} // namespace

// One static object made on first use: a change made through the reference also holds for later
// builds.
Q41_SceneBuilder::SceneData& Q41_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

void games::scenes::Q41() { Q41_SceneBuilder::registerScene(); }

void Q41_SceneBuilder::registerScene() { SceneManager::registerAddress(Q41_MainController::kAddress, build); }

// Joins the points by straight lines from an implied start at x 0, z 0; they must be in rising z.
// On the first path z 42 lies between (0, 20) and (-7, 65), so x = -7 x 22 / 45, about -3.4. Past
// the last point its x is kept, and an empty path gives 0.
float Q41_SceneBuilder::pathX(const std::vector<Vec3>& path, float z) {
    Vec3 a{0, 0, 0};
    for (const Vec3& b : path) {
        // A first point at z 0 leaves no span to divide by, so its x is taken as it is.
        if (z <= b.z) return b.z > a.z ? a.x + (b.x - a.x) * (z - a.z) / (b.z - a.z) : b.x;
        a = b;
    }
    return a.x;
}

void Q41_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    auto* mc = GameObject::create("Q41_MainController")->addComponent<Q41_MainController>();
    Camera* cam = kit::gameCamera({.orthographic = false,
                                   .fieldOfView = d.fieldOfView,
                                   .position = Q41_MainController::kCameraOffset,
                                   .eulerAngles = d.cameraEuler,
                                   .background = d.sky,
                                   .farClip = 2000});
    mc->mainCam = cam;
    mc->colors = d.colors;

    // The ground, under the whole run.
    MeshRenderer* ground = kit::worldMesh(nullptr, "Ground", Mesh::box({1, 1, 1}), {15, -1, 1400}, d.ground, kGroundOrder);
    // Reaches from z -200 to 3000, centred in x between the roads at 0 and 30. Its top, at y -0.5,
    // stays below the road parts, which reach down to -0.4.
    ground->transform()->setLocalScale({900, 1, 3200});

    mc->pathContainer = GameObject::create("PathContainer");
    mc->gatesContainer = GameObject::create("GatesContainer");
    const std::vector<std::vector<Vec3>> paths{{{0, 0, 20}, {-7, 0, 65}, {-4, 0, 110}, {0, 0, 165}},
                                               {{-4, 0, 50}, {7, 0, 120}, {0, 0, 165}}};
    // Each closure copies its path, because paths is gone once build returns.
    for (const auto& path : paths) mc->pathSprites.push_back([path](GameObject* parent) { return roadPiece(parent, path); });
    mc->gateInstance = [](GameObject* parent) { return ring(parent); };

    // The runners and their trails.
    static const MeshPtr body = Mesh::box({1, 1, 1});
    for (int r = 0; r < Q41_MainController::kRoads; ++r) {
        GameObject* go = GameObject::create("Runner" + std::to_string(r));
        go->transform()->setPosition({static_cast<float>(r) * Q41_MainController::kRoadSpacing, 0, 0});
        auto* runner = go->addComponent<Q41_Player>();
        MeshRenderer* model = kit::worldMesh(go, "Model", body, {0, d.runnerSize * 0.5f, 0}, Color::rgba8(235, 235, 240), 2);
        model->transform()->setLocalScale({d.runnerSize, d.runnerSize, d.runnerSize});
        runner->renderer = model;
        // Starts from the colour the model shows, not the field's default white, so that the two
        // agree before the first setColor.
        runner->currentPlayerColor = model->material.color;
        ParticleSystem* ps = glow("PlayerParticles" + std::to_string(r), kTrail);
        runner->ps = ps;
        mc->player[static_cast<size_t>(r)] = runner;
        mc->playerParticleSystems[static_cast<size_t>(r)] = ps;
    }

    // Scenery between bounds that move with the camera.
    GameObject* lo = GameObject::create("EnvironmentSpawnMin", cam->gameObject());
    GameObject* hi = GameObject::create("EnvironmentSpawnMax", cam->gameObject());
    // The offsets are meant along the world's axes, but the bounds are children of a tilted
    // camera. Turning them by the inverse rotation cancels the tilt: with the camera at (15, 50,
    // -80) the lower bound lands at (60, 50, 260).
    const Quat back = cam->transform()->rotation().inverse();
    lo->transform()->setLocalPosition(back * d.sceneryMinOffset);
    hi->transform()->setLocalPosition(back * d.sceneryMaxOffset);
    mc->environmentSpawnMin = lo->transform();
    mc->environmentSpawnMax = hi->transform();
    GameObject* scenery = GameObject::create("Environment");
    static const MeshPtr cone = coneMesh();
    for (int i = 0; i < d.cones; ++i) {
        const float h = Random::range(30.0f, 70.0f);
        // The first placement takes the offsets as world coordinates, with z from 0, so that cones
        // can also stand beside the opening stretch.
        const Vec3 at{Random::range(d.sceneryMinOffset.x, d.sceneryMaxOffset.x), 0,
                      Random::range(0.0f, d.sceneryMaxOffset.z)};
        MeshRenderer* c = kit::worldMesh(scenery, "Cone", cone, at, Color::lerp(Color::rgba8(70, 96, 150), Color::rgba8(120, 90, 170),
                                                                              static_cast<float>(i % 4) / 3.0f));
        // The cone mesh is 1 wide and 1 high, so h = 50 gives a cone 30 wide and 50 high.
        c->transform()->setLocalScale({h * 0.6f, h, h * 0.6f});
        mc->environmentObjects.emplace_back(c->gameObject());
    }

    // The interface: the score, a line between the halves, the reset point and the buttons.
    Canvas* ui = kit::gameCanvas();
    GameObject* root = ui->gameObject();
    Text* score = kit::label(root, "ScoreText", std::string(Q41_MainController::kScoreLabel) + "0", 64, Color::white(), {0, d.scoreY}, {800, 100});
    score->setBold(true);
    mc->scoreText = score;
    Text* hint = kit::label(root, "Hint", "Drag the colour of the next gate\nonto its runner's half", 38, Color(1, 1, 1, 0.8f),
                            {0, d.scoreY - 110}, {1000, 110});
    // Takes no pointer hits, like the divider below, so that it cannot catch a drag meant for a
    // button.
    hint->raycastTarget = false;
    Image* divider = UI::image(root, "Halves", Color(1, 1, 1, 0.18f), nullptr, {6, 960});
    divider->rectTransform()->setAnchoredPosition({0, 10});
    divider->raycastTarget = false;
    RectTransform* reset = UI::object(root, "PositionReset", {10, 10});
    // Five matches the default colours in sceneData; the number of buttons does not follow that
    // list if its length changes.
    for (int i = 0; i < 5; ++i) {
        Image* img = UI::image(root, "ColorButton" + std::to_string(i), Color::white(), SpriteFactory::ring(256, 36),
                               {d.buttonDiameter, d.buttonDiameter});
        auto* b = img->gameObject()->addComponent<Q41_ButtonScript>();
        b->image = img;
        b->PositionResetGameObject = reset->gameObject();
        b->player0 = mc->player[0];
        b->player1 = mc->player[1];
        b->mc = mc;
        b->cam = cam;
        ParticleSystem* fx = glow("ButtonEffect" + std::to_string(i), kButtonGlow);
        fx->play();
        b->fx = fx;
        mc->buttons.emplace_back(b);
    }
}
