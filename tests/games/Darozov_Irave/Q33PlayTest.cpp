// Q33 in its scene on the simulated clock: the intro and timer, a wave's meteors and items,
// hits with and without the shield, freezes, wave ends, the end by the third life and by
// time, and a whole play steered with the arrow keys.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/Darozov_Irave/Q33_Meteor.h"
#include "games/Darozov_Irave/Q33_PlayerController.h"
#include "games/Darozov_Irave/Q33_SceneBuilder.h"
#include "games/Darozov_Irave/Q33_SpecialItem.h"
#include "games/Darozov_Irave/Q33_UIManager.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec3;
using Q33_Scripts::Q33_GameManager;
using Q33_Scripts::Q33_Meteor;
using Q33_Scripts::Q33_PlayerController;
using Q33_Scripts::Q33_SpecialItem;

constexpr const char* kId = "Darozov_Irave";

class Q33PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q33_Scripts::Q33_SceneBuilder::registerScene();
    }
    // Loaded at a saved level and stepped to the first wave's start (after the intro).
    Ref<Q33_GameManager> startWave(int32_t savedLevel) {
        Ref<Q33_GameManager> g = startGame<Q33_GameManager>(kId, savedLevel);
        if (!g) return g;
        rt->stepUntil([g] { return g && bool(g->_vortex); }, 20 * 60);
        return g;
    }
    static Q33_PlayerController& ship(Q33_GameManager& g) { return *g._playerController.get(); }
    static Vec3 shipAt(Q33_GameManager& g) { return ship(g).transform()->position(); }
    // A meteor of the test's own at a point, listed in the wave.
    static Q33_Meteor* meteorAt(Q33_GameManager& g, Vec3 at) {
        Q33_Meteor* m = g.refMeteors[0](g._meteorParent.get());
        m->transform()->setPosition(at);
        m->_gameManager = &g;
        m->serial = ++g.meteorSerial;
        g.instantiatedMeteors.emplace_back(m);
        return m;
    }
    // A meteor that falls on the ship at once.
    Ref<Q33_Meteor> hit(Q33_GameManager& g) {
        const Vec3 s = shipAt(g);
        Ref<Q33_Meteor> m(meteorAt(g, {s.x, s.y + 0.85f, s.z}));
        rt->stepUntil([m] { return !m || m->hitTaken; }, 60);
        return m;
    }
    static Q33_SpecialItem* itemOn(Q33_GameManager& g, int which) {
        Q33_SpecialItem* item = g.specialItems[static_cast<size_t>(which)](g._container.get());
        const Vec3 s = shipAt(g);
        item->transform()->setPosition({s.x, s.y + 0.6f, s.z});
        item->_gameManager = &g;
        return item;
    }
    void expectStatsSaved(const IQRealtimeDB::StatData& expected) {
        EXPECT_EQ(lastStats(kId), expected);
        const IQRealtimeDB::StatDescriptions descriptions{{"0-numberOfPassedMeteorsTotal", "Number of successfully passed meteors "},
                                                          {"1-numberOfCrashesTotal", "Number of crashes "},
                                                          {"2-numberOfCollectiblesTotal", "Number of collected items "},
                                                          {"3-cleanStreakTimeTotal", "Longest fly time without a crash "}};
        EXPECT_EQ(lastStatDescriptions(kId), descriptions);
    }
};

TEST_F(Q33PlayTest, TheIntroCountsDownAndTheTimerShowsTheWaveTime) {
    Ref<Q33_GameManager> g = startGame<Q33_GameManager>(kId, 42);  // a saved level outside 1..10
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 10);
    EXPECT_EQ(ui().topbarTimerText, "01:00");
    step();
    EXPECT_TRUE(g->_uiManager->_txtGetReady->gameObject()->activeSelf());
    EXPECT_EQ(g->_uiManager->_txtGetReady->text(), "Get Ready");
    advance(1.05);
    EXPECT_EQ(g->_uiManager->_txtGetReady->text(), "3");
    EXPECT_EQ(playedCount("Q33_Three"), 1);
    advance(3);
    EXPECT_FALSE(g->_uiManager->_txtGetReady->gameObject()->activeSelf());
    EXPECT_EQ(playedCount("Q33_LetsMove"), 1);
    EXPECT_TRUE(ship(*g)._engine->activeSelf());
    EXPECT_TRUE(g->_backgroundAudio->isPlaying());  // the app's sound is on
    EXPECT_TRUE(g->_background2Audio->isPlaying());
    ASSERT_TRUE(rt->stepUntil([g] { return bool(g->_vortex); }, 4 * 60));
    EXPECT_EQ(playedCount("Q33_Vortex"), 1);
    EXPECT_EQ(ship(*g)._life, 3);
    EXPECT_FALSE(g->_isTimerOn);
    ASSERT_TRUE(rt->stepUntil([g] { return g->_isTimerOn; }, 5 * 60));
    EXPECT_TRUE(g->_uiManager->_buttons->activeSelf());
    advance(1.5);
    EXPECT_EQ(ui().topbarTimerText, "00:58");
    EXPECT_EQ(g->_eStatue, Q33::eDynamicObjectsStatue::READY);
}

TEST_F(Q33PlayTest, AHeldButtonPushesTheShipRollsItAndTheWallsHoldIt) {
    Ref<Q33_GameManager> g = startWave(1);
    ASSERT_TRUE(g);
    ASSERT_TRUE(rt->stepUntil([g] { return g->_uiManager->_buttons->activeSelf(); }, 6 * 60));
    keyDown(SDLK_RIGHT);
    advance(0.8);
    Q33_PlayerController& s = ship(*g);
    const float vx = s._rigidBody->velocity().x;
    EXPECT_GT(vx, 1.5f);
    EXPECT_LT(vx, 3.5f);  // about 3 a second against the damping
    EXPECT_TRUE(s._tiltSmokeL->activeSelf());
    EXPECT_FALSE(s._tiltSmokeR->activeSelf());
    EXPECT_TRUE(s._moveAudio->isPlaying());
    const float roll = s.transform()->eulerAngles().z;
    EXPECT_NEAR(roll > 180 ? roll - 360 : roll, std::max(-65.0f, vx * -20), 8);
    advance(2.5);
    EXPECT_LE(shipAt(*g).x, g->_maxBounds.x + 1e-3f);
    EXPECT_NEAR(shipAt(*g).y, Q33_Scripts::Q33_SceneBuilder::sceneData().shipY, 1e-3f);
    keyUp(SDLK_RIGHT);
    step();
    EXPECT_FALSE(s._tiltSmokeL->activeSelf());
    EXPECT_FALSE(s._moveAudio->isPlaying());
    // Both held: left wins.
    keyDown(SDLK_RIGHT);
    keyDown(SDLK_LEFT);
    advance(1.5);
    EXPECT_LT(s._rigidBody->velocity().x, 0);
    EXPECT_TRUE(s._tiltSmokeR->activeSelf());
}

TEST_F(Q33PlayTest, AWavesMeteorsFallAtTheShipOnEvenStepsFromTheThird) {
    Ref<Q33_GameManager> g = startWave(1);
    ASSERT_TRUE(g);
    ship(*g)._rigidBody->setPosition({1.7f, shipAt(*g).y, shipAt(*g).z});
    std::vector<float> xs;
    std::vector<uint32_t> seen;
    while (xs.size() < 5 && rt->stepUntil([&] { return g->meteorSerial > seen.size(); }, 10 * 60)) {
        for (const auto& m : g->instantiatedMeteors)
            if (m && std::find(seen.begin(), seen.end(), m->serial) == seen.end()) {
                seen.push_back(m->serial);
                xs.push_back(m->transform()->position().x);
                EXPECT_GE(m->transform()->position().y, 6.5f);  // above the screen (it falls from 7.2 to 9)
            }
    }
    ASSERT_EQ(xs.size(), 5u);
    for (size_t i = 0; i < xs.size(); ++i) {
        if (i == 2 || i == 4) EXPECT_NEAR(xs[i], 1.7f, 1e-3f) << i;
        else EXPECT_TRUE(xs[i] >= -2 && xs[i] <= 2) << i;
    }
    // Level 1: five meteors 2.5 s apart, falling at 1.5 a second; no item before the sixth.
    EXPECT_EQ(g->_meteorCount, 5);
    EXPECT_EQ(engine::Engine::findObjectsOfType<Q33_SpecialItem>().size(), 0u);
}

TEST_F(Q33PlayTest, HitsCostLivesUnlessShieldedAndTheLastMeteorStartsTheNextWave) {
    Ref<Q33_GameManager> g = startWave(4);
    ASSERT_TRUE(g);
    ASSERT_TRUE(rt->stepUntil([g] { return g->_isTimerOn; }, 6 * 60));
    // Only the test's meteors from here on.
    g->stopAllRoutines();
    for (const auto& m : g->instantiatedMeteors)
        if (m) engine::GameObject::destroy(m->gameObject());
    g->instantiatedMeteors.clear();
    Ref<Q33_Meteor> spare(meteorAt(*g, {-2.0f, 6.0f, 2}));  // keeps the wave open
    spare->_rigidBody->setVelocity({});
    advance(1);
    const float clean = g->currentCleanStreakTime;
    EXPECT_GT(clean, 0);
    // Shielded: nothing lost, the clean stretch goes on; the meteor leaves the wave.
    ship(*g).Protection(true);
    Ref<Q33_Meteor> m = hit(*g);
    EXPECT_EQ(ship(*g)._life, 3);
    EXPECT_EQ(g->numberOfCrashesTotal, 0);
    EXPECT_GE(g->currentCleanStreakTime, clean);
    EXPECT_EQ(playedCount("Q33_MeteorExplosion"), 1);
    EXPECT_EQ(g->instantiatedMeteors.size(), 1u);
    ship(*g).Protection(false);
    // Two unshielded hits: the lives and the damage smoke follow.
    hit(*g);
    EXPECT_EQ(ship(*g)._life, 2);
    EXPECT_EQ(g->numberOfCrashesTotal, 1);
    EXPECT_LT(g->currentCleanStreakTime, 0.05f);
    EXPECT_GE(g->cleanStreakTimeTotal, clean);
    EXPECT_TRUE(ship(*g)._faultSmoke->isPlaying());
    EXPECT_LE(ship(*g)._faultSmoke->startSizeMax, 0.4f);
    // The wave's last meteor hits the ship on its second life: the next wave, one level up.
    g->forgetMeteor(spare.get());
    hit(*g);
    EXPECT_EQ(levelOf(*g), 5);
    EXPECT_EQ(ship(*g)._life, 3);
    EXPECT_EQ(g->_meteorCount, 9);
    EXPECT_FALSE(g->_isTimerOn);
    EXPECT_TRUE(g->_uiManager->_txtNextWave->gameObject()->activeSelf());
    EXPECT_EQ(g->_uiManager->_txtNextWave->text(), "Next Wave");
    EXPECT_FALSE(ship(*g)._faultSmoke->isPlaying());
    EXPECT_FALSE(g->playEnded());
    // The shield lasts seven seconds.
    ship(*g).Protection(true);
    advance(6.9);
    EXPECT_TRUE(ship(*g)._isProtected);
    advance(0.2);
    EXPECT_FALSE(ship(*g)._isProtected);
    EXPECT_FALSE(ship(*g)._shield->activeSelf());
}

TEST_F(Q33PlayTest, TheThirdLifeEndsThePlayOnceOneLevelLower) {
    Ref<Q33_GameManager> g = startWave(6);
    ASSERT_TRUE(g);
    Ref<Q33_Meteor> spare(meteorAt(*g, {-2.0f, 6.0f, 2}));
    spare->_rigidBody->setVelocity({});
    for (int i = 0; i < 3; ++i) hit(*g);
    EXPECT_EQ(ship(*g)._life, 0);
    EXPECT_TRUE(ship(*g).destroyed);
    EXPECT_TRUE(g->_isGameOverRunning);
    EXPECT_EQ(levelOf(*g), 5);
    EXPECT_EQ(playedCount("Q33_PlayerExplosion"), 1);
    EXPECT_FALSE(ship(*g)._spriteRenderer->gameObject()->activeSelf());
    // The last meteor leaving now starts no wave, and a time-out starts no second end.
    g->forgetMeteor(spare.get());
    g->NextWave();
    EXPECT_EQ(levelOf(*g), 5);
    g->_time = 0.01f;
    g->_isTimerOn = true;
    step(2);
    EXPECT_EQ(playedCount("Q33_GoodScore"), 1);
    EXPECT_EQ(ui().topbarTimerText, "00:00");
    EXPECT_FALSE(g->playEnded());
    // A further hit counts but ends nothing again.
    hit(*g);
    EXPECT_EQ(g->numberOfCrashesTotal, 4);
    const IQRealtimeDB::StatData atEnd = g->statValues();
    advance(1.5);
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 5);
    EXPECT_EQ(r->score, 405);
    expectStatsSaved(atEnd);
}

TEST_F(Q33PlayTest, FreezesStopTheNearestMeteorsAboveTheShip) {
    Ref<Q33_GameManager> g = startWave(2);
    ASSERT_TRUE(g);
    // No meteor in play: counted, nothing else.
    g->instantiatedMeteors.clear();
    Ref<Q33_SpecialItem> first(itemOn(*g, 0));
    ASSERT_TRUE(rt->stepUntil([&] { return !first; }, 60));
    EXPECT_EQ(g->numberOfCollectiblesTotal, 1);
    EXPECT_EQ(playedCount("Q33_Freeze"), 0);
    // One meteor above: frozen once, visible, standing still for 2 s.
    const Vec3 s = shipAt(*g);
    Ref<Q33_Meteor> one(meteorAt(*g, {s.x + 1.5f, 4.0f, 2}));
    step();
    Ref<Q33_SpecialItem> second(itemOn(*g, 0));
    ASSERT_TRUE(rt->stepUntil([&] { return !second; }, 60));
    EXPECT_EQ(playedCount("Q33_Freeze"), 1);
    EXPECT_TRUE(one->_isFrozen);
    EXPECT_TRUE(one->_frozenEffect->activeSelf());
    const float y = one->transform()->position().y;
    advance(1.5);
    EXPECT_NEAR(one->transform()->position().y, y, 1e-3f);
    EXPECT_NEAR(one->alpha(), 1.0f, 1e-3f);
    advance(0.6);
    EXPECT_FALSE(one->_isFrozen);
    EXPECT_LT(one->_rigidBody->velocity().y, -1);
    // Several: the two nearest above the ship, the earlier made on a tie; none below it.
    g->instantiatedMeteors.clear();
    Ref<Q33_Meteor> below(meteorAt(*g, {s.x, s.y - 0.9f, 2}));
    Ref<Q33_Meteor> far(meteorAt(*g, {s.x, 4.5f, 2}));
    Ref<Q33_Meteor> tieA(meteorAt(*g, {s.x - 1.2f, 1.0f, 2}));
    Ref<Q33_Meteor> tieB(meteorAt(*g, {s.x + 1.2f, 1.0f, 2}));
    for (Q33_Meteor* m : {below.get(), far.get(), tieA.get(), tieB.get()}) m->_rigidBody->setVelocity({});
    step();
    ship(*g).takeItem(*itemOn(*g, 0));
    EXPECT_FALSE(below->_isFrozen);
    EXPECT_FALSE(far->_isFrozen);
    EXPECT_TRUE(tieA->_isFrozen);
    EXPECT_TRUE(tieB->_isFrozen);
    EXPECT_EQ(g->numberOfCollectiblesTotal, 3);
    // A shield item raises the shield.
    Ref<Q33_SpecialItem> shield(itemOn(*g, 1));
    ASSERT_TRUE(rt->stepUntil([&] { return !shield; }, 60));
    EXPECT_TRUE(ship(*g)._isProtected);
    EXPECT_EQ(playedCount("Q33_Shield"), 1);
}

TEST_F(Q33PlayTest, TheTimeOutEndsThePlayAtTheLevelReached) {
    Ref<Q33_GameManager> g = startWave(3);
    ASSERT_TRUE(g);
    ASSERT_TRUE(rt->stepUntil([g] { return g->_isTimerOn; }, 6 * 60));
    g->_time = 0.5f;
    const IQRealtimeDB::StatData before = g->statValues();
    ASSERT_TRUE(rt->stepUntil([g] { return g->_isGameOverRunning; }, 60));
    EXPECT_FLOAT_EQ(g->_time, 0);
    step();
    EXPECT_EQ(ui().topbarTimerText, "00:00");
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 3);
    EXPECT_EQ(r->score, 245);
    // No crash: the clean stretch still running is not stored.
    expectStatsSaved(before);
    EXPECT_EQ(std::get<int32_t>(before[3].second), 0);
}

// The whole play: dodge with the arrow keys in the first wave (picking up items on the way),
// then fly into the meteors of the next one until the ship is lost.
TEST_F(Q33PlayTest, AWholePlaySteeredWithTheArrowKeys) {
    Ref<Q33_GameManager> g = startGame<Q33_GameManager>(kId, 2);
    ASSERT_TRUE(g);
    int held = 0;  // -1 left, 1 right
    const auto hold = [&](int dir) {
        if (dir == held) {
            step();
            return;
        }
        if (held != 0) keyUp(held < 0 ? SDLK_LEFT : SDLK_RIGHT);
        if (dir != 0) keyDown(dir < 0 ? SDLK_LEFT : SDLK_RIGHT);
        held = dir;
    };
    int32_t levelAtLoss = 0;
    IQRealtimeDB::StatData atEnd;
    while (g && !g->_isGameOverRunning && g->_time > 0) {
        const Vec3 s = shipAt(*g);
        const bool dodge = levelOf(*g) == 2;
        int dir = 0;
        float nearest = 1e9f;
        for (const auto& rm : g->instantiatedMeteors) {
            Q33_Meteor* m = rm.get();
            if (!m) continue;
            const Vec3 p = m->transform()->position();
            const float dy = p.y - s.y;
            if (dy < -0.5f || dy > (dodge ? 3.0f : 9.0f) || dy > nearest) continue;
            nearest = dy;
            const float dx = p.x - s.x;
            if (dodge) dir = std::fabs(dx) < 1.0f ? (dx > 0 || s.x > 1.8f ? -1 : 1) : 0;
            else dir = std::fabs(dx) < 0.1f ? 0 : (dx < 0 ? -1 : 1);
        }
        if (dodge && dir == 0)
            for (auto* item : engine::Engine::findObjectsOfType<Q33_SpecialItem>()) {
                const float dx = item->transform()->position().x - s.x;
                if (std::fabs(dx) > 0.15f) dir = dx < 0 ? -1 : 1;
            }
        hold(dir);
        if (g && !g->_isGameOverRunning) levelAtLoss = levelOf(*g);
    }
    ASSERT_TRUE(g);
    hold(0);
    atEnd = g->statValues();
    EXPECT_TRUE(ship(*g).destroyed);
    EXPECT_EQ(levelAtLoss, 3);  // the first wave dodged, the second lost
    EXPECT_GE(g->numberOfPassedMeteorsTotal, 5);
    EXPECT_GE(g->numberOfCrashesTotal, 3);
    EXPECT_GE(g->numberOfCollectiblesTotal, 1);
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 2);
    EXPECT_EQ(r->score, 180);
    EXPECT_EQ(r->stat, std::get<int32_t>(atEnd[0].second));
    expectStatsSaved(atEnd);
}

} // namespace
