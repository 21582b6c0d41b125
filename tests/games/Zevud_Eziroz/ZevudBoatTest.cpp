// Boats on the physics step: motion and turning, the collision warning, the three ends with
// their timelines, the engine sound, and the dock's crane.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tween.h"
#include "games/Zevud_Eziroz/Dock.h"
#include "tests/games/Zevud_Eziroz/ZevudTestBoats.h"

namespace {

using namespace engine;
using namespace Quorvel_VazozirorEvuv;

// The tests of the three ends share a path: a boat sails until it makes contact, its end appears
// in finished as a pair of name and state, and the timeline is then checked. answerFinished has to
// come first, as it decides whether a reported end is played out.
class ZevudBoatTest : public qtest::ZevudBoatFixture {};

Vec2 pos2(const Boat* b) {
    const Vec3 p = b->transform()->position();
    return {p.x, p.y};
}

TEST_F(ZevudBoatTest, SailsAlongItsBowAndSpeedsUpTowardsMoveSpeed) {
    Boat* b = boat("Boat", {0, 0}, 90);  // bow towards -x
    b->MoveSpeed = 1;
    b->MaxMoveSpeed = 2;
    b->setMoving(true);
    EXPECT_TRUE(b->_waveParticles->isPlaying());
    step(60);  // one second: 50 physics steps
    // A physics step of 0.02 s closes 2.5 x 0.02 = 5 % of the gap between the current speed and
    // MoveSpeed, so after 50 steps 0.95^50 = 0.077 of it is left and the speed is about 0.923.
    // Throttle is measured against MaxMoveSpeed instead, which gives 0.46.
    const float expected = 1 - std::pow(1 - 2.5f * 0.02f, 50.0f);
    EXPECT_NEAR(b->currentMoveSpeed(), expected, 1e-4f);
    EXPECT_NEAR(b->Throttle(), expected / 2, 1e-4f);
    EXPECT_LT(pos2(b).x, -0.5f);
    EXPECT_NEAR(pos2(b).y, 0, 1e-3f);
    // Stopped: it stays put, the wake stops.
    b->setMoving(false);
    EXPECT_FALSE(b->_waveParticles->isPlaying());
    const Vec2 p = pos2(b);
    step(30);
    EXPECT_NEAR(Vec2::distance(pos2(b), p), 0, 0.05f);
}

TEST_F(ZevudBoatTest, RotateTowardsTakesTheFactorWithinZeroToOne) {
    struct Case {
        Vec2 direction;
        float delta;
        Vec2 heading;
    } cases[] = {
        {{1, 0}, 3, {1, 0}},                       // factor above 1: all the way
        {{1, 0}, 1, {1, 0}},
        {{1, 0}, 0.5f, {0.70710677f, 0.70710677f}},  // half way
        {{1, 0}, 0, {0, 1}},
        {{1, 0}, -2, {0, 1}},                      // below 0: not at all
        {{0, -3}, 1, {0, -1}},                     // any length: its direction
        {{0, 0}, 1, {0, 1}},                       // no direction: no turn
    };
    // As the fleet steers: the turn asked again each frame (a physics step turns a body at
    // most a quarter turn, so a reversal takes two).
    for (const auto& c : cases) {
        Boat* b = boat("Boat", {0, 0}, 0);
        step();
        // Full turns are asked four times because physics limits the turn per step. A partial
        // factor is asked once, since it takes a share of what is left: 0.5 asked twice would
        // reach 67.5 degrees, not 45.
        const int frames = c.delta >= 1 ? 4 : 1;
        for (int i = 0; i < frames; ++i) {
            b->RotateTowards(c.direction, c.delta);
            step(2);
        }
        EXPECT_NEAR(b->heading().x, c.heading.x, 1e-3f) << c.direction.x << "," << c.direction.y << " by " << c.delta;
        EXPECT_NEAR(b->heading().y, c.heading.y, 1e-3f) << c.direction.x << "," << c.direction.y << " by " << c.delta;
        // A quaternion and its negative describe the same rotation, so the absolute value is
        // compared; close to 1 means the panel has no rotation although the hull may have turned.
        EXPECT_GT(std::fabs(Quat::dot(b->_codePanel->transform()->rotation(), Quat::identity())), 0.99999f) << "the code stays upright";
        GameObject::destroy(b->gameObject());
        step();
    }
}

TEST_F(ZevudBoatTest, WarningBlinksForBodiesTaggedPlayerOrRespawnAheadOnly) {
    struct Case {
        const char* what;
        std::function<GameObject*(ZevudBoatTest&)> make;
        bool blinks;
    } cases[] = {
        {"a rock ahead", [](ZevudBoatTest& t) { return t.rock({0, 2.5f}); }, true},
        {"a rock ahead, off to the side within the radius", [](ZevudBoatTest& t) { return t.rock({0.9f, 2.5f}, 0.4f); }, true},
        {"an untagged body ahead", [](ZevudBoatTest& t) { return t.rock({0, 2.5f}, 0.6f, "Untagged"); }, false},
        {"a rock behind", [](ZevudBoatTest& t) { return t.rock({0, -2.5f}); }, false},
        {"a rock beyond the range", [](ZevudBoatTest& t) { return t.rock({0, 5.5f}); }, false},
        {"the map's edge ahead", [](ZevudBoatTest& t) { return t.strip("Edge", {0, 3}, {10, 1}, "Respawn"); }, true},
        {"an edge without a body", [](ZevudBoatTest& t) { return t.strip("Edge", {0, 3}, {10, 1}, "Respawn", false); }, false},
        {"the dock ahead", [](ZevudBoatTest& t) { return t.strip("Dock", {0, 3}, {3, 2}, "Finish"); }, false},
        {"another boat ahead", [](ZevudBoatTest& t) { return t.boat("Other", {0, 3}, 180)->gameObject(); }, true},
        {"nothing", [](ZevudBoatTest&) { return static_cast<GameObject*>(nullptr); }, false},
    };
    // A tag alone is not enough, as the edge without a body raises nothing, and neither is a body
    // alone, as the untagged one shows. The area watched has width: a rock 0.9 to the side still
    // counts.
    for (const auto& c : cases) {
        Boat* b = boat("Boat", {0, 0});
        GameObject* thing = c.make(*this);
        step(2);
        EXPECT_EQ(b->blinking(), c.blinks) << c.what;
        EXPECT_EQ(b->_light->getBool("Blinking"), c.blinks) << c.what;
        EXPECT_EQ(b->_warningAudio->isPlaying(), c.blinks) << c.what;
        GameObject::destroy(b->gameObject());
        if (thing) GameObject::destroy(thing);
        step();
    }
}

TEST_F(ZevudBoatTest, DockingStopsTheBoatAndHandsItOver) {
    answerFinished();
    Boat* b = boat("Boat", {0, 0});
    strip("Dock", {0, 3}, {3, 1}, "Finish");
    b->MoveSpeed = 2;
    b->MaxMoveSpeed = 2;
    b->setMoving(true);
    ASSERT_TRUE(rt->stepUntil([&] { return !finished.empty(); }, 600));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].second, BoatFinishState::Dock);
    EXPECT_FALSE(b->Moving());
    EXPECT_TRUE(b->finished());
    EXPECT_FALSE(b->_codePanel->activeSelf());
    // With the collider off, the finished boat can make no more contacts while the crane carries
    // it, and its end is still listed once after the second that follows.
    EXPECT_FALSE(b->getComponent<PolygonCollider2D>()->enabled());
    const Vec2 p = pos2(b);
    step(60);
    EXPECT_NEAR(Vec2::distance(pos2(b), p), 0, 1e-3f) << "the body lets the crane move it";
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ZevudBoatTest, LeavingSailsOnWhileFadingAndIsGoneFourSecondsLater) {
    answerFinished();
    Boat* b = boat("Boat", {0, 0});
    strip("Edge", {0, 2}, {10, 1}, "Respawn");
    b->MoveSpeed = 2;
    b->MaxMoveSpeed = 2;
    b->setMoving(true);
    ASSERT_TRUE(rt->stepUntil([&] { return !finished.empty(); }, 600));
    EXPECT_EQ(finished[0].second, BoatFinishState::Leave);
    EXPECT_TRUE(b->Moving());
    // The Ref turns false once the boat is destroyed. The raw pointer b does not, so it may be
    // read only while the Ref still holds.
    Ref<Boat> ref = b;
    const float y = pos2(b).y;
    advance(1);
    ASSERT_TRUE(ref);
    EXPECT_GT(pos2(b).y, y + 0.5f) << "keeps sailing";
    EXPECT_LT(b->_boatSprite->color.a, 1);
    // The checks close in on the lifetime: at 3.9 s the boat is still there but fully faded, and
    // at 4.1 s it is gone.
    advance(2.9);
    EXPECT_TRUE(ref);
    EXPECT_NEAR(b->_boatSprite->color.a, 0, 1e-4f);
    advance(0.2);
    EXPECT_FALSE(ref) << "gone 4 s after it entered the edge";
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ZevudBoatTest, CrashingExplodesSinksAndIsGoneTwoAndAHalfSecondsLater) {
    answerFinished();
    Boat* b = boat("Boat", {0, 0});
    rock({0, 2});
    b->MoveSpeed = 2;
    b->MaxMoveSpeed = 2;
    b->setMoving(true);
    ASSERT_TRUE(rt->stepUntil([&] { return !finished.empty(); }, 600));
    EXPECT_EQ(finished[0].second, BoatFinishState::Crash);
    EXPECT_FALSE(b->Moving());
    EXPECT_TRUE(b->_explosionParticles->isPlaying());
    EXPECT_FALSE(b->_lightSprite->enabled());
    EXPECT_FALSE(b->_light->enabled());
    Ref<Boat> ref = b;
    // At 0.25 s the hull is partway through shrinking from 1 to 0.5; at 0.55 s it has arrived and
    // the pivot is switched off. The boat is still there at 2.45 s and gone by 2.55 s.
    advance(0.25);
    EXPECT_GT(b->_boatSprite->transform()->localScale().x, 0.5f);
    EXPECT_LT(b->_boatSprite->transform()->localScale().x, 1);
    advance(0.3);
    EXPECT_NEAR(b->_boatSprite->transform()->localScale().x, 0.5f, 1e-3f);
    EXPECT_FALSE(b->_boatPivot->gameObject()->activeSelf());
    advance(1.9);
    EXPECT_TRUE(ref);
    advance(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ZevudBoatTest, TwoMovingBoatsThatMeetBothCrash) {
    answerFinished();
    Boat* a = boat("A", {0, -1.5f}, 0);
    Boat* c = boat("C", {0, 1.5f}, 180);
    // The boats start 3 units apart, bow to bow on one line. Both have to report their own crash,
    // so the wait is for two entries, and the exact count afterwards rules out doubles.
    for (Boat* b : {a, c}) {
        b->MoveSpeed = 1;
        b->MaxMoveSpeed = 2;
        b->setMoving(true);
    }
    ASSERT_TRUE(rt->stepUntil([&] { return finished.size() >= 2; }, 600));
    EXPECT_EQ(finished.size(), 2u);
    for (const auto& [name, state] : finished) EXPECT_EQ(state, BoatFinishState::Crash) << name;
}

TEST_F(ZevudBoatTest, EndsReachTheRoundOnceAndNotWhileStopped) {
    answerFinished(false);  // nobody plays the end: the boat keeps its state
    Boat* b = boat("Boat", {0, 0});
    rock({0, 2});
    b->MoveSpeed = 1;
    b->setMoving(false);
    step(120);
    EXPECT_TRUE(finished.empty()) << "a boat at rest ends nothing";
}

TEST_F(ZevudBoatTest, SelectionRunsTheEngineSoundAtThePitchOfTheThrottle) {
    Boat* b = boat("Boat", {0, 0});
    b->MoveSpeed = 2;
    b->MaxMoveSpeed = 2;
    b->setMoving(true);
    b->ToggleSelection(true);
    EXPECT_TRUE(b->_selection->activeSelf());
    EXPECT_TRUE(b->_throttleAudio->isPlaying());
    step(30);
    // The pitch runs from 0.8 at rest to 2.0 at full throttle. After half a second the throttle is
    // about 0.72 and the pitch near 1.67; the next check rules out a pitch stuck at its idle
    // value.
    EXPECT_NEAR(b->_throttleAudio->pitch(), 0.8f + 1.2f * b->Throttle(), 0.05f);
    EXPECT_GT(b->_throttleAudio->pitch(), 0.85f);
    b->ToggleSelection(false);
    EXPECT_FALSE(b->_selection->activeSelf());
    EXPECT_FALSE(b->_throttleAudio->isPlaying());
    // A boat without a marker ignores the selection.
    Boat* plain = boat("Plain", {5, 0});
    GameObject::destroy(plain->_selection.get());
    // The step lets the destroy take effect, so ToggleSelection finds no marker and leaves the
    // sound off.
    step();
    plain->ToggleSelection(true);
    EXPECT_FALSE(plain->_throttleAudio->isPlaying());
}

class ZevudDockTest : public qtest::ZevudBoatFixture {
protected:
    // Puts the arm's pivot at (1, 5) and the tip 2 below it, at (1, 3). The tip is a child of the
    // arm, so turning the arm swings the tip round that pivot at a radius of 2.
    void SetUp() override {
        ZevudBoatFixture::SetUp();
        GameObject* go = GameObject::create("Dock");
        go->transform()->setPosition({0, 5, 0});
        dock = go->addComponent<Dock>();
        GameObject* arm = GameObject::create("Arm", go);
        arm->transform()->setLocalPosition({1, 0, 0});
        GameObject* tip = GameObject::create("Tip", arm);
        tip->transform()->setLocalPosition({0, -2, 0});  // at rest over land behind; swung out, over the water
        dock->_craneTransform = arm->transform();
        dock->_craneTip = tip->transform();
    }
    // A boat that has docked below the dock.
    Boat* docked(const std::string& name, Vec2 at) {
        Boat* b = boat(name, at);
        step();
        b->OnFinish(BoatFinishState::Dock);
        return b;
    }
    Dock* dock = nullptr;
};

TEST_F(ZevudDockTest, CraneLiftsTheBoatOnItsTimeline) {
    Boat* b = docked("Boat", {3, 1});
    Ref<Boat> ref = b;
    // Read before the lift begins, because the tip moves with the arm while the boat is brought to
    // where the tip stood.
    const Vec3 tipAtStart = dock->_craneTip->position();
    dock->AddBoat(b);
    step();
    EXPECT_TRUE(dock->lifting());
    // Waits just past the first third of a second, by which time the turn is done. From (3, 1) to
    // (1, 3) the bow has to point along (-0.71, 0.71).
    advance(2.0 / 6 + 0.02);
    // Bow towards the crane's tip as it stood when the lift began.
    const Vec3 from = b->transform()->position();
    Vec2 toTip{tipAtStart.x - from.x, tipAtStart.y - from.y};
    toTip = toTip.normalized();
    EXPECT_NEAR(Vec2::dot(b->heading(), toTip), 1, 1e-2f);
    // About one second in, two motions have met: the boat is at the tip's old place and the arm is
    // at its pickup angle.
    advance(1 - 2.0 / 6);
    EXPECT_NEAR(Vec3::distance(b->transform()->position(), tipAtStart), 0, 1e-2f);
    EXPECT_NEAR(dock->armAngle(), Dock::kPickupAngle, 1e-2f);
    // At about 1.2 s the boat has grown and hangs on the arm. By 2.2 s the arm is back at 0 and
    // the boat is hidden under the dock, and about a second later it is destroyed.
    advance(1.0 / 6 + 0.02);
    EXPECT_NEAR(b->transform()->localScale().x, 1.2f, 1e-2f);
    EXPECT_EQ(b->transform()->parent(), dock->_craneTransform.get()) << "hangs on the arm";
    advance(1);
    EXPECT_FALSE(dock->lifting());
    EXPECT_NEAR(dock->armAngle(), 0, 1e-3f);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "hidden once lifted";
    EXPECT_EQ(b->transform()->parent(), dock->transform());
    EXPECT_EQ(dock->heldBoat(), nullptr);
    advance(1.05);
    EXPECT_FALSE(ref);
}

TEST_F(ZevudDockTest, ASecondBoatCancelsTheLiftAndTheFirstVanishesAtOnce) {
    Boat* first = docked("First", {3, 1});
    Boat* second = docked("Second", {-3, 1});
    Ref<Boat> firstRef = first, secondRef = second;
    dock->AddBoat(first);
    advance(0.8);
    // Makes sure the arm is well out, so that the 0 found below comes from the cancel.
    ASSERT_LT(dock->armAngle(), -10);
    dock->AddBoat(second);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), dock->transform());
    EXPECT_EQ(dock->heldBoat(), second);
    EXPECT_TRUE(dock->lifting());
    EXPECT_NEAR(dock->armAngle(), 0, 1e-3f) << "the crane starts over";
    // The first boat's removal runs on for its own second, apart from the second boat's new lift,
    // which takes until about 2.2 s after it began.
    advance(1.05);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(secondRef);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    advance(1.2);
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(ZevudDockTest, InitializeCancelsALiftAndADockBeingDestroyedTouchesNothing) {
    Boat* b = docked("Boat", {3, 1});
    Ref<Boat> ref = b;
    dock->AddBoat(b);
    advance(0.5);
    dock->Initialize();
    EXPECT_FALSE(dock->lifting());
    EXPECT_NEAR(dock->armAngle(), 0, 1e-3f);
    EXPECT_FALSE(b->gameObject()->activeSelf());

    Boat* other = docked("Other", {-3, 1});
    dock->AddBoat(other);
    // At 0.3 s the boat does not hang on the arm yet, so it is no child of the dock, and
    // destroying the dock's objects leaves it alive where it was.
    advance(0.3);
    const Vec3 p = other->transform()->position();
    GameObject::destroy(dock->gameObject());
    step(3);
    ASSERT_TRUE(other->alive());
    EXPECT_TRUE(other->gameObject()->activeSelf()) << "no reset while the dock goes";
    EXPECT_EQ(other->transform()->parent(), nullptr);
    EXPECT_NEAR(Vec3::distance(other->transform()->position(), p), 0, 1e-4f) << "its lift stopped with it";
}

} // namespace
