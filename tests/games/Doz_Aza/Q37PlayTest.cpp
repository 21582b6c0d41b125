// Q37 in its scene on the simulated clock: whole plays (three level rises steering at the
// star; flying into missiles until the plane explodes) and the plane, pick-ups, missiles,
// rockets and flares on their own.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>
#include <limits>

#include "core/scene/QSceneManager.h"
#include "engine/core/Transform.h"
#include "games/Doz_Aza/Q37Collectible.h"
#include "games/Doz_Aza/Q37_Background.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Missile.h"
#include "games/Doz_Aza/Q37_Player.h"
#include "games/Doz_Aza/Q37_Rocket.h"
#include "games/Doz_Aza/Q37_SceneBuilder.h"
#include "games/Doz_Aza/Q37_StarCollectible.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// The one key for the scene, the saved statistics and their descriptions. Loading and checking go
// through the same id, so each test reads back what its own play stored.
constexpr const char* kId = "Doz_Aza";

// Drives the real scene through the harness. The helpers work on a running controller, so a test
// has to check that its game started before it calls them.
class Q37PlayTest : public qtest::ControllerGameHarness {
protected:
    // The base's set-up runs first, then the scene is registered, so that the tests can load it by
    // kId.
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q37_SceneBuilder::registerScene();
    }
    static Q37_StarCollectible* star() { return game<Q37_StarCollectible>(); }
    static Vec3 planeAt(const Q37_MainController& g) { return g.plane->transform()->position(); }
    static float speedOf(const Q37_MainController& g) { return g.plane->rb->velocity().length(); }

    // The joystick pushed towards a world direction (a finger on it), or let go (zero).
    void steer(const Q37_MainController& g, Vec2 direction) { pushJoystick(g.plane->joystick->gameObject(), direction); }

    // Makes a missile with the game's own factory instead of waiting for the spawn schedule. The
    // controller and the plane are linked by hand, before the next step runs the missile. The
    // caller can hold the result in a Ref, which turns false once the missile is destroyed.
    Q37_Missile* missileAt(Q37_MainController& g, Vec3 at) {
        Q37_Missile* m = g.missileInstance(g.cloneParent.get());
        m->transform()->setPosition(at);
        m->mc = &g;
        m->player = g.plane;
        return m;
    }
    static IQRealtimeDB::StatData statsOf(const Q37_MainController& g) { return g.statValues(); }
    // The values have to come from a snapshot taken while the controller still exists. The
    // descriptions are fixed, so they are compared with literal text, including the trailing space
    // in the first one.
    void expectStatsSaved(const IQRealtimeDB::StatData& expected) {
        EXPECT_EQ(lastStats(kId), expected);
        const IQRealtimeDB::StatDescriptions descriptions{{"0-numberOfCollectedStars", "Collected Stars "},
                                                          {"1-flyTime", "Fly time"},
                                                          {"2-cleanFlyTime", "Fly time without getting hit"},
                                                          {"3-numberOfRocketsEscaped", "Number of rockets escaped"},
                                                          {"4-numberOfHitsTotal", "Number of rockets hit"}};
        EXPECT_EQ(lastStatDescriptions(kId), descriptions);
    }
};

// From level 1 the three rises need 3, 4 and 5 stars. That makes 12 stars in all, and the end
// result is level 4 with score 500.
TEST_F(Q37PlayTest, SteeringAtTheStarRisesThreeLevels) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 1);
    IQRealtimeDB::StatData atEnd;
    // The loop has no step of its own and relies on steer to move the clock. The star is looked up
    // again on each pass, since a collected one may have been replaced.
    while (g && !g->playEnded()) {
        Q37_StarCollectible* s = star();
        ASSERT_TRUE(s);
        const Vec3 d = s->transform()->position() - planeAt(*g);
        steer(*g, {d.x, d.y});
        if (g->plane->exploded) break;
        // A limit in game time: a play that gets stuck fails at the playEnded check below instead
        // of looping forever.
        if (g->timeCount > 240) break;
        atEnd = statsOf(*g);
    }
    ASSERT_TRUE(g);
    // Checked before playEnded, so that a lost flight is reported with its level and not just as a
    // play that did not end.
    ASSERT_FALSE(g->plane->exploded) << "the plane was shot down at level " << levelOf(*g);
    ASSERT_TRUE(g->playEnded());
    // Read again after the loop, because the last pass may have ended the play by a break or by
    // the final star. It has to happen before the hand-over, while g is still there.
    atEnd = statsOf(*g);
    EXPECT_EQ(g->timesLevelIncreased, 3);
    steer(*g, {});
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 4);
    EXPECT_EQ(r->score, 500);
    EXPECT_EQ(r->stat, 12);
    EXPECT_EQ(std::get<int32_t>(atEnd[0].second), 12);
    expectStatsSaved(atEnd);
    EXPECT_EQ(playedCount("Q37_StarCollectedSound"), 12);
}

TEST_F(Q37PlayTest, FlyingIntoMissilesEndsWithTheExplosion) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 3);
    ASSERT_TRUE(g);
    // Straight at the nearest missile or rocket; with none about, level flight.
    int32_t levelAtExplosion = 0, starsAtExplosion = 0;
    // The loop goes on after the explosion, because the play ends only once the explosion has
    // played out.
    while (g && !g->playEnded()) {
        Vec2 to{};
        float best = std::numeric_limits<float>::max();
        for (const auto& m : g->activeMissiles) {
            if (!m || m->exploded) continue;
            const Vec3 d = m->transform()->position() - planeAt(*g);
            // The comma puts both assignments under the if, so the distance and the direction
            // always belong to the same target. With no target, the direction stays zero and the
            // joystick is let go.
            if (d.length() < best) best = d.length(), to = {d.x, d.y};
        }
        steer(*g, to);
        // Level and stars are stored once, on the first pass that sees the explosion. Zero can
        // mean "not stored yet" because this play starts at level 3.
        if (g->plane->exploded && levelAtExplosion == 0) {
            levelAtExplosion = levelOf(*g);
            starsAtExplosion = g->numberOfCollectedStarsAtLevel;
        }
        if (g->timeCount > 300) break;
    }
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->plane->exploded);
    // The plane has two lives, so it takes at least two counted hits. Repairs on the way can make
    // it more, hence no exact number.
    EXPECT_GE(g->numberOfHitsTotal, 2);
    // The expected result comes from the same rule that the logic test checks with a table. For
    // example, level 3 with 1 star gives level 2 and score 400.
    const auto expected = g->endResultFor(levelAtExplosion, starsAtExplosion);
    const IQRealtimeDB::StatData atEnd = statsOf(*g);
    steer(*g, {});
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, expected.level);
    EXPECT_EQ(r->score, expected.score);
    expectStatsSaved(atEnd);
    EXPECT_GE(playedCount("Q37_MissileExplosionSound") + playedCount("Q37_RocketExplosionSound"), 2);
}

// 25 is cut to the top level, 10, whose target is the 12 in the star text.
TEST_F(Q37PlayTest, TheSavedLevelIsBroughtIntoRange) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 25);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 10);
    step(2);
    EXPECT_EQ(g->starText->text(), "0 / 12");
    EXPECT_EQ(g->starCaption->text(), "Star");
}

TEST_F(Q37PlayTest, ThePlanesSpeedLimits) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 1);
    ASSERT_TRUE(g);
    g->plane->shieldActive = true;  // nothing may end the flight here
    g->plane->shieldCountDown = 1e6f;
    advance(0.5);
    EXPECT_NEAR(speedOf(*g), 4.5f, 1e-3f);  // centred: the lowest speed
    // The speed gained in one physics step. The measured speed may lie above the limit by this
    // much, so the checks accept 8 to 8 + push, and 15 to 15 + push under the boost.
    const float push = g->plane->moveSpeed * g->plane->horizontalSpeed * engine::Time::fixedDeltaTime;
    keyDown(SDLK_RIGHT);  // the joystick's own keys
    advance(1.0);
    EXPECT_GE(speedOf(*g), 8 - 1e-3f);
    EXPECT_LE(speedOf(*g), 8 + push + 1e-3f);
    EXPECT_GT(g->plane->rb->velocity().x, 7);
    // The z angle grows anticlockwise from straight up, so right is 360 - 90 = 270, while
    // headingOf gives 90 for the same direction.
    EXPECT_NEAR(g->plane->transform()->eulerAngles().z, 270, 3);  // heading right
    // The boost raises the limit from 8 to 15. It must still hold after 3 s and be over after 6.2
    // s.
    g->plane->speedBoost = true;
    advance(3);
    EXPECT_GE(speedOf(*g), 15 - 1e-3f);
    EXPECT_LE(speedOf(*g), 15 + push + 1e-3f);
    EXPECT_TRUE(g->plane->boostTrail->emitting);
    advance(3.2);
    EXPECT_FALSE(g->plane->speedBoost);
    EXPECT_LE(speedOf(*g), 8 + push + 1e-3f);
    keyUp(SDLK_RIGHT);
    advance(0.2);
    EXPECT_NEAR(speedOf(*g), 4.5f, 1e-3f);
    // The camera follows.
    const Vec3 cam = gameCamera()->transform()->position();
    EXPECT_NEAR(cam.x, planeAt(*g).x, 0.5f);
    EXPECT_NEAR(cam.y, planeAt(*g).y, 0.5f);
}

TEST_F(Q37PlayTest, LivesShieldAndRepairs) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 1);
    ASSERT_TRUE(g);
    Q37_Player& p = *g->plane;
    // A hit on the shield is swallowed whole: neither the lives nor the hit count change.
    p.shieldActive = true;
    p.decreaseLife();
    EXPECT_EQ(p.numberOfLives, 2);
    EXPECT_EQ(g->numberOfHitsTotal, 0);
    p.shieldActive = false;
    advance(2);
    p.decreaseLife();
    EXPECT_EQ(p.numberOfLives, 1);
    EXPECT_TRUE(p.particleOnFire->isPlaying());
    EXPECT_EQ(g->numberOfHitsTotal, 1);
    // The first counted hit adds the time flown without damage to the total. Two seconds have
    // passed since the shield went down, and 0.1 s is left as slack.
    EXPECT_GE(g->totalCleanFly, 1.9f);

    // A shield picked up with one life left repairs the plane at once.
    Q37Collectible* shield = g->collectibles[0](g->cloneParent.get());
    shield->mc = g.get();
    shield->player = g->plane;
    shield->transform()->setPosition(planeAt(*g));
    step(4);
    EXPECT_EQ(p.numberOfLives, 2);
    // The pick-up is spent on the repair, so the shield itself stays down although its sound
    // plays.
    EXPECT_FALSE(p.shieldActive);
    EXPECT_FALSE(p.particleOnFire->isPlaying());
    EXPECT_EQ(playedCount("Q37_ShieldActiveSound"), 1);

    // A level rise repairs too.
    p.decreaseLife();
    ASSERT_EQ(p.numberOfLives, 1);
    // Three stars are level 1's target, so calling controlLevel directly makes the rise without
    // flying to any star.
    g->numberOfCollectedStarsAtLevel = 3;
    g->controlLevel();
    EXPECT_EQ(levelOf(*g), 2);
    EXPECT_EQ(p.numberOfLives, 2);
    EXPECT_FALSE(p.particleOnFire->isPlaying());

    // Two hits: the explosion, and the end once it has played out.
    p.decreaseLife();
    p.decreaseLife();
    EXPECT_TRUE(p.exploded);
    EXPECT_FALSE(g->playEnded());
    ASSERT_TRUE(rt->stepUntil([&] { return g->playEnded(); }, 300));
    ASSERT_TRUE(expectOneHandOver(10));
    // Level 2 asks for half of four stars to be kept. With 0 the level drops to 1, and the score
    // is 300.
    EXPECT_EQ(lastResult()->level, 1);  // no star of level 2's four
    EXPECT_EQ(lastResult()->score, 300);
}

TEST_F(Q37PlayTest, MissilesCollideOnlyWhileSeen) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 1);
    ASSERT_TRUE(g);
    g->plane->shieldActive = true;
    g->plane->shieldCountDown = 1e6f;
    const Vec3 p = planeAt(*g);
    // Out of view: they pass through each other.
    Ref<Q37_Missile> far1 = missileAt(*g, p + Vec3{40, 40, 0});
    // The pair overlaps just like the near one, 0.3 apart, so being out of view is what makes the
    // difference.
    Ref<Q37_Missile> far2 = missileAt(*g, p + Vec3{40.3f, 40, 0});
    // In view: both explode, and the plane loses nothing.
    Ref<Q37_Missile> near1 = missileAt(*g, p + Vec3{2.5f, 4, 0});
    Ref<Q37_Missile> near2 = missileAt(*g, p + Vec3{2.8f, 4, 0});
    step(10);
    // An exploded missile still exists for a while. This check makes sure of that before the four
    // are read.
    ASSERT_TRUE(far1 && far2 && near1 && near2);
    EXPECT_FALSE(far1->exploded);
    EXPECT_FALSE(far2->exploded);
    EXPECT_FALSE(far1->stepOn());
    EXPECT_TRUE(far1->bc->isTrigger());
    EXPECT_TRUE(near1->exploded);
    EXPECT_TRUE(near2->exploded);
    EXPECT_EQ(g->numberOfHitsTotal, 0);
    EXPECT_EQ(playedCount("Q37_MissileExplosionSound"), 2);

    // One on the plane costs a life (the shield down) and explodes.
    g->plane->shieldActive = false;
    Ref<Q37_Missile> hit = missileAt(*g, planeAt(*g) + Vec3{0, 0.3f, 0});
    step(10);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->exploded);
    EXPECT_EQ(g->plane->numberOfLives, 1);
    EXPECT_EQ(g->numberOfHitsTotal, 1);

    // A missile that misses lives 13 s, then fades out in 1 s.
    advance(12.5);
    EXPECT_TRUE(far1);
    advance(1.8);
    EXPECT_FALSE(far1);
    EXPECT_FALSE(far2);
}

TEST_F(Q37PlayTest, ARocketCrossesAndExplodesOnArrival) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 1);
    ASSERT_TRUE(g);
    g->plane->shieldActive = true;
    g->plane->shieldCountDown = 1e6f;
    // Like the missiles, a rocket made by hand needs its controller and plane before its first
    // step. Its two end points are read only after two steps.
    Ref<Q37_Rocket> r = g->rocketInstance(g->cloneParent.get());
    r->mc = g.get();
    r->player = g->plane;
    step(2);
    ASSERT_TRUE(r);
    const Vec2 from = r->spawnPoint, to = r->destination;
    EXPECT_NEAR(Vec2::distance(from, to), 60, 1e-3f);
    EXPECT_TRUE(r->warn->activeSelf());  // far off screen: its warning shows
    const Vec3 v = gameCamera()->worldToViewportPoint(r->warn->transform()->position());
    // The warning is held at least a tenth of the view away from each edge, however far off the
    // rocket is.
    EXPECT_GE(v.x, 0.1f - 1e-3f);
    EXPECT_LE(v.x, 0.9f + 1e-3f);
    EXPECT_GE(v.y, 0.1f - 1e-3f);
    EXPECT_LE(v.y, 0.9f + 1e-3f);
    const int before = playedCount("Q37_RocketExplosionSound");
    // A rocket is destroyed when it explodes, so the empty Ref marks the end. The wait is limited
    // to 300 steps.
    ASSERT_TRUE(rt->stepUntil([&] { return !r; }, 60 * 5));
    EXPECT_EQ(playedCount("Q37_RocketExplosionSound"), before + 1);
}

TEST_F(Q37PlayTest, FlaresDestroyWhatTheyTouch) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 1);
    ASSERT_TRUE(g);
    const Vec3 p = planeAt(*g);
    // This one is about 1.6 units from the plane and the other about 8.3, so the flares have to
    // reach the first and fall short of the second.
    Ref<Q37_Missile> close = missileAt(*g, p + Vec3{1.5f, 0.5f, 0});
    Ref<Q37_Missile> away = missileAt(*g, p + Vec3{4.5f, -7, 0});
    close->bc->setIsTrigger(true);  // the flares hit it whether or not it is solid yet
    Ref<Q37_Rocket> rocket = g->rocketInstance(g->cloneParent.get());
    rocket->mc = g.get();
    rocket->player = g->plane;
    step(1);
    // Set after a step, so that points chosen on the rocket's first frame cannot replace them. The
    // place is about 1.8 units from the plane.
    rocket->destination = rocket->spawnPoint = planeAt(*g).xy() + Vec2{-1.2f, 1.4f};
    rocket->transform()->setPosition(planeAt(*g) + Vec3{-1.2f, 1.4f, 0});
    g->plane->flaresActive = true;
    g->plane->shieldActive = true;
    g->plane->shieldCountDown = 1e6f;
    step(3);
    EXPECT_TRUE(g->plane->flr_spawned);
    ASSERT_TRUE(close);
    // A missile hit by flares stays for a while with exploded set, while the rocket is gone at
    // once, so the two are checked differently.
    EXPECT_TRUE(close->exploded);
    EXPECT_FALSE(rocket);
    ASSERT_TRUE(away);
    EXPECT_FALSE(away->exploded);
    EXPECT_EQ(playedCount("Q37_FlaresActiveSound"), 1);
    advance(3.1);
    EXPECT_FALSE(g->plane->flaresActive);
    EXPECT_FALSE(g->plane->flr_spawned);
}

TEST_F(Q37PlayTest, TheEngineStartsAfterThreeSecondsUnlessTheSceneIsGone) {
    // A play left within 3 s: the delayed start does nothing.
    ASSERT_TRUE(loadGame(kId));
    step(30);
    // The scene goes well before the 3 s are up, and the 4 s that follow carry the clock past the
    // moment of the delayed start.
    scenes()->UnloadAddressable([] {});
    ASSERT_TRUE(waitForTransition());
    advance(4);
    EXPECT_EQ(playedCount("Q37_PlaneEngine"), 0);
    EXPECT_FALSE(logged("Exception in TimedMethod"));

    // A play that goes on: the engine loop runs from 3 s after the scene's start.
    ASSERT_TRUE(loadGame(kId));
    advance(2.5);
    EXPECT_EQ(playedCount("Q37_PlaneEngine"), 0);
    advance(1);
    EXPECT_EQ(playedCount("Q37_PlaneEngine"), 1);
}

TEST_F(Q37PlayTest, OffScreenMarkersAndTheCloudsJump) {
    Ref<Q37_MainController> g = startGame<Q37_MainController>(kId, 1);
    ASSERT_TRUE(g);
    g->plane->shieldActive = true;
    g->plane->shieldCountDown = 1e6f;
    Q37_StarCollectible* s = star();
    GameObject* marker = s->collectibleIndicator.get();
    ASSERT_TRUE(marker);
    // Offsets beyond the left, right, top and bottom edges and past a corner, so the marker is
    // limited on each axis alone and on both together.
    for (Vec2 off : {Vec2{-30, 0}, Vec2{30, 2}, Vec2{1, 40}, Vec2{-2, -40}, Vec2{25, 30}}) {
        s->transform()->setPosition(planeAt(*g) + Vec3(off));
        step(1);
        EXPECT_TRUE(marker->activeSelf()) << off.x << "," << off.y;
        const Vec3 v = gameCamera()->worldToViewportPoint(marker->transform()->position());
        EXPECT_GE(v.x, 0.1f - 1e-3f);
        EXPECT_LE(v.x, 0.9f + 1e-3f);
        EXPECT_GE(v.y, 0.1f - 1e-3f);
        EXPECT_LE(v.y, 0.9f + 1e-3f);
        EXPECT_EQ(marker->transform()->rotation(), engine::Quat::identity());
    }
    s->transform()->setPosition(planeAt(*g) + Vec3{2, 3, 0});
    step(1);
    EXPECT_FALSE(marker->activeSelf());

    Q37_Background* bg = game<Q37_Background>();
    ASSERT_TRUE(bg);
    const Vec3 before = bg->transform()->position();
    // The body is moved, not the transform, so that physics carries the plane there. Two steps
    // later the clouds must be centred on it again, and the stored position proves that they
    // moved.
    g->plane->rb->setPosition(planeAt(*g).xy() + Vec2{21, 0});
    step(2);
    EXPECT_NEAR(bg->transform()->position().x, planeAt(*g).x, 0.5f);
    EXPECT_NE(bg->transform()->position().x, before.x);
}

} // namespace
