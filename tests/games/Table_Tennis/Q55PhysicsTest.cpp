// Q55's physics in the real scene, headless: the opponent's return lands on the player's
// half, a fast ball does not pass through the racket, the racket follows the touch over the
// touch surface, and the camera moves toward the path point on the ball's side.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/Table_Tennis/Q55_CameraController.h"
#include "tests/games/Table_Tennis/Q55Fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class Q55PhysicsTest : public qtest::Q55Fixture {
protected:
    // The screen point whose ray meets the touch surface at (x, 0.5, z).
    static engine::Vec2 touchPoint(float x, float z) {
        return screenPointOfWorld(*gameCamera(), {x, Q55_SceneBuilder::sceneData().touchCenter.y, z});
    }
};

TEST_F(Q55PhysicsTest, TheOpponentsReturnLandsOnThePlayersHalf) {
    Q55_MainController* g = startMatch(3);
    ASSERT_TRUE(g);
    Q55_BallController& b = ball(g);
    Q55_MatchController& m = match(g);
    int onPlayerHalf = 0, elsewhere = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        reseed(seed);
        GameObject* first = nullptr;
        auto h = b.onBallCollided.add([&](const engine::Collision& c) {
            GameObject* o = c.gameObject.get();
            if (!first && (o == m.tablePlayerSide.get() || o == m.tableOpponentSide.get() || o == m.net.get())) first = o;
        });
        b.SetOpponentServing();
        ASSERT_TRUE(rt->stepUntil([&] { return first != nullptr; }, 300)) << "seed " << seed;
        b.onBallCollided.remove(h);
        ++(first == m.tablePlayerSide.get() ? onPlayerHalf : elsewhere);
    }
    EXPECT_EQ(onPlayerHalf, 8);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(Q55PhysicsTest, AFastBallDoesNotPassThroughTheRacket) {
    Q55_MainController* g = startMatch(3);
    ASSERT_TRUE(g);
    Q55_BallController& b = ball(g);
    Q55_MatchController& m = match(g);
    press(touchPoint(0, -5));
    step(3);
    const Vec3 racket = m.player->transform()->position();
    ASSERT_NEAR(racket.z, -5, 0.02f);
    int racketContacts = 0;
    b.onBallCollided.add([&](const engine::Collision& c) { racketContacts += c.gameObject.get() == m.player.get(); });
    // Straight at the racket at the top speed, no gravity: 0.3 a step, as thick as the ball.
    b.rb->setIsKinematic(true);
    b.transform()->setPosition({0.1f, 1.5f, -1});
    b.rb->setIsKinematic(false);
    b.rb->setUseGravity(false);
    b.rb->setVelocity({0, 0, -15});
    float nearest = 10;
    for (int i = 0; i < 30; ++i) {
        step();
        nearest = std::min(nearest, b.transform()->position().z);
    }
    EXPECT_EQ(racketContacts, 1);
    EXPECT_GT(nearest, racket.z);  // never behind the racket's face
    EXPECT_GT(b.rb->velocity().z, 5);  // sent back
    release(touchPoint(0, -5));
}

TEST_F(Q55PhysicsTest, TheRacketFollowsTheTouchOverTheTouchSurface) {
    Q55_MainController* g = startMatch(3);
    ASSERT_TRUE(g);
    engine::Transform* racket = match(g).player->transform();
    const float offsetY = 1;
    const float surfaceY = Q55_SceneBuilder::sceneData().touchCenter.y;
    press(touchPoint(0, -4));
    for (auto [x, z] : {std::pair{0.0f, -4.0f}, {-3.2f, -1.5f}, {4.2f, -6.6f}, {-4.2f, -6.6f}, {1.5f, -0.4f}}) {
        moveTo(touchPoint(x, z));
        step(2);
        const Vec3 p = racket->position();
        EXPECT_NEAR(p.x, x, 0.02f) << x << " " << z;
        EXPECT_NEAR(p.y, surfaceY + offsetY, 0.02f) << x << " " << z;
        EXPECT_NEAR(p.z, z, 0.02f) << x << " " << z;
        // Its face toward the point over the far end, its handle leaning to the middle.
        EXPECT_LT(Vec3::distance(racket->forward(), (Vec3{0, 2, 3} - p).normalized()), 1e-3f) << x << " " << z;
        EXPECT_NEAR(racket->eulerAngles().z, std::fmod(std::atan2(1.0f, p.x) * engine::kRad2Deg + 360, 360.0f), 0.05f);
    }
    // Off the surface (the far end, the sky) the racket stays where it was, and without a
    // touch too.
    const Vec3 before = racket->position();
    moveTo(touchPoint(0, 5));
    step(2);
    moveTo({270, 900});
    step(2);
    EXPECT_NEAR(Vec3::distance(racket->position(), before), 0, 1e-3f);
    release({270, 900});
    step(5);
    EXPECT_NEAR(Vec3::distance(racket->position(), before), 0, 1e-3f);
}

TEST_F(Q55PhysicsTest, TheCameraMovesTowardThePathPointOfTheBallsSide) {
    Q55_MainController* g = startMatch(3);
    ASSERT_TRUE(g);
    Q55_BallController& b = ball(g);
    engine::Transform* cam = gameCamera()->transform();
    b.rb->setIsKinematic(true);
    auto lookError = [&] {
        const Vec3 toTarget = (Q55_CameraController::kLookAt - cam->position()).normalized();
        return Vec3::distance(cam->forward(), toTarget);
    };
    for (float x : {-3.0f, 3.0f, 0.0f}) {
        b.transform()->setPosition({x, 1, -3});
        advance(2.5);
        const float expected = x < -1.5f ? -2.5f : (x > 1.5f ? 2.5f : 0.0f);
        EXPECT_NEAR(cam->position().x, expected, 0.5f) << x;
        EXPECT_NEAR(cam->position().y, 8, 0.3f) << x;
        EXPECT_LT(lookError(), 0.01f) << x;
        EXPECT_NEAR(cam->eulerAngles().z, 0, 0.01f) << x;
    }
    // A ball beyond z 2.25 starts no move: the last one (toward the middle) runs out.
    b.transform()->setPosition({3, 1, 4});
    advance(2.5);
    EXPECT_NEAR(cam->position().x, 0, 0.02f);
}

} // namespace
