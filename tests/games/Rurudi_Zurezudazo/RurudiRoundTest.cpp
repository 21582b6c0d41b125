// The harbour's round in its scene: spawning, the berth cycle through taps on bubbles,
// service buttons and boats, departures with their score, meter and level, power-ups, and the
// shipped data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "games/Rurudi_Zurezudazo/AudioController.h"
#include "games/Rurudi_Zurezudazo/Boat.h"
#include "games/Rurudi_Zurezudazo/GameManager.h"
#include "games/Rurudi_Zurezudazo/HUDPanel.h"
#include "games/Rurudi_Zurezudazo/LevelBehaviour.h"
#include "games/Rurudi_Zurezudazo/Port.h"
#include "games/Rurudi_Zurezudazo/RurudiZurezudazoScene.h"
#include "games/Rurudi_Zurezudazo/UIController.h"
#include "tests/games/Rurudi_Zurezudazo/RurudiHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_RurudiZurezudazo;

// Adds nothing to RurudiHarness: level, manager, panels and helpers such as startRound and
// tapControl are inherited. The spawn target test is a plain TEST because SpawnTarget is called
// without a level, so it needs no scene.
class RurudiRound : public qtest::RurudiHarness {};

// --- spawning ---------------------------------------------------------------------------------

TEST(RurudiRules, TheSpawnTargetGrowsWithTheLevel) {
    // Pairs of level and expected boats, placed on both sides of each step: 2 gives 3 but 3 gives
    // 4, 9 gives 4 but 10 gives 5, 18 gives 5 but 19 gives 6. Levels below 1 still give 3, and 400
    // still gives 6.
    const std::pair<int32_t, int> cases[] = {{-5, 3}, {0, 3}, {1, 3}, {2, 3},   {3, 4},  {9, 4},
                                             {10, 5}, {18, 5}, {19, 6}, {25, 6}, {400, 6}};
    for (auto [level, target] : cases) EXPECT_EQ(LevelBehaviour::SpawnTarget(level), target) << level;
}

// RequestCountFor draws at random, so the counts are checked over 2000 draws: the set of values
// seen for Event boats, the sum for a low level, and the share of twos for the other two types.
TEST_F(RurudiRound, RequestCountsByTypeAndLevel) {
    startRound(1);
    std::set<int> event;
    int regularAt3 = 0, doubles = 0, vipDoubles = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        event.insert(level->RequestCountFor(BoatType::Event, 1));
        regularAt3 += level->RequestCountFor(BoatType::Regular, 3);
        const int r = level->RequestCountFor(BoatType::Regular, 4);
        const int v = level->RequestCountFor(BoatType::Vip, 20);
        ASSERT_TRUE(r == 1 || r == 2);
        doubles += r == 2;
        vipDoubles += v == 2;
    }
    // The sets must be equal, so both 3 and 4 have to turn up and nothing else may.
    EXPECT_EQ(event, (std::set<int>{3, 4}));  // from 3 up to but not including 5
    EXPECT_EQ(regularAt3, kDraws);            // below level 4 a boat asks once
    // With a chance of 0.4 the share over 2000 draws has a standard deviation of about 0.011, so
    // 0.04 leaves more than three deviations of room. Fewer draws would need a wider tolerance.
    EXPECT_NEAR(doubles / double(kDraws), 0.4, 0.04);
    EXPECT_NEAR(vipDoubles / double(kDraws), 0.4, 0.04);
}

// Lets the round spawn by itself: the test never calls SpawnBoat, and for each stored level it
// records when the first boat appears and the largest number present at once.
TEST_F(RurudiRound, TheSpawnRoutineKeepsTheLevelsNumberOfBoatsAndClampsTheLevel) {
    struct Case {
        int32_t saved, atStart, clamped;
        int target;
    };
    // The framework brings a stored level below 1 up to 1; the round clamps to 25 at a spawn.
    const Case cases[] = {{1, 1, 1, 3}, {12, 12, 12, 5}, {40, 40, 25, 6}, {-3, 1, 1, 3}};
    for (const Case& c : cases) {
        startRound(c.saved, true);
        EXPECT_EQ(manager->PlayerLevel, c.atStart);  // as stored until the first spawn
        size_t most = 0;
        // A negative value means no boat has been seen yet, so only the first appearance is
        // recorded in the loop.
        double firstSpawn = -1;
        const double start = Time::time;
        // Long enough for six spawns, too short for a request to run out.
        for (int i = 0; i < 60 * 11; ++i) {
            step();
            if (firstSpawn < 0 && !level->boats().empty()) firstSpawn = Time::time - start;
            most = std::max(most, level->boats().size());
        }
        // Steps are 1/60 s, so 0.05 allows about three frames of slack.
        EXPECT_NEAR(firstSpawn, level->_spawnInterval, 0.05) << c.saved;
        // The target follows the clamped level: a stored 40 becomes 25, whose target is 6.
        EXPECT_EQ(most, static_cast<size_t>(c.target)) << c.saved;
        EXPECT_EQ(manager->PlayerLevel, c.clamped) << c.saved;
        // A boat that gave up would lower both the level and the number of boats, and so blur the
        // two checks above. Zero upsets shows that the window stayed short enough.
        EXPECT_EQ(level->boatsUpset(), 0);
        // Each case stores its own level and starts a new play, so the current one has to end
        // first.
        endPlay();
    }
}

// --- the berth cycle ---------------------------------------------------------------------------

TEST_F(RurudiRound, TheBerthCycleAsPathsOfTaps) {
    // All five paths run in one round, one boat after another. Score, meter and counters therefore
    // carry over, and the expected values are built up alongside them.
    startRound(1);
    // Keeps the round from ending while the paths are played.
    level->setTimer(600);
    // The score does not fall below 0, so it starts high enough for each loss of 100 to show in
    // full.
    level->setScore(1000);
    enum class Path { RightService, RightServiceUnderSpeed, WrongService, RunsOut, NotSentOff };
    struct Case {
        const char* name;
        Path path;
        bool satisfied;
        bool sendOffByBoat;
    };
    const Case cases[] = {
        {"a right service, sent off by its bubble", Path::RightService, true, false},
        {"a right service under Speed, sent off by the boat", Path::RightServiceUnderSpeed, true, true},
        {"a wrong service", Path::WrongService, false, false},
        {"a request that runs out", Path::RunsOut, false, false},
        {"a served boat not sent off in time", Path::NotSentOff, false, false},
    };
    int satisfied = 0, upset = 0;
    // The expected meter, tracked by hand: each satisfied boat adds 1/12, a power-up takes its
    // cost, and an upset boat changes nothing.
    float meter = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Port* port = nullptr;
        // Held as a Ref because the end of the loop waits for it to become empty once the boat is
        // gone. The call also fills in port.
        Ref<Boat> boatRef = spawnAndWaitForRequest(port);
        ASSERT_TRUE(boatRef);
        Boat* boat = boatRef.get();
        const int scoreBefore = level->Score();
        // Read after the boat has spawned, because a spawn can itself bring the level back into
        // 1..25. An upset at level 1 then leaves 0 until the next spawn.
        const int32_t levelBefore = manager->PlayerLevel;
        // Copied now because the request is cleared when the boat leaves.
        const RequestType asked = port->CurrentRequest()->Type;
        EXPECT_TRUE(port->_requestBubble->gameObject()->activeSelf());
        EXPECT_TRUE(port->_requestBubble->TimerEnabled());
        EXPECT_EQ(port->_requestBubble->Sprite(), requestSprite(asked));

        if (c.path == Path::RunsOut) {
            const double from = Time::time;
            // Nothing is tapped on this path, so the request timer alone sends the boat off. The
            // 12 s bound only stops the wait if that fails.
            ASSERT_TRUE(rt->stepUntil([&] { return boat->Left; }, 60 * 12));
            EXPECT_NEAR(Time::time - from, level->_requestTimer, 0.05);
        } else {
            // A tap on the bubble selects the berth, and the selection shows on the boat and on
            // the bubble. The service button tapped next acts on this selected berth.
            tapControl(port->_requestBubble->gameObject());
            ASSERT_EQ(level->selectedPort(), port);
            EXPECT_TRUE(boat->Selected());
            EXPECT_TRUE(port->_requestBubble->Selected());
            if (c.path == Path::WrongService) {
                // A wrong service sends the boat off at once, without passing through Working or
                // WaitingLeave.
                tapControl(serviceButton(otherService(asked)));
                EXPECT_TRUE(boat->Left);
                EXPECT_FALSE(boat->Selected());
            } else {
                if (c.path == Path::RightServiceUnderSpeed) {
                    level->ApplyPowerUp(static_cast<int>(PowerUpType::Speed));
                    // The power-up is applied directly, without a button, and works even when the
                    // meter holds less than its cost. Here the meter is at 1/12, about 0.083, and
                    // Speed costs 0.205, so it ends at 0 rather than below.
                    meter = std::max(0.0f, meter - HUDPanel::Cost(PowerUpType::Speed));
                }
                tapControl(serviceButton(asked));
                EXPECT_EQ(port->State, PortState::Working);
                // The selection is released as soon as work starts, so a further service tap
                // cannot reach this berth.
                EXPECT_EQ(level->selectedPort(), nullptr);
                EXPECT_FALSE(boat->Selected());
                const double from = Time::time;
                ASSERT_TRUE(rt->stepUntil([&] { return port->State == PortState::WaitingLeave; }, 60 * 3));
                // Speed doubles the work speed, so the service takes half its usual time.
                const double work = c.path == Path::RightServiceUnderSpeed ? level->_serviceTimer / 2 : level->_serviceTimer;
                EXPECT_NEAR(Time::time - from, work, 0.05);
                EXPECT_TRUE(boat->Finished);
                EXPECT_TRUE(port->_waitingBubble->activeSelf());
                EXPECT_FALSE(port->_requestBubble->gameObject()->activeSelf());
                if (c.path == Path::NotSentOff) {
                    const double waiting = Time::time;
                    // The service was right, but the boat is not sent off within _boatLeaveTimer.
                    // It leaves by itself and counts as upset, with the same loss as a wrong
                    // service.
                    ASSERT_TRUE(rt->stepUntil([&] { return boat->Left; }, 60 * 4));
                    EXPECT_NEAR(Time::time - waiting, level->_boatLeaveTimer, 0.05);
                } else if (c.sendOffByBoat) {
                    tapBoat(boat);
                } else {
                    tapControl(port->_waitingBubble.get());
                }
            }
        }
        // Whichever way the boat was sent off, the berth must now be fully released: no boat, no
        // request and no waiting bubble, ready for the next case.
        ASSERT_TRUE(boat->Left);
        EXPECT_EQ(boat->CurrentPort(), nullptr);
        EXPECT_FALSE(port->Occupied());
        EXPECT_FALSE(port->_waitingBubble->activeSelf());
        EXPECT_EQ(port->CurrentRequest(), nullptr);
        EXPECT_EQ(boat->Correct, c.satisfied);
        ASSERT_TRUE(boat->feedback());
        // A position of 0 means the name begins with this text; whatever follows it does not
        // matter.
        EXPECT_EQ(boat->feedback()->name().find(c.satisfied ? "FeedbackSuccess" : "FeedbackFail"), 0u);
        EXPECT_EQ(port->_scoreText->text(), c.satisfied ? "+100" : "-100");
        (c.satisfied ? satisfied : upset) += 1;
        if (c.satisfied) meter += 1.0f / 12;
        EXPECT_EQ(level->boatsSatisfied(), satisfied);
        EXPECT_EQ(level->boatsUpset(), upset);
        EXPECT_EQ(level->Score(), scoreBefore + (c.satisfied ? 100 : -100));
        // Only the drop is checked here. A satisfied boat leaves the level alone or raises it by
        // one, because it takes two of them to gain a level.
        if (!c.satisfied) {
            EXPECT_EQ(manager->PlayerLevel, levelBefore - 1);
        }
        EXPECT_NEAR(hud()->PowerUpAmount(), meter, 1e-5f);
        // The boat sails off and is gone once below the harbour.
        ASSERT_TRUE(rt->stepUntil([&] { return !boatRef; }, 60 * 12));
    }
    // Two satisfied boats and three upset ones: 1000 + 200 - 300 = 900.
    EXPECT_EQ(level->Score(), 1000 + 200 - 300);
}

// An Event boat has several requests at the same berth. Every service but the last pays at once,
// the last pays on the send-off, and only the send-off counts the boat and fills the meter.
TEST_F(RurudiRound, AnEventBoatEarnsBetweenItsRequestsAndCountsAsOneSatisfiedBoat) {
    startRound(1);
    level->setTimer(600);
    level->ApplyPowerUp(static_cast<int>(PowerUpType::Boat));
    step(2);
    Port* port = nullptr;
    Boat* boat = spawnAndWaitForRequest(port);
    ASSERT_TRUE(boat);
    ASSERT_EQ(boat->Type(), BoatType::Event);
    // Kept aside because the boat's own RequestCount goes down with each service.
    const int requests = boat->RequestCount;
    ASSERT_TRUE(requests == 3 || requests == 4);
    GameObject* firstIcon = nullptr;
    for (int i = 0; i < requests; ++i) {
        // Between two requests the berth is Idle, so each pass waits for the next bubble before
        // tapping.
        ASSERT_TRUE(rt->stepUntil([&] { return port->State == PortState::WaitingRequest && port->CurrentRequest(); }, 60 * 3));
        tapControl(port->_requestBubble->gameObject());
        tapControl(serviceButton(port->CurrentRequest()->Type));
        ASSERT_TRUE(rt->stepUntil([&] { return port->State != PortState::Working; }, 60 * 3));
        const bool last = i == requests - 1;
        EXPECT_EQ(port->State, last ? PortState::WaitingLeave : PortState::Idle);
        EXPECT_EQ(boat->RequestCount, requests - i - 1);
        // With 3 requests the score reads 100, 200 and 200 after the services, then 300 after the
        // send-off.
        EXPECT_EQ(level->Score(), 100 * (last ? i : i + 1));
        ASSERT_TRUE(boat->feedback());
        // Overwritten on each pass, so after the loop it holds the icon of the last service.
        firstIcon = boat->feedback();
    }
    EXPECT_EQ(level->boatsSatisfied(), 0);
    tapControl(port->_waitingBubble.get());
    EXPECT_EQ(level->boatsSatisfied(), 1);
    EXPECT_EQ(level->Score(), 100 * requests);
    // The meter gains 1/12 for the whole boat, not for each request, so twelve times its amount is
    // 1.
    EXPECT_FLOAT_EQ(hud()->PowerUpAmount() * 12, 1);
    // The success icon of the last service is replaced by the one of the send-off.
    ASSERT_TRUE(boat->feedback());
    EXPECT_NE(boat->feedback(), firstIcon);
    // Lets a frame pass so that the replaced icon is no longer among the boat's children when they
    // are counted.
    step();
    int icons = 0;
    for (const auto& child : boat->gameObject()->children()) icons += child->name().find("FeedbackSuccess") == 0;
    EXPECT_EQ(icons, 1);
}

TEST_F(RurudiRound, TapsThatDoNotFitTheBerthAreIgnored) {
    startRound(1);
    level->setTimer(600);
    // A service without a selected berth does nothing.
    tapControl(serviceButton(RequestType::Repair));
    Port* port = nullptr;
    Boat* boat = spawnAndWaitForRequest(port);
    ASSERT_TRUE(boat);
    // The berth has a request but is not selected. A wrong service is used because, if it did
    // reach the berth, the boat would leave at once and the next check would show it.
    tapControl(serviceButton(otherService(port->CurrentRequest()->Type)));
    EXPECT_FALSE(boat->Left);
    // The boat itself selects its berth; a second tap keeps it selected.
    tapBoat(boat);
    EXPECT_EQ(level->selectedPort(), port);
    tapControl(port->_requestBubble->gameObject());
    EXPECT_EQ(level->selectedPort(), port);
    tapControl(serviceButton(port->CurrentRequest()->Type));
    // While it works, taps on the boat change nothing.
    tapBoat(boat);
    EXPECT_EQ(port->State, PortState::Working);
    EXPECT_EQ(level->selectedPort(), nullptr);
    EXPECT_FALSE(boat->Left);
}

// Checks the crane's pose while a boat is berthed, the bubble's pulse while selected, and the
// swing back. The wrong service in the middle does two jobs: it ends the selection and starts the
// arm's return.
TEST_F(RurudiRound, TheCraneSwingsOutOverTheBoatAndBackAndTheSelectedBubblePulses) {
    startRound(1);
    level->setTimer(600);
    Port* port = nullptr;
    Boat* boat = spawnAndWaitForRequest(port);
    ASSERT_TRUE(boat);
    Transform* arm = port->_craneTransform.get();
    ASSERT_TRUE(arm);
    // The expected pose: forward stays on the z axis, and up points from the berth to the arm's
    // pivot, so the arm's local down faces back towards the berth.
    const Quat out = Quat::lookRotation({0, 0, 1}, arm->position() - port->transform()->position());
    EXPECT_NEAR(Quat::angle(arm->rotation(), out), 0, 0.5f);
    // Its arm points from the crane to the boat (the arm reaches along its local down).
    const Vec3 reach = arm->rotation() * Vec3{0, -1, 0};
    // A dot product above 0.99 means the two directions are within about 8 degrees of each other.
    EXPECT_GT(Vec3::dot(reach, (boat->transform()->position() - arm->position()).normalized()), 0.99f);

    RequestBubble* bubble = port->_requestBubble.get();
    ASSERT_TRUE(bubble->_animator);
    EXPECT_FALSE(bubble->_animator->enabled());
    tapControl(bubble->gameObject());
    EXPECT_TRUE(bubble->_animator->enabled());
    step(20);
    EXPECT_GT(bubble->transform()->localScale().x, 1.01f);
    tapControl(serviceButton(otherService(port->CurrentRequest()->Type)));
    EXPECT_FALSE(bubble->_animator->enabled());
    // The pulse must not leave its last scale behind: switching the animator off mid-pulse would
    // otherwise keep the bubble enlarged for the next request.
    EXPECT_EQ(bubble->transform()->localScale(), (Vec3{1, 1, 1}));

    // Sent off, the arm swings back to the berth's rotation in 0.5 s, turning at an even pace.
    step(15);
    // 15 of the swing's 30 frames have passed, so half the angle should remain. The tenth of slack
    // covers a frame or two of offset at the start.
    const float half = Quat::angle(arm->rotation(), port->transform()->rotation());
    const float whole = Quat::angle(out, port->transform()->rotation());
    EXPECT_NEAR(half, whole / 2, whole * 0.1f);
    step(16);
    EXPECT_NEAR(Quat::angle(arm->rotation(), port->transform()->rotation()), 0, 0.5f);
}

TEST_F(RurudiRound, SoundsPlayTheFirstEntryAndEachServiceOnItsSource) {
    startRound(1);
    auto* audio = game<AudioController>();
    ASSERT_TRUE(audio);
    // Adds a second entry for a type that already has one. Five plays must all use the first
    // entry, which shows that the lookup does not choose among them.
    audio->_audioFxData.push_back({AudioFxType::CorrectPlay, AudioClip::forKey("Rurudi_SecondCorrect")});
    for (int i = 0; i < 5; ++i) GameManager::PlayAudioFx(AudioFxType::CorrectPlay);
    EXPECT_EQ(playedCount("Rurudi_BoatCorrect"), 5);
    EXPECT_EQ(playedCount("Rurudi_SecondCorrect"), 0);

    // Later plays overwrite earlier ones, so this returns the source of the clip's most recent
    // play, or an empty string if it was never played.
    auto lastSourceOf = [](const std::string& clip) {
        std::string source;
        for (const auto& r : Audio::played())
            if (r.clip == clip) source = r.source;
        return source;
    };
    const std::string fuel = "Rurudi_ServiceTap" + std::to_string(static_cast<int>(RequestType::Fuel));
    GameManager::PlayAudioFx(RequestType::Fuel);
    EXPECT_EQ(playedCount(fuel), 1);
    EXPECT_EQ(lastSourceOf(fuel), "ServiceFx");
    // The same clip takes another route here: with a delay it plays later and on the Fx source,
    // while PlayAudioFx above used ServiceFx at once. The count therefore stays at 1 until the
    // delay has passed.
    audio->PlayFx(RequestType::Fuel, 0.5f);
    EXPECT_EQ(playedCount(fuel), 1);
    advance(0.55);
    EXPECT_EQ(playedCount(fuel), 2);
    EXPECT_EQ(lastSourceOf(fuel), "Fx");

    // With no service entries left the lookup fails, and the type is named in the log.
    audio->_serviceAudioFxData.clear();
    audio->PlayFx(RequestType::Oil, 0);
    EXPECT_TRUE(logged("audio fx type Oil could not be found in AudioController"));
}

// --- departures ---------------------------------------------------------------------------------

TEST_F(RurudiRound, DeparturesMoveScoreMeterAndLevelWithUpsetsBetweenSatisfiedBoats) {
    // Level 10 leaves room to move both ways, so neither end of 1..25 hides a change.
    startRound(10);
    level->setTimer(600);
    std::vector<Port*> ports;
    for (int i = 0; i < 6; ++i) {
        // SpawnBoat is called directly, so six boats come although SpawnTarget(10) is 5: that
        // target guides the spawn routine, not this call.
        level->SpawnBoat();
        // The new boat is the last in the list. Its berth is noted in spawn order so that cases[i]
        // can be applied to ports[i].
        ports.push_back(level->boats().back()->CurrentPort());
    }
    ASSERT_EQ(level->boats().size(), 6u);
    level->SpawnBoat();  // no free berth
    EXPECT_EQ(level->boats().size(), 6u);
    struct Case {
        bool satisfied;
        int score;
        int32_t playerLevel;
        float meterTwelfths;
        const char* label;
    };
    // The level rises by one on every second satisfied boat, and upsets in between do not restart
    // that count. From 10 it goes 10, 9, 10, 9, 8, 8, which is 10 + 3 / 2 - 3 in whole numbers.
    // The meter grows only on the satisfied ones.
    const Case cases[] = {
        {true, 100, 10, 1, "+100"}, {false, 0, 9, 1, "-100"}, {true, 100, 10, 2, "+100"},
        {false, 0, 9, 2, "-100"},   {false, 0, 8, 2, "-100"}, {true, 100, 8, 3, "+100"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Taken before LeaveBoat, which empties the berth.
        Boat* boat = ports[i]->CurrentBoat.get();
        ASSERT_TRUE(boat);
        // The outcome is set by hand in place of a played berth cycle; LeaveBoat reads it to
        // decide between gain and loss.
        boat->Correct = c.satisfied;
        level->LeaveBoat(ports[i]);
        // The score stops at 0: the fifth boat leaves with the score already at 0, and it stays
        // there although the label still shows -100.
        EXPECT_EQ(level->Score(), c.score) << i;
        EXPECT_EQ(manager->PlayerLevel, c.playerLevel) << i;
        EXPECT_NEAR(hud()->PowerUpAmount() * 12, c.meterTwelfths, 1e-4f) << i;
        EXPECT_EQ(ports[i]->_scoreText->text(), c.label);
        EXPECT_TRUE(ports[i]->_scoreLabel->gameObject()->activeSelf());
        EXPECT_TRUE(boat->Left);
    }
    EXPECT_EQ(level->boatsSatisfied(), 3);
    EXPECT_EQ(level->boatsUpset(), 3);
    // The score label rises and fades, then hides.
    Transform* label = ports[0]->_scoreLabel.get();
    // No frame has passed since the boats left, so the label is still at its rest height.
    const float restY = label->localPosition().y;
    step(20);
    EXPECT_NEAR(label->localPosition().y, restY + ports[0]->_scoreTextMoveAmount, 1e-3f);
    EXPECT_LT(ports[0]->_scoreText->color().a, 1);
    step(60);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    // Leaving boats hold their berths' places in the count until they are below y = -6, so
    // no boat spawns yet although every berth is free.
    level->SpawnBoat();
    EXPECT_EQ(level->boats().size(), 6u);
    // Once a boat is below the limit it is dropped from the list, so the boats still in it must
    // all be at or above that height.
    ASSERT_TRUE(rt->stepUntil([&] { return level->boats().size() < 6; }, 60 * 10));
    for (const auto& b : level->boats()) EXPECT_GE(b->transform()->position().y, LevelBehaviour::kGoneBelowY);
}

// --- power-ups ----------------------------------------------------------------------------------

TEST_F(RurudiRound, PowerUpsRunOnceAtATimeAndIgnoreUnknownTypes) {
    startRound(1);
    // Fills the meter, so each cost can be read as a difference from 1.
    hud()->AddPowerUpAmount(1);
    // Score: gains count twice for 5 s; a second press while it runs costs nothing.
    level->ApplyPowerUp(0);
    EXPECT_TRUE(level->powerUpRunning(PowerUpType::Score));
    EXPECT_FLOAT_EQ(level->scoreMultiplier(), 2);
    EXPECT_NEAR(hud()->PowerUpAmount(), 1 - 0.175f, 1e-5f);
    EXPECT_TRUE(hud()->_powerUpIcons[0].Icon->activeSelf());
    level->ApplyPowerUp(0);
    // The same amount as after the first press: the second one was ignored and not charged.
    EXPECT_NEAR(hud()->PowerUpAmount(), 1 - 0.175f, 1e-5f);
    advance(level->_powerUpTimer + 0.05);
    EXPECT_FALSE(level->powerUpRunning(PowerUpType::Score));
    EXPECT_FLOAT_EQ(level->scoreMultiplier(), 1);
    EXPECT_FALSE(hud()->_powerUpIcons[0].Icon->activeSelf());

    // Time: 10 s more, and the meter empties so every button hides.
    const float before = level->Timer();
    level->ApplyPowerUp(2);
    EXPECT_NEAR(level->Timer(), before + 10, 1e-4f);
    EXPECT_FLOAT_EQ(hud()->PowerUpAmount(), 0);
    for (const auto& b : hud()->_powerUpButtons) EXPECT_FALSE(b->activeSelf());
    // Time takes effect at once and has nothing to keep running, so it is over within two frames.
    step(2);
    EXPECT_FALSE(level->powerUpRunning(PowerUpType::Time));

    // Unknown types, negative ones included, do nothing.
    hud()->AddPowerUpAmount(0.5f);
    const float timer = level->Timer();
    for (int id : {-1, -50, 4, 9}) level->ApplyPowerUp(id);
    EXPECT_FLOAT_EQ(hud()->PowerUpAmount(), 0.5f);
    EXPECT_NEAR(level->Timer(), timer, 1e-4f);
    EXPECT_FALSE(logged("powerUpType"));

    // Boat: every boat spawned afterwards is an Event boat with 3 or 4 requests.
    level->ApplyPowerUp(3);
    EXPECT_TRUE(level->serviceBoatNext());
    // The flag is still set after the power-up has had frames to run, so it covers every later
    // spawn and not just the next one.
    step(2);
    EXPECT_TRUE(level->serviceBoatNext());
    for (int i = 0; i < 4; ++i) level->SpawnBoat();
    for (const auto& b : level->boats()) {
        EXPECT_EQ(b->Type(), BoatType::Event);
        EXPECT_TRUE(b->RequestCount == 3 || b->RequestCount == 4);
    }
}

TEST_F(RurudiRound, PowerUpButtonsShowWithTheMeterAndAreTapped) {
    startRound(1);
    // 0.4 is enough for the Score and Speed buttons but not for Time, so both the shown and the
    // hidden state are covered.
    hud()->AddPowerUpAmount(0.4f);
    step(2);
    GameObject* score = hud()->_powerUpButtons[0].get();
    ASSERT_TRUE(score->activeSelf());
    EXPECT_TRUE(hud()->_powerUpButtons[1]->activeSelf());
    EXPECT_FALSE(hud()->_powerUpButtons[2]->activeSelf());
    step(20);
    tapControl(hud()->_powerUpButtons[1].get());
    EXPECT_TRUE(level->powerUpRunning(PowerUpType::Speed));
    // This factor is what halves the service time in the berth cycle.
    EXPECT_FLOAT_EQ(level->workSpeedMultiplier(), 2);
    EXPECT_FALSE(hud()->_powerUpButtons[1]->activeSelf());  // 0.4 - 0.205 is below its threshold
}

// --- the panel and the shipped data ----------------------------------------------------------------

TEST_F(RurudiRound, TheServicePanelShowsWhatTheLevelAndTheRequestsReach) {
    startRound(1);
    step(2);
    EXPECT_EQ(visibleServices(), (std::set<RequestType>{RequestType::Repair, RequestType::Fuel, RequestType::Water}));
    // Level 5 reaches tiers 1 to 5: the three services of tier 1 plus Food, Battery, Oil and
    // Cleaning, seven in all.
    manager->PlayerLevel = 5;
    step(2);
    EXPECT_EQ(panels->MaxTier, 5);
    EXPECT_EQ(visibleServices().size(), 7u);
    // MaxTier keeps the highest tier asked for, also once the level falls.
    level->setTimer(600);
    Port* port = nullptr;
    ASSERT_TRUE(spawnAndWaitForRequest(port));
    // Drawn while the level is 5, so it can be any tier from 1 to 5.
    const int32_t tier = port->CurrentRequest()->Tier;
    manager->PlayerLevel = 1;
    step(2);
    // The panel's tier is the larger of the level and the tier of the waiting request. If the boat
    // asked for tier 4, level 1 still shows services up to 4, so the request can be met; if it
    // asked for tier 1, the value falls from 5 to 1.
    EXPECT_EQ(level->MaxTier(), std::max(1, tier));
    EXPECT_EQ(panels->MaxTier, level->MaxTier());
}

TEST_F(RurudiRound, TheShippedDataAlwaysHasSomethingToDraw) {
    startRound(1);
    const PrefabData* data = GameManager::PrefabData();
    ASSERT_TRUE(data);
    // Each service with the first level that unlocks it. A change to the shipped tiers has to be
    // made here too.
    const std::map<RequestType, int32_t> expected = {
        {RequestType::Repair, 1},    {RequestType::Fuel, 1},           {RequestType::Water, 1},      {RequestType::Food, 2},
        {RequestType::Battery, 3},   {RequestType::Oil, 4},            {RequestType::Cleaning, 5},   {RequestType::Waste, 6},
        {RequestType::Security, 8},  {RequestType::Communication, 10}, {RequestType::Emergency, 12}, {RequestType::PassengerR, 14},
        {RequestType::PassengerY, 16}, {RequestType::PassengerB, 18}};
    EXPECT_EQ(data->GetTierList(), expected);
    EXPECT_EQ(data->RequestSpritesData.size(), 14u);
    ASSERT_TRUE(data->GetRandomBoat(BoatType::Event));
    ASSERT_GE(data->BoatPrefabs.size(), 3u);
    // Goes through every level a round can have after the clamp, since a gap at a single level
    // would leave a spawn or a request with nothing to draw.
    for (int32_t tier = 1; tier <= GameManager::MaxLevel; ++tier) {
        int eligible = 0;
        for (const auto& b : data->BoatPrefabs) eligible += b->Tier() <= tier;
        EXPECT_GE(eligible, 3) << tier;  // so a draw that leaves the last out still has a choice
        // Each prefab takes its turn as the previous boat, even one above the current tier, and
        // must never be drawn again straight away.
        for (const auto& last : data->BoatPrefabs)
            for (int i = 0; i < 20; ++i) EXPECT_NE(data->GetRandomBoat(tier, last.get()), last.get());
        for (int i = 0; i < 20; ++i) EXPECT_LE(data->GetRandomRequestData(tier)->MinLevel, tier);
    }
    // None of the draws above may have logged a message with the game's prefix.
    EXPECT_FALSE(logged("Rurudi_Zurezudazo:"));
}

} // namespace
