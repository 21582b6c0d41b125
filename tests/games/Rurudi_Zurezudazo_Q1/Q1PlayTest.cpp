// A whole play of Q1 through its launcher address with scripted taps on the simulated clock:
// each docked ship is tapped, its need's button pressed and the ship tapped again once served,
// with some wrong buttons and one ship left past its departure time, until the 60 s end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/games/Rurudi_Zurezudazo_Q1/Q1Fixture.h"

namespace {

using engine::Ref;

class Q1PlayTest : public qtest::Q1Fixture {};

TEST_F(Q1PlayTest, ASixtySecondPlayOfTapsAndButtons) {
    Q1_PathController* g = start(3);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 3);
    EXPECT_TRUE(g->canvas->gameObject()->activeSelf());
    EXPECT_FALSE(ui().topbarTimerVisible);

    // The level rule on the outcomes in the order they land, as the oracle.
    int32_t level = 3, answered = 0, wins = 0, losses = 0;
    std::string outcomes;
    auto resolved = [&](bool success) {
        outcomes += success ? 's' : 'f';
        ++answered;
        (success ? wins : losses) += 1;
        if (answered != g->shipsPerEvaluation(level)) return;
        level = std::clamp(level + (wins * 5 >= (wins + losses) * 3 ? 1 : -1), 1, 10);
        answered = wins = losses = 0;
    };
    int sentOff = 0, wrongs = 0, halfFailed = 0, answeredShips = 0;
    Ref<Q1_Mover> leftWaiting;
    int lastSuccesses = 0, lastFailures = 0;
    auto follow = [&] {
        // Each outcome lands within one frame of the input or of the half-fail.
        for (; lastSuccesses < g->numberOfSuccessfulShipsTotal; ++lastSuccesses) resolved(true);
        for (; lastFailures < g->numberOfFailedShipsTotal; ++lastFailures) resolved(false);
    };

    while (!g->gameOverTriggered && engine::Time::time < 200) {
        step();
        follow();
        for (Q1_Mover* m : g->liveMovers()) {
            if (served(*m) && m != leftWaiting.get()) {
                tapShip(m);
                ++sentOff;
                follow();
                break;
            }
            if (!waiting(*m)) continue;
            ++answeredShips;
            tapShip(m);
            ASSERT_EQ(g->currentlySelectedMover.get(), m);
            if (answeredShips % 4 == 0) {
                tapButton(g, m->selectedAnswer == 8 ? 6 : m->selectedAnswer + 1);
                ++wrongs;
            } else {
                if (answeredShips == 2) leftWaiting = m;
                tapButton(g, m->selectedAnswer);
            }
            follow();
            break;
        }
        if (leftWaiting && leftWaiting->taskHalfFailed && halfFailed == 0) halfFailed = 1;
    }
    ASSERT_TRUE(g->gameOverTriggered);
    follow();
    EXPECT_NEAR(g->time, 60.0, 0.05);
    EXPECT_EQ(halfFailed, 1);
    EXPECT_GE(sentOff, 5);
    EXPECT_EQ(g->numberOfSuccessfulShipsTotal, sentOff);
    EXPECT_EQ(g->numberOfFailedShipsTotal, wrongs + halfFailed);
    EXPECT_EQ(g->numberOfHalfFailedShipsTotal, 1);
    EXPECT_EQ(g->numberOfTimedOutShips, 0);
    EXPECT_EQ(levelOf(*g), level) << outcomes;
    EXPECT_NE(outcomes.find('f'), std::string::npos);
    EXPECT_EQ(ui().topbarTimerText, "60");

    const int32_t expectedScore = g->levelScores[static_cast<size_t>(level)];
    auto r = expectOneHandOver();  // the scene, and the controller with it, is gone from here on
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gameId, "Rurudi_Zurezudazo");
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, expectedScore);
    EXPECT_EQ(r->stat, sentOff);
    const IQRealtimeDB::StatData expected{
        {"numberOfSuccessfulShipsTotal", int32_t(sentOff)},
        {"numberOfFailedShipsTotal", int32_t(wrongs + 1)},
        {"numberOfHalfFailedShipsTotal", int32_t(1)},
        {"numberOfTimedOutShips", int32_t(0)},
    };
    EXPECT_EQ(lastStats("Rurudi_Zurezudazo"), expected);
    const IQRealtimeDB::StatDescriptions descriptions{
        {"0-numberOfSuccessfulShipsTotal", "Number of successful ships "},
        {"1-numberOfFailedShipsTotal", "Number of failed ships  "},
        {"2-numberOfHalfFailedShipsTotal", "Number of ships failed to leave on time "},
        {"3-numberOfTimedOutShips", "Number of ships timed out "},
    };
    EXPECT_EQ(lastStatDescriptions("Rurudi_Zurezudazo"), descriptions);
    EXPECT_TRUE(gameOverViewShows(r->score, sentOff));
    EXPECT_EQ(playedCount("Q1_SUCCESS"), answeredShips - wrongs);
    EXPECT_EQ(playedCount("Q1_FAIL"), wrongs + 1);
    EXPECT_FALSE(logged("Level changed to"));
}

} // namespace
