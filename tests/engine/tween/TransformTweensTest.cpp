// Transform shortcuts: moves, scales, punches, shakes, jumps, paths with look-ahead.
#include <cmath>
#include <vector>

#include "tests/engine/tween/TweenProbe.h"

using namespace engine;

namespace {

// Runs the transform shortcuts at 60 frames a second and compares positions, scales and rotations
// with values worked out for chosen frames. Linear easing makes the midpoints simple fractions of
// the way. Where a motion has no simple value at a given frame, as with punches and shakes, an
// onUpdate callback records extremes along the way and the test checks those bounds together with
// the return to the start.
class TransformTweens : public qtest::TweenFixture {
protected:
    Transform* object(const char* name, Vec3 at = {}) {
        Transform* t = GameObject::create(name)->transform();
        t->setLocalPosition(at);
        return t;
    }
};

// Compares each component on its own, so a failure names the axis that is off.
void expectVec(Vec3 got, Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TEST_F(TransformTweens, MovesAndScales) {
    Transform* parent = object("parent", {10, 0, 0});
    Transform* child = GameObject::create("child", parent->gameObject())->transform();
    Transform* a = object("a", {1, 2, 3});
    tweenMove(child, {20, 4, 0}, 1).setEase(Ease::Linear);      // world: local 0 -> 10
    tweenMoveY(a, 6, 1).setEase(Ease::Linear);                 // x and z untouched
    tweenScale(a, 3, 1).setEase(Ease::Linear);
    Transform* s = object("s");
    tweenLocalMove(s, {2.6f, 0, 0}, 1, /*snapping*/ true).setEase(Ease::Linear);
    toFrame(30);
    expectVec(child->position(), {15, 2, 0});
    // The world target 20 is 10 in the parent's space because the parent stands at x = 10; halfway
    // the child is at local 5 and world 15.
    expectVec(child->localPosition(), {5, 2, 0});
    expectVec(a->localPosition(), {1, 4, 3});
    expectVec(a->localScale(), {2, 2, 2});
    EXPECT_FLOAT_EQ(s->localPosition().x, 1);  // 1.3 snapped
    toFrame(60);
    expectVec(child->position(), {20, 4, 0});
    expectVec(a->localScale(), {3, 3, 3});
    // The target 2.6 is itself snapped, so the tween ends on 3.
    EXPECT_FLOAT_EQ(s->localPosition().x, 3);
}

TEST_F(TransformTweens, PunchSpringsBackToTheStart) {
    Transform* t = object("t", {1, 1, 0});
    t->setLocalScale({1, 1, 1});
    float maxX = 0, minX = 0;
    tweenPunchScale(t, {0.2f, 0.2f, 0}, 1, 4, 0.5f).onUpdate([&] {
        float x = t->localScale().x - 1;
        maxX = std::max(maxX, x);
        minX = std::min(minX, x);
    });
    Transform* p = object("p", {1, 1, 0});
    tweenPunchPosition(p, {0, 1, 0}, 0.5f, 0, 1);  // one swing out and back
    toFrame(15);
    // Halfway through its 0.5 seconds the position is 1 + 1 = 2, the start plus the whole punch.
    EXPECT_NEAR(p->localPosition().y, 2, 1e-3f);  // the first swing reaches the full punch
    toFrame(60);
    EXPECT_NEAR(maxX, 0.2f, 2e-3f);
    // That is -0.08, against 0.2 for the first swing.
    EXPECT_NEAR(minX, -0.2f * 0.8f * 0.5f, 2e-3f);  // the swing back, lower and scaled by the elasticity
    expectVec(t->localScale(), {1, 1, 1});
    expectVec(p->localPosition(), {1, 1, 0});
}

TEST_F(TransformTweens, ShakeStaysWithinStrengthAndEndsAtStart) {
    Transform* t = object("t", {5, 5, 0});
    float maxOff = 0;
    tweenShakePosition(t, 1, 0.5f, 10, 90).onUpdate([&] {
        Vec3 off = t->localPosition() - Vec3{5, 5, 0};
        maxOff = std::max({maxOff, std::fabs(off.x), std::fabs(off.y)});
        EXPECT_FLOAT_EQ(off.z, 0);
    });
    Transform* r = object("r");
    tweenShakeRotation(r, 0.5f, 30, 9, 30);
    toFrame(15);
    // Shows that the shake really moves the object; the upper bound below would also hold for one
    // that stands still.
    EXPECT_GT(maxOff, 0.05f);
    toFrame(60);
    EXPECT_LE(maxOff, 0.5f + 1e-4f);
    expectVec(t->localPosition(), {5, 5, 0});
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(Quat::dot(r->localRotation(), Quat::identity())), 1, 1e-5f);
}

TEST_F(TransformTweens, JumpArcs) {
    Transform* t = object("t");
    // Two jumps of height 2 share the second and the 4 units: each lasts 30 frames, covers 2 units
    // and peaks halfway, at frames 15 and 45.
    tweenJump(t, {4, 0, 0}, 2, 2, 1).setEase(Ease::Linear);
    toFrame(15);
    expectVec(t->position(), {1, 2, 0});  // top of the first arc
    toFrame(30);
    expectVec(t->position(), {2, 0, 0});  // landed between the arcs
    toFrame(45);
    expectVec(t->position(), {3, 2, 0});
    toFrame(60);
    expectVec(t->position(), {4, 0, 0});
}

TEST_F(TransformTweens, PathAtConstantSpeedWithLookAhead) {
    Transform* t = object("t");
    std::vector<int> reached;
    PathOptions o;
    o.mode = PathMode::Sidescroller2D;
    o.lookAhead = 0.01f;
    o.onWaypoint = [&](int i) { reached.push_back(i); };
    // 3 long then 1 up: 4 units at 2 units per second.
    tweenPath(t, {{3, 0, 0}, {3, 1, 0}}, 2, o).setSpeedBased().setEase(Ease::Linear);
    toFrame(30);
    expectVec(t->position(), {1, 0, 0});
    EXPECT_NEAR(t->eulerAngles().z, 0, 1e-2f);  // facing along +x
    // At 1.75 seconds and 2 units per second the object has gone 3.5 units: the 3 along x and 0.5
    // of the leg upwards.
    toFrame(105);
    expectVec(t->position(), {3, 0.5f, 0});
    EXPECT_NEAR(t->eulerAngles().z, 90, 1e-2f);  // turned up the second leg
    toFrame(120);
    expectVec(t->position(), {3, 1, 0});
    // Two points were passed in but three indices arrive: 0 stands for the starting position.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));

    // A curved path passes through its waypoints.
    Transform* c = object("c");
    PathOptions curved;
    curved.type = PathType::CatmullRom;
    bool sawMid = false;
    tweenPath(c, {{2, 2, 0}, {4, 0, 0}}, 1, curved).setEase(Ease::Linear).onUpdate([&] {
        // Frames sample the curve at separate points, so the test asks for a near pass and not an
        // exact hit.
        if (Vec3::distance(c->position(), {2, 2, 0}) < 0.1f) sawMid = true;
    });
    // The curved path began at frame 120 and takes 60 frames, so it has ended by 180.
    toFrame(200);
    EXPECT_TRUE(sawMid);
    expectVec(c->position(), {4, 0, 0});
}

TEST_F(TransformTweens, LookAtAndQuaternion) {
    Transform* t = object("t");
    tweenLookAt(t, {10, 0, 0}, 1);
    Transform* q = object("q");
    tweenLocalRotateQuaternion(q, Quat::euler(0, 0, 90), 1).setEase(Ease::Linear);
    toFrame(30);
    // Half the time of a linear turn gives half the angle, 45 of 90 degrees.
    EXPECT_NEAR(q->localEulerAngles().z, 45, 1e-2f);
    toFrame(60);
    // The target lies along +x from the origin, so the forward axis has to end on that direction.
    expectVec(t->forward(), {1, 0, 0});
}

} // namespace
