// A whole play of "Zevud_Eziroz" from the loading scene, as a player would: the intro plays
// out, then each boat's code is keyed on the Morse key with timed holds and the boat is
// steered with the joystick, from vectors worked out of its position: one into a rock on
// purpose, the others round the obstacles into the dock. The result reaches the framework
// and the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/Zevud_Eziroz/Dock.h"
#include "games/Zevud_Eziroz/EnvironmentController.h"
#include "games/Zevud_Eziroz/JoystickUI.h"
#include "games/Zevud_Eziroz/ZevudEzirozSceneData.h"
#include "tests/games/Zevud_Eziroz/ZevudRoundFixture.h"

namespace {

using namespace engine;
using namespace Quorvel_VazozirorEvuv;
using Data = ZevudEzirozSceneData;

Vec2 xy(Vec3 v) { return {v.x, v.y}; }

class ZevudPlayTest : public qtest::ZevudRoundFixture {
protected:
    // Where to head: straight for the goal, pushed away from rocks, the quay, other boats and
    // the map's edge that lie close.
    Vec2 steer(const Boat* boat, Vec2 goal, bool avoid) const {
        const Vec2 p = xy(boat->transform()->position());
        Vec2 dir = (goal - p).normalized();
        if (!avoid) return dir;
        auto push = [&](Vec2 from, float reach, float strength) {
            const Vec2 r = p - from;
            const float d = r.length();
            if (d < reach && d > 1e-4f) dir = dir + r.normalized() * ((reach - d) / reach * strength);
        };
        for (const Ref<GameObject>& o : env->obstacles())
            if (o) push(xy(o->transform()->position()), 3.2f, 2.0f);
        for (Boat* other : fleet->boats())
            if (other != boat) push(xy(other->transform()->position()), 2.6f, 1.5f);
        const Vec3 quay = dock->transform()->transformPoint({Data::kQuayCenter.x, Data::kQuayCenter.y, 0});
        push(xy(quay), 5.0f, 2.0f);
        const Vec2 half = Data::kWaterSize * 0.5f;
        if (p.x > half.x - 2) dir.x -= 1.5f;
        if (p.x < -half.x + 2) dir.x += 1.5f;
        if (p.y > half.y - 2) dir.y -= 1.5f;
        if (p.y < -half.y + 2) dir.y += 1.5f;
        return dir.length() > 1e-4f ? dir.normalized() : Vec2{0, 1};
    }

    // Holds the joystick at a vector (finger 0), pressing it first when it is not held.
    void stick(Vec2 v) {
        const Vec2 centre = screenPointOfControl(joystick->gameObject());
        const float px = joystick->_maxRadius * 0.5f;  // the canvas draws 1080 units on 540 pixels
        if (!stickHeld) {
            press(centre, 0);
            stickHeld = true;
        }
        moveTo(centre + v * px, 0);
    }
    void letGo() {
        if (!stickHeld) return;
        release(screenPointOfControl(joystick->gameObject()), 0);
        stickHeld = false;
    }

    // Keys the boat's code; true when it is under command.
    bool takeCommand(Boat* boat) {
        letGo();
        Ref<Boat> ref = boat;
        keyCode(boat->BoatCode());
        return ref && fleet->CurrentBoat() == boat;
    }

    // Steers the boat under command until its run ends (or the round does).
    void sail(Boat* boat, const std::function<Vec2(const Boat*)>& course) {
        Ref<Boat> ref = boat;
        for (int frame = 0; frame < 40 * 60 && ref && !boat->finished() && !level->_finished; frame += 2) {
            stick(course(boat));
            step();
        }
    }

    void dockIt(Boat* boat) {
        const Vec2 berth = xy(dock->transform()->transformPoint({Data::kBerthCenter.x, Data::kBerthCenter.y, 0}));
        const Vec2 approach = berth + xy(dock->transform()->up()) * 3.5f;
        bool lined = false;
        sail(boat, [&](const Boat* b) {
            const Vec2 p = xy(b->transform()->position());
            if (!lined && Vec2::distance(p, approach) < 1.2f) lined = true;
            return lined ? steer(b, berth, false) * 0.55f : steer(b, approach, true) * 0.8f;
        });
    }

    void crashIt(Boat* boat, Vec2 rock) {
        sail(boat, [&](const Boat* b) { return steer(b, rock, false); });
    }

    Boat* nearestTo(Vec2 p) const {
        Boat* best = nullptr;
        for (Boat* b : fleet->boats())
            if (!best || Vec2::distance(xy(b->transform()->position()), p) < Vec2::distance(xy(best->transform()->position()), p))
                best = b;
        return best;
    }

    EnvironmentController* env = nullptr;
    Dock* dock = nullptr;
    JoystickUI* joystick = nullptr;
    bool stickHeld = false;
};

TEST_F(ZevudPlayTest, AWholeRoundKeyedAndSteeredIntoTheDockWithOneWreck) {
    constexpr int32_t kStartLevel = 4;  // three boats, codes of two symbols, three obstacles
    setSavedLevel(GameManager::kGameId, kStartLevel);
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    manager = GameManager::Instance.get();
    ASSERT_TRUE(manager);
    // A first play: the intro runs to its end, without a skip button.
    auto* ui = game<UIController>();
    ASSERT_TRUE(rt->stepUntil([&] { return manager->introRunning(); }, 10 * 60));
    EXPECT_FALSE(qtest::GameHarness::ui().topbarTimerVisible) << "hidden for the intro";
    ASSERT_TRUE(rt->stepUntil([&] { return manager->introEnded(); }, 20 * 60));
    EXPECT_TRUE(qtest::GameHarness::ui().topbarTimerVisible) << "shown for the round";
    EXPECT_FALSE(ui->_skipButton->activeInHierarchy());
    level = game<LevelBehaviour>();
    fleet = game<BoatController>();
    morse = game<MorseController>();
    env = game<EnvironmentController>();
    dock = game<Dock>();
    joystick = game<JoystickUI>();
    ASSERT_TRUE(level->_timerRunning);
    ASSERT_EQ(fleet->BoatCount(), 3);
    ASSERT_EQ(env->obstacles().size(), 3u);

    std::vector<BoatFinishState> ends;
    const EventHandle handle = Boat::Finished.add([&](Boat*, BoatFinishState s) { ends.push_back(s); });
    float secondsLeft = -1;
    int commanded = 0;

    // The boat nearest the dock goes in first.
    const Vec2 dockAt = xy(dock->transform()->position());
    if (Boat* first = nearestTo(dockAt); first && takeCommand(first)) {
        ++commanded;
        dockIt(first);
    }
    // Then one is driven into the rock nearest to it, on purpose.
    Boat* wreck = nullptr;
    Vec2 rockAt;
    float best = 1e9f;
    for (Boat* b : fleet->boats())
        for (const Ref<GameObject>& o : env->obstacles()) {
            const float d = Vec2::distance(xy(b->transform()->position()), xy(o->transform()->position()));
            if (o && d < best) best = d, wreck = b, rockAt = xy(o->transform()->position());
        }
    const size_t crashesBefore = static_cast<size_t>(std::count(ends.begin(), ends.end(), BoatFinishState::Crash));
    if (wreck && takeCommand(wreck)) {
        ++commanded;
        crashIt(wreck, rockAt);
    }
    EXPECT_EQ(static_cast<size_t>(std::count(ends.begin(), ends.end(), BoatFinishState::Crash)), crashesBefore + 1)
        << "the wreck on purpose";
    // The rest are docked.
    while (!level->_finished && fleet->BoatCount() > 0) {
        Boat* next = nearestTo(dockAt);
        if (!takeCommand(next)) continue;
        ++commanded;
        dockIt(next);
    }
    letGo();
    if (!level->_finished) {
        ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 61 * 60));
    }
    secondsLeft = level->Timer();
    Boat::Finished.remove(handle);

    const int docked = static_cast<int>(std::count(ends.begin(), ends.end(), BoatFinishState::Dock));
    EXPECT_EQ(commanded, 3);
    EXPECT_EQ(docked, 2) << "both other boats docked";
    EXPECT_EQ(level->TrueBoatCount(), docked);
    EXPECT_GT(secondsLeft, 0) << "the last boat ended the round";
    const bool success = docked >= 3;  // 2 of 3 is below the 0.8 the round asks for
    EXPECT_EQ(ui->_endGameText->text(), success ? "Success!" : "Failed");
    EXPECT_TRUE(ui->_endGamePanel->activeSelf());

    expectHandedOver(docked, 3 - docked, secondsLeft, kStartLevel + (success ? 1 : -1));
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(gameScene(GameManager::kGameId));
    EXPECT_EQ(Prefs::getInt(GameManager::kIntroFlag, 0), 1);
}

} // namespace
