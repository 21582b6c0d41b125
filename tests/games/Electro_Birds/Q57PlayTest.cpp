// Q57 in its scene on the simulated clock: the warning before a pulse, what a pulse does to
// the birds of its cable, taps while a bird flies in or hops, the saved level held to the
// table, and a whole play in which scripted taps make birds hop just before the pulse
// reaches them while others are left to be hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/Electro_Birds/Q57_Bird.h"
#include "games/Electro_Birds/Q57_BirdPoolController.h"
#include "games/Electro_Birds/Q57_Cable.h"
#include "games/Electro_Birds/Q57_GameManager.h"
#include "games/Electro_Birds/Q57_LevelConfigs.h"
#include "games/Electro_Birds/Q57_LevelManager.h"
#include "games/Electro_Birds/Q57_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using Q57_Cable = Game_Scripts::Q57::Q57_Cable;

class Q57PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q57_SceneBuilder::registerScene();
    }

    Q57_LevelManager* startAndLand(std::optional<int32_t> savedLevel) {
        Q57_GameManager* g = startGame<Q57_GameManager>(Q57_GameManager::kGameId, savedLevel);
        if (!g) return nullptr;
        game_ = g;
        Q57_LevelManager* lm = g->levelManager.get();
        if (!lm || !rt->stepUntil([lm] { return lm->timerActive; }, 60 * 12)) return nullptr;
        return lm;
    }
    // Stops the pulses the level sends on its own and waits for the one under way.
    void takeOverPulses(Q57_LevelManager* lm) {
        lm->stopAllRoutines();
        ASSERT_TRUE(rt->stepUntil(
            [lm] {
                return std::none_of(lm->cables.begin(), lm->cables.end(), [](const Ref<Q57_Cable>& c) { return c->isOverflowing; });
            },
            60 * 5));
    }
    static Q57_Cable* cableWithBirds(Q57_LevelManager* lm, size_t birds) {
        for (auto& c : lm->cables)
            if (c->birdsOnCable.size() == birds) return c.get();
        return nullptr;
    }
    static float pulseX(const Q57_Cable* c) { return c->electricFlow->transform()->position().x; }
    static float birdX(const Q57_Bird* b) { return b->transform()->position().x; }
    // Seconds until the pulse meets a bird (half widths: the pulse 1, the bird's collider 0.7),
    // negative once it has; the pulse runs right to left at an even pace.
    static float secondsToContact(const Q57_Cable* c, const Q57_Bird* b, float duration) {
        const auto& d = Q57_SceneBuilder::sceneData();
        const float speed = 2 * d.wireEnd / duration;
        const float gap = pulseX(c) - birdX(b) - (d.pulseSize.x + d.birdColliderSize.x) * 0.5f;
        return gap / speed;
    }
    void tapBird(const Q57_Bird* b) { tap(screenPointOfObject(b->gameObject())); }

    Ref<Q57_GameManager> game_;
};

TEST_F(Q57PlayTest, AWarningFlickersFor09SecondsBeforeThePulseAndABusyCableDropsAttempts) {
    Q57_LevelManager* lm = startAndLand(1);
    ASSERT_TRUE(lm);
    takeOverPulses(lm);
    Q57_Cable* cable = lm->cables[2].get();
    const int electricBefore = playedCount("Q57_Electric");
    const engine::Color off = cable->warningLight->color();

    cable->StartOverflowSequence(1.0f);
    EXPECT_TRUE(cable->isOverflowing);
    EXPECT_EQ(playedCount("Q57_Electric"), electricBefore + 1);
    EXPECT_TRUE(cable->sparkExplosion->activeSelf());
    EXPECT_FALSE(cable->electricFlow->activeSelf());
    advance(0.5);
    EXPECT_GT(cable->warningLight->color().r, 0.9f);  // red (or white) while it warns
    cable->StartOverflowSequence(1.0f);              // dropped: the cable warns
    advance(0.3);
    EXPECT_FALSE(cable->electricFlow->activeSelf());  // 0.8 s: still warning
    advance(0.15);
    EXPECT_TRUE(cable->electricFlow->activeSelf());  // 0.95 s: the pulse runs
    EXPECT_FALSE(cable->sparkExplosion->activeSelf());
    EXPECT_EQ(cable->warningLight->color(), off);  // the flicker is rewound
    EXPECT_NEAR(pulseX(cable), Q57_SceneBuilder::sceneData().wireEnd, 2.0f);
    cable->StartOverflowSequence(1.0f);  // dropped: the cable pulses
    advance(1.0);
    EXPECT_FALSE(cable->isOverflowing);
    EXPECT_FALSE(cable->electricFlow->activeSelf());
    EXPECT_EQ(playedCount("Q57_Electric"), electricBefore + 1);

    // The next warning flickers again from its start.
    cable->StartOverflowSequence(0.5f);
    advance(0.85);
    EXPECT_FALSE(cable->electricFlow->activeSelf());
    advance(0.1);
    EXPECT_TRUE(cable->electricFlow->activeSelf());
    EXPECT_EQ(playedCount("Q57_Electric"), electricBefore + 2);
}

TEST_F(Q57PlayTest, APulseElectrocutesPerchedBirdsSparesAHoppingOneAndCountsEachOnce) {
    // Level 8: ten birds, two on every cable.
    Q57_LevelManager* lm = startAndLand(8);
    ASSERT_TRUE(lm);
    takeOverPulses(lm);
    Q57_Cable* cable = cableWithBirds(lm, 2);
    ASSERT_TRUE(cable);
    const int saved0 = lm->numberOfBirdsSaved, hit0 = lm->numberOfBirdsElectrocuted;
    // The right bird hops as the pulse comes; the left one stays.
    Q57_Bird* a = cable->birdsOnCable[0].get();
    Q57_Bird* b = cable->birdsOnCable[1].get();
    if (birdX(a) < birdX(b)) std::swap(a, b);
    const float duration = 2.0f;
    cable->StartOverflowSequence(duration);
    ASSERT_TRUE(rt->stepUntil([&] { return cable->electricFlow->activeSelf() && secondsToContact(cable, a, duration) < 0.06f; }, 120));
    EXPECT_GT(secondsToContact(cable, a, duration), 0);
    tapBird(a);
    EXPECT_TRUE(a->flying);
    ASSERT_TRUE(rt->stepUntil([&] { return !cable->isOverflowing; }, 60 * 3));
    EXPECT_FALSE(a->birdElectrocuted);
    EXPECT_TRUE(b->birdElectrocuted);
    EXPECT_EQ(lm->numberOfBirdsSaved, saved0 + 1);
    EXPECT_EQ(lm->numberOfBirdsElectrocuted, hit0 + 1);
    EXPECT_EQ(lm->currentStreak, 1);  // the saved bird, after the electrocution reset it
    EXPECT_EQ(playedCount("Q57_BirdElectrocute"), hit0 + 1);
    EXPECT_TRUE(b->feedbackContainer->activeSelf());
    advance(1.6);
    EXPECT_FALSE(b->feedbackContainer->activeSelf());  // reset 1.5 s later
    EXPECT_FALSE(b->electrocutionContainer->activeSelf());

    // Saved before or not, a bird the next pulse reaches is electrocuted: both this time.
    cable->StartOverflowSequence(1.0f);
    ASSERT_TRUE(rt->stepUntil([&] { return cable->electricFlow->activeSelf(); }, 120));
    ASSERT_TRUE(rt->stepUntil([&] { return !cable->isOverflowing; }, 60 * 3));
    EXPECT_EQ(lm->numberOfBirdsElectrocuted, hit0 + 3);
    EXPECT_EQ(lm->numberOfBirdsSaved, saved0 + 1);
    EXPECT_EQ(lm->currentStreak, 0);
    EXPECT_EQ(lm->bestStreak, std::max(1, lm->bestStreak));
}

TEST_F(Q57PlayTest, APulseOnACableWithoutBirdsCountsNothing) {
    Q57_LevelManager* lm = startAndLand(1);  // three birds on five cables
    ASSERT_TRUE(lm);
    takeOverPulses(lm);
    Q57_Cable* empty = cableWithBirds(lm, 0);
    ASSERT_TRUE(empty);
    const int saved0 = lm->numberOfBirdsSaved, hit0 = lm->numberOfBirdsElectrocuted;
    empty->StartOverflowSequence(0.8f);
    advance(2);
    EXPECT_FALSE(empty->isOverflowing);
    EXPECT_EQ(lm->numberOfBirdsSaved, saved0);
    EXPECT_EQ(lm->numberOfBirdsElectrocuted, hit0);
}

TEST_F(Q57PlayTest, TapsAreIgnoredWhileABirdFliesInOrHops) {
    Q57_GameManager* g = startGame<Q57_GameManager>(Q57_GameManager::kGameId, 1);
    ASSERT_TRUE(g);
    Q57_LevelManager* lm = g->levelManager.get();
    // The birds leave the pool once the sky is in (3.5 s) and fly for 2.5 to 4.5 s.
    ASSERT_TRUE(rt->stepUntil([&] { return !lm->poolController->objectPool.empty() && lm->poolController->objectPool[0]->gameObject()->activeSelf(); },
                              60 * 5));
    advance(1.0);
    Q57_Bird* bird = lm->poolController->objectPool[0].get();
    ASSERT_TRUE(bird->flying);
    const int jumps = playedCount("Q57_BirdJump");
    tapBird(bird);
    EXPECT_EQ(playedCount("Q57_BirdJump"), jumps);
    EXPECT_FALSE(bird->isHopping());

    ASSERT_TRUE(rt->stepUntil([&] { return lm->timerActive; }, 60 * 6));
    ASSERT_FALSE(bird->flying);
    const float perchY = bird->transform()->position().y;
    tapBird(bird);
    EXPECT_EQ(playedCount("Q57_BirdJump"), jumps + 1);
    EXPECT_TRUE(bird->flying);
    EXPECT_TRUE(bird->playerAnimator->getBool(Q57_Bird::isFliying));
    tapBird(bird);  // mid-hop
    EXPECT_EQ(playedCount("Q57_BirdJump"), jumps + 1);
    advance(0.1);
    EXPECT_NEAR(bird->transform()->position().y, perchY + Q57_Bird::kHopHeight, 0.5f);
    advance(0.5);
    EXPECT_FALSE(bird->flying);
    EXPECT_TRUE(bird->playerAnimator->getBool(Q57_Bird::isIdling));
    EXPECT_NEAR(bird->transform()->position().y, perchY, 1e-3f);
}

TEST_F(Q57PlayTest, AWholePlayWithBirdsHoppingJustBeforeThePulseAndSomeLeftToBeHit) {
    Q57_LevelManager* lm = startAndLand(4);  // seven birds, pulses of 1.5 s every 2.8 s
    ASSERT_TRUE(lm);
    Ref<Q57_GameManager> g = game_;
    ASSERT_EQ(lm->numberOfBirds, 7);
    // The birds of one cable are left to their fate; the others hop as the pulse comes.
    Q57_Cable* open = nullptr;
    for (auto& c : lm->cables)
        if (!c->birdsOnCable.empty()) open = c.get();
    ASSERT_TRUE(open);
    std::set<const Q57_Bird*> zapped;
    std::map<const Q57_Cable*, bool> pulsing;
    int judged = 0, openJudged = 0, taps = 0;
    while (g && !g->playEnded()) {
        Q57_Bird* hop = nullptr;
        for (auto& c : lm->cables) {
            const bool on = c->electricFlow->activeSelf();
            if (on && !pulsing[c.get()]) {
                judged += static_cast<int>(c->birdsOnCable.size());
                if (c.get() == open) openJudged += static_cast<int>(c->birdsOnCable.size());
            }
            pulsing[c.get()] = on;
            if (!on || c.get() == open) continue;
            for (auto& b : c->birdsOnCable) {
                if (b->flying || !b->gameObject()->activeInHierarchy()) continue;
                const float t = secondsToContact(c.get(), b.get(), lm->flowDuration);
                if (t > 0 && t < 4.0f / 60) hop = b.get();
            }
        }
        for (auto& b : lm->poolController->objectPool)
            if (b->electrocutionContainer->activeSelf()) zapped.insert(b.get());
        if (hop) {
            tapBird(hop);
            ++taps;
        } else {
            step();
        }
        ASSERT_LT(engine::Time::time, 200.0);
    }
    ASSERT_TRUE(g);

    // Only the open cable's birds were hit; every bird of every pulse was judged once.
    for (const Q57_Bird* b : zapped)
        EXPECT_NE(std::find_if(open->birdsOnCable.begin(), open->birdsOnCable.end(), [b](const Ref<Q57_Bird>& r) { return r.get() == b; }),
                  open->birdsOnCable.end());
    EXPECT_FALSE(zapped.empty());
    EXPECT_GT(taps, 5);
    const int saved = lm->numberOfBirdsSaved, hit = lm->numberOfBirdsElectrocuted, best = lm->bestStreak;
    EXPECT_LE(best, saved);
    ASSERT_TRUE(stepUntilGameOver(10));  // the scene and its objects are gone from here on
    EXPECT_EQ(saved + hit, judged);
    EXPECT_LE(hit, openJudged);  // a pulse may still run when the birds leave at the end
    EXPECT_GT(hit, 0);
    EXPECT_EQ(playedCount("Q57_BirdElectrocute"), hit);
    EXPECT_GE(playedCount("Q57_BirdJump"), taps);

    const int32_t rate = Q57_GameManager::savingRate(saved, hit);
    const int32_t level = Q57_GameManager::levelAfter(4, rate);
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gameId, "Electro_Birds");
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, Q57_GameManager::scoreAt(level, hit));
    EXPECT_EQ(r->stat, best);
    expectOneHandOver();
    const IQRealtimeDB::StatData expected{
        {"bestStreak", int32_t(best)},
        {"birdsSaved", int32_t(saved)},
        {"birdsElectrocuted", int32_t(hit)},
        {"savingRate", rate},
    };
    EXPECT_EQ(lastStats("Electro_Birds"), expected);
    const IQRealtimeDB::StatDescriptions descriptions{
        {"0-bestStreak", "Longest streak of birds saved"},
        {"1-birdsSaved", "Number of birds saved"},
        {"2-birdsElectrocuted", "Number of birds electrocuted"},
        {"3-savingRate", "Bird saving success rate"},
    };
    EXPECT_EQ(lastStatDescriptions("Electro_Birds"), descriptions);
    EXPECT_TRUE(gameOverViewShows(r->score, r->stat));
}

struct SavedLevelCase {
    std::optional<int32_t> saved;
    int32_t level;
};
class Q57SavedLevelTest : public Q57PlayTest, public ::testing::WithParamInterface<SavedLevelCase> {};

TEST_P(Q57SavedLevelTest, TheSavedLevelIsHeldToTheTable) {
    Q57_LevelManager* lm = startAndLand(GetParam().saved);
    ASSERT_TRUE(lm);
    EXPECT_EQ(levelOf(*game_), GetParam().level);
    int active = 0;
    for (auto& b : lm->poolController->objectPool) active += b->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, lm->numberOfBirds);
    EXPECT_EQ(lm->numberOfBirds, Q57_LevelConfigs::levelConfigs[static_cast<size_t>(GetParam().level)].numberOfBirds);
    EXPECT_EQ(lm->poolController->objectPool.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Levels, Q57SavedLevelTest,
                         // No stored result: level 1, the second row. The framework gives at least 1.
                         ::testing::Values(SavedLevelCase{std::nullopt, 1}, SavedLevelCase{12, 9}, SavedLevelCase{-3, 1},
                                           SavedLevelCase{6, 6}));

} // namespace
