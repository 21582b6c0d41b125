// Q32 in its scene on the simulated clock: Morse keying and selection, steering and boost,
// the ships' outcomes, the ship schedule and the end, the camera's pan, follow and clamp, the
// tutorial, and whole plays with scripted input.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "core/framework/tutorial/TutorialController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "games/Vazoziror_Evuv/Q32_MainController.h"
#include "games/Vazoziror_Evuv/Q32_MapScrollController.h"
#include "games/Vazoziror_Evuv/Q32_MorseButton.h"
#include "games/Vazoziror_Evuv/Q32_SceneBuilder.h"
#include "games/Vazoziror_Evuv/Q32_Ship.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// The scene id that starts the game and also the key under which the stats of a finished play are
// looked up.
constexpr const char* kId = "Vazoziror_Evuv";
// Holds 1 once the tutorial has been seen. Most tests set it before the start, while the tutorial
// test deletes it first and finds it set to 1 again at the end.
constexpr const char* kTutorialPref = "game_tutorial_Vazoziror_Evuv";

// Drives the real scene through simulated keys and fingers. A test calls start(), takes ships from
// the controller's id list, uses place() to put them in a known spot, then runs frames and reads
// the controller's public fields. Ships can be destroyed during any frame, so a test that outlives
// one holds it in a Ref, which turns null, and not in a raw pointer.
class Q32PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q32_SceneBuilder::registerScene();
    }
    static void tutorialSeen() { engine::Prefs::setInt(kTutorialPref, 1); }

    // Loads the game and returns once two ship ids are in play, because the tests index
    // currentlyActiveShipIDs[0] and [1] straight away. The result can be null, so callers assert
    // it first. With tutorial set to true the preference is left as it is, and the stored value
    // then decides whether the tutorial shows.
    Ref<Q32_MainController> start(int32_t savedLevel = 1, bool tutorial = false) {
        if (!tutorial) tutorialSeen();
        // A play already loaded ends first, so that the new one is the one found.
        if (Q32_MainController* old = game<Q32_MainController>()) {
            // Moving the clock past gameTime makes the old play end by its own rule, so it goes
            // through the normal game-over path and is not cut off halfway.
            old->time = old->gameTime + 1;
            stepUntilGameOver(10);
            advance(1);
        }
        Ref<Q32_MainController> g(startGame<Q32_MainController>(kId, savedLevel));
        // The wait also stops if the controller disappears, since g is captured by reference and
        // is checked before it is used.
        if (g) rt->stepUntil([&] { return !g || g->currentlyActiveShipIDs.size() >= 2; }, 10);
        return g;
    }

    // One press of the Morse key (Space) held for `seconds`.
    void pressMorse(double seconds) {
        keyDown(SDLK_SPACE);
        advance(seconds);
        // The length of the press is judged at the release, so the frames after it let the symbol
        // reach the message before a caller reads it or presses again.
        keyUp(SDLK_SPACE);
        step(2);
    }
    // A code keyed with a short press for each dot and a long one for each dash.
    void keyCode(std::string code) {  // a copy: the ship may sink while its code is keyed
        // 0.1 s and 0.35 s lie well on either side of the dot and dash threshold, which
        // PressDurationsGiveDotsAndDashes places between 0.2 s and 0.27 s. A character other than
        // '.' is keyed as a dash.
        for (char c : code) pressMorse(c == '.' ? 0.1 : 0.35);
    }

    // The id is used as an index without a check, so it must come from the active list. The result
    // is null once the ship has been destroyed, even while its id is still listed.
    static Q32_Ship* ship(const Q32_MainController& g, int id) { return g.Ships[static_cast<size_t>(id)].get(); }
    // The active list alone does not tell which ships still sail: lost and wrecked ships keep
    // their ids there. Null, gone and crashed ones are left out here, and the order of the list is
    // kept.
    static std::vector<Q32_Ship*> living(const Q32_MainController& g) {
        std::vector<Q32_Ship*> out;
        for (int id : g.currentlyActiveShipIDs)
            if (Q32_Ship* s = ship(g, id); s && !s->gone() && !s->crashed) out.push_back(s);
        return out;
    }
    // Three symbols give the eight ids 0 to 7. The lowest one not in play is returned, or -1 when
    // they are all taken, so check the result before using it as an index.
    static int freeId(const Q32_MainController& g) {
        for (int id = 0; id < 8; ++id)
            if (!g.isInPlay(id)) return id;
        return -1;
    }
    // Puts a ship somewhere with a velocity (facing it).
    static void place(Q32_Ship& s, Vec3 at, Vec3 v) {
        // These go through the rigidbody, so physics and the picture agree from the next step on.
        // The velocity must not be zero, as the rotation takes its direction from it.
        s.rb->setPosition(at);
        s.rb->setVelocity(v);
        s.rb->setRotation(engine::Quat::lookRotation(v, {0, 0, 1}));
    }
    static float speedOf(const Q32_Ship& s) { return s.rb->velocity().length(); }
    static Vec3 cameraAt(const Q32_MainController& g) { return g.cam->transform()->position(); }
    // Turns a fraction of the view, such as {0.5, 0.5} for its middle, into the screen point a
    // finger needs, so the touch tests do not depend on the window's size.
    static Vec2 screenOfViewport(const Q32_MainController& g, Vec2 v) {
        const Vec3 s = g.cam->viewportToScreenPoint({v.x, v.y, 0});
        return {s.x, s.y};
    }

    // The joystick pushed towards a world direction (a finger on it), or let go (zero).
    void steer(const Q32_MainController& g, Vec2 direction) { pushJoystick(g.joystick->gameObject(), direction); }

    void expectStatsSaved(int32_t guided, int32_t failed) {
        // The whole set is compared, so an extra or missing stat fails as well as a wrong count.
        const IQRealtimeDB::StatData expected{{"successfulShipsTotal", guided}, {"failedShipsTotal", failed}};
        EXPECT_EQ(lastStats(kId), expected);
        const IQRealtimeDB::StatDescriptions descriptions{{"0-successfulShipsTotal", "Successfully guided ships "},
                                                          {"1-failedShipsTotal", "Unsuccessfully guided ships "}};
        EXPECT_EQ(lastStatDescriptions(kId), descriptions);
    }
};

TEST_F(Q32PlayTest, PressDurationsGiveDotsAndDashes) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    struct Case {
        double seconds;
        const char* symbol;
    };
    const Case cases[] = {
        {0.05, "0"},  // short
        {0.2, "0"},
        {0.27, "1"},  // just past the threshold
        {0.5, "1"},   // long
        {2.0, "1"},   // very long: still one dash
    };
    for (const Case& c : cases) {
        // Symbols add up in the message, so it is emptied for each case. Otherwise the second case
        // would read "00" and not "0".
        g->resetMessage();
        pressMorse(c.seconds);
        step(3);
        EXPECT_EQ(g->message, c.symbol) << c.seconds << " s";
    }
    // A press and release in one frame is a dot too.
    g->resetMessage();
    // The button is tapped directly here, while the cases above go through the Space key; both
    // must give the same symbol.
    tapControl(g->morseButton->gameObject());
    step(2);
    EXPECT_EQ(g->message, "0");
    EXPECT_GE(playedCount("Q32_MorseClick"), 3);
    // The dashes are the presses of 0.27, 0.5 and 2 s, which makes three. An exact count shows
    // that the 2 s press starts the hold sound once and does not repeat it.
    EXPECT_EQ(playedCount("Q32_MorseHold"), 3);
}

TEST_F(Q32PlayTest, AKeyedCodeSelectsItsShipAndAnUnknownOneFreesTheJoystick) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* first = ship(*g, g->currentlyActiveShipIDs[0]);
    ASSERT_TRUE(first);
    // The third symbol completes the code and the selection follows from it, with no further key
    // needed.
    keyCode(first->idString);
    EXPECT_EQ(g->currentlySelectedShip.get(), first);
    EXPECT_EQ(g->currentRigidbody.get(), first->rb.get());
    EXPECT_TRUE(first->selectedIndicator->activeSelf());
    // The text's colour tells the state: index 1 for a ship found, 2 for a code without a ship,
    // and 0 again once the message has cleared.
    EXPECT_EQ(g->morseText->color(), g->textColors[1]);
    EXPECT_TRUE(g->messageCompleted);
    EXPECT_EQ(playedCount("Q32_ShipChanged"), 1);
    // The other ship's speed is held at 1 by the selection.
    Q32_Ship* other = ship(*g, g->currentlyActiveShipIDs[1]);
    EXPECT_NEAR(speedOf(*other), 1, 0.02f);

    // A fourth symbol starts a new message; the selection stays.
    pressMorse(0.1);
    EXPECT_EQ(g->message, "0");
    EXPECT_EQ(g->morseText->text(), ". ");
    EXPECT_EQ(g->currentRigidbody.get(), first->rb.get());

    // The code of an id not in play.
    g->resetMessage();
    const int free = freeId(*g);
    // This must come before the cast below, where -1 would become a huge index.
    ASSERT_GE(free, 0);
    keyCode(g->alphabet[static_cast<size_t>(free)]);
    EXPECT_FALSE(g->currentRigidbody);
    EXPECT_FALSE(first->selectedIndicator->activeSelf());
    EXPECT_EQ(g->morseText->color(), g->textColors[2]);
}

TEST_F(Q32PlayTest, MessagesClearAfterThreeSecondsOrTwoAfterCompletion) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    pressMorse(0.1);
    // 2.5 s is inside the three-second limit, and the 0.6 s added below makes 3.1 s, just past it.
    advance(2.5);
    EXPECT_EQ(g->message, "0");
    advance(0.6);
    EXPECT_EQ(g->message, "");
    EXPECT_EQ(g->morseText->text(), "");
    keyCode(g->alphabet[static_cast<size_t>(g->currentlyActiveShipIDs[0])]);
    ASSERT_TRUE(g->messageCompleted);
    // A completed message has the shorter limit of two seconds: at 1.8 s it still stands, at 2.1 s
    // it is gone.
    advance(1.8);
    EXPECT_TRUE(g->messageCompleted);
    advance(0.3);
    EXPECT_FALSE(g->messageCompleted);
    EXPECT_EQ(g->message, "");
    EXPECT_EQ(g->morseText->color(), g->textColors[0]);
    EXPECT_TRUE(g->currentRigidbody);  // the selection stays
}

TEST_F(Q32PlayTest, SteeringHoldsSpeedOneAndTheBoostThree) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* s = ship(*g, g->currentlyActiveShipIDs[0]);
    // The starting speed is about 0.36, below the minimum of 1, so the later check shows that the
    // speed was raised and not merely kept.
    place(*s, {0, 0, 0}, {0.3f, 0.2f, 0});
    keyCode(s->idString);
    ASSERT_EQ(g->currentRigidbody.get(), s->rb.get());
    keyDown(SDLK_RIGHT);
    advance(0.5);
    EXPECT_NEAR(speedOf(*s), 1, 1e-3f);
    EXPECT_GT(s->rb->velocity().x, 0.5f);
    // The ship faces its course.
    const Vec3 ahead = s->transform()->rotation() * Vec3{0, 0, 1};
    // The facing has length 1 and so, nearly, has the velocity, so this sum is the cosine of the
    // angle between them. Above 0.9 means the bow is within about 26 degrees of the course.
    EXPECT_GT(ahead.x * s->rb->velocity().x + ahead.y * s->rb->velocity().y, 0.9f);
    keyDown(SDLK_LSHIFT);
    EXPECT_TRUE(g->isBoosting);
    step(2);
    // Two frames are enough: the speed is set to the boost's limit and does not build up slowly.
    // It drops back just as fast after the release.
    EXPECT_NEAR(speedOf(*s), 3, 1e-3f);
    keyUp(SDLK_LSHIFT);
    step(2);
    EXPECT_NEAR(speedOf(*s), 1, 1e-3f);
    keyUp(SDLK_RIGHT);
    advance(0.5);
    EXPECT_NEAR(speedOf(*s), 1, 1e-3f);  // never below the minimum
}

TEST_F(Q32PlayTest, TheBoostLoopSoundsOnlyWithTheAppsSoundOn) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* s = ship(*g, g->currentlyActiveShipIDs[0]);
    place(*s, {0, 0, 0}, {1, 0, 0});
    keyCode(s->idString);
    ASSERT_TRUE(g->currentRigidbody);
    engine::AudioSource* loop = g->boostSoundSource.get();
    ASSERT_TRUE(loop);
    // The setting is changed only while Shift is up, so each press starts with a known setting.
    // This test uses the right Shift key and the steering test the left one, which covers both.
    QManagers::QAUM->setSoundIsEnable(false);
    keyDown(SDLK_RSHIFT);
    step(3);
    // Either a disabled source or a stopped one counts as silence.
    EXPECT_FALSE(loop->enabled() && loop->isPlaying());
    EXPECT_NEAR(speedOf(*s), 3, 1e-3f);  // the boost works all the same
    keyUp(SDLK_RSHIFT);
    step(2);
    QManagers::QAUM->setSoundIsEnable(true);
    keyDown(SDLK_RSHIFT);
    step(3);
    EXPECT_TRUE(loop->enabled() && loop->isPlaying());
    keyUp(SDLK_RSHIFT);
    step(2);
    EXPECT_FALSE(loop->enabled() && loop->isPlaying());
}

TEST_F(Q32PlayTest, AShipOutOfEveryViewStopsItsStepUntilItIsSeenAgain) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* s = ship(*g, g->currentlyActiveShipIDs[0]);
    place(*s, {0, 2, 0}, {0.1f, 0, 0});
    step(3);
    ASSERT_TRUE(s->enabled());
    // The ship may have sounded on its way in already, so the count is taken as a base and the
    // return has to add exactly one.
    const int seen = playedCount("Q32_ShipOnScreen");
    // This spot is outside the view. The ship's component switches itself off there, yet it can
    // still be brought back through its rigidbody, and being seen switches it on again.
    place(*s, {-26, 34, 0}, {0.1f, 0, 0});
    step(3);
    EXPECT_FALSE(s->enabled());
    place(*s, {0, 2, 0}, {0.1f, 0, 0});
    step(3);
    EXPECT_TRUE(s->enabled());
    EXPECT_EQ(playedCount("Q32_ShipOnScreen"), seen + 1);
}

TEST_F(Q32PlayTest, AShipAtTheTargetCountsAndIsReplacedInTheNextFrame) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* s = ship(*g, g->currentlyActiveShipIDs[0]);
    const int id = s->id;
    const Vec3 gate = g->mapObjects->transform()->position();
    // The direction from the target towards the middle of the map. The ship starts 4.5 units out
    // on that side and sails back along the same line, so it approaches over open water.
    const Vec3 in = (Vec3{0, 0, 0} - gate).normalized();
    place(*s, gate + in * 4.5f, in * -3.0f);
    // Turns null when the ship is destroyed, which is how the test sees that it left; s must not
    // be used after that.
    Ref<Q32_Ship> guided(s);
    const int other = g->currentlyActiveShipIDs[1];
    // The physics step comes before the frame's update, which tops the ships up at once.
    ASSERT_TRUE(rt->stepUntil([&] { return g->successfulShipsTotal == 1; }, 180));
    EXPECT_EQ(g->successfulShipsAtLevel, 1);
    EXPECT_FALSE(guided);
    EXPECT_EQ(playedCount("Q32_ShipPassedSuccess"), 1);
    EXPECT_EQ(g->currentlyActiveShips, 2);
    ASSERT_EQ(g->currentlyActiveShipIDs.size(), 2u);
    // The guided ship's id leaves the front of the list and the new one is added at the end, so
    // [a, b] becomes [b, c]. The second ship's id is therefore now first.
    EXPECT_EQ(g->currentlyActiveShipIDs[0], other);
    const int added = g->currentlyActiveShipIDs[1];
    ASSERT_TRUE(ship(*g, added));
    EXPECT_FALSE(ship(*g, added)->gone());
    EXPECT_NE(ship(*g, added), ship(*g, other));
    (void)id;
    EXPECT_EQ(g->failedShipsTotal, 0);
}

TEST_F(Q32PlayTest, AShipLostAgainstAWallIsNotReplaced) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* s = ship(*g, g->currentlyActiveShipIDs[0]);
    Ref<Q32_Ship> lost(s);
    // Just inside the lower edge and heading out, so the wall is met soon.
    place(*s, {0, -29, 0}, {0, -3, 0});
    ASSERT_TRUE(rt->stepUntil([&] { return !lost; }, 180));
    EXPECT_EQ(playedCount("Q32_OutOfBounds"), 1);
    // A few more frames give a replacement the chance to appear, if one were going to.
    step(5);
    // The lost ship still counts as active and keeps its id. The schedule compares against that
    // count, sees two of two and adds none, although only one ship still sails.
    EXPECT_EQ(g->currentlyActiveShips, 2);
    EXPECT_EQ(g->currentlyActiveShipIDs.size(), 2u);
    EXPECT_EQ(living(*g).size(), 1u);
    EXPECT_EQ(g->successfulShipsTotal + g->failedShipsTotal, 0);
}

TEST_F(Q32PlayTest, TwoShipsInViewCollideAndSinkWhileAWreckHitAgainChangesNothing) {
    Ref<Q32_MainController> g = start(1);
    ASSERT_TRUE(g);
    Ref<Q32_Ship> a(ship(*g, g->currentlyActiveShipIDs[0])), b(ship(*g, g->currentlyActiveShipIDs[1]));
    // Both ships are on one line, six units apart and heading for each other, inside the view.
    // Being seen matters: ships that were never seen enter again instead of sinking.
    place(*a, {-3, 2, 0}, {2, 0, 0});
    place(*b, {3, 2, 0}, {-2, 0, 0});
    ASSERT_TRUE(rt->stepUntil([&] { return g->failedShipsTotal >= 2; }, 180));
    // The wait ends at two or more, so one further frame and an exact check show that the
    // collision was counted once for each ship.
    step();
    EXPECT_EQ(g->failedShipsTotal, 2);
    EXPECT_TRUE(a->crashed);
    EXPECT_TRUE(b->crashed);
    EXPECT_EQ(playedCount("Q32_ShipCrash"), 2);
    EXPECT_EQ(levelOf(*g), 0);  // two failures at level 1
    EXPECT_FALSE(a->shipTextObject->activeSelf());
    // Pushed into each other again while sinking: no counter and no level step (at level 0
    // any step would raise the level).
    place(*a, b->transform()->position() + Vec3{-2.5f, 0, 0}, {3, 0, 0});
    advance(1);
    EXPECT_EQ(g->failedShipsTotal, 2);
    EXPECT_EQ(levelOf(*g), 0);
    // With the second above this makes 3.5 s, after which both wrecks have sunk and their objects
    // are destroyed.
    advance(2.5);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(g->currentlyActiveShipIDs.size(), 2u);  // wrecks keep their ids: nothing replaces them
    EXPECT_TRUE(living(*g).empty());
}

TEST_F(Q32PlayTest, NeverSeenShipsThatCollideEnterAgain) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* a = ship(*g, g->currentlyActiveShipIDs[0]);
    Q32_Ship* b = ship(*g, g->currentlyActiveShipIDs[1]);
    // Either ship may have crossed the view while start() was waiting, so the flag is cleared to
    // make them count as never seen.
    for (Q32_Ship* s : {a, b}) s->viewedOnce = false;
    place(*a, {-24, 30, 0}, {2, 0, 0});
    // The two meet halfway, at (-21, 30). The distances checked below are measured from that
    // point, since ships that had merely stopped or bounced would still be near it.
    place(*b, {-18, 30, 0}, {-2, 0, 0});
    // A guard on the setup: a ship in view here would be marked as seen and would sink, which is
    // another rule.
    ASSERT_FALSE(a->inView());
    step(90);
    EXPECT_EQ(g->failedShipsTotal, 0);
    EXPECT_FALSE(a->crashed);
    EXPECT_FALSE(b->crashed);
    // Both went to new entry points, away from where they met.
    EXPECT_GT((a->transform()->position() - Vec3{-21, 30, 0}).length(), 3);
    EXPECT_GT((b->transform()->position() - Vec3{-21, 30, 0}).length(), 3);
}

TEST_F(Q32PlayTest, MoreShipsEveryFortySecondsAndTheEndAfterTwoMinutes) {
    Ref<Q32_MainController> g = start(7);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 7);
    EXPECT_EQ(g->NumberOfShips, 2);
    // start() has already used some of the play's time, so the advance is worked out from the
    // play's own clock and lands half a second past each 40 s mark.
    advance(40.5 - g->time);
    EXPECT_EQ(g->NumberOfShips, 3);
    advance(80.5 - g->time);
    EXPECT_EQ(g->NumberOfShips, 4);
    rt->stepUntil([&] { return g->gameoverTriggered; }, 60 * 60);
    ASSERT_TRUE(g->gameoverTriggered);
    EXPECT_GT(g->time, 120);
    // Taking off the last frame's length gives the time one frame earlier, which was not yet past
    // 120. So the play ended in the very first frame beyond it; the small margin covers float
    // rounding.
    EXPECT_LE(g->time - engine::Time::deltaTime, 120.0001f);
    // The 120 s mark also falls in the last frame, so the number goes up once more, from 4 to 5,
    // as the play ends.
    EXPECT_EQ(g->NumberOfShips, 5);
    // The ships sail unattended for two minutes and their outcomes can move the level away from 7,
    // so the level and the counts are read here, before the result is handed over.
    const int32_t level = levelOf(*g);
    const int32_t guided = g->successfulShipsTotal, failed = g->failedShipsTotal;
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, level);
    // A new controller will do, because the score is looked up from the level passed in.
    EXPECT_EQ(r->score, Q32_MainController().levelScoreAt(level));
    expectStatsSaved(guided, failed);
}

// Each saved level in a fresh store (a play's own result would be saved after it).
TEST_F(Q32PlayTest, ASavedLevelAboveTheTablesIsClamped) {
    Ref<Q32_MainController> g = start(40);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 15);
}

TEST_F(Q32PlayTest, ASavedLevelBelowTheTablesStartsAtOne) {
    // The framework reads a saved level below 1 as 1.
    Ref<Q32_MainController> g = start(-3);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 1);
}

TEST_F(Q32PlayTest, OneFingerPansTheSea) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    const Vec3 before = cameraAt(*g);
    const Vec2 from = screenOfViewport(*g, {0.5f, 0.55f});
    press(from);
    moveTo(from + Vec2{150, 0});
    moveTo(from + Vec2{150, 120});
    // The camera is given time to catch up with the finger before its position is read.
    step(45);
    const Vec3 after = cameraAt(*g);
    EXPECT_LT(after.x, before.x - 1);  // a drag to the right shows what lies to the left
    EXPECT_LT(after.y, before.y - 0.5f);
    release(from + Vec2{150, 120});
}

TEST_F(Q32PlayTest, WithTwoFingersDownATopFingerLeavesThePanToTheSecond) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    const Vec3 before = cameraAt(*g);
    const Vec2 top = screenOfViewport(*g, {0.5f, 0.86f});
    const Vec2 middle = screenOfViewport(*g, {0.5f, 0.5f});
    // Order matters: the top finger goes down first and is the first touch, the one in the middle
    // the second.
    press(top, 0);
    press(middle, 1);
    // If this finger panned, the camera would move right. It must stay within 0.3 until the second
    // finger moves.
    moveTo(top + Vec2{-200, 0}, 0);
    step(30);
    EXPECT_NEAR(cameraAt(*g).x, before.x, 0.3f);
    moveTo(middle + Vec2{200, 0}, 1);
    step(30);
    EXPECT_LT(cameraAt(*g).x, before.x - 1);
    release(middle + Vec2{200, 0}, 1);
    release(top + Vec2{-200, 0}, 0);
}

TEST_F(Q32PlayTest, TheViewGoesBackToTheSelectedShipTwoSecondsAfterAPan) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    Q32_Ship* s = ship(*g, g->currentlyActiveShipIDs[0]);
    // The ship sails straight up, so its x stays near 4 and the camera's x can be compared with it
    // at any moment.
    place(*s, {4, 2, 0}, {0, 1, 0});
    keyCode(s->idString);
    ASSERT_EQ(g->currentRigidbody.get(), s->rb.get());
    advance(1.5);
    EXPECT_NEAR(cameraAt(*g).x, s->transform()->position().x, 0.6f);  // following
    const Vec2 from = screenOfViewport(*g, {0.5f, 0.5f});
    press(from);
    // A drag to the left moves the view right, away from the ship, by more than the three units
    // checked below.
    moveTo(from + Vec2{-250, 0});
    step(40);
    release(from + Vec2{-250, 0});
    const float panned = cameraAt(*g).x;
    EXPECT_GT(panned - s->transform()->position().x, 3);
    // 1.5 s after the release is still inside the two-second wait. The two seconds added later
    // pass it and leave about 1.5 s for the view to travel back.
    advance(1.5);
    EXPECT_NEAR(cameraAt(*g).x, panned, 0.3f);  // still where the pan left it
    advance(2);
    EXPECT_NEAR(cameraAt(*g).x, s->transform()->position().x, 0.6f);
}

TEST_F(Q32PlayTest, TheCameraStaysWithinItsBounds) {
    Ref<Q32_MainController> g = start();
    ASSERT_TRUE(g);
    // The first point is beyond the upper limits of x and y and the second beyond the lower ones,
    // so two points cover all four sides. One frame has to bring the camera back.
    for (Vec3 p : {Vec3{100, 0, -242.5f}, Vec3{-100, -300, -242.5f}}) {
        g->cam->transform()->setPosition(p);
        step();
        const Vec3 c = cameraAt(*g);
        EXPECT_GE(c.x, -29);
        EXPECT_LE(c.x, 29);
        EXPECT_GE(c.y, -150);
        EXPECT_LE(c.y, -130);
    }
}

TEST_F(Q32PlayTest, AFirstPlayShowsTheSevenTutorialStepsInOrder) {
    engine::Prefs::deleteKey(kTutorialPref);
    Ref<Q32_MainController> g = start(1, true);
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->gameTutorialController);
    // Gives -1 once the tutorial is gone, so it can be called at any point in the test.
    auto shown = [&] { return g->gameTutorialController ? g->gameTutorialController->currentTutorialComponentIndex : -1; };
    EXPECT_EQ(g->tutorialStepID, 0);
    EXPECT_EQ(shown(), 0);

    Q32_Ship* s = ship(*g, g->currentlyActiveShipIDs[0]);
    place(*s, {0, 2, 0}, {0.5f, 0.5f, 0});
    step(2);
    EXPECT_EQ(g->tutorialStepID, 1);
    // The step id moves on as soon as the player has done what was asked, while the picture
    // follows about a second later. That is why the id is checked first and the shown index after
    // 1.1 s.
    advance(1.1);
    EXPECT_EQ(shown(), 1);

    keyCode(s->idString);
    EXPECT_EQ(g->tutorialStepID, 2);
    advance(1.1);
    EXPECT_EQ(shown(), 2);

    keyDown(SDLK_UP);
    step(3);
    EXPECT_EQ(g->tutorialStepID, 3);
    advance(1.1);
    EXPECT_EQ(shown(), 3);
    keyUp(SDLK_UP);

    keyDown(SDLK_LSHIFT);
    step(3);
    EXPECT_EQ(g->tutorialStepID, 4);
    keyUp(SDLK_LSHIFT);
    advance(1.1);
    EXPECT_EQ(shown(), 4);

    // The target brought into view.
    const Vec3 shipAt = s->transform()->position();
    // The target is moved to the ship, six units above it, which brings it into view without
    // waiting for a voyage.
    g->mapObjects->transform()->setPosition(shipAt + Vec3{0, 6, 0});
    step(2);
    EXPECT_EQ(g->tutorialStepID, 5);
    advance(1.1);
    EXPECT_EQ(shown(), 5);

    const Vec3 gate = g->mapObjects->transform()->position();
    // Four units below the target and heading up into it: arriving completes the step before the
    // last.
    place(*s, gate + Vec3{0, -4, 0}, {0, 1, 0});
    ASSERT_TRUE(rt->stepUntil([&] { return g->tutorialStepID >= 6; }, 600));
    EXPECT_EQ(g->tutorialStepID, 6);
    // No wait here: the last picture is up in the same frame, and the next frame closes the
    // tutorial and stores the preference.
    EXPECT_EQ(shown(), 6);
    step();
    EXPECT_EQ(g->tutorialStepID, 7);
    EXPECT_FALSE(g->gameTutorialController);
    EXPECT_EQ(engine::Prefs::getInt(kTutorialPref, 0), 1);

    // The next play has no tutorial.
    Ref<Q32_MainController> next = start(1, true);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->tutorialStepID, -1);
    EXPECT_FALSE(next->gameTutorialController);
}

// A whole play: each ship's code keyed, the joystick pushed at the target (boosted while far),
// a wrong code once, and a ship steered into another, through to the end after 120 s.
TEST_F(Q32PlayTest, AWholePlayGuidesShipsAndEndsAfterTwoMinutes) {
    Ref<Q32_MainController> g = start(3);
    ASSERT_TRUE(g);
    bool wrongKeyed = false, rammed = false;
    // Mirrors whether Shift is held, so the key is pressed or released only when that changes.
    bool boosting = false;
    while (g && !g->gameoverTriggered) {
        Q32_Ship* selected = g->currentlySelectedShip.get();
        // A selected ship is not enough: it may have been guided or wrecked since, and an unknown
        // code takes the rigidbody away.
        const bool steering = selected && !selected->gone() && !selected->crashed && g->currentRigidbody;
        if (!steering) {
            // The joystick and Shift are let go before the next code is keyed, so the next ship
            // does not start off with the old course and boost.
            steer(*g, {});
            if (boosting) keyUp(SDLK_LSHIFT), boosting = false;
            if (!wrongKeyed && g->successfulShipsTotal >= 1) {
                keyCode(g->alphabet[static_cast<size_t>(freeId(*g))]);
                EXPECT_EQ(g->morseText->color(), g->textColors[2]);
                EXPECT_FALSE(g->currentRigidbody);
                wrongKeyed = true;
                continue;
            }
            std::vector<Q32_Ship*> ships = living(*g);
            if (ships.empty()) {
                step();
                continue;
            }
            Q32_Ship* pick = ships.front();
            // Without a break the last ship in view wins, and the first living one is used when
            // none is in view.
            for (Q32_Ship* s : ships)
                if (s->inView()) pick = s;
            keyCode(pick->idString);
            continue;
        }
        // After two guided ships, the selected ship is steered into another one.
        Vec3 goal = g->mapObjects->transform()->position();
        // The goal changes only if another living ship is in view; otherwise the target stays the
        // goal and the ramming waits for a later pass.
        if (!rammed && g->successfulShipsTotal >= 2) {
            for (Q32_Ship* s : living(*g))
                if (s != selected && s->inView()) goal = s->transform()->position();
        }
        const Vec3 d = goal - selected->transform()->position();
        // Boosting ends 8 units from the goal, which leaves the last stretch to be steered at
        // normal speed.
        const bool far = d.length() > 8;
        if (far != boosting) {
            if (far) keyDown(SDLK_LSHIFT);
            else keyUp(SDLK_LSHIFT);
            boosting = far;
        }
        steer(*g, {d.x, d.y});
        // One collision counts two failures, one for each ship, so two are enough to stop ramming.
        if (g->failedShipsTotal >= 2) rammed = true;
    }
    ASSERT_TRUE(g);
    EXPECT_GT(g->time, 120);
    const int32_t level = levelOf(*g);
    const int32_t guided = g->successfulShipsTotal, failed = g->failedShipsTotal;
    EXPECT_GE(guided, 3);
    EXPECT_GE(failed, 2);
    EXPECT_TRUE(wrongKeyed);
    steer(*g, {});
    if (boosting) keyUp(SDLK_LSHIFT);
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, Q32_MainController().levelScoreAt(level));
    EXPECT_EQ(r->stat, guided);
    expectStatsSaved(guided, failed);
    EXPECT_TRUE(gameOverViewShows(r->score, r->stat));
    // The sound must have been played once for each guided ship, no more and no less.
    EXPECT_EQ(playedCount("Q32_ShipPassedSuccess"), guided);
}

} // namespace
