// Q59 in its scene on the simulated clock: the spawn rules under a fixed seed, tickets and
// gate passes judged on vehicles driven through a lane's check area, the clock's first value
// and the end's time with nothing judged, the billboard switches at their moments, the light
// put back after the play, and a whole play in which scripted presses ticket barred vehicles
// with some wrong tickets and some barred vehicles let through.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/render/RenderPipeline.h"
#include "games/Highway_Control/Q59_AnswerButton.h"
#include "games/Highway_Control/Q59_GameManager.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_LevelConfigs.h"
#include "games/Highway_Control/Q59_LevelController.h"
#include "games/Highway_Control/Q59_SceneBuilder.h"
#include "games/Highway_Control/Q59_TrafficController.h"
#include "games/Highway_Control/Q59_Vehicle.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;

// Plays the game in its registered scene. The harness is set up first, and the scene must be
// registered before start loads the game.
class Q59PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q59_SceneBuilder::registerScene();
    }
    // Returns null when the game did not start, so each test asserts the result before using it.
    // The manager is kept in game_ for tests that follow the play to its end.
    Q59_LevelController* start(std::optional<int32_t> level) {
        Q59_GameManager* g = startGame<Q59_GameManager>(Q59_GameManager::kGameId, level);
        game_ = g;
        return g ? g->levelController.get() : nullptr;
    }
    // Stops the traffic and waits until the road is empty.
    void stopTraffic(Q59_LevelController* lc) {
        // Stopping the routines ends the spawning only. Vehicles already under way drive on, so
        // the helper steps until the whole pool is inactive, for at most 720 steps.
        Q59_TrafficController* tc = lc->trafficController.get();
        tc->stopAllRoutines();
        ASSERT_TRUE(rt->stepUntil(
            [tc] { return std::none_of(tc->vehiclePool.begin(), tc->vehiclePool.end(), [](auto& v) { return v->gameObject()->activeSelf(); }); },
            60 * 12));
    }
    // Takes the first of the level's types that the lane does not accept. If there is none it
    // returns the accepted type itself, which a caller can detect by comparing the two.
    static VEHICLE_TYPE barredType(const Q59_LevelController* lc, const Q59_Lane* lane) {
        for (VEHICLE_TYPE t : *lc->availableTypes)
            if (t != lane->acceptedType) return t;
        return lane->acceptedType;
    }
    // Sends a vehicle of a type down a lane and steps until it is in the check area.
    Q59_Vehicle* drive(Q59_LevelController* lc, Q59_Lane* lane, VEHICLE_TYPE type) {
        // Takes the vehicle straight from the pool, past the spawn routine, so it works with the
        // traffic stopped. The type is set before the vehicle moves off. If it does not reach the
        // check area within 600 steps the result is null.
        Q59_Vehicle* v = lc->trafficController->GetVehicleFromPool();
        v->SetVehicleType(type, lane);
        v->Move(lane, lc->currentLevel.carTravelSpeed);
        if (!rt->stepUntil([&] { return lane->collidingVehicle.get() == v; }, 60 * 10)) return nullptr;
        return v;
    }
    void ticket(const Q59_LevelController* lc, size_t lane) { tapControl(lc->answerButtons[lane]->gameObject()); }

    Ref<Q59_GameManager> game_;
};

TEST_F(Q59PlayTest, SpawnAttemptsWaitTheDelayTwoSecondsMoreAfterTheSameLaneAndSkipAFifth) {
    // The seed is set before the start so that the draws made while the level is set up are
    // repeatable too.
    reseed(5);
    Q59_LevelController* lc = start(3);  // two lanes, an attempt every second
    ASSERT_TRUE(lc);
    Q59_TrafficController* tc = lc->trafficController.get();
    const double t0 = engine::Time::time;
    struct Seen {
        double time;
        Q59_TrafficController::SpawnAttempt attempt;
        VEHICLE_TYPE accepted;
    };
    std::vector<Seen> seen;
    // The accepted type is copied at the moment of the attempt, because a billboard switch later
    // in the play can change it before the checks below run.
    tc->onSpawnAttempt.add(tc, [&](Q59_TrafficController::SpawnAttempt a) {
        seen.push_back({engine::Time::time, a, lc->lanes[static_cast<size_t>(a.lane)]->acceptedType});
    });
    // No vehicle before the first wait is over.
    advance(0.9);
    EXPECT_TRUE(std::none_of(tc->vehiclePool.begin(), tc->vehiclePool.end(), [](auto& v) { return v->gameObject()->activeSelf(); }));
    // This stays inside the 59 seconds of play. Even if every attempt after the first repeated its
    // lane, they would come at 1, 4, 7 and so on up to 49 seconds, which makes 17, enough for the
    // check below.
    advance(50);
    ASSERT_GT(seen.size(), 15u);

    int repeatedAfterASkip = 0, skipped = 0, spawned = 0, forced = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        // Worked out from neighbouring entries, so the flag reported by the attempt is checked
        // against the lanes actually picked.
        const bool repeated = i > 0 && seen[i].attempt.lane == seen[i - 1].attempt.lane;
        EXPECT_EQ(seen[i].attempt.repeatedLane, repeated) << i;
        const double start = i == 0 ? t0 : seen[i - 1].time;
        // A new lane waits the level's one second, a repeated one 1 + 2 = 3. The tolerance is a
        // little over one step of a sixtieth of a second.
        EXPECT_NEAR(seen[i].time - start, repeated ? 3.0 : 1.0, 0.02) << i;
        // A repeat after a skipped attempt shows that a skip still counts as the last lane picked.
        if (repeated && !seen[i - 1].attempt.spawned) ++repeatedAfterASkip;
        if (!seen[i].attempt.spawned) {
            ++skipped;
            continue;
        }
        ++spawned;
        // A forced draw must give the type the lane accepted at that time. Any other draw may give
        // any of the level's types, the accepted one included.
        if (seen[i].attempt.acceptedTypeDrawn) {
            ++forced;
            EXPECT_EQ(seen[i].attempt.type, seen[i].accepted);
        } else {
            EXPECT_NE(std::find(lc->availableTypes->begin(), lc->availableTypes->end(), seen[i].attempt.type), lc->availableTypes->end());
        }
    }
    EXPECT_GT(repeatedAfterASkip, 0);  // the longer wait follows a lane picked twice, spawned or not
    EXPECT_GT(skipped, 0);
    // Percentages compared in whole numbers: fewer than 40 in 100 attempts may be skipped. The
    // bound is loose because this is a small random sample.
    EXPECT_LT(skipped * 100, static_cast<int>(seen.size()) * 40);
    EXPECT_GT(forced, 0);
    EXPECT_LT(forced * 100, spawned * 45);
    // One sound for each vehicle sent out, none for a skipped attempt.
    EXPECT_EQ(playedCount("Q59_VehicleSound"), spawned);
}

TEST_F(Q59PlayTest, TicketsAndGatePassesAreJudgedOnceEach) {
    Q59_LevelController* lc = start(1);  // one lane, two types
    ASSERT_TRUE(lc);
    stopTraffic(lc);
    Q59_Lane* lane = lc->lanes[0].get();
    const VEHICLE_TYPE admitted = lane->acceptedType, barred = barredType(lc, lane);
    ASSERT_NE(admitted, barred);
    // Vehicles that left the road while the traffic was being stopped may already have been judged
    // at the gate, so later counts are measured from here.
    const int c0 = lc->correctPassCount, w0 = lc->wrongPassCount;
    Q59_AnswerButton* button = lc->answerButtons[0].get();

    // A correct ticket on a barred vehicle, then a wrong one on an admitted vehicle: the
    // run of one ends there.
    Q59_Vehicle* v = drive(lc, lane, barred);
    ASSERT_TRUE(v);
    ticket(lc, 0);
    EXPECT_TRUE(v->tagScanned);
    EXPECT_EQ(lc->correctPassCount, c0 + 1);
    // The streak is exactly 1 whatever passed the gate earlier, because only tickets change it.
    EXPECT_EQ(lc->currentStreak, 1);
    EXPECT_TRUE(button->ticketContainer->activeSelf());
    EXPECT_EQ(button->ticketIndicator->sprite(), button->indicatorSprites[0]);
    EXPECT_EQ(playedCount("Q59_CorrectAnswer"), 1);
    EXPECT_EQ(playedCount("Q59_TicketSound"), 1);
    ticket(lc, 0);  // the same vehicle again: nothing
    EXPECT_EQ(lc->correctPassCount, c0 + 1);
    // The vehicle goes inactive after the gate, so by then the gate has had its chance to judge
    // it. Its scanned tag is what keeps it from being counted a second time.
    ASSERT_TRUE(rt->stepUntil([&] { return !v->gameObject()->activeSelf(); }, 60 * 10));
    EXPECT_EQ(lc->correctPassCount, c0 + 1);  // not counted again at the gate
    EXPECT_EQ(lc->wrongPassCount, w0);
    EXPECT_FALSE(button->ticketContainer->activeSelf());

    v = drive(lc, lane, admitted);
    ASSERT_TRUE(v);
    ticket(lc, 0);
    EXPECT_EQ(lc->wrongPassCount, w0 + 1);
    EXPECT_EQ(lc->currentStreak, 0);
    // The wrong ticket resets the running streak, but the best one keeps the run of one that it
    // ended.
    EXPECT_EQ(lc->bestStreak, 1);
    EXPECT_EQ(button->ticketIndicator->sprite(), button->indicatorSprites[1]);
    EXPECT_EQ(playedCount("Q59_WrongAnswer"), 1);
    ASSERT_TRUE(rt->stepUntil([&] { return !v->gameObject()->activeSelf(); }, 60 * 10));
    EXPECT_EQ(lc->wrongPassCount, w0 + 1);  // a wrong ticket is not counted at the gate either

    // Unticketed through the gate: counted by type, the streak untouched.
    lc->currentStreak = 3;
    // A barred vehicle let through adds the second wrong outcome after the wrong ticket, and the
    // admitted one after it adds the second correct outcome. The streak must stay at the 3 set by
    // hand through both.
    v = drive(lc, lane, barred);
    ASSERT_TRUE(v);
    ASSERT_TRUE(rt->stepUntil([&] { return !v->gameObject()->activeSelf(); }, 60 * 10));
    EXPECT_EQ(lc->wrongPassCount, w0 + 2);
    v = drive(lc, lane, admitted);
    ASSERT_TRUE(v);
    ASSERT_TRUE(rt->stepUntil([&] { return !v->gameObject()->activeSelf(); }, 60 * 10));
    EXPECT_EQ(lc->correctPassCount, c0 + 2);
    EXPECT_EQ(lc->currentStreak, 3);
    EXPECT_EQ(lc->correctPassText->text(), std::to_string(c0 + 2));
    EXPECT_EQ(lc->wrongPassText->text(), std::to_string(w0 + 2));

    // A press with nothing in the area flashes and takes a photo, and counts nothing.
    ASSERT_FALSE(lane->collidingVehicle);
    // The texture's version rises when the camera renders into it, so a higher number after the
    // press shows that a photo was taken. The camera must be off again afterwards.
    const unsigned photo = lane->ticketCamera->targetTexture->version();
    const int sounds = playedCount("Q59_TicketSound");
    ticket(lc, 0);
    EXPECT_GT(lane->ticketCamera->targetTexture->version(), photo);
    EXPECT_FALSE(lane->ticketCamera->enabled());
    EXPECT_TRUE(lane->flashExplosion->activeSelf());
    EXPECT_EQ(playedCount("Q59_TicketSound"), sounds);
    EXPECT_EQ(lc->correctPassCount, c0 + 2);
    EXPECT_EQ(lc->wrongPassCount, w0 + 2);
}

TEST_F(Q59PlayTest, TheClockShows59AtOnceAndAPlayWithNothingJudgedEnds59SecondsLater) {
    // Read before the start, because the game puts its own light in place while it runs.
    const engine::Vec3 light = engine::RenderPipeline::lightDirection;
    Q59_LevelController* lc = start(5);
    ASSERT_TRUE(lc);
    Ref<Q59_GameManager> g = game_;
    EXPECT_EQ(ui().topbarTimerText, "59");
    EXPECT_FLOAT_EQ(lc->gameTime, 59);
    lc->trafficController->stopAllRoutines();
    const double t0 = engine::Time::time;
    advance(58.9);
    EXPECT_FALSE(g->playEnded());
    // With a tenth of a second left the clock still shows 1: a second that has begun is shown
    // whole, and 0 appears only at the end.
    EXPECT_EQ(ui().topbarTimerText, "1");
    ASSERT_TRUE(rt->stepUntil([&] { return g->playEnded(); }, 30));
    EXPECT_NEAR(engine::Time::time - t0, 59, 0.02);
    EXPECT_EQ(ui().topbarTimerText, "0");
    EXPECT_FALSE(lc->timerActive);
    ASSERT_TRUE(stepUntilGameOver(10));

    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 5);  // nothing judged: the level stays
    // Level 5 gives 100 * (5 + 1) = 600, and no wrong outcome takes anything off.
    EXPECT_EQ(r->score, 600);
    EXPECT_EQ(r->stat, 0);
    const IQRealtimeDB::StatData expected{{"bestPlay", int32_t(0)}, {"bestStreak", int32_t(0)}, {"successRate", int32_t(0)}};
    EXPECT_EQ(lastStats("Highway_Control"), expected);
    EXPECT_TRUE(gameOverViewShows(600, 0));
    // The game's light is gone, and the shading is as it was.
    EXPECT_LT((engine::RenderPipeline::lightDirection - light).length(), 1e-5f);
}

TEST_F(Q59PlayTest, TheBillboardsSwitchAtTheirMomentsOnly) {
    // Cleared before the start, because building the road already gives a warning for each lane,
    // and those are checked below.
    engine::Haptics::clearHistory();
    Q59_LevelController* lc = start(9);  // three lanes, three switches
    ASSERT_TRUE(lc);
    lc->trafficController->stopAllRoutines();
    // A set, since a moment may be drawn twice but switches the billboards once.
    const std::set<int32_t> moments(lc->timeToSwitch.begin(), lc->timeToSwitch.end());
    ASSERT_FALSE(moments.empty());
    auto warnings = [] {
        return std::count_if(engine::Haptics::history().begin(), engine::Haptics::history().end(),
                             [](const engine::HapticRecord& h) { return h.type == engine::HapticType::Warning; });
    };
    EXPECT_EQ(warnings(), 3);  // one per lane when the road was built
    std::map<int32_t, long> at;
    // Warnings are credited to the whole second the clock has just entered: a step from 31.00 to
    // 30.98 is recorded under 30. Steps that stay within a second make no entry.
    while (lc->timerActive) {
        const int32_t before = static_cast<int32_t>(lc->gameTime);
        const long w = warnings();
        step();
        if (static_cast<int32_t>(lc->gameTime) != before) at[static_cast<int32_t>(lc->gameTime)] = warnings() - w;
    }
    // A drawn moment must bring three warnings, one per lane, and every other second none.
    for (auto& [second, n] : at) EXPECT_EQ(n, moments.count(second) ? 3 : 0) << "at " << second;
}

TEST_F(Q59PlayTest, AWholePlayWithTicketsRightAndWrongAndBarredVehiclesLetThrough) {
    reseed(11);
    Q59_LevelController* lc = start(7);  // three lanes at 30 units a second, one switch
    ASSERT_TRUE(lc);
    Ref<Q59_GameManager> g = game_;
    const float gateZ = Q59_SceneBuilder::sceneData().gateZ;

    // Notes on one trip down the road, not on a vehicle, since pooled vehicles are used again.
    // lastZ starts far beyond the road, so a vehicle seen for the first time is not taken for one
    // that jumped back to the start.
    struct Trip {
        bool decided = false, ticketed = false, counted = false;
        float lastZ = 1e9f;
    };
    std::map<const Q59_Vehicle*, Trip> trips;
    int correct = 0, wrong = 0, run = 0, best = 0, barredSeen = 0, admittedSeen = 0, wrongTickets = 0, letThrough = 0;
    // Counts gate passes from positions alone, as a check on the game's own counters. It must run
    // after every advance of the clock, or a crossing between two looks could be missed.
    auto watchGate = [&] {
        for (auto& vr : lc->trafficController->vehiclePool) {
            const Q59_Vehicle* v = vr.get();
            Trip& trip = trips[v];
            const float z = v->transform()->position().z;
            if (!v->gameObject()->activeSelf()) {
                trip = Trip{};
                continue;
            }
            if (z > trip.lastZ + 1) trip = Trip{};  // back at the start: a new trip
            // Vehicles drive towards smaller z, so a pass is a step from beyond the gate to it or
            // past it. The small margin accepts a stop a rounding error short of the gate, and
            // counted keeps the next step from adding the same pass again.
            if (!trip.counted && !v->tagScanned && trip.lastZ > gateZ && z <= gateZ + 1e-3f) {
                trip.counted = true;
                (v->type == v->assignedLane->acceptedType ? correct : wrong) += 1;
            }
            trip.lastZ = z;
        }
    };
    while (g && !g->playEnded()) {
        Q59_Lane* pressLane = nullptr;
        size_t pressIndex = 0;
        bool expectCorrect = false;
        // The search ends at the first lane to be pressed, so there is at most one press per turn
        // of the loop.
        for (size_t i = 0; i < lc->lanes.size() && !pressLane; ++i) {
            Q59_Lane* lane = lc->lanes[i].get();
            Q59_Vehicle* v = lane->collidingVehicle.get();
            // At 30 units a second the last four units take about 0.13 seconds. Vehicles closer
            // than that are left alone, so that a ticket is not overtaken by the gate.
            if (!v || v->tagScanned || v->transform()->position().z < gateZ + 4) continue;
            Trip& trip = trips[v];
            // Each trip is decided once. Without this a vehicle would advance the counters on
            // every step it spends in the check area.
            if (trip.decided) continue;
            trip.decided = true;
            const bool barred = v->type != lane->acceptedType;
            // Only barred vehicles advance this counter, and the fourth, eighth and so on get no
            // ticket. watchGate later counts them as wrong.
            if (barred && ++barredSeen % 4 == 0) {
                ++letThrough;  // waved through: a wrong pass at the gate
                continue;
            }
            // Two of three admitted vehicles pass untouched, and the third gets a ticket it should
            // not have.
            if (!barred && ++admittedSeen % 3 != 0) continue;
            pressLane = lane;
            pressIndex = i;
            expectCorrect = barred;
            trip.ticketed = true;
        }
        if (!pressLane) {
            step();
            watchGate();
            continue;
        }
        // Kept from before the press, because the vehicle may have left the check area by the time
        // the button is released.
        const Q59_Vehicle* target = pressLane->collidingVehicle.get();
        // Press and release are sent separately so that the gate can be watched after each of
        // them.
        pressControl(lc->answerButtons[pressIndex]->gameObject());
        watchGate();
        releaseControl(lc->answerButtons[pressIndex]->gameObject());
        watchGate();
        // The counts below assume that the ticket reached this vehicle. A missed press would put
        // them out of step with the game's.
        ASSERT_TRUE(target->tagScanned);
        if (expectCorrect) {
            ++correct;
            ++run;
        } else {
            ++wrong;
            ++wrongTickets;
            // The best run is raised only when a wrong ticket ends a run. Gate passes touch
            // neither value, as in the game.
            best = std::max(best, run);
            run = 0;
        }
        ASSERT_LT(engine::Time::time, 200.0);
    }
    ASSERT_TRUE(g);
    // These three make sure that the script produced every kind of outcome, so the equal counts
    // below are not met by an empty play.
    EXPECT_GT(correct, 5);
    EXPECT_GT(wrongTickets, 0);
    EXPECT_GT(letThrough, 0);
    EXPECT_EQ(lc->correctPassCount, correct);
    EXPECT_EQ(lc->wrongPassCount, wrong);
    EXPECT_EQ(lc->bestStreak, best);
    ASSERT_TRUE(stepUntilGameOver(10));

    // The change is one level at most, so level 7 leads to 6, 7 or 8. The clamp keeps to the ten
    // rows of the table.
    const int32_t level = std::clamp(7 + Q59_LevelController::levelChangeFor(correct, wrong), 0, 9);
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gameId, "Highway_Control");
    EXPECT_EQ(r->level, level);
    // Scored at the level that was played, not at the new one: 800 less 70 for each wrong outcome,
    // so three wrong give 590.
    EXPECT_EQ(r->score, Q59_GameManager::scoreFor(7, wrong));
    EXPECT_EQ(r->stat, correct);
    expectOneHandOver();
    const IQRealtimeDB::StatData expected{
        {"bestPlay", int32_t(correct)},
        {"bestStreak", int32_t(best)},
        {"successRate", Q59_GameManager::successRate(correct, wrong)},
    };
    EXPECT_EQ(lastStats("Highway_Control"), expected);
    const IQRealtimeDB::StatDescriptions descriptions{
        {"0-bestPlay", "Most number of correct vehicle passes"},
        {"1-bestStreak", "Longest streak of correct vehicle passes"},
        {"2-successRate", "Success rate"},
    };
    EXPECT_EQ(lastStatDescriptions("Highway_Control"), descriptions);
    EXPECT_TRUE(gameOverViewShows(r->score, r->stat));
}

} // namespace
