/*
 * Builds the whole scene in code. registerScene() ties build() to the game's id, and build() makes
 * the camera and the manager first, because the vehicle, the background and the interface are
 * wired to them. Road segments, gates, obstacles and scenery are not made here but handed to the
 * manager as factory functions that take a parent and return the new component. Sizes, speeds and
 * colours come from one shared SceneData, which the factories read again at each call.
 */
#include "games/VED_ad_Arareve/Q8_SceneBuilder.h"

#include <SDL_keycode.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/VED_ad_Arareve/Q8ScaleManager.h"
#include "games/VED_ad_Arareve/Q8_BackgroundManager.h"
#include "games/VED_ad_Arareve/Q8_DynamicEnemies.h"
#include "games/VED_ad_Arareve/Q8_Enemies.h"
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"
#include "games/VED_ad_Arareve/Q8_Gate.h"
#include "games/VED_ad_Arareve/Q8_Player.h"
#include "games/VED_ad_Arareve/Q8_RoadSegment.h"
#include "games/VED_ad_Arareve/Q8_RoadSideObjects.h"
#include "games/common/scene/MeshKit.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using SceneData = Q8_SceneBuilder::SceneData;

namespace {

// Sorting orders, back to front: the sky layers, the verges, the road, its lines, then what
// stands on the road (sorted by depth among itself).
constexpr int kSkyOrder = -100, kMountainOrder = -99, kHillOrder = -98, kGrassOrder = -60, kRoadOrder = -50,
              kLineOrder = -49, kPlayOrder = 0, kDustOrder = 1;

MeshPtr box(Vec3 size, Vec3 at, Color c) { return kit::coloured(*kit::transformed(*Mesh::box(size), at), c); }

// A cone (or a pyramid with few sides) standing on its base at `at`.
MeshPtr cone(float radius, float height, int sides, Vec3 at, Color c) {
    // Vertex 0 is the apex, 1 the centre of the base, and the rim starts at 2; the triangle
    // indices below rely on this order.
    auto m = std::make_shared<Mesh>();
    const auto apex = static_cast<uint32_t>(0);
    m->vertices.push_back(at + Vec3{0, height, 0});
    m->vertices.push_back(at);
    for (int i = 0; i < sides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        m->vertices.push_back(at + Vec3{radius * std::cos(a), 0, radius * std::sin(a)});
    }
    for (int i = 0; i < sides; ++i) {
        // The remainder closes the ring: with 4 sides the last one joins vertex 5 back to vertex
        // 2.
        const auto a = static_cast<uint32_t>(2 + i), b = static_cast<uint32_t>(2 + (i + 1) % sides);
        // The side triangle runs along the rim edge from b to a and the base triangle from a to b.
        // Opposite directions on a shared edge keep both faces turned to the same side of the
        // surface, here outwards.
        m->triangles.insert(m->triangles.end(), {apex, b, a, 1u, a, b});
    }
    m->colors.assign(m->vertices.size(), c);
    return m;
}

// A flat cut-out in the x-y plane (facing the camera): a polygon of points, fanned from the
// first.
MeshPtr cutOut(const std::vector<Vec2>& pts, float z, Color c) {
    // Four points give the triangles 0 1 2 and 0 2 3. A fan from the first point fills the outline
    // properly only if every other point can be reached from it in a straight line inside the
    // shape, as with the convex shapes used here.
    auto m = std::make_shared<Mesh>();
    for (Vec2 p : pts) m->vertices.push_back({p.x, p.y, z});
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
    // list. Each triangle is added in both windings, so the cut-out shows from either side.
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        m->triangles.insert(m->triangles.end(), {0u, static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1), 0u,
                                                 static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i)});
    m->colors.assign(m->vertices.size(), c);
    return m;
}

ParticleSystem* particles(GameObject* parent, const std::string& name, Color c, int order) {
    auto* ps = GameObject::create(name, parent)->addComponent<ParticleSystem>();
    ps->sortingOrder = order;
    ps->startColor = c;
    // The end colour differs only in its alpha of 0, so particles fade out without changing hue.
    ps->endColor = Color(c.r, c.g, c.b, 0);
    return ps;
}

// Hangs under the model it belongs to and takes that model's colour, so the pieces match whichever
// obstacle is showing.
ParticleSystem* hitBurst(GameObject* parent, Color c) {
    ParticleSystem* ps = particles(parent, "HitParticles", c, kDustOrder);
    ps->bursts = {{0, 24}};
    ps->duration = 0.8f;
    ps->startLifetime = 0.7f;
    ps->startSpeedMin = 2, ps->startSpeedMax = 6;
    ps->startSizeMin = 0.15f, ps->startSizeMax = 0.4f;
    ps->gravityModifier = 1;
    ps->transform()->setLocalPosition({0, 0.8f, 0});
    return ps;
}

// Sets only the look of a line; its points are not given here.
LineRenderer* line(GameObject* parent, const char* name, float width, Color c) {
    auto* l = GameObject::create(name, parent)->addComponent<LineRenderer>();
    l->startWidth = l->endWidth = width;
    l->startColor = l->endColor = c;
    l->sortingOrder = kLineOrder;
    return l;
}

// --- Templates ------------------------------------------------------------------------------

Q8_RoadSegment* makeSegment(GameObject* parent, int index) {
    // The segment's origin is its near end and everything extends along +z to segmentLength. The
    // cube marks that far end, so a segment placed at the cube's position continues the road
    // without a step.
    const SceneData& d = Q8_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("RoadSegment" + std::to_string(index), parent);
    auto* s = go->addComponent<Q8_RoadSegment>();
    const float len = d.segmentLength, hw = d.roadHalfWidth;
    // Neighbours differ in colour by the parity of their index. A ring with an odd number of
    // segments would bring two of the same colour together where it closes.
    const bool odd = index % 2 == 1;
    // The mesh is 0.05 longer than the segment and centred on its middle, so it reaches 0.025 past
    // each end and hides the joint. It is also 0.3 wider than the edge line on either side.
    s->roadSpriteRenderer = kit::meshObject(go, "Road", box({2 * hw + 0.6f, 0.02f, len + 0.05f}, {0, -0.01f, len * 0.5f}, odd ? d.roadB : d.roadA),
                                            {.sortingOrder = kRoadOrder});
    // The verge is as thick as the road but lies 0.04 lower, so it can run beneath the road
    // without sharing its surface.
    kit::meshObject(go, "Verge", box({d.vergeWidth, 0.02f, len + 0.05f}, {0, -0.05f, len * 0.5f}, odd ? d.grassB : d.grassA),
                    {.sortingOrder = kGrassOrder});
    // The four markers sit at the far end, 0.02 above the road. laneCurrentPos() averages
    // neighbouring ones, so with edges at 4 and dividers at 1.5 the lane centres come out at
    // -2.75, 0 and 2.75.
    auto marker = [&](const char* name, float x) {
        GameObject* m = GameObject::create(name, go);
        m->transform()->setLocalPosition({x, 0.02f, len});
        return Ref<Transform>(m->transform());
    };
    s->leftStraightPos = marker("LeftStraight", -hw);
    s->leftDottedPos = marker("LeftDotted", -d.dividerX);
    s->rightDottedPos = marker("RightDotted", d.dividerX);
    s->rightStraightPos = marker("RightStraight", hw);
    GameObject* cube = GameObject::create("cube", go);
    cube->transform()->setLocalPosition({0, 0, len});
    s->cube = cube->transform();
    return s;
}

Q8_Gate* makeGate(GameObject* parent) {
    const SceneData& d = Q8_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("Gate", parent);
    // The posts stand half a unit outside the edge lines, clear of all three lanes.
    const float x = d.roadHalfWidth + 0.5f;
    const Color post = Color::rgba8(240, 240, 244), red = Color::rgba8(220, 40, 40), dark = Color::rgba8(30, 30, 36);
    MeshPtr m = kit::joined({box({0.35f, 4.4f, 0.35f}, {-x, 2.2f, 0}, post), box({0.35f, 4.4f, 0.35f}, {x, 2.2f, 0}, post)});
    // Ten columns span the gap between the posts, with two rows in swapped colours making the
    // chequered banner. With x = 5 a column is 1 wide, and the centres run from -4.5 to 4.5.
    for (int i = 0; i < 10; ++i) {
        const float w = 2 * x / 10;
        m = kit::joined({m, box({w, 0.45f, 0.3f}, {-x + w * (static_cast<float>(i) + 0.5f), 4.1f, 0}, i % 2 ? dark : Color::white()),
                         box({w, 0.45f, 0.3f}, {-x + w * (static_cast<float>(i) + 0.5f), 3.65f, 0}, i % 2 ? Color::white() : dark)});
    }
    m = kit::joined({m, box({2 * x + 0.4f, 0.2f, 0.32f}, {0, 4.42f, 0}, red)});
    kit::meshObject(go, "GateModel", m, {.sortingOrder = kPlayOrder});
    // The caller has to set the segment and the destination before the gate's first update. Left
    // at the origin with the default zero destination, it would count as passed at once and remove
    // itself.
    return go->addComponent<Q8_Gate>();
}

Q8_Enemies* makeObstacle(GameObject* parent) {
    const SceneData& d = Q8_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("Obstacle", parent);
    struct Model {
        const char* name;
        MeshPtr mesh;
        Color color;
    };
    const Color orange = Color::rgba8(255, 128, 24), red = Color::rgba8(200, 50, 44), yellow = Color::rgba8(250, 206, 40),
                blue = Color::rgba8(60, 110, 230), green = Color::rgba8(60, 170, 90), white = Color::rgba8(245, 245, 245);
    // Each model carries the colour for its hit particles. The bands are a little larger than the
    // bodies they circle, 1.34 against 1.3 on the crate, so they stand 0.02 proud on each side and
    // do not share a surface with them.
    const Model models[5] = {
        {"Cone", kit::joined({box({1.1f, 0.12f, 1.1f}, {0, 0.06f, 0}, orange), cone(0.5f, 1.5f, 12, {0, 0.1f, 0}, orange),
                              cone(0.34f, 0.5f, 12, {0, 0.6f, 0}, white)}),
         orange},
        {"Crate", kit::joined({box({1.3f, 1.3f, 1.1f}, {0, 0.65f, 0}, red), box({1.34f, 0.15f, 1.14f}, {0, 0.65f, 0}, Color::rgba8(140, 30, 28))}), red},
        {"Block", kit::joined({box({1.5f, 0.9f, 0.9f}, {0, 0.45f, 0}, yellow), box({1.54f, 0.2f, 0.94f}, {0, 0.6f, 0}, Color::rgba8(40, 40, 40))}),
         yellow},
        {"Pylon", cone(0.7f, 1.6f, 4, {0, 0, 0}, blue), blue},
        {"Bale", kit::joined({box({1.4f, 1.0f, 1.0f}, {0, 0.5f, 0}, green), box({1.0f, 0.6f, 0.8f}, {0, 1.3f, 0}, green)}), green},
    };
    auto* e = go->addComponent<Q8_Enemies>();
    // Renderers go into the list in the order of the table, so an index into obstacles follows the
    // order of the models above.
    for (const Model& m : models) {
        MeshRenderer* r = kit::meshObject(go, m.name, m.mesh, {.sortingOrder = kPlayOrder});
        hitBurst(r->gameObject(), m.color);
        e->obstacles.emplace_back(r);
    }
    auto* c = go->addComponent<BoxCollider>();
    // One collider serves all five models, whatever their shape. Its centre is raised by half its
    // height so that it stands on the ground: a height of 1.4 gives a centre at 0.7.
    c->setSize(d.obstacleCollider);
    c->setCenter({0, d.obstacleCollider.y * 0.5f, 0});
    auto* b = go->addComponent<Rigidbody>();
    // A kinematic body is not pushed by contacts or forces, so a hit does not throw the obstacle
    // off its path.
    b->setIsKinematic(true);
    b->setUseGravity(false);
    return e;
}

Q8_DynamicEnemies* makeRollingObstacle(GameObject* parent) {
    const SceneData& d = Q8_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("RollingObstacle", parent);
    auto* e = go->addComponent<Q8_DynamicEnemies>();
    const float r = d.rollingRadius;
    const Color wood = Color::rgba8(150, 92, 48), band = Color::rgba8(70, 70, 76), stone = Color::rgba8(140, 132, 124);
    // The turn of 90 degrees about x lays the cylinder's axis along z, the direction of the road.
    // The two bands are 0.04 larger in radius, so they show around the wood.
    MeshPtr barrel = kit::joined({kit::coloured(*kit::transformed(*Mesh::cylinder(r, 1.4f, 14), {}, Quat::euler(90, 0, 0)), wood),
                                  kit::coloured(*kit::transformed(*Mesh::cylinder(r + 0.04f, 0.12f, 14), {0, 0, 0.45f}, Quat::euler(90, 0, 0)), band),
                                  kit::coloured(*kit::transformed(*Mesh::cylinder(r + 0.04f, 0.12f, 14), {0, 0, -0.45f}, Quat::euler(90, 0, 0)), band)});
    MeshPtr boulder = kit::coloured(*kit::transformed(*Mesh::sphere(r, 10, 7), {}, {}, {1.1f, 1, 1}), stone);
    // The radius is given as the object's position and not built into the mesh. The pivot is
    // therefore the centre of the model, which can roll in place and still rest on the ground.
    e->obstacles.emplace_back(kit::meshObject(go, "Barrel", barrel, {.position = {0, r, 0}, .sortingOrder = kPlayOrder}));
    e->obstacles.emplace_back(kit::meshObject(go, "Boulder", boulder, {.position = {0, r, 0}, .sortingOrder = kPlayOrder}));
    auto* c = go->addComponent<BoxCollider>();
    // Covers the barrel: its diameter across and upwards, its length of 1.4 along the road. The
    // boulder, stretched to 1.1 times the radius in x, reaches slightly outside.
    c->setSize({2 * r, 2 * r, 1.4f});
    c->setCenter({0, r, 0});
    auto* b = go->addComponent<Rigidbody>();
    b->setIsKinematic(true);
    b->setUseGravity(false);
    return e;
}

Q8_RoadSideObjects* makeRoadSideObject(GameObject* parent) {
    GameObject* go = GameObject::create("RoadSideObject", parent);
    const Color trunk = Color::rgba8(110, 74, 44), leaves = Color::rgba8(40, 120, 60), rock = Color::rgba8(150, 146, 140);
    // Two cones overlap on the trunk: the lower spans heights 2 to 6 and the upper 4.2 to 7.2.
    MeshPtr tree = kit::joined({box({0.6f, 2.4f, 0.6f}, {0, 1.2f, 0}, trunk), cone(2.2f, 4.0f, 8, {0, 2.0f, 0}, leaves),
                                cone(1.6f, 3.0f, 8, {0, 4.2f, 0}, leaves)});
    // Scaled to 0.8 the rock is 1.28 from centre to top, but its centre is only 0.8 up, so the
    // lowest 0.48 is sunk into the ground.
    MeshPtr stone = kit::coloured(*kit::transformed(*Mesh::sphere(1.6f, 8, 6), {0, 0.8f, 0}, {}, {1.4f, 0.8f, 1.1f}), rock);
    // Added before the component: its activation (an inactive object until the pool places
    // it) sets the models up.
    MeshRenderer* a = kit::meshObject(go, "Tree", tree, {.sortingOrder = kPlayOrder});
    MeshRenderer* b = kit::meshObject(go, "Rock", stone, {.sortingOrder = kPlayOrder});
    // Has to come before the component is added. An onEnable() running now would find an empty
    // list, choose no model and leave both the tree and the rock visible.
    go->setActive(false);
    auto* o = go->addComponent<Q8_RoadSideObjects>();
    o->Objects = {a, b};
    return o;
}

// --- The vehicle ------------------------------------------------------------------------------

Q8_Player* makeVehicle(Q8_ForegroundManager* fm, Camera* cam) {
    // The object itself carries the collider, body, dust and sound, while the visible parts hang
    // under a child that the turn and crash tweens rotate. Crash animations therefore never tilt
    // the collider.
    const SceneData& d = Q8_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("Player");
    go->transform()->setPosition({0, d.vehicleStartY, Q8_Player::kLaneZ});
    auto* p = go->addComponent<Q8_Player>();
    p->fm = fm;
    p->cam = cam;
    p->desiredLane = d.desiredLane;
    p->camYCoorOffset = d.camYCoorOffset;
    auto* c = go->addComponent<BoxCollider>();
    c->setSize(d.vehicleCollider);
    // Puts the underside of the collider at -1, where the wheels touch the road, whatever its
    // height: 1.2 high gives a centre at -0.4.
    c->setCenter({0, -1 + d.vehicleCollider.y * 0.5f, 0});
    auto* rb = go->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    // With every axis frozen, contacts cannot move or turn the vehicle; its position and heading
    // are set through the transform by Q8_Player.
    rb->setConstraints(RigidbodyConstraints::FreezeAll);
    p->rb = rb;

    // The model: its wheels touch the road one unit below the object.
    GameObject* atv = GameObject::create("ATV", go);
    p->atvModel = atv->transform();
    const Color body = d.vehicleColor, dark = Color::rgba8(36, 36, 42), seat = Color::rgba8(24, 24, 28), metal = Color::rgba8(180, 184, 190);
    kit::meshObject(atv, "Body",
                    kit::joined({box({1.2f, 0.45f, 2.0f}, {0, -0.25f, 0}, dark), box({1.5f, 0.22f, 0.8f}, {0, 0.0f, 0.75f}, body),
                                 box({1.5f, 0.22f, 0.8f}, {0, 0.0f, -0.75f}, body), box({0.7f, 0.3f, 0.9f}, {0, 0.15f, -0.05f}, seat),
                                 box({0.9f, 0.35f, 0.5f}, {0, 0.12f, 0.55f}, body), box({1.1f, 0.08f, 0.08f}, {0, 0.55f, 0.75f}, metal),
                                 box({0.08f, 0.35f, 0.08f}, {0, 0.38f, 0.7f}, metal),
                                 // the rider
                                 box({0.55f, 0.7f, 0.4f}, {0, 0.6f, -0.05f}, Color::rgba8(40, 80, 160)),
                                 kit::coloured(*kit::transformed(*Mesh::sphere(0.26f, 10, 7), {0, 1.15f, 0}), Color::rgba8(250, 210, 40))}),
                    {.sortingOrder = kPlayOrder});
    // The cylinder is turned so that its axis lies along x, as an axle does. The flat hub is 0.02
    // wider than the tyre, so it shows on both faces and makes the rolling visible.
    MeshPtr tyre = kit::joined({kit::coloured(*kit::transformed(*Mesh::cylinder(0.42f, 0.42f, 12), {}, Quat::euler(0, 0, 90)), Color::rgba8(28, 28, 30)),
                                box({0.44f, 0.5f, 0.12f}, {}, Color::rgba8(120, 120, 126))});
    // Each wheel has two levels: the pivot takes the steering yaw and the tyre below it the
    // rolling. On a single object the steering tween, which sets the whole local rotation, would
    // overwrite the roll.
    auto wheel = [&](const char* name, Vec3 at, float yaw) {
        GameObject* pivot = GameObject::create(name, atv);
        pivot->transform()->setLocalPosition(at);
        pivot->transform()->setLocalEulerAngles({0, yaw, 0});
        MeshRenderer* t = kit::meshObject(pivot, "Tyre", tyre, {.sortingOrder = kPlayOrder});
        p->wheelAnimators.emplace_back(t->transform());
        return pivot->transform();
    };
    // The wheel centre at -0.58 less the tyre's radius of 0.42 gives -1, the level of the road.
    // Only the front pivots are stored, as the rear wheels roll but do not steer.
    p->wheelFrontLeft = wheel("WheelFrontLeft", {-0.78f, -0.58f, 0.75f}, 0);
    // This yaw of 180 is the rest angle turnTween() brings the right wheel back to, so the two
    // have to agree.
    p->wheelFrontRight = wheel("WheelFrontRight", {0.78f, -0.58f, 0.75f}, 180);
    wheel("WheelRearLeft", {-0.78f, -0.58f, -0.75f}, 0);
    wheel("WheelRearRight", {0.78f, -0.58f, -0.75f}, 180);
    // One emitter behind each rear wheel, 0.1 above the road. They loop, so they go on until
    // stopWheelDust().
    for (float x : {-0.78f, 0.78f}) {
        ParticleSystem* dust = particles(go, "WheelDust", Color::rgba8(206, 186, 150, 150), kDustOrder);
        dust->loop = true;
        dust->rateOverTime = 24;
        dust->startLifetime = 0.6f;
        dust->startSpeedMin = 0.5f, dust->startSpeedMax = 1.5f;
        dust->startSizeMin = 0.1f, dust->startSizeMax = 0.24f;
        dust->coneAngle = 40;
        dust->transform()->setLocalPosition({x, -0.9f, -1.0f});
        p->wheelDustParticleSystems.emplace_back(dust);
    }
    // The sound is only prepared here; startWheelDust() plays it and stopWheelDust() silences it
    // by disabling the source.
    auto* engine = go->addComponent<AudioSource>();
    engine->setLoop(true);
    engine->setVolume(d.engineVolume);
    engine->setClip(AudioClip::forKey("Q8_EngineSound"));
    p->engineSoundSource = engine;
    return p;
}

// --- Background -------------------------------------------------------------------------------

void makeBackground(Q8_ForegroundManager* fm, Camera* cam) {
    const SceneData& d = Q8_SceneBuilder::sceneData();
    // Under the camera, so that it stays in view whatever the road's height.
    GameObject* root = GameObject::create("Background", cam->gameObject());
    // Its ground line on the horizon.
    root->transform()->setLocalPosition({0, 400 * std::tan(d.cameraPitch * 0.0174533f), 400});
    // Undoes the camera's downward pitch so that the layers stand upright. The height set above
    // matches: with a pitch of 10 degrees the horizon lies 400 * tan 10, about 70.5 units, above
    // the view's centre line.
    root->transform()->setLocalEulerAngles({-d.cameraPitch, 0, 0});
    auto* bg = root->addComponent<Q8_BackgroundManager>();
    bg->fm = fm;
    root->addComponent<Q8ScaleManager>();
    // Layers are drawn unshaded, so the sun does not alter their colours. The returned transform
    // is what the background manager keeps for each layer.
    auto layer = [&](const char* name, MeshPtr m, int order) {
        MeshRenderer* r = kit::meshObject(root, name, m, {.sortingOrder = order, .shaded = false});
        return Ref<Transform>(r->transform());
    };
    // Sky: a band of light at the horizon.
    bg->parallaxFar = layer("Sky",
                            kit::joined({cutOut({{-900, -60}, {900, -60}, {900, 500}, {-900, 500}}, 30, Color::rgba8(150, 200, 240)),
                                         cutOut({{-900, -60}, {900, -60}, {900, 30}, {-900, 30}}, 29, Color::rgba8(206, 228, 244))}),
                            kSkyOrder);
    std::vector<MeshPtr> peaks;
    MeshPtr mountains = std::make_shared<Mesh>();
    for (int i = -6; i <= 6; ++i) {
        // Peaks stand 62 apart but are 120 wide at the foot, so they merge into a range. Heights
        // vary by a fixed formula, the same on every run; the remainder keeps its sign, so i = 0
        // gives 28 + 12 = 40 and i = -6 gives 28 - 12 = 16.
        const float x = static_cast<float>(i) * 62, h = 28 + static_cast<float>((i * 37 + 100) % 22);
        mountains = kit::joined({mountains, cutOut({{x - 60, -40}, {x + 60, -40}, {x, h}}, 10, Color::rgba8(98, 112, 150)),
                                 cutOut({{x - 13, h - 10}, {x + 13, h - 10}, {x, h}}, 9, Color::rgba8(236, 240, 248))});
    }
    bg->parallaxMiddle = layer("Mountains", mountains, kMountainOrder);
    MeshPtr hills = std::make_shared<Mesh>();
    for (int i = -8; i <= 8; ++i) {
        const float x = static_cast<float>(i) * 55;
        // The middle of the hill's foot comes first and serves as the centre of the fan. The arc
        // then runs from the right end to the left, with its top at -40 + 52 = 12.
        std::vector<Vec2> pts{{x, -40}};
        for (int k = 0; k <= 10; ++k) {
            const float a = 3.14159f * static_cast<float>(k) / 10;
            pts.push_back({x + 45 * std::cos(a), -40 + 52 * std::sin(a)});
        }
        // For negative odd i the remainder is -1, which still counts as true, so the two greens
        // alternate across zero as well.
        hills = kit::joined({hills, cutOut(pts, 0, i % 2 ? Color::rgba8(74, 140, 70) : Color::rgba8(84, 152, 76))});
    }
    bg->parallaxNear = layer("Hills", hills, kHillOrder);
}

// --- Interface --------------------------------------------------------------------------------

Image* warningSign(GameObject* root, const char* name, float x) {
    Image* sign = UI::image(root, name, Color::rgba8(250, 196, 30), SpriteFactory::polygon(256, 3, 0), {220, 200});
    // The sign must not catch touches meant for what lies behind it.
    sign->raycastTarget = false;
    sign->rectTransform()->setAnchoredPosition({x, 420});
    Text* t = kit::label(sign->gameObject(), "Mark", "!", 130, Color::rgba8(30, 30, 30), {0, -20}, {120, 160});
    t->setBold(true);
    return sign;
}

} // namespace

// The one instance is created on the first call and handed out by reference, so values changed
// before the scene is built take effect in it.
Q8_SceneBuilder::SceneData& Q8_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

// Nothing is built yet; build() runs when the scene with this id is loaded.
void Q8_SceneBuilder::registerScene() { SceneManager::registerAddress(Q8_ForegroundManager::kGameId, build); }

void Q8_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();

    // The camera stands 2.5 units behind the vehicle, which is at z -17. The far clip of 1000 has
    // to stay well beyond the background layers, some 400 units away.
    Camera* cam = kit::gameCamera({.orthographic = false, .fieldOfView = d.fieldOfView,
                                   .position = {0, d.cameraStartHeight, -19.5f}, .eulerAngles = {d.cameraPitch, 0, 0},
                                   .background = d.sky, .nearClip = 0.3f, .farClip = 1000});
    GameObject* sun = GameObject::create("Sun");
    sun->transform()->setEulerAngles({50, -30, 0});
    sun->addComponent<Light>();

    auto* fm = GameObject::create("Q8_ForegroundManager")->addComponent<Q8_ForegroundManager>();
    fm->cam = cam;
    // These are copies, so a later change to SceneData does not reach a manager that already
    // exists.
    fm->moving_speed = d.moving_speed;
    fm->minimum_speed = d.minimum_speed;
    fm->acceleration = d.acceleration;
    fm->level = d.level;
    fm->rotationAmount = d.rotationAmount;

    GameObject* roadContainer = GameObject::create("RoadContainer");
    GameObject* environment = GameObject::create("EnvironmentContainer");
    fm->roadContainer = roadContainer;
    fm->environmentContainer = environment;
    // The counter lives inside the function object, so each call gives the next index, and with it
    // the next name and the other road colour. A copy of the function would carry on with a
    // counter of its own.
    fm->road = [n = 0](GameObject* parent) mutable { return makeSegment(parent, n++); };
    fm->gateObject = makeGate;
    fm->enemies = makeObstacle;
    fm->dynamic_enemies = makeRollingObstacle;
    fm->roadSideObject = makeRoadSideObject;

    GameObject* lines = GameObject::create("LaneLines");
    fm->leftStraightLineRenderer = line(lines, "LeftStraightLine", d.edgeLineWidth, Color::white());
    fm->rightStraightLineRenderer = line(lines, "RightStraightLine", d.edgeLineWidth, Color::white());
    fm->leftDottedLineRenderer = line(lines, "LeftDottedLine", d.dividerLineWidth, Color::rgba8(250, 220, 90));
    fm->rightDottedLineRenderer = line(lines, "RightDottedLine", d.dividerLineWidth, Color::rgba8(250, 220, 90));

    // A thin, wide and half-transparent sheet across the road, sorted among the things that stand
    // on it, so that its depth decides what it veils.
    GameObject* fog = kit::meshObject(nullptr, "Fog", box({400, 26, 0.1f}, {0, 5, 0}, Color::rgba8(230, 238, 246, 120)),
                                      {.position = d.fogStart, .sortingOrder = kPlayOrder, .shaded = false})
                          ->gameObject();
    fm->fog = fog;

    // Has to precede the buttons, which read the player back from the manager.
    fm->player = makeVehicle(fm, cam);
    makeBackground(fm, cam);

    // Interface.
    Canvas* canvas = kit::gameCanvas("Q8_Canvas");
    GameObject* root = canvas->gameObject();
    fm->canvas = root;

    Image* speedo = UI::panel(root, "Speedometer", Color::rgba8(20, 24, 34, 210), 36, {420, 170});
    speedo->raycastTarget = false;
    speedo->rectTransform()->setAnchoredPosition({0, 630});
    Text* speed = kit::label(speedo->gameObject(), "SpeedText", "20", 84, Color::white(), {-60, 18}, {220, 110});
    speed->setBold(true);
    kit::label(speedo->gameObject(), "Unit", "SPEED", 30, Color::rgba8(200, 206, 220), {110, 22}, {160, 50});
    Image* track = UI::image(speedo->gameObject(), "FillTrack", Color::rgba8(60, 64, 80), nullptr, {360, 26});
    track->raycastTarget = false;
    track->rectTransform()->setAnchoredPosition({0, -52});
    // Same size and offset as the track and created after it, so it lies exactly on top. Filled to
    // 0.2 it shows 72 of its 360 units.
    Image* fill = UI::image(speedo->gameObject(), "Fill", Color::rgba8(255, 170, 40), nullptr, {360, 26});
    fill->raycastTarget = false;
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillOrigin(0);
    fill->setFillAmount(0.2f);
    fill->rectTransform()->setAnchoredPosition({0, -52});
    fm->speedometerContainer = speedo->gameObject();
    fm->speedometerText = speed;
    fm->speedometerFill = fill;

    fm->WarningLeft = warningSign(root, "WarningLeft", -330)->gameObject();
    fm->WarningMiddle = warningSign(root, "WarningMiddle", 0)->gameObject();
    fm->WarningRight = warningSign(root, "WarningRight", 330)->gameObject();

    // Both buttons are built from one table, so they differ only in name, label, side and key.
    Q8_Player* player = fm->player.get();
    const struct {
        const char* name;
        const char* label;
        float x;
        SDL_Keycode key;
        bool left;
    } buttons[2] = {{"LeftButton", "◀", -300, SDLK_LEFT, true}, {"RightButton", "▶", 300, SDLK_RIGHT, false}};
    for (const auto& bd : buttons) {
        Button* b = UI::button(root, bd.name, bd.label, {400, 210}, Color::rgba8(30, 36, 52, 190), Color::white(), 110);
        b->rectTransform()->setAnchoredPosition({bd.x, -815});
        // The arrow key is bound to the button itself, so it leads to the same click handler as a
        // touch.
        KeyBinding::bind(b->gameObject(), {bd.key});
        // The handler looks the player up at each click, so a click after the player is gone does
        // nothing.
        b->onClick.add(player, [p = Ref<Q8_Player>(player), left = bd.left] {
            if (Q8_Player* q = p.get()) left ? q->LeftButtonClicked() : q->RightButtonClicked();
        });
        // One triangle, turned 90 degrees either way, gives both arrows. Each stands above its
        // button, at the same x.
        Image* arrow = UI::image(root, std::string(bd.name) + "Arrow", Color::rgba8(255, 214, 60),
                                 SpriteFactory::polygon(200, 3, bd.left ? 90.0f : -90.0f), {170, 170});
        arrow->raycastTarget = false;
        arrow->rectTransform()->setAnchoredPosition({bd.x, -520});
        (bd.left ? fm->leftArrow : fm->rightArrow) = arrow;
    }
}

void games::scenes::VED_ad_Arareve() { Q8_SceneBuilder::registerScene(); }
