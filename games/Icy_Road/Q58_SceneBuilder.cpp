/*
 * Builds the Icy Road scene in code: meshes joined from simple solids, animation clips, trigger
 * boxes, lanes of floes, the penguin, two friends and the interface. Icy_Road registers build
 * under the game's id, and build hands the camera, lanes, finish, player and flash image to
 * Q58_GameController as it makes them. Measures come from one shared SceneData, which must be set
 * before the first use of floeMeshes, since those meshes are made once and kept. Object names
 * matter: the clips reach the model's parts by path, and Q58_Player tells the triggers apart by
 * name.
 */
#include "games/Icy_Road/Q58_SceneBuilder.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "games/Icy_Road/Q58_Floe.h"
#include "games/Icy_Road/Q58_FloeLane.h"
#include "games/Icy_Road/Q58_Friend.h"
#include "games/Icy_Road/Q58_GameController.h"
#include "games/Icy_Road/Q58_Player.h"
#include "games/common/scene/MeshKit.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Sorting orders, back to front.
constexpr int kWaterOrder = -30, kFinishLineOrder = -28, kShoreOrder = -24, kShelfOrder = -22, kSplashOrder = -12,
              kFloeOrder = -10, kPenguinOrder = 0, kFlagOrder = 1;

const Color kBlack = Color::rgba8(28, 30, 38), kWhite = Color::rgba8(246, 248, 252), kOrange = Color::rgba8(250, 150, 30);

MeshPtr box(Vec3 size, Vec3 at, Color c) { return kit::coloured(*kit::transformed(*Mesh::box(size), at), c); }
MeshPtr ball(float r, Vec3 at, Vec3 scale, Color c, int seg = 12, int rings = 8) {
    return kit::coloured(*kit::transformed(*Mesh::sphere(r, seg, rings), at, {}, scale), c);
}

// A flat convex slab: the outline in local x-y, thickness along local z, its top (+z)
// brighter than its sides.
MeshPtr slab(const std::vector<Vec2>& outline, float thickness, Color top, Color side) {
    // Vertices 0 to n-1 are the top outline and n to 2n-1 the bottom one, in the same order, so
    // point i of the top lies over n + i. An outline of 8 points ends with 16 + 32 = 48 vertices
    // and 12 + 16 = 28 triangles.
    auto m = std::make_shared<Mesh>();
    const float h = thickness * 0.5f;
    const auto n = static_cast<uint32_t>(outline.size());
    for (const Vec2& p : outline) m->vertices.push_back({p.x, p.y, h});
    for (const Vec2& p : outline) m->vertices.push_back({p.x, p.y, -h});
    // Colours run parallel to the vertices, so whatever adds vertices must add as many colours.
    m->colors.assign(n, top);
    m->colors.insert(m->colors.end(), n, side);
    // Caps (fans) and sides; the outline runs counter-clockwise seen from +z.
    for (uint32_t i = 1; i + 1 < n; ++i) m->triangles.insert(m->triangles.end(), {0, i, i + 1});
    // The last two indices are swapped against the top fan, which turns this cap to face -z.
    for (uint32_t i = 1; i + 1 < n; ++i) m->triangles.insert(m->triangles.end(), {n, n + i + 1, n + i});
    // The side faces get their own vertices, so that they take the side colour all round.
    for (uint32_t i = 0; i < n; ++i) {
        // Wraps round, so the last point joins the first and closes the wall.
        const uint32_t j = (i + 1) % n;
        const auto base = static_cast<uint32_t>(m->vertices.size());
        // The braced list copies the four corners before the vector grows, so reading from the
        // vector being extended does no harm. Their order is top i, top j, bottom j, bottom i,
        // which the two triangles below rely on to face outwards.
        m->vertices.insert(m->vertices.end(), {m->vertices[i], m->vertices[j], m->vertices[n + j], m->vertices[n + i]});
        m->colors.insert(m->colors.end(), {side, side, side, side});
        m->triangles.insert(m->triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    return m;
}

// An ice floe of a length: a slab with its corners knocked off unevenly.
MeshPtr floeMesh(float length, float depth, float thickness, int variant) {
    // The cuts a and b change with the variant: 0.9 and 1.4 for variant 0, 1.2 and 1.15 for
    // variant 1. The length must exceed 1.2a + b and the depth a + 0.8b, or neighbouring points
    // pass each other and the outline is no longer convex, as slab needs; for variant 0 that is
    // 2.48 and 2.02. b stays positive up to variant 5.
    const float hx = length * 0.5f, hy = depth * 0.5f;
    const float a = 0.9f + 0.3f * static_cast<float>(variant), b = 1.4f - 0.25f * static_cast<float>(variant);
    const std::vector<Vec2> outline{{-hx + a, -hy},     {hx - b, -hy},      {hx, -hy + b * 0.8f}, {hx, hy - a},
                                    {hx - a * 1.2f, hy}, {-hx + b, hy},      {-hx, hy - b * 0.7f}, {-hx, -hy + a}};
    return slab(outline, thickness, kWhite, Color::rgba8(170, 214, 236));
}

// The penguin, its feet at y 0, facing +z: body, belly, head, face, eyes, beak and feet.
MeshPtr penguinBody() {
    // The balls overlap, and small offsets decide what shows. The belly reaches 0.2 + 0.42 * 0.62
    // = 0.46 forward against the body's 0.5 * 0.9 = 0.45, so the white breaks through in front and
    // stays hidden behind.
    return kit::joined({ball(0.5f, {0, 0.62f, 0}, {1, 1.25f, 0.9f}, kBlack, 14, 10),
                        ball(0.42f, {0, 0.56f, 0.2f}, {0.92f, 1.18f, 0.62f}, kWhite, 14, 10),
                        ball(0.34f, {0, 1.27f, 0.02f}, {1, 1, 1}, kBlack, 12, 8),
                        ball(0.22f, {0, 1.27f, 0.17f}, {1.05f, 0.9f, 0.7f}, kWhite, 10, 6),
                        ball(0.05f, {-0.1f, 1.34f, 0.32f}, {1, 1, 1}, kBlack, 6, 4),
                        ball(0.05f, {0.1f, 1.34f, 0.32f}, {1, 1, 1}, kBlack, 6, 4),
                        ball(0.09f, {0, 1.22f, 0.37f}, {0.9f, 0.6f, 1.6f}, kOrange, 8, 5),
                        ball(0.12f, {-0.17f, 0.03f, 0.14f}, {1, 0.35f, 1.7f}, kOrange, 8, 5),
                        ball(0.12f, {0.17f, 0.03f, 0.14f}, {1, 0.35f, 1.7f}, kOrange, 8, 5)});
}

// Hung below its own origin, from about y -0.58 to 0.02, so that turning the flipper object swings
// it from the shoulder instead of spinning it about its middle.
MeshPtr flipperMesh() { return ball(0.3f, {0, -0.28f, 0}, {0.28f, 1, 0.55f}, kBlack, 10, 6); }

// The player's penguin wears a red scarf and a bobble hat, so that it reads from behind.
MeshPtr scarfAndHat() {
    const Color red = Color::rgba8(220, 48, 56), dark = Color::rgba8(170, 30, 40);
    // The dark box is the scarf's loose end; at z -0.33 it hangs down the back, the side away from
    // the face.
    return kit::joined({kit::coloured(*kit::transformed(*Mesh::cylinder(0.36f, 0.14f, 16), {0, 1.02f, 0.02f}), red),
                        box({0.16f, 0.42f, 0.07f}, {0.14f, 0.82f, -0.33f}, dark),
                        kit::coloured(*kit::transformed(*Mesh::cylinder(0.24f, 0.22f, 14), {0, 1.55f, 0.0f}), red),
                        ball(0.1f, {0, 1.72f, 0}, {1, 1, 1}, kWhite, 8, 5)});
}

// A penguin model under parent: "Model" (the body) with "FlipperL" and "FlipperR".
GameObject* penguinModel(GameObject* parent, float yaw, bool dressed = false) {
    // The yaw goes on "Model" itself, so a clip that keys the rotation of "Model" replaces it. The
    // flippers are children of "Model" and follow its sway, stretch and tilt; their names and
    // nesting must match the paths used in the clips.
    MeshRenderer* body = kit::meshObject(parent, "Model", dressed ? kit::joined({penguinBody(), scarfAndHat()}) : penguinBody(),
                                         {.eulerAngles = {0, yaw, 0}, .sortingOrder = kPenguinOrder});
    GameObject* model = body->gameObject();
    kit::meshObject(model, "FlipperL", flipperMesh(), {.position = {-0.45f, 0.95f, 0}, .sortingOrder = kPenguinOrder});
    kit::meshObject(model, "FlipperR", flipperMesh(), {.position = {0.45f, 0.95f, 0}, .sortingOrder = kPenguinOrder});
    return model;
}

using Curve3 = AnimationCurve<Vec3>;

std::shared_ptr<AnimationClip> clip(const std::string& name, bool loop) {
    auto c = std::make_shared<AnimationClip>(name);
    c->setLoop(loop);
    return c;
}

// The penguin's states: idling (a slow sway), jumping (flippers up, body stretched), falling
// (tipped forward, flippers up).
std::shared_ptr<AnimatorController> penguinAnimator() {
    // These clips key the rotation and scale of "Model" but not its position, because build lowers
    // the player's model by the feet radius and a position curve would overwrite that offset. The
    // looping clip ends on its first pose, so the sway repeats without a jerk.
    auto idle = clip("Idle", true);
    idle->rotation("Model", Curve3({{0, {0, 0, -3}}, {0.6f, {0, 0, 3}}, {1.2f, {0, 0, -3}}}, CurveInterpolation::Smooth));
    idle->rotation("Model/FlipperL", Curve3({{0, {0, 0, -8}}, {0.6f, {0, 0, -14}}, {1.2f, {0, 0, -8}}}, CurveInterpolation::Smooth));
    idle->rotation("Model/FlipperR", Curve3({{0, {0, 0, 8}}, {0.6f, {0, 0, 14}}, {1.2f, {0, 0, 8}}}, CurveInterpolation::Smooth));
    // A curve of one key holds a rest value; it is here so that idling does not keep the stretch
    // of a jump that went before.
    idle->scale("Model", Curve3({{0, {1, 1, 1}}}));
    auto jump = clip("Jump", false);
    jump->rotation("Model", Curve3({{0, {0, 0, 0}}}));
    // Squashed at take-off, stretched at 0.12 s and back to full size at 0.5 s, the length of a
    // hop (kJumpSeconds), when PlayerJumped returns to idling. A change to one needs a change to
    // the other.
    jump->scale("Model", Curve3({{0, {1.08f, 0.88f, 1.08f}}, {0.12f, {0.92f, 1.12f, 0.92f}}, {0.5f, {1, 1, 1}}}, CurveInterpolation::Smooth));
    jump->rotation("Model/FlipperL", Curve3({{0, {0, 0, -10}}, {0.12f, {0, 0, -70}}, {0.5f, {0, 0, -20}}}, CurveInterpolation::Smooth));
    jump->rotation("Model/FlipperR", Curve3({{0, {0, 0, 10}}, {0.12f, {0, 0, 70}}, {0.5f, {0, 0, 20}}}, CurveInterpolation::Smooth));
    auto fall = clip("Fall", false);
    fall->scale("Model", Curve3({{0, {1, 1, 1}}}));
    // Tips the model 55 degrees about x within 0.3 s and stays there, as the clip does not loop.
    // PlayerSucceed plays this state too, as its dive.
    fall->rotation("Model", Curve3({{0, {0, 0, 0}}, {0.3f, {55, 0, 0}}}, CurveInterpolation::Smooth));
    fall->rotation("Model/FlipperL", Curve3({{0, {0, 0, -20}}, {0.3f, {0, 0, -110}}}, CurveInterpolation::Smooth));
    fall->rotation("Model/FlipperR", Curve3({{0, {0, 0, 20}}, {0.3f, {0, 0, 110}}}, CurveInterpolation::Smooth));
    auto c = std::make_shared<AnimatorController>();
    // The states are keyed by the same constants that Q58_Player passes to play, so a state added
    // there needs its clip added here.
    c->addState(Q58_Player::isIdling, idle);
    c->addState(Q58_Player::isJumping, jump);
    c->addState(Q58_Player::isFalling, fall);
    return c;
}

// The friends' states: idling, and the dance ("isJumping"): hops with flapping flippers.
std::shared_ptr<AnimatorController> friendAnimator() {
    // The friends' clips move "Model" but leave its rotation alone: penguinModel has turned it by
    // 180 degrees to face the camera, and a rotation curve would undo that.
    auto idle = clip("Idle", true);
    idle->position("Model", Curve3({{0, {0, 0, 0}}}));
    idle->rotation("Model/FlipperL", Curve3({{0, {0, 0, -8}}, {0.7f, {0, 0, -14}}, {1.4f, {0, 0, -8}}}, CurveInterpolation::Smooth));
    idle->rotation("Model/FlipperR", Curve3({{0, {0, 0, 8}}, {0.7f, {0, 0, 14}}, {1.4f, {0, 0, 8}}}, CurveInterpolation::Smooth));
    auto dance = clip("Dance", true);
    // Two hops of 0.55 in a loop of 0.8 s. The flipper keys below share these times, so the
    // flippers are highest at the top of a hop.
    dance->position("Model", Curve3({{0, {0, 0, 0}}, {0.2f, {0, 0.55f, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {0, 0.55f, 0}}, {0.8f, {0, 0, 0}}},
                                    CurveInterpolation::Smooth));
    dance->rotation("Model/FlipperL", Curve3({{0, {0, 0, -10}}, {0.2f, {0, 0, -80}}, {0.4f, {0, 0, -10}}, {0.6f, {0, 0, -80}}, {0.8f, {0, 0, -10}}}));
    dance->rotation("Model/FlipperR", Curve3({{0, {0, 0, 10}}, {0.2f, {0, 0, 80}}, {0.4f, {0, 0, 10}}, {0.6f, {0, 0, 80}}, {0.8f, {0, 0, 10}}}));
    auto c = std::make_shared<AnimatorController>();
    c->addState(Q58_Friend::isIdling, idle);
    c->addState(Q58_Friend::isDancing, dance);
    return c;
}

// The splash where the penguin falls in: a ring and drops that burst out when it is shown.
GameObject* splash() {
    GameObject* go = GameObject::create("Splash");
    const Color foam = Color::rgba8(232, 246, 255, 220);
    // The blue disc is smaller but rises higher than the foam one, so it covers the middle and
    // leaves a foam rim 0.3 wide.
    GameObject* ring = kit::meshObject(go, "Ring",
                                       kit::joined({kit::coloured(*Mesh::cylinder(1.0f, 0.06f, 20), foam),
                                                    kit::coloured(*kit::transformed(*Mesh::cylinder(0.7f, 0.08f, 20), {0, 0.02f, 0}),
                                                                  Color::rgba8(120, 180, 230, 200))}),
                                       {.sortingOrder = kSplashOrder, .shaded = false})
                           ->gameObject();
    (void)ring;
    // Starts empty and gains a drop per pass: eight of them, 45 degrees apart on a circle of
    // radius 0.8, their heights cycling through 0.5, 0.7 and 0.9.
    MeshPtr drops = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        drops = kit::joined({drops, ball(0.16f, {std::cos(a) * 0.8f, 0.5f + 0.2f * static_cast<float>(i % 3), std::sin(a) * 0.8f},
                                         {1, 1.3f, 1}, foam, 6, 4)});
    }
    kit::meshObject(go, "Drops", drops, {.sortingOrder = kPenguinOrder});
    auto burst = clip("Splash", false);
    // Ring and drops spread on separate curves; the ring keeps its height, while the drops shoot
    // up to 1.6 by 0.3 s and flatten to 0.4 by 0.8 s.
    burst->scale("Ring", Curve3({{0, {0.3f, 1, 0.3f}}, {0.5f, {1.4f, 1, 1.4f}}}, CurveInterpolation::Smooth));
    burst->scale("Drops", Curve3({{0, {0.4f, 0.2f, 0.4f}}, {0.3f, {1.2f, 1.6f, 1.2f}}, {0.8f, {1.6f, 0.4f, 1.6f}}}, CurveInterpolation::Smooth));
    auto* anim = go->addComponent<Animation>(burst);
    anim->playAutomatically = true;
    // Hidden until PlayerFailed moves it to the fall and activates it; PlayerFailed hides it again
    // a second later.
    go->setActive(false);
    return go;
}

// A trigger box named as the penguin tells them apart.
BoxCollider* trigger(const std::string& name, Vec3 center, Vec3 size) {
    // The name decides what the box does: Q58_Player compares it with "StartCollider",
    // "FinishCollider" and "WallCollider" and ignores other names.
    GameObject* go = GameObject::create(name);
    go->transform()->setPosition(center);
    auto* b = go->addComponent<BoxCollider>();
    b->setSize(size);
    b->setIsTrigger(true);
    return b;
}

// The finish: the trigger with a gold line across the lane, flags on either side and the
// snowy shore with an igloo beyond, all moved to the last lane of the level.
GameObject* finish(const Q58_SceneBuilder::SceneData& d) {
    // Placed at the third lane to begin with, which fits the shortest levels of three lanes. The
    // scenery below hangs from this object in local coordinates, so moving the trigger moves the
    // line, shore, icebergs and flags with it.
    BoxCollider* t = trigger("FinishCollider", {0, 0.25f, d.firstLaneZ + d.laneStep * 2}, {200, 2, 4});
    GameObject* go = t->gameObject();
    // The line is 0.8 deeper than a floe, so 0.4 of it shows before and behind the floes that
    // drift over it.
    kit::meshObject(go, "Line", kit::coloured(*Mesh::plane(1), Color::rgba8(255, 222, 80, 170)),
                    {.position = {7, -0.2f, 0}, .scale = {140, 1, d.floeDepth + 0.8f}, .sortingOrder = kFinishLineOrder, .shaded = false});
    // The shore's near edge, 1.2 beyond the far side of the floes. The snow box is 14 deep and
    // centred 7 further on, so it begins exactly here.
    const float shoreNear = d.floeDepth * 0.5f + 1.2f;
    kit::meshObject(go, "Shore",
                    kit::joined({box({160, 0.8f, 14}, {7, -0.15f, shoreNear + 7}, d.snow),
                                 box({160, 0.3f, 0.6f}, {7, -0.3f, shoreNear + 0.2f}, d.snowSide)}),
                    {.sortingOrder = kShoreOrder});
    kit::meshObject(go, "Igloo",
                    kit::joined({ball(2.2f, {7, 0.1f, shoreNear + 6}, {1, 0.75f, 1}, kWhite, 16, 10),
                                 ball(0.9f, {7, 0.1f, shoreNear + 4.1f}, {1, 1.1f, 0.8f}, Color::rgba8(60, 80, 110), 10, 6)}),
                    {.sortingOrder = kShoreOrder + 1});
    // Icebergs on the far side: peaks of faceted ice standing out of the water.
    auto berg = [&](Vec3 at, Vec3 size, float yaw, Color c) {
        // A six-sided peak from the water line up.
        auto m = std::make_shared<Mesh>();
        // Vertex 0 is the peak and 1 to 6 are the foot. Odd corners are drawn in to 0.8 in x,
        // which makes the peak uneven. The peak is 1 high before scaling, so the y of size is the
        // height of the berg.
        m->vertices.push_back({0, 1, 0});
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3;
            m->vertices.push_back({std::cos(a) * (i % 2 ? 0.8f : 1.0f), 0, std::sin(a)});
        }
        // The remainder closes the ring: for i = 5 the face is 0, 1, 6. The foot has no face of
        // its own.
        for (uint32_t i = 0; i < 6; ++i) m->triangles.insert(m->triangles.end(), {0, 1 + (i + 1) % 6, 1 + i});
        return kit::coloured(*kit::transformed(*m, at, Quat::euler(0, yaw, 0), size), c);
    };
    kit::meshObject(go, "Icebergs",
                    kit::joined({berg({-22, 0, shoreNear + 40}, {7, 6, 5}, 10, kWhite), berg({-13, 0, shoreNear + 50}, {4, 9, 4}, 35, d.snowSide),
                                 berg({30, 0, shoreNear + 44}, {6, 5, 4}, 0, kWhite), berg({39, 0, shoreNear + 54}, {4, 10, 4}, 20, d.snowSide)}),
                    {.sortingOrder = kShoreOrder - 1});
    // The poles stand 14 to either side of x 7, the column in which the penguin starts.
    for (float x : {-7.0f, 21.0f}) {
        const Color cloth = Color::rgba8(230, 60, 60);
        kit::meshObject(go, "Flag", kit::joined({box({0.15f, 3.6f, 0.15f}, {x, 1.5f, -0.5f}, Color::rgba8(90, 70, 60)),
                                                  box({1.6f, 1.0f, 0.06f}, {x + 0.85f, 2.8f, -0.5f}, cloth)}),
                        {.sortingOrder = kFlagOrder});
    }
    return go;
}

} // namespace

Q58_SceneBuilder::SceneData& Q58_SceneBuilder::sceneData() {
    // One instance for the whole program, handed out by reference, so a change made by one caller
    // is seen by those that follow.
    static SceneData d;
    return d;
}

const std::vector<MeshPtr>& Q58_SceneBuilder::floeMeshes() {
    static const std::vector<MeshPtr> meshes = [] {
        const SceneData& d = sceneData();
        std::vector<MeshPtr> v;
        int variant = 0;
        // The variant is the position in floeLengths, so lengths differ in the cut of their
        // corners as well; adding a length also adds a variant.
        for (float length : d.floeLengths) v.push_back(floeMesh(length, d.floeDepth, d.floeThickness, variant++));
        return v;
    }();
    return meshes;
}

// Nothing is built here; this records build as the way to make the scene.
void Q58_SceneBuilder::registerScene() { SceneManager::registerAddress(Q58_GameController::kGameId, build); }

void Q58_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();

    Camera* cam = kit::gameCamera({.orthographic = false, .position = d.cameraPosition, .background = d.sky, .nearClip = 0.5f, .farClip = 400});
    // The camera must already be in place, since the direction to look in depends on where it
    // stands.
    cam->transform()->lookAt(d.cameraLookAt);

    // Made before the rest, because the steps below store their results in it.
    auto* game = GameObject::create("Q58_GameController")->addComponent<Q58_GameController>();
    game->cam = cam;

    // Water, in faint bands across the lanes.
    kit::meshObject(nullptr, "Water", kit::tiledPlane({420, 420}, 1, 84, d.water, d.waterBand),
                    {.position = {7, -0.1f, 60}, .sortingOrder = kWaterOrder, .shaded = false});

    // The start area: a snowy shelf with its trigger.
    const float startDepth = d.startFarZ - d.startNearZ, startMid = (d.startFarZ + d.startNearZ) * 0.5f;
    // The shelf runs 20 past the centre of either wall, so its ends lie well outside the stretch
    // the penguin can use.
    const float width = d.rightBoundaryX - d.leftBoundaryX + 2 * d.wallGap + 40;
    const float midX = (d.rightBoundaryX + d.leftBoundaryX) * 0.5f;
    // The extra 4 of depth all goes to the near side: with the centre moved back by 2, the box
    // runs from startNearZ - 4 to exactly startFarZ.
    kit::meshObject(nullptr, "StartShelf",
                    kit::joined({box({width, 0.9f, startDepth + 4}, {midX, -0.2f, startMid - 2}, d.snow),
                                 box({width, 0.35f, 0.5f}, {midX, -0.45f, d.startFarZ + 0.1f}, d.snowSide)}),
                    {.sortingOrder = kShelfOrder});
    // Unlike the shelf, the trigger covers just startNearZ to startFarZ. It must contain startPos,
    // because leaving it clears atStart and the penguin then needs a floe or a hop to stay up.
    trigger("StartCollider", {midX, Q58_Player::startPos.y, startMid}, {width, 2, startDepth});

    // Side walls just outside the boundaries.
    for (float x : {d.leftBoundaryX - d.wallGap, d.rightBoundaryX + d.wallGap})
        trigger("WallCollider", {x, Q58_Player::startPos.y, 30}, {1, 4, 90});

    // Lanes.
    const std::vector<MeshPtr>& meshes = floeMeshes();
    std::vector<Material> mats;
    for (Color tint : {Color::rgba8(255, 255, 255), Color::rgba8(232, 246, 255), Color::rgba8(222, 240, 250)}) {
        Material m;
        m.color = tint;
        mats.push_back(m);
    }
    // Lanes are stored nearest first, so lane i lies i steps beyond the first. A forward hop
    // covers 7 in z, so laneStep has to agree with frontalJumpOffset for hops to go from lane to
    // lane.
    for (int i = 0; i < d.laneCount; ++i) {
        GameObject* laneObject = GameObject::create("Lane" + std::to_string(i));
        const float z = d.firstLaneZ + d.laneStep * static_cast<float>(i);
        laneObject->transform()->setPosition({d.laneX, 0, z});
        auto* lane = laneObject->addComponent<Q58_FloeLane>();
        lane->floeMeshes = meshes;
        lane->floeMats = mats;
        GameObject* left = GameObject::create("LeftBoundary", laneObject);
        // setPosition takes world coordinates, so laneX is not added although the boundary is a
        // child of the lane.
        left->transform()->setPosition({d.leftBoundaryX, 0, z});
        GameObject* right = GameObject::create("RightBoundary", laneObject);
        right->transform()->setPosition({d.rightBoundaryX, 0, z});
        lane->leftBoundary = left->transform();
        lane->rightBoundary = right->transform();
        for (int k = 0; k < d.floesPerLane; ++k) {
            MeshRenderer* r = kit::meshObject(laneObject, "Floe", meshes[0], {.eulerAngles = Q58_Floe::kRestEuler, .sortingOrder = kFloeOrder});
            r->material = mats[0];
            GameObject* f = r->gameObject();
            // Floes start in a row to the left, 20 apart: laneX, laneX - 20, laneX - 40 and so on.
            f->transform()->setPosition({d.laneX - static_cast<float>(k) * 20, 0, z});
            auto* mc = f->addComponent<MeshCollider>();
            mc->setConvex(true);
            // The collider has its own mesh besides the drawn one, so whatever changes a floe's
            // shape must set both or the penguin will stand on ice that is not where it looks. The
            // slab is convex already, so the convex setting keeps its form.
            mc->setSharedMesh(meshes[0]);
            auto* rb = f->addComponent<Rigidbody>();
            rb->setMass(d.floeMass);
            rb->setUseGravity(false);
            rb->setAngularDrag(d.floeAngularDrag);
            // Leaves turning about z as the one motion open to physics; a landing can tilt the
            // floe but not push it away or down.
            rb->setConstraints(RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                               RigidbodyConstraints::FreezeRotationY);
            auto* floe = f->addComponent<Q58_Floe>();
            floe->lane = lane;
            floe->rb = rb;
            floe->dragCoef = d.dragCoef;
            floe->meshFilter = f->getComponent<MeshFilter>();
            floe->meshRenderer = r;
            floe->meshCollider = mc;
            lane->floes.emplace_back(floe);
        }
        // Switched off once its floes are in place; a lane takes no part until something activates
        // it.
        laneObject->setActive(false);
        game->lanes.emplace_back(lane);
    }

    game->finishCollider = finish(d);

    // The penguin: a kinematic body with its feet on a sphere at its origin.
    GameObject* penguin = GameObject::create("Penguin");
    // The penguin's origin is the centre of the feet sphere, so the model goes down by the radius
    // to bring its soles level with the bottom of the sphere.
    penguin->transform()->setPosition(Q58_Player::startPos);
    GameObject* model = penguinModel(penguin, 0, true);
    model->transform()->setLocalPosition({0, -d.feetRadius, 0});
    auto* feet = penguin->addComponent<SphereCollider>();
    feet->setRadius(d.feetRadius);
    auto* body = penguin->addComponent<Rigidbody>();
    // The same state that SetPlayer restores; PlayerFailed is what loosens the body.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* animator = penguin->addComponent<Animator>(penguinAnimator());
    auto* player = penguin->addComponent<Q58_Player>();
    // Player and controller refer to each other: the player reports jumps, sounds and endings to
    // the game, and the game holds the player it runs.
    player->gameController = game;
    player->rb = body;
    player->playerAnimator = animator;
    player->splashFx = splash();
    game->player = player;

    // Two friends by the start, facing the camera.
    for (float x : {Q58_Player::startPos.x - 3.5f, Q58_Player::startPos.x + 3.5f}) {
        GameObject* f = GameObject::create("Friend");
        // Friends have no feet sphere, so the whole object is lowered by the radius instead of the
        // model, and they stand level with the penguin. Their model must stay at local zero, where
        // the dance begins and ends.
        f->transform()->setPosition({x, Q58_Player::startPos.y - d.feetRadius, d.startNearZ + 1.8f});
        penguinModel(f, 180);
        auto* a = f->addComponent<Animator>(friendAnimator());
        auto* fr = f->addComponent<Q58_Friend>();
        fr->animator = a;
        fr->player = player;
    }

    // The interface: a hint at the bottom and the white flash over everything of the game.
    Canvas* canvas = kit::gameCanvas("Q58_Canvas");
    GameObject* root = canvas->gameObject();
    Text* hint = kit::label(root, "Hint", "Tap to jump ahead \u00B7 swipe to turn", 46, Color::rgba8(20, 50, 90, 230), {0, -860}, {1000, 80});
    hint->setBold(true);
    // Starts with alpha 0, so it covers the screen unseen until its colour is changed.
    Image* white = UI::image(root, "WhiteBlocker", Color(1, 1, 1, 0));
    white->rectTransform()->stretchToParent();
    // Without this the stretched image would catch the touches meant for the game, even while it
    // is transparent.
    white->raycastTarget = false;
    game->whiteBlocker = white;
}

// The scene's entry point, kept apart from the builder class so that a caller needs just this
// function.
void games::scenes::Icy_Road() { Q58_SceneBuilder::registerScene(); }
