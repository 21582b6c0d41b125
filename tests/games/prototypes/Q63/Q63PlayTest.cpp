// Q63 loaded through its launcher address: the spawn table, the swipe classification, scoring
// by the run of right answers, a flock passing untouched, the flock's growth and then its
// speed, and a whole play with right and wrong swipes that ends by itself, saves nothing and
// goes home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/prototypes/Q63/Q63_Bird.h"
#include "games/prototypes/Q63/Q63_MainController.h"
#include "games/prototypes/Q63/Q63_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using Heading = Q63_MainController::Heading;

// Plays the flock game frame by frame with mouse drags and compares the controller's public state
// after each step. A test gets its controller from start() or startPlaying(), reads the heading
// the odd bird currently has, swipes along it or deliberately off it, and then checks score, icons
// and sounds. Flock size, level and speed are checked after nextFlock(), because they show their
// new values once the following flock is up. The tests share no controller: each one loads the
// game again through the harness.
class Q63PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        // Registered once the harness is up and before a test calls loadGame() with the game's
        // address.
        Q63_SceneBuilder::registerScene();
    }
    // Returns null when the load fails, so callers assert on the pointer before using it. One
    // frame is stepped before the controller is looked up.
    Q63_MainController* start() {
        if (!loadGame(Q63_MainController::kAddress)) return nullptr;
        step();
        return game<Q63_MainController>();
    }
    // Loads the game and steps through its own count-down to the first flock.
    Q63_MainController* startPlaying() {
        Q63_MainController* mc = start();
        if (!mc) return nullptr;
        // The wait is bounded at 60 * 5 = 300 steps. playing() is asked again afterwards, so a
        // count-down that never finishes gives null instead of a controller that is not ready.
        rt->stepUntil([mc] { return mc->playing(); }, 60 * 5);
        return mc->playing() ? mc : nullptr;
    }
    static Vec2 centre() {
        return {static_cast<float>(engine::Application::screenWidth) * 0.5f, static_cast<float>(engine::Application::screenHeight) * 0.5f};
    }
    // A swipe of the mouse from the screen's centre toward a heading.
    void swipe(const Heading& h) {
        // Element 2 of a heading is its angle in degrees around z. With 0 the release point lies
        // 200 pixels to the right of the centre, with 90 it lies 200 pixels above it. The tiny
        // cosine left by rounding at 90 degrees cannot outweigh the vertical part.
        const float r = h[2] * engine::kDeg2Rad, len = 200;
        drag(centre(), centre() + Vec2{std::cos(r) * len, std::sin(r) * len}, 3);
    }
    // QUp is answered with QLeft and every other heading with QUp, so the result differs from the
    // one passed in and always makes a wrong swipe.
    static Heading otherThan(const Heading& h) { return h == Q63_MainController::QUp ? Q63_MainController::QLeft : Q63_MainController::QUp; }
    // Steps until the next flock is spawned.
    bool nextFlock(Q63_MainController* mc) {
        // The count is taken before stepping, so the flock already on screen does not satisfy the
        // wait. The result is false if 600 steps bring no new flock.
        const int32_t n = mc->flocksSpawned();
        return rt->stepUntil([mc, n] { return mc->flocksSpawned() > n; }, 60 * 10);
    }
    // Counts only the references that still test true, so the result can be lower than
    // activeBirds.size().
    static size_t livingBirds(const Q63_MainController* mc) {
        return static_cast<size_t>(std::count_if(mc->activeBirds.begin(), mc->activeBirds.end(), [](const Ref<Q63_Bird>& b) { return b; }));
    }
};

TEST_F(Q63PlayTest, SpawnPointsFollowTheTableForEachFlockSize) {
    Q63_MainController* mc = start();
    ASSERT_TRUE(mc);
    for (int32_t birds : {3, 9, 16}) {
        mc->numberOfBirds = birds;
        // The margin is 0.6 for each column of the smallest square grid that holds the flock: 3
        // birds need 2 columns and give 1.2, 9 need 3 and give 1.8, 16 need 4 and give 2.4. Three
        // is the size that shows the rounding up.
        const float a = 0.6f * std::ceil(std::sqrt(static_cast<float>(birds)));
        struct Range {
            float x0, x1, y0, y1;
            float heading;
        };
        // The rows are indexed by direction: entering from the left, from above, from the right
        // and from below. For 3 birds the first row becomes x from -10 to -5.2 and y from -3.5 to
        // 3.8, with heading 0.
        const Range table[] = {{-10, -4 - a, -3.5f, 5 - a, 0},
                               {-2.5f, 4 - a, a + 6, 10, -90},
                               {a + 5, 10, -3.5f, 5 - a, 180},
                               {-2.5f, 4 - a, -10, -6 - a, 90}};
        for (int dir = 0; dir < 4; ++dir) {
            const Range& r = table[dir];
            // The point may vary inside its range from call to call, so each direction is drawn a
            // hundred times. Heading and margin must be the same on every draw.
            for (int i = 0; i < 100; ++i) {
                const auto p = mc->selectSpawnPoint(dir);
                EXPECT_NEAR(mc->offScreenOffset, a, 1e-5f);
                EXPECT_GE(p.spawn.x, std::min(r.x0, r.x1) - 1e-4f);
                EXPECT_LE(p.spawn.x, std::max(r.x0, r.x1) + 1e-4f);
                EXPECT_GE(p.spawn.y, std::min(r.y0, r.y1) - 1e-4f);
                EXPECT_LE(p.spawn.y, std::max(r.y0, r.y1) + 1e-4f);
                EXPECT_EQ(p.heading, r.heading);
                EXPECT_EQ(mc->flockRotation, (Heading{0, 0, r.heading, 1}));
                // A flock flies parallel to an axis: the destination keeps one coordinate of the
                // spawn point and puts the other at 7 or -7 on the far side. A spawn at (-8, 2) in
                // direction 0 leads to (7, 2).
                const Vec2 dest = dir == 0 ? Vec2{7, p.spawn.y} : dir == 1 ? Vec2{p.spawn.x, -7} : dir == 2 ? Vec2{-7, p.spawn.y} : Vec2{p.spawn.x, 7};
                EXPECT_EQ(p.destination, dest) << "direction " << dir;
                EXPECT_EQ(mc->destination, dest);
            }
        }
    }
}

TEST_F(Q63PlayTest, SwipesAreClassifiedByTheirLongerAxisWithTiesVertical) {
    struct Case {
        Vec2 press, release;
        const Heading* expected;
    };
    using M = Q63_MainController;
    // The longer axis decides and its sign picks the heading: 200 across against 50 up is right.
    // At 100 against 100 the vertical axis wins. Equal points give null, while a single pixel of
    // movement already counts as a swipe.
    const Case cases[] = {
        {{100, 100}, {300, 150}, &M::QRight}, {{300, 100}, {100, 50}, &M::QLeft}, {{100, 100}, {120, 400}, &M::QUp},
        {{100, 400}, {90, 100}, &M::QDown},   {{100, 100}, {200, 200}, &M::QUp},  {{100, 100}, {0, 0}, &M::QDown},
        {{100, 100}, {0, 200}, &M::QUp},      {{100, 100}, {200, 0}, &M::QDown},  {{100, 100}, {100, 100}, nullptr},
        {{100, 100}, {101, 100}, &M::QRight},
    };
    for (const Case& c : cases) {
        const Heading* got = M::swipeHeading(c.press, c.release);
        if (!c.expected) EXPECT_EQ(got, nullptr);
        else {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(*got, *c.expected) << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
        }
    }

    // Through the mouse: a tap uses up the flock's answer; one answer per flock.
    Q63_MainController* mc = startPlaying();
    ASSERT_TRUE(mc);
    tap(centre());
    EXPECT_TRUE(mc->levelAlreadyAnswered);
    // This is the correct heading, so a score still at 0 with neither sound played shows that the
    // swipe was ignored, not judged wrong.
    swipe(mc->newRotationForSingleBird);
    EXPECT_EQ(mc->currentScore, 0);
    EXPECT_EQ(mc->correctAnswerStrike, 0);
    EXPECT_EQ(playedCount(Q63_MainController::kCorrectSound) + playedCount(Q63_MainController::kWrongSound), 0);
}

TEST_F(Q63PlayTest, RightAnswersScoreByTheRunAndAWrongOneRestartsIt) {
    Q63_MainController* mc = startPlaying();
    ASSERT_TRUE(mc);
    // Running totals, where each right answer adds 100 times the current run: 100, then 200 more
    // for 300, nothing for the wrong one, then 100 again for 400. Without the restart the last
    // answer would add 300 and give 600.
    const int32_t scores[] = {100, 300, 300, 400};
    const bool right[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i) {
        step(10);
        // Heading and flock size are copied before the swipe, because the next flock replaces
        // both.
        const Heading h = mc->newRotationForSingleBird;
        const int32_t birds = mc->numberOfBirds;
        swipe(right[i] ? h : otherThan(h));
        EXPECT_EQ(mc->currentScore, scores[i]) << i;
        EXPECT_EQ(mc->scoreText->text(), std::to_string(scores[i]));
        EXPECT_EQ(mc->correctAnswerIcon->activeSelf(), right[i]);
        EXPECT_EQ(mc->incorrectAnswerIcon->activeSelf(), !right[i]);
        if (right[i]) {
            EXPECT_EQ(mc->correctAnswerStrikeText->text(), "x" + std::to_string(mc->correctAnswerStrike));
        }
        const Vec3 icon = (right[i] ? mc->correctAnswerIcon : mc->incorrectAnswerIcon)->transform()->position();
        EXPECT_TRUE(icon.x >= -2 && icon.x <= 2 && icon.y >= -3 && icon.y <= 5);
        ASSERT_TRUE(nextFlock(mc));
        // A right answer fades the flock away and grows the next one; a wrong one lets it fly on.
        EXPECT_EQ(mc->numberOfBirds, birds + (right[i] ? 1 : 0));
        EXPECT_EQ(static_cast<int32_t>(mc->activeBirds.size()), mc->numberOfBirds);
        // The wrong third answer leaves the counter at 1 and the right fourth one brings it back
        // to 0, so it does not add up across levels.
        EXPECT_EQ(mc->numberOfIncorrectTriesAtALevel, right[i] ? 0 : 1);
    }
    // Play starts at level 1 and three right answers add one level each; the wrong one adds none.
    EXPECT_EQ(mc->level, 4);
    EXPECT_EQ(playedCount(Q63_MainController::kCorrectSound), 3);
    EXPECT_EQ(playedCount(Q63_MainController::kWrongSound), 1);
    EXPECT_FLOAT_EQ(engine::Audio::playedClip(Q63_MainController::kCorrectSound).back().volume, 0.2f);
    EXPECT_FLOAT_EQ(engine::Audio::playedClip(Q63_MainController::kWrongSound).back().volume, 0.1f);
}

TEST_F(Q63PlayTest, AFlockPassingUntouchedChangesNothingAndTheOddBirdMayFlyWithTheFlock) {
    Q63_MainController* mc = startPlaying();
    ASSERT_TRUE(mc);
    ASSERT_EQ(mc->activeBirds.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(nextFlock(mc));
        EXPECT_EQ(mc->level, 1);
        EXPECT_EQ(mc->numberOfBirds, 3);
        EXPECT_EQ(mc->flockSpeed, 4);
        // An unanswered flock counts as an incorrect try, 1 and then 2, although level, size and
        // speed stay as they were.
        EXPECT_EQ(mc->numberOfIncorrectTriesAtALevel, i + 1);
        EXPECT_EQ(livingBirds(mc), 3u);
    }
    // The birds of a flock sit in distinct cells and fly with the flock, all but the odd one.
    std::set<std::pair<int, int>> cells;
    int odd = 0;
    for (const auto& b : mc->activeBirds) {
        const Vec3 e = b->transform()->localEulerAngles();
        const Vec2 d = b->destination;
        // The offset between a bird's destination and the flock's, divided by the 0.6 spacing,
        // gives its grid cell: an offset of 1.2 is cell 2. Rounding hides float error, and the set
        // drops duplicates, so three entries mean three distinct cells.
        cells.insert({static_cast<int>(std::lround((d.x - mc->destination.x) / 0.6f)), static_cast<int>(std::lround((d.y - mc->destination.y) / 0.6f))});
        // remainder() folds the difference into -180 to 180, so angles a full turn apart, such as
        // 270 and -90, count as equal.
        if (std::fabs(std::remainder(e.z - mc->flockRotation[2], 360.0f)) > 0.01f) ++odd;
    }
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_LE(odd, 1);
    // The swipe along the flock is right when the odd bird flies with it.
    mc->newRotationForSingleBird = mc->flockRotation;
    swipe(mc->flockRotation);
    EXPECT_EQ(mc->currentScore, 100);
}

TEST_F(Q63PlayTest, FlocksGrowToSixteenBirdsThenSpeedUpAndFadeTogether) {
    Q63_MainController* mc = startPlaying();
    ASSERT_TRUE(mc);
    // Starts just below the size limit instead of playing twelve rounds. The first right answer
    // adds the sixteenth bird at speed 4; after that the size stays at 16 and each right answer
    // adds 1 to the speed.
    mc->level = 13;
    mc->numberOfBirds = 15;
    struct After {
        int32_t level, birds;
        float speed;
    };
    const After after[] = {{14, 16, 4}, {15, 16, 5}, {16, 16, 6}};
    for (const After& a : after) {
        step(5);
        swipe(mc->newRotationForSingleBird);
        // From level 7 all birds fade together in 0.3 s.
        advance(0.2);
        for (const auto& b : mc->activeBirds) {
            // The check falls 0.2 s into the fade, when a bird that still exists must be partly
            // transparent. Empty references are skipped.
            if (b) {
                EXPECT_LT(b->spriteRenderer->color.a, 0.9f);
            }
        }
        ASSERT_TRUE(nextFlock(mc));
        EXPECT_EQ(mc->level, a.level);
        EXPECT_EQ(mc->numberOfBirds, a.birds);
        EXPECT_EQ(mc->flockSpeed, a.speed);
        EXPECT_EQ(mc->activeBirds.size(), 16u);
    }
}

TEST_F(Q63PlayTest, AWholePlayCountsDownPlaysSixtySecondsAndGoesHomeWithNothingSaved) {
    // A fixed seed makes the run of flocks repeatable, which the minimum counts of right and wrong
    // answers at the end rely on.
    reseed(5);
    Q63_MainController* mc = start();
    ASSERT_TRUE(mc);
    // The scene can go away while the test is stepping. The loop tests this reference before it
    // touches mc, since the raw pointer would not show that the controller is gone.
    Ref<Q63_MainController> ref(mc);
    EXPECT_EQ(mc->timeText->text(), "60");
    EXPECT_EQ(mc->scoreText->text(), "0");
    EXPECT_TRUE(mc->countDownContainer->activeSelf());
    const double t0 = engine::Time::time;
    // A swipe during the count-down is ignored.
    swipe(Q63_MainController::QUp);
    EXPECT_FALSE(mc->levelAlreadyAnswered);
    ASSERT_TRUE(rt->stepUntil([mc] { return mc->playing(); }, 60 * 5));
    EXPECT_NEAR(engine::Time::time - t0, 3, 0.1);
    const auto counts = engine::Audio::playedClip(Q63_MainController::kCountDownSound);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_FLOAT_EQ(counts[0].volume, 0.5f);
    EXPECT_NEAR(counts[2].time - counts[0].time, 2, 0.05);
    EXPECT_EQ(playedCount(Q63_MainController::kCountDownEndedSound), 1);
    EXPECT_FALSE(mc->countDownContainer);
    const double playStart = engine::Time::time;

    int32_t expectedScore = 0, run = 0, rights = 0, wrongs = 0, flock = 0;
    while (ref && !mc->ended()) {
        const int32_t spawned = mc->flocksSpawned();
        ++flock;
        step(20);
        if (!ref || mc->ended()) break;
        if (mc->flocksSpawned() == spawned && !mc->levelAlreadyAnswered) {
            // Every fourth pass swipes wrongly on purpose, at 4, 8, 12 and so on, so that runs of
            // different lengths are built up and broken.
            const bool intended = flock % 4 != 0;
            const Heading h = mc->newRotationForSingleBird;
            const int rightSounds = playedCount(Q63_MainController::kCorrectSound);
            swipe(intended ? h : otherThan(h));
            if (!ref) break;
            // A flock that ended during the swipe leaves the answer to the next one.
            const bool right = playedCount(Q63_MainController::kCorrectSound) > rightSounds;
            if (mc->flocksSpawned() == spawned && !mc->ended()) {
                EXPECT_EQ(right, intended) << "flock " << flock << " wrong sounds " << playedCount(Q63_MainController::kWrongSound) << " answered "
                                           << mc->levelAlreadyAnswered << " heading " << h[2] << " now " << mc->newRotationForSingleBird[2] << " level " << mc->level;
            }
            if (right) {
                ++rights;
                // The test keeps its own tally: three right answers, a wrong one and a right one
                // give 100 + 200 + 300 + 0 + 100 = 700.
                expectedScore += 100 * ++run;
            } else {
                ++wrongs;
                run = 0;
            }
            EXPECT_EQ(mc->currentScore, expectedScore);
        }
        // The end of play is part of the condition because the last flock may have no successor.
        if (ref && !mc->ended()) rt->stepUntil([&] { return !ref || mc->ended() || mc->flocksSpawned() > spawned; }, 60 * 10);
        // Fails the test if play runs well past its sixty seconds, which also keeps the loop
        // finite.
        ASSERT_LT(engine::Time::time - playStart, 70);
    }
    ASSERT_TRUE(ref);
    EXPECT_NEAR(engine::Time::time - playStart, 60, 0.1);
    EXPECT_EQ(mc->currentScore, expectedScore);
    EXPECT_GT(rights, 6);
    EXPECT_GT(wrongs, 2);
    EXPECT_GT(mc->level, 5);
    // Each level above 1 adds a bird to the first three, up to 16: level 6 has 8 birds, level 14
    // has 16, and later levels keep 16.
    EXPECT_EQ(mc->numberOfBirds, std::min(16, 3 + mc->level - 1));
    EXPECT_EQ(mc->scoreText->text(), std::to_string(expectedScore));

    ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnReturnToHomeScreen") > 0; }, 60 * 10));
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(Q63_MainController::kAddress));
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 0);
    EXPECT_EQ(db().count("saveGameScore"), 0);
    EXPECT_EQ(db().count("saveQPS"), 0);
    EXPECT_EQ(db().count("saveStat"), 0);
    EXPECT_FALSE(lastResult());
    EXPECT_EQ(logCount("GameOver ignored"), 0);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

} // namespace
