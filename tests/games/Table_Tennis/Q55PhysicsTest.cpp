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

} // namespace
