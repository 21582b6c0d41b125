// Queries: rays, casts and overlaps with masks and triggers, the fixed order of overlap
// results, camera rays through screen points, and what colliders report of their shape.
#include <gtest/gtest.h>

#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2DDebugDraw.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/physics2d/Physics2DTestSupport.h"

using namespace engine;

namespace {

class Queries : public qtest::Physics2DFixture {
protected:
    std::string name(const RaycastHit2D& h) { return h ? h.gameObject()->name() : "none"; }
    std::string name(const Collider2D* c) { return c ? c->gameObject()->name() : "none"; }
    SpriteRenderer* sprite(Component* on, int order, const std::string& layer = "Default") {
        auto* r = on->gameObject()->addComponent<SpriteRenderer>();
        r->sprite = SpriteFactory::white();
        r->sortingOrder = order;
        r->setSortingLayerName(layer);
        return r;
    }
};

TEST_F(Queries, RaysFindTheFirstHitAndSkipMaskedLayers) {
    int water = LayerMask::nameToLayer("Water");
    box("Near", {2, 0}, {1, 1});
    box("Pool", {4, 0}, {1, 1})->gameObject()->setLayer(water);
    box("Far", {6, 0}, {1, 1});
    box("Hidden", {1, 3}, {1, 1})->gameObject()->setLayer(Layers::IgnoreRaycast);
    box("Sensor", {1, -3}, {1, 1}, true);

    RaycastHit2D hit = Physics2D::raycast({0, 0}, {1, 0});
    EXPECT_EQ(name(hit), "Near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_EQ(name(Physics2D::raycast({0, 0}, {1, 0}, 10, LayerMask::getMask("Water"))), "Pool");
    EXPECT_EQ(name(Physics2D::raycast({0, 0}, {1, 0}, 1.4f)), "none");  // too short
    EXPECT_EQ(name(Physics2D::raycast({0, 0}, {1, 0}, 10, ~LayerMask::getMask("Default"))), "Pool");

    auto all = Physics2D::raycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(name(all[0]), "Near");
    EXPECT_EQ(name(all[1]), "Pool");
    EXPECT_EQ(name(all[2]), "Far");
    EXPECT_LT(all[1].distance, all[2].distance);

    // The "Ignore Raycast" layer is left out by default, hit when asked for.
    EXPECT_EQ(name(Physics2D::raycast({1, 0}, {0, 1})), "none");
    EXPECT_EQ(name(Physics2D::raycast({1, 0}, {0, 1}, 10, Physics2D::AllLayers)), "Hidden");
    // Triggers are hit while queries hit triggers.
    EXPECT_EQ(name(Physics2D::raycast({1, 0}, {0, -1})), "Sensor");
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(name(Physics2D::raycast({1, 0}, {0, -1})), "none");
    Physics2D::queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at once.
    RaycastHit2D inside = Physics2D::raycast({2, 0}, {1, 0});
    EXPECT_EQ(name(inside), "Near");
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(inside.normal, Vec2(-1, 0));
    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(name(Physics2D::raycast({2, 0}, {1, 0})), "Pool");
}

TEST_F(Queries, CastsReportDistanceNormalAndStartOverlaps) {
    auto* floor = box("Floor", {0, 0}, {10, 1});  // top at 0.5
    floor->gameObject()->setLayer(LayerMask::nameToLayer("Water"));
    box("Crate", {3, 1.5f}, {1, 1});

    RaycastHit2D c = Physics2D::circleCast({0, 3}, 0.5f, {0, -1}, 10);
    EXPECT_EQ(name(c), "Floor");
    EXPECT_NEAR(c.distance, 2.0f, 0.02f);  // the circle's bottom reaches the floor's top
    EXPECT_NEAR(c.normal.y, 1, 1e-3f);
    EXPECT_NEAR(c.point.y, 0.5f, 0.02f);
    EXPECT_NEAR(c.centroid.y, 1.0f, 0.02f);

    // A box cast just above the floor finds it within 0.35 on its layer only.
    RaycastHit2D g = Physics2D::boxCast({0, 0.7f}, {1.2f, 0.15f}, 0, {0, -1}, 0.35f, LayerMask::getMask("Water"));
    EXPECT_EQ(name(g), "Floor");
    EXPECT_FALSE(Physics2D::boxCast({0, 0.7f}, {1.2f, 0.15f}, 0, {0, -1}, 0.35f, LayerMask::getMask("Default")));
    EXPECT_FALSE(Physics2D::boxCast({0, 2.0f}, {1.2f, 0.15f}, 0, {0, -1}, 0.35f, LayerMask::getMask("Water")));

    // Circle cast all: the crate overlapping at the start comes first, at distance 0.
    auto all = Physics2D::circleCastAll({3, 2}, 0.6f, {0, -1}, 3, Physics2D::AllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(name(all[0]), "Crate");
    EXPECT_EQ(all[0].distance, 0);
    EXPECT_EQ(name(all[1]), "Floor");
    EXPECT_GT(all[1].distance, 0);
    EXPECT_EQ(all[1].rigidbody(), nullptr);
}

TEST_F(Queries, OverlapsComeTopmostFirstThenNewest) {
    auto* low = box("Low", {0, 0}, {2, 2});
    auto* high = box("High", {0.5f, 0}, {2, 2});
    auto* bare = box("Bare", {0, 0.5f}, {2, 2});  // no renderer: below every drawn one
    auto* newest = box("Newest", {-0.5f, 0}, {2, 2});
    sprite(low, 0);
    sprite(high, 5);
    sprite(newest, 0);
    EXPECT_EQ(name(Physics2D::overlapPoint({0, 0})), "High");
    auto all = Physics2D::overlapPointAll({0, 0});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(name(all[1]), "Newest");  // same order as Low, made later
    EXPECT_EQ(name(all[2]), "Low");
    EXPECT_EQ(name(all[3]), "Bare");
    // A later sorting layer is above any order on an earlier one.
    SortingLayers::add("Front");
    high->gameObject()->getComponent<SpriteRenderer>()->sortingOrder = -100;
    sprite(bare, -100, "Front");
    EXPECT_EQ(name(Physics2D::overlapPoint({0, 0})), "Bare");

    EXPECT_EQ(name(Physics2D::overlapPoint({5, 5})), "none");
    auto right = Physics2D::overlapCircleAll({1.9f, 0}, 0.5f);  // only High reaches past x 1
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(name(right[0]), "High");
    EXPECT_EQ(name(Physics2D::overlapBox({0, -0.95f}, {4, 0.1f}, 0)), "Newest");  // Bare starts at -0.5
    EXPECT_EQ(Physics2D::overlapBoxAll({0, 2.4f}, {0.2f, 0.2f}, 45).size(), 0u);
    // Radius changed at run time: seen by the next query.
    auto* dot = ball("Dot", {10, 0}, 0.1f);
    EXPECT_EQ(name(Physics2D::overlapPoint({10.4f, 0})), "none");
    dot->setRadius(0.5f);
    EXPECT_EQ(name(Physics2D::overlapPoint({10.4f, 0})), "Dot");
    // Disabled colliders are out of every query.
    dot->setEnabled(false);
    EXPECT_EQ(name(Physics2D::overlapPoint({10, 0})), "none");
}

TEST_F(Queries, CameraRaysPickCollidersThroughScreenPoints) {
    auto* camGo = object("Camera", {0, 0});
    camGo->transform()->setPosition({0, 0, -10});
    auto* cam = camGo->addComponent<Camera>();
    auto* near = box("NearCard", {1, 1}, {1, 1});
    auto* far = box("FarCard", {1, 1}, {1, 1});
    far->transform()->setPosition({1, 1, 5});
    int control = Layers::add("Control");
    auto* knob = ball("Knob", {-2, -2}, 0.5f);
    knob->gameObject()->setLayer(control);

    Vec3 screen = cam->worldToScreenPoint({1, 1, 0});
    Ray ray = cam->screenPointToRay(screen);  // from the near plane
    RaycastHit2D hit = Physics2D::getRayIntersection(ray, 20);
    EXPECT_EQ(name(hit), "NearCard");
    EXPECT_NEAR(hit.point.x, 1, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_NEAR(hit.distance, 0 - ray.origin.z, 1e-3f);
    auto both = Physics2D::getRayIntersectionAll(ray, 20);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(name(both[1]), "FarCard");
    EXPECT_NEAR(both[1].distance, 5 - ray.origin.z, 1e-3f);
    // The distance limit and the mask hold.
    near->setEnabled(false);
    EXPECT_EQ(name(Physics2D::getRayIntersection(cam->screenPointToRay(screen), 12)), "none");
    Vec3 knobAt = cam->worldToScreenPoint({-2, -2, 0});
    EXPECT_EQ(name(Physics2D::getRayIntersection(cam->screenPointToRay(knobAt), 20, LayerMask::of(control))), "Knob");
    EXPECT_EQ(name(Physics2D::getRayIntersection(cam->screenPointToRay(knobAt), 20, LayerMask::of(0))), "none");
    // A perspective camera looking at the plane at an angle still finds it.
    cam->orthographic = false;
    camGo->transform()->setPosition({0, -6, -8});
    camGo->transform()->lookAt({-2, -2, 0});
    Vec3 s = cam->worldToScreenPoint({-2, -2, 0});
    RaycastHit2D p = Physics2D::getRayIntersection(cam->screenPointToRay(s), 50, LayerMask::of(control));
    EXPECT_EQ(name(p), "Knob");
    EXPECT_NEAR(p.point.x, -2, 1e-2f);
    EXPECT_NEAR(p.point.y, -2, 1e-2f);
}

TEST_F(Queries, ShapesReportBoundsClosestPointsAndOutlines) {
    auto* b = box("Box", {1, 2}, {2, 1});
    b->transform()->setLocalScale({2, 1, 1});
    b->setOffset({0.5f, 0});
    Bounds bb = b->bounds();
    EXPECT_NEAR(bb.center.x, 2, 1e-4f);
    EXPECT_NEAR(bb.extents.x, 2, 1e-4f);
    EXPECT_NEAR(bb.extents.y, 0.5f, 1e-4f);
    Vec2 cp = b->closestPoint({10, 2});
    EXPECT_NEAR(cp.x, 4, 1e-3f);
    EXPECT_NEAR(cp.y, 2, 1e-3f);
    EXPECT_EQ(b->closestPoint({2, 2}), Vec2(2, 2));  // inside: the point itself
    Vec3 bc = bb.closestPoint({10, 10, 0});
    EXPECT_NEAR(bc.x, 4, 1e-4f);
    EXPECT_NEAR(bc.y, 2.5f, 1e-4f);

    auto* c = ball("Ball", {0, -5}, 1);
    Vec2 onCircle = c->closestPoint({3, -5});
    EXPECT_NEAR(onCircle.x, 1, 1e-3f);
    EXPECT_NEAR(c->bounds().size().x, 2, 1e-4f);

    // A concave outline: the notch of an L is empty.
    auto* l = object("L", {10, 0})->addComponent<PolygonCollider2D>();
    l->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(l->overlapPoint({10.5f, 1.5f}));
    EXPECT_TRUE(l->overlapPoint({11.5f, 0.5f}));
    EXPECT_FALSE(l->overlapPoint({11.5f, 1.5f}));
    EXPECT_NEAR(l->bounds().size().y, 2, 1e-4f);

    // A capsule: round ends, straight sides.
    auto* cap = object("Capsule", {-10, 0})->addComponent<CapsuleCollider2D>();
    cap->setSize({1, 3});
    EXPECT_TRUE(cap->overlapPoint({-10, 1.45f}));
    EXPECT_FALSE(cap->overlapPoint({-10.45f, 1.45f}));  // outside the rounded end
    EXPECT_TRUE(cap->overlapPoint({-10.45f, 0}));
    EXPECT_NEAR(cap->bounds().size().y, 3, 1e-4f);

    // Scaled to nothing (a pop animation): no shape, no hits, no crash.
    b->transform()->setLocalScale({0, 0, 1});
    EXPECT_FALSE(b->overlapPoint({2, 2}));
    b->transform()->setLocalScale({1, 1, 1});
    EXPECT_TRUE(b->overlapPoint({1.5f, 2}));

    // The debug outline of a box is its four corners.
    std::vector<DebugPolyline> outlines;
    Physics2DDebugDraw::collect(outlines);
    bool found = false;
    for (auto& o : outlines) {
        if (o.points.size() != 4) continue;
        float minX = 1e9f, maxX = -1e9f;
        for (Vec3 p : o.points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        if (std::fabs(minX - 0.5f) < 1e-3f && std::fabs(maxX - 2.5f) < 1e-3f) found = true;
    }
    EXPECT_TRUE(found);
}

} // namespace
