// Q17 loaded through its launcher address: group 1 and the colours of the first groups, the
// three distinct places of a group's birds, right taps scoring by the table, wrong taps
// costing chances and hearts, a second tap on an answered group doing nothing, a tap before
// any bird has arrived not counting, play stopping at 0 chances and at the clock's end, and
// a second run from the launcher starting like the first. Nothing is saved; the exit brings
// the time scale back to 1.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "games/prototypes/Q17/Q17_Animal.h"
#include "games/prototypes/Q17/Q17_GameEventSystem.h"
#include "games/prototypes/Q17/Q17_Hearts.h"
#include "games/prototypes/Q17/Q17_MainController.h"
#include "games/prototypes/Q17/Q17_PointSystem.h"
#include "games/prototypes/Q17/Q17_SceneBuilder.h"
#include "games/prototypes/Q17/Q17_Timer.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec3;

TEST(Q17Rules, RightTapPoints) {
    const std::vector<std::pair<int, int>> cases{{2, 50},   {4, 50},   {5, 75},   {9, 135},  {10, 200}, {14, 280},
                                                 {15, 375}, {19, 475}, {20, 700}, {24, 840}, {25, 1125}, {29, 1305},
                                                 {30, 1800}, {40, 2400}};
    for (const auto& [t, points] : cases) EXPECT_EQ(Q17_MainController::rightTapPoints(t), points) << t;
}

class Q17PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q17_SceneBuilder::registerScene();
        reseed(17);
    }
    Q17_MainController* start() {
        if (!loadGame(Q17_MainController::kAddress)) return nullptr;
        return game<Q17_MainController>();
    }
    std::vector<Q17_Animal*> birds(Q17_MainController* mc) {
        std::vector<Q17_Animal*> out;
        for (auto* b : mc->cloneParent->getComponentsInChildren<Q17_Animal>())
            if (!b->isDone) out.push_back(b);
        return out;
    }
    // Steps until the group on screen has all its birds in place and is not answered.
    std::vector<Q17_Animal*> waitForGroup(Q17_MainController* mc, size_t size) {
        Ref<Q17_MainController> ref(mc);
        rt->stepUntil([&] {
            if (!ref) return true;
            const auto b = birds(mc);
            return !mc->alreadyClick && b.size() == size && std::all_of(b.begin(), b.end(), [](auto* x) { return x->arrived; });
        }, 60 * 10);
        return ref ? birds(mc) : std::vector<Q17_Animal*>{};
    }
    void tapBird(const Q17_Animal* b) { tap(screenPointOfWorld(*gameCamera(), b->transform()->position())); }
    Q17_Animal* birdOf(const std::vector<Q17_Animal*>& group, bool right, int rightId) {
        for (auto* b : group)
            if ((b->myID == rightId) == right) return b;
        return nullptr;
    }
    // Leaves through the exit; the scene is gone with its clock and camera changes.
    void exitAndCheck() {
        ASSERT_TRUE(leaveThroughExit());
        EXPECT_FALSE(gameScene(Q17_MainController::kAddress));
        EXPECT_FALSE(Q17_GameEventSystem::GameEvents);
        EXPECT_FALSE(Q17_MainController::CorrectBird);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        expectNothingHandedOver();
    }
    void expectFreshStart(Q17_MainController* mc) {
        EXPECT_EQ(Q17_MainController::Level, 1);
        EXPECT_EQ(Q17_Animal::Score, 0);
        EXPECT_EQ(Q17_PointSystem::Haksayisi, 5);
        EXPECT_EQ(Q17_PointSystem::TrueAnswer, 1);
        EXPECT_FALSE(Q17_Animal::Selectable);
        EXPECT_EQ(mc->eskiDogruID, 0);
        EXPECT_EQ(mc->dogruOlanID, 1);
        EXPECT_EQ(Q17_GameEventSystem::GameEvents->gameObject()->scene(), gameScene(Q17_MainController::kAddress));
        auto* hearts = engine::GameObject::find("Q17_Canvas")->getComponent<Q17_Hearts>();
        EXPECT_TRUE(hearts->heart1 && hearts->heart2 && hearts->heart3);
        const auto b = birds(mc);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0]->myID, 1);
        EXPECT_EQ(b[0]->spriteRenderer->color, mc->s2);
    }
};

TEST_F(Q17PlayTest, AWholePlayUntilTheChancesRunOutAndASecondRunStartsLikeTheFirst) {
    Q17_MainController* mc = start();
    ASSERT_TRUE(mc);
    expectFreshStart(mc);
    auto* hearts = engine::GameObject::find("Q17_Canvas")->getComponent<Q17_Hearts>();

    // A tap before the bird has arrived does not count.
    step(2);
    tapBird(birds(mc)[0]);
    EXPECT_FALSE(mc->alreadyClick);
    // Group 1: the single bird; its tap scores 50 and costs a chance silently.
    auto group = waitForGroup(mc, 1);
    ASSERT_EQ(group.size(), 1u);
    tapBird(group[0]);
    EXPECT_TRUE(mc->alreadyClick);
    EXPECT_EQ(Q17_Animal::Score, 50);
    EXPECT_EQ(Q17_PointSystem::Haksayisi, 4);
    EXPECT_EQ(playedCount(Q17_MainController::kWrongSound), 0);
    EXPECT_TRUE(mc->currentArrow->activeSelf());

    // Later groups: the right colour is the one carried over; five right, then wrong taps.
    int score = 50, t = 1, chances = 4;
    int previousCarried = 1;
    for (int g = 2; Q17_PointSystem::Haksayisi > 0 && g < 20; ++g) {
        group = waitForGroup(mc, 3);
        ASSERT_EQ(group.size(), 3u) << "group " << g;
        EXPECT_EQ(Q17_MainController::Level, g);
        EXPECT_EQ(mc->eskiDogruID, previousCarried) << "group " << g;
        std::set<int> colours;
        std::set<std::pair<float, float>> places;
        for (auto* b : group) {
            colours.insert(b->myID);
            places.insert({b->middlePoint.x, b->middlePoint.y});
        }
        EXPECT_EQ(colours.size(), 3u) << "group " << g;
        EXPECT_EQ(places.size(), 3u) << "group " << g;  // the starts ran before any bird's update
        EXPECT_TRUE(colours.count(mc->eskiDogruID)) << "group " << g;
        previousCarried = mc->dogruOlanID;
        const bool right = g <= 6;
        Q17_Animal* target = birdOf(group, right, mc->eskiDogruID);
        ASSERT_TRUE(target);
        tapBird(target);
        if (right) {
            ++t;
            score += Q17_MainController::rightTapPoints(t);
        } else {
            --chances;
        }
        EXPECT_EQ(Q17_Animal::Score, score) << "group " << g;
        EXPECT_EQ(Q17_PointSystem::Haksayisi, chances) << "group " << g;
        // A second tap on the answered group does nothing.
        tapBird(birdOf(group, !right, mc->eskiDogruID));
        EXPECT_EQ(Q17_Animal::Score, score);
        EXPECT_EQ(Q17_PointSystem::Haksayisi, chances);
        EXPECT_TRUE(mc->falseArrow->activeSelf());
        step(2);
        if (chances == 3) {
            EXPECT_FALSE(hearts->heart1);
        }
    }
    EXPECT_EQ(score, 50 + 50 * 3 + 75 + 90);
    EXPECT_EQ(chances, 0);
    EXPECT_EQ(playedCount(Q17_MainController::kWrongSound), 4);
    EXPECT_TRUE(logged("S"));
    step(2);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FALSE(hearts->heart3);
    exitAndCheck();

    // A second run from the launcher starts like the first.
    mc = start();
    ASSERT_TRUE(mc);
    expectFreshStart(mc);
    group = waitForGroup(mc, 1);
    ASSERT_EQ(group.size(), 1u);
    tapBird(group[0]);
    EXPECT_EQ(Q17_Animal::Score, 50);
    group = waitForGroup(mc, 3);
    EXPECT_EQ(group.size(), 3u);
    exitAndCheck();
}

TEST_F(Q17PlayTest, TheClockTurnsRedAtTenSecondsAndStopsPlayAtZero) {
    Q17_MainController* mc = start();
    ASSERT_TRUE(mc);
    auto* timer = engine::GameObject::find("Q17_Canvas")->getComponent<Q17_Timer>();
    step(2);
    EXPECT_EQ(timer->countdownText->text(), "180");
    timer->currentTime = 10.6f;
    step();
    EXPECT_EQ(timer->countdownText->text(), "11");
    EXPECT_NE(timer->text->color(), Q17_Timer::kWarningColor);
    advance(0.6);
    EXPECT_EQ(timer->countdownText->text(), "10");
    EXPECT_EQ(timer->text->color(), Q17_Timer::kWarningColor);
    advance(5);
    EXPECT_EQ(timer->countdownText->text(), "5");
    ASSERT_TRUE(rt->stepUntil([] { return engine::Time::timeScale == 0.0f; }, 60 * 8));
    EXPECT_EQ(timer->countdownText->text(), "0");
    exitAndCheck();
}

} // namespace
