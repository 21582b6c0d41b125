// Queries: raycasts with distances, masks and triggers, ray-all order, sphere casts that
// include what they start in, collider bounds, and pointer presses that reach 3D colliders
// through the event system (UI above them first).
#include "engine/input/Input.h"
#include "engine/physics3d/PhysicsDebugDraw.h"
#include "engine/physics3d/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;

namespace {

class Queries : public qtest::Physics3DFixture {};

TEST_F(Queries, RaycastsFindTheFirstHitOnTheLayersAsked) {
    int tiles = Layers::add("Tiles");
    // The unit boxes lie along z with their centres at 2, 4, 6 and 8, so each front face is half a
    // unit nearer the ray's origin at z = -5.
    BoxCollider* near = box("near", {0, 0, 2}, {1, 1, 1});
    BoxCollider* far = box("far", {0, 0, 6}, {1, 1, 1});
    far->gameObject()->setLayer(tiles);
    BoxCollider* zone = box("zone", {0, 0, 4}, {1, 1, 1}, true);
    // This box lies on the ray too, but only the query with AllLayers may report it.
    box("ignored", {0, 0, 8}, {1, 1, 1})->gameObject()->setLayer(Layers::IgnoreRaycast);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3{0, 0, -5}, Vec3{0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), near);
    // The front face is at 2 - 0.5 = 1.5, which is 1.5 + 5 = 6.5 from the origin.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    // Masks skip layers; distance limits; triggers as asked.
    ASSERT_TRUE(Physics::raycast(Ray{{0, 0, -5}, {0, 0, 1}}, hit, 100, LayerMask::getMask("Tiles")));
    // The mask skips near and zone although both are closer.
    EXPECT_EQ(hit.collider.get(), far);
    // The limit of 6.4 ends the ray 0.1 short of the first face.
    EXPECT_FALSE(Physics::raycast(Vec3{0, 0, -5}, Vec3{0, 0, 1}, 6.4f));
    auto all = Physics::raycastAll(Vec3{0, 0, -5}, Vec3{0, 0, 1}, 100);
    ASSERT_EQ(all.size(), 3u);  // the box on "Ignore Raycast" is not in the default mask
    EXPECT_EQ(all[0].collider.get(), near);
    EXPECT_EQ(all[1].collider.get(), zone);
    EXPECT_EQ(all[2].collider.get(), far);
    EXPECT_EQ(Physics::raycastAll(Vec3{0, 0, -5}, Vec3{0, 0, 1}, 100, Physics::AllLayers).size(), 4u);
    // Ignoring triggers drops zone from the three default hits and leaves near and far.
    EXPECT_EQ(Physics::raycastAll(Vec3{0, 0, -5}, Vec3{0, 0, 1}, 100, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore).size(), 2u);
    // The global switch gives the same two hits when the call names no trigger mode. It has to go
    // back on, since the checks below expect to hit zone, a trigger.
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(Physics::raycastAll(Vec3{0, 0, -5}, Vec3{0, 0, 1}).size(), 2u);
    Physics::setQueriesHitTriggers(true);

    // A ray that starts inside a collider does not hit it; a disabled collider is not there.
    ASSERT_TRUE(Physics::raycast(Vec3{0, 0, 2}, Vec3{0, 0, 1}, hit));
    // The origin is the centre of near, so the first face met from outside is that of zone at z =
    // 3.5.
    EXPECT_EQ(hit.collider.get(), zone);
    near->setEnabled(false);
    ASSERT_TRUE(Physics::raycast(Vec3{0, 0, -5}, Vec3{0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), zone);
    // New and moved colliders count at once, before any step.
    BoxCollider* fresh = box("fresh", {0, 0, -1}, {1, 1, 1});
    ASSERT_TRUE(Physics::raycast(Vec3{0, 0, -5}, Vec3{0, 0, 1}, hit));
    // With near disabled, fresh is the closest box on the ray, its front face at z = -1.5.
    EXPECT_EQ(hit.collider.get(), fresh);
    fresh->transform()->setPosition({5, 0, 0});
    ASSERT_TRUE(Physics::raycast(Vec3{0, 0, -5}, Vec3{0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), zone);
}

TEST_F(Queries, RaycastFindsTheRightColliderOfABodyMadeOfSeveral) {
    // The body's own object has no collider; its shape comes from two children, and a hit must
    // name the child's collider but the parent's body.
    GameObject* table = object("table", {0, 0, 0});
    Rigidbody* rb = table->addComponent<Rigidbody>();
    rb->setIsKinematic(true);
    GameObject* left = GameObject::create("left", table);
    left->transform()->setLocalPosition({-1, 0, 0});
    left->addComponent<BoxCollider>();
    GameObject* right = GameObject::create("right", table);
    right->transform()->setLocalPosition({1, 0, 0});
    auto* rc = right->addComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3{1, 5, 0}, Vec3{0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), rc);
    EXPECT_EQ(hit.rigidbody(), rb);
    // The default box is one unit high, so its top is at 0.5.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // Along x the ray meets left at -1.5 and right at 0.5, which fixes the order of the hits.
    auto hits = Physics::raycastAll(Vec3{-5, 0, 0}, Vec3{1, 0, 0}, 20);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject(), left);
    EXPECT_EQ(hits[1].gameObject(), right);
}

TEST_F(Queries, SphereCastAllReportsEveryHitAndWhatItStartsIn) {
    BoxCollider* drop = box("drop", {0, 0, 0}, {1, 1, 1}, true);  // the cast starts inside it
    // A cast of radius 0.3 touches a fish of radius 0.1 when their centres are 0.4 apart. Both
    // fishA and fishB are 0.3 off the path and get hit, while fishC at 1.5 is missed.
    SphereCollider* fishA = sphere("fishA", {0.3f, -0.9f, 0}, 0.1f);
    SphereCollider* fishB = sphere("fishB", {-0.3f, -1.3f, 0}, 0.1f);
    sphere("fishC", {1.5f, -1, 0}, 0.1f);  // out of the swept radius
    auto hits = Physics::sphereCastAll(Vec3{0, 0.2f, 0}, 0.3f, Vec3{0, -1, 0}, 2, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.get(), drop);
    // A collider the cast starts in has no real contact, so it comes first with distance 0, a zero
    // point and a normal opposite to the cast direction.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vec3{});
    EXPECT_EQ(hits[0].normal, (Vec3{0, 1, 0}));
    EXPECT_EQ(hits[1].collider.get(), fishA);
    EXPECT_EQ(hits[2].collider.get(), fishB);
    // Centre travels until the spheres touch: the first fish's distance from the geometry.
    float dx = 0.3f, gap = 0.4f;  // centres' horizontal offset and touching distance
    // The centre drops 1.1 to the fish's height, less the vertical gap left at touch: sqrt(0.16 -
    // 0.09) is about 0.265, which gives about 0.835.
    float expectA = (0.2f + 0.9f) - std::sqrt(gap * gap - dx * dx);
    EXPECT_NEAR(hits[1].distance, expectA, 0.01f);
    EXPECT_LT(hits[1].point.y, -0.7f);
    // A length of 0.5 ends before the first fish at about 0.835, so only the box around the start
    // is left.
    EXPECT_EQ(Physics::sphereCastAll(Vec3{0, 0.2f, 0}, 0.3f, Vec3{0, -1, 0}, 0.5f, Physics::AllLayers).size(), 1u);
}

TEST_F(Queries, ColliderBoundsFollowScaleRotationAndCentre) {
    BoxCollider* b = box("b", {1, 2, 3}, {2, 1, 1});
    b->setCenter({0, 1, 0});
    b->transform()->setLocalScale({2, 2, 2});
    Bounds bb = b->bounds();
    // The centre offset is scaled as well: 2 + 1 * 2 = 4.
    EXPECT_NEAR(bb.center.y, 4, 1e-5f);
    EXPECT_NEAR(bb.size().x, 4, 1e-5f);
    EXPECT_NEAR(bb.size().y, 2, 1e-5f);
    // A quarter turn about z swaps the x and y sizes and turns the scaled offset (0, 2, 0) into
    // (-2, 0, 0), so the centre's x becomes 1 - 2 = -1.
    b->transform()->setRotation(Quat::euler(0, 0, 90));
    bb = b->bounds();
    EXPECT_NEAR(bb.size().x, 2, 1e-4f);
    EXPECT_NEAR(bb.size().y, 4, 1e-4f);
    EXPECT_NEAR(bb.center.x, -1, 1e-4f);  // the centre offset turned with the box
    SphereCollider* s = sphere("s", {0, 0, 0}, 0.5f);
    s->transform()->setLocalScale({1, 3, 1});
    // A sphere stays round under uneven scale and takes the largest axis: 0.5 * 3 = 1.5, even
    // along x where the scale is 1.
    EXPECT_NEAR(s->bounds().extents.x, 1.5f, 1e-5f);
    CapsuleCollider* c = object("c", {0, 0, 0})->addComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x, so its length of 2 shows in x and its width of 1 in y.
    c->setDirection(0);
    EXPECT_NEAR(c->bounds().size().x, 2, 1e-5f);
    EXPECT_NEAR(c->bounds().size().y, 1, 1e-5f);
    c->setEnabled(false);
    EXPECT_EQ(c->bounds(), Bounds{});
}

// Counts the presses and releases sent to its object and keeps the world point of the last press.
// It serves on a collider and on a UI image alike, so the test can tell which of them took the
// press.
struct PressProbe : Component, IPointerDownHandler, IPointerUpHandler {
    int downs = 0, ups = 0;
    Vec3 where;
    void onPointerDown(PointerEventData& e) override {
        ++downs;
        where = e.pointerCurrentRaycast.worldPosition;
    }
    void onPointerUp(PointerEventData&) override { ++ups; }
};

TEST_F(Queries, PointerPressesReachCollidersThroughTheEventSystemAfterTheUi) {
    GameObject* camGo = object("Main Camera", {0, 0, -10});
    camGo->setTag("MainCamera");
    auto* cam = camGo->addComponent<Camera>();
    cam->orthographic = false;
    camGo->addComponent<PhysicsRaycaster>();
    BoxCollider* button = box("button", {0, 0, 0}, {2, 2, 0.2f});
    auto* probe = button->gameObject()->addComponent<PressProbe>();
    step();
    Vec2 centre{270, 480};
    // Press and release are each followed by a frame, so the event system handles them one after
    // the other.
    Input::pointerDown(0, centre);
    step();
    Input::pointerUp(0, centre);
    step();
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    // The button is 0.2 deep and the camera looks from z = -10, so the face it sees is at -0.1.
    EXPECT_NEAR(probe->where.z, -0.1f, 1e-3f);
    // Off the collider nothing is pressed.
    Input::pointerDown(0, {20, 20});
    step();
    Input::pointerUp(0, {20, 20});
    step();
    EXPECT_EQ(probe->downs, 1);

    // An image over it takes the press.
    Canvas* canvas = UI::canvas("Overlay", 0);
    Image* img = UI::image(canvas->gameObject(), "cover", Color::white(), nullptr, {400, 400});
    auto* cover = img->gameObject()->addComponent<PressProbe>();
    step();
    Input::pointerDown(0, centre);
    step();
    Input::pointerUp(0, centre);
    step();
    EXPECT_EQ(cover->downs, 1);
    // The count stays at 1 because the image took this press and the collider behind it got none.
    EXPECT_EQ(probe->downs, 1);
}

}  // namespace

namespace {

TEST_F(Queries, DebugOutlinesFollowTheCollidersAndTheirKinds) {
    box("crate", {1, 2, 3}, {2, 2, 2});
    SphereCollider* s = sphere("ball", {0, 5, 0}, 0.5f, true);
    std::vector<DebugPolyline> lines;
    PhysicsDebugDraw::collect(lines);
    ASSERT_EQ(lines.size(), 6u + 3u);  // a box: two rings and four uprights; a sphere: three rings
    // The first polyline is the lower ring: y is 2 - 1 = 1, and each x lies one unit to either
    // side of the centre at 1.
    for (Vec3 p : lines[0].points) {
        EXPECT_NEAR(p.y, 1, 1e-5f);
        EXPECT_NEAR(std::fabs(p.x - 1), 1, 1e-5f);
    }
    EXPECT_EQ(lines[0].color, Color::rgba8(90, 220, 110));  // static
    // Lines come in the order the colliders were made, so index 6, after the box's six, is the
    // sphere's first ring.
    EXPECT_EQ(lines[6].color, Color::rgba8(235, 80, 220));  // trigger
    for (Vec3 p : lines[6].points) EXPECT_NEAR(Vec3::distance(p, {0, 5, 0}), 0.5f, 1e-4f);
    s->setEnabled(false);
    lines.clear();
    PhysicsDebugDraw::collect(lines);
    // A disabled collider draws nothing, which leaves the six lines of the box.
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_FALSE(DebugLines::visible);  // off unless asked
}

}  // namespace

namespace {

TEST_F(Queries, AStaticMeshColliderIsHitByRaysAndStoodOn) {
    GameObject* ground = object("ground", {0, 0, 0});
    auto* mc = ground->addComponent<MeshCollider>();
    mc->setSharedMesh(Mesh::plane(10));  // not convex: the triangles themselves
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3{1, 5, 2}, Vec3{0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), mc);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    SphereCollider* ball = sphere("ball", {1, 1, 2}, 0.25f);
    body(ball);
    // The ball falls 0.75 in about 0.4 seconds, or 20 steps, and the remaining steps let it settle
    // with its centre one radius above the plane.
    runSteps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(mc->bounds().size().x, 10, 1e-4f);
}

}  // namespace
