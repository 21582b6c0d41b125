/*
 * Prints a trace of one opponent serve over 150 frames for reading by eye: motion of ball and
 * opponent, match state, and contacts as they happen. The listeners and recorders are attached
 * before the serve starts, so its first contact is printed too. Its one assertion is that the
 * match started.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/Collider.h"
#include "tests/games/Table_Tennis/Q55Fixture.h"
namespace {
struct Rec : engine::Component { void onCollisionEnter(const engine::Collision& c) override { printf("  REC enter %s\n", c.gameObject ? c.gameObject->name().c_str() : "?"); } void onTriggerEnter(engine::Collider* c) override { printf("  REC trig %s\n", c->name().c_str()); } };
class Q55DebugTest : public qtest::Q55Fixture {};
TEST_F(Q55DebugTest, Trace) {
    Q55_MainController* g = startMatch(3);
    ASSERT_TRUE(g);
    Q55_BallController& b = ball(g);
    b.onBallCollided.add([&](const engine::Collision& c) { printf("  contact %s\n", c.gameObject->name().c_str()); });
    b.onBallOutOfBounds.add([&] { printf("  out\n"); });
    b.gameObject()->addComponent<Rec>();
    opponent(g).gameObject()->addComponent<Rec>();
    b.SetOpponentServing();
    for (int i = 0; i < 150; ++i) {
        step();
        auto p = b.transform()->position();
        auto v = b.rb->velocity();
        auto o = opponent(g).transform()->position();
        // Every fifth frame, and each one from 56 to 62, where the trace is denser.
        if (i % 5 == 0 || (i>=56 && i <= 62)) printf("%3d ball %.2f %.2f %.2f v %.2f %.2f %.2f kin %d grav %d opp %.2f %.2f %.2f state %d\n", i, p.x, p.y, p.z, v.x, v.y, v.z, b.rb->isKinematic(), b.rb->useGravity(), o.x, o.y, o.z, (int)match(g).State());
    }
}
}
