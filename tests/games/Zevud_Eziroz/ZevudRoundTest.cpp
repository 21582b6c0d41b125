// The harbour's round in its scene: the keyer on the simulated clock with its colours and
// sounds, the desktop keys, the radar's sweep, the round's two ends with their results, the
// tier lookup's clamp and the checks of faulty tiers.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <set>

#include "engine/tween/Tween.h"
#include "games/Zevud_Eziroz/CameraController.h"
#include "games/Zevud_Eziroz/Dock.h"
#include "games/Zevud_Eziroz/MinimapBehaviour.h"
#include "tests/games/Zevud_Eziroz/ZevudRoundFixture.h"

namespace {

using namespace engine;
using namespace Quorvel_VazozirorEvuv;

const std::string kDot{BoatCode::Dot}, kDash{BoatCode::Dash};

class ZevudRoundTest : public qtest::ZevudRoundFixture {};

TEST_F(ZevudRoundTest, KeyerTurnsPressesIntoDotsAndDashesOnTheClock) {
    ASSERT_TRUE(startRound(1));
    anchorBoats();
    ASSERT_EQ(morse->codeLength(), 2);
    const Color keying = morse->_defaultSelectionColor;
    GameObject* key = morse->gameObject();

    // A short press: a dot on release.
    holdControl(key, 0.3);
    EXPECT_EQ(morse->MorseString(), kDot);
    EXPECT_EQ(morse->_morseText->color(), keying);
    EXPECT_EQ(playedCount("Zevud_Morse_Dot"), 1);
    // Three seconds without a press or release clear it.
    advance(2.9);
    EXPECT_EQ(morse->MorseString(), kDot);
    advance(0.2);
    EXPECT_EQ(morse->MorseString(), "");

    // A long hold: the dash comes at the one-second mark while the key is still down, and
    // the press's code timer clears it three seconds after the press.
    pressControl(key);
    EXPECT_EQ(key->getComponent<Image>()->color(), morse->_pressedButtonColor);
    advance(0.9);
    EXPECT_EQ(morse->MorseString(), "");
    advance(0.2);
    EXPECT_EQ(morse->MorseString(), kDash);
    EXPECT_EQ(playedCount("Zevud_Morse_Dash"), 1);
    advance(2.0);
    EXPECT_EQ(morse->MorseString(), "") << "cleared 3 s after the press, the key still held";
    releaseControl(key);
    EXPECT_EQ(morse->MorseString(), "") << "the release of a long press adds nothing";
    EXPECT_EQ(playedCount("Zevud_Morse_Dot"), 1);
    EXPECT_EQ(key->getComponent<Image>()->color(), morse->_defaultButtonColor);
}

TEST_F(ZevudRoundTest, ACompletedCodeSelectsItsBoatOrShowsRedAndClearsLater) {
    ASSERT_TRUE(startRound(1));
    anchorBoats();
    ASSERT_EQ(fleet->BoatCount(), 2);
    Boat* wanted = fleet->boats()[1];
    keyCode(wanted->BoatCode());
    EXPECT_TRUE(morse->completed());
    EXPECT_EQ(morse->MorseString(), wanted->BoatCode().String);
    EXPECT_EQ(morse->_morseText->color(), morse->_trueSelectionColor);
    EXPECT_EQ(playedCount("Zevud_Morse_Success"), 1);
    EXPECT_EQ(fleet->CurrentBoat(), wanted);
    EXPECT_EQ(game<CameraController>()->followed(), wanted->transform());
    EXPECT_TRUE(wanted->_selection->activeSelf());
    // Shown for 3 s after the last release, then cleared (still green until the next press).
    advance(2.5);
    EXPECT_EQ(morse->MorseString(), wanted->BoatCode().String);
    advance(0.6);
    EXPECT_EQ(morse->MorseString(), "");

    // A code no boat carries: red, and nothing is selected anew.
    const BoatCode free = fleet->freeCodes().front();
    keyCode(free);
    EXPECT_EQ(morse->_morseText->color(), morse->_falseSelectionColor);
    EXPECT_EQ(playedCount("Zevud_Morse_Fail"), 1);
    EXPECT_EQ(fleet->CurrentBoat(), wanted);
    // The next press starts a new code in the keying colour.
    pressControl(morse->gameObject());
    EXPECT_EQ(morse->MorseString(), "");
    EXPECT_EQ(morse->_morseText->color(), morse->_defaultSelectionColor);
    releaseControl(morse->gameObject());
    EXPECT_EQ(morse->MorseString(), kDot);
}

TEST_F(ZevudRoundTest, SpaceKeysTheMorseKeyAndTheArrowsSteer) {
    ASSERT_TRUE(startRound(1));
    anchorBoats();
    Boat* boat = fleet->boats()[0];
    const BoatCode code = boat->BoatCode();
    for (int i = code.Length - 1; i >= 0; --i) {
        keyDown(SDLK_SPACE);
        advance(((code.Code >> i) & 1) ? 1.1 : 0.15);
        keyUp(SDLK_SPACE);
        advance(0.15);
    }
    ASSERT_EQ(fleet->CurrentBoat(), boat);
    keyDown(SDLK_d);
    step(10);
    EXPECT_TRUE(fleet->JoystickPressed());
    EXPECT_NEAR(boat->heading().x, 1, 1e-3f);
    EXPECT_NEAR(boat->MoveSpeed, 2, 1e-4f);
    keyDown(SDLK_UP);
    step(10);
    EXPECT_NEAR(boat->heading().x, 0.70710677f, 1e-3f);
    EXPECT_NEAR(boat->heading().y, 0.70710677f, 1e-3f);
    keyUp(SDLK_d);
    step(3);
    EXPECT_TRUE(fleet->JoystickPressed()) << "a key still held";
    keyUp(SDLK_UP);
    step();
    EXPECT_FALSE(fleet->JoystickPressed());
    EXPECT_NEAR(boat->MoveSpeed, 0.5f, 1e-4f);
    EXPECT_NEAR(boat->heading().y, 1, 1e-3f) << "on its last heading";
}

TEST_F(ZevudRoundTest, EachPassOfTheSweepLightsEachDotOnceWithOnePing) {
    ASSERT_TRUE(startRound(8));  // four boats
    anchorBoats();
    auto* minimap = game<MinimapBehaviour>();
    step(10);
    int lit = 0;
    for (const auto& dot : minimap->dots()) lit += dot->gameObject()->activeSelf() ? 1 : 0;
    ASSERT_EQ(lit, 4);
    const int before = playedCount("Zevud_Radar_Ping");
    bool sawBlink = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {  // two turns of the sweep at 90 degrees a second
        step();
        for (const auto& dot : minimap->dots())
            sawBlink |= dot->gameObject()->activeSelf() && dot->color().r < 0.5f && dot->color().g > 0.5f;
    }
    EXPECT_EQ(playedCount("Zevud_Radar_Ping") - before, 2 * lit);
    EXPECT_TRUE(sawBlink);
}

TEST_F(ZevudRoundTest, TimeRunningOutFailsTheRoundAndCountsBoatsAfloatAsSunk) {
    ASSERT_TRUE(startRound(5));  // tier 4: three boats
    anchorBoats();
    ASSERT_EQ(level->boatCount(), 3);
    EXPECT_EQ(level->_timerText->text(), "Time: 60");
    advance(30);
    EXPECT_EQ(level->_timerText->text(), "Time: 30");
    EXPECT_EQ(ui().topbarTimerText, "30");
    EXPECT_TRUE(ui().topbarTimerVisible);
    ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 40 * 60));
    EXPECT_EQ(level->Timer(), 0);
    EXPECT_EQ(game<UIController>()->_endGameText->text(), "Failed");
    EXPECT_TRUE(game<UIController>()->_endGamePanel->activeSelf());
    for (Boat* b : fleet->boats()) EXPECT_FALSE(b->Moving());
    expectHandedOver(0, 3, 0, 4);
}

TEST_F(ZevudRoundTest, TheLastBoatEndsTheRoundAtOnceAndAOneBoatTierStillPlays) {
    // A faulty tier of no boats is logged and played with one.
    ASSERT_TRUE(startRound(1, [](GameManager& m) { m._levelData = {{1, 2, 0, 1, 1}}; }));
    EXPECT_TRUE(logged("BoatCount 0 is below 1"));
    ASSERT_EQ(fleet->BoatCount(), 1);
    ASSERT_EQ(level->boatCount(), 1);
    anchorBoats();
    advance(5);
    ASSERT_EQ(fleet->BoatCount(), 1);
    // Sail it into the berth.
    Boat* boat = fleet->boats()[0];
    Dock* dock = game<Dock>();
    const Vec3 berth = dock->transform()->transformPoint({0, 1.7f, 0});
    boat->getComponent<Rigidbody2D>()->setPosition({berth.x, berth.y});
    ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 30));
    EXPECT_EQ(level->TrueBoatCount(), 1);
    EXPECT_EQ(dock->heldBoat(), boat);
    EXPECT_EQ(playedCount("Zevud_Dock_Complete"), 1);
    const float left = level->Timer();
    EXPECT_GT(left, 50);
    EXPECT_LT(left, 56);
    EXPECT_EQ(game<UIController>()->_endGameText->text(), "Success!");
    expectHandedOver(1, 0, left, 2);
}

TEST_F(ZevudRoundTest, MoreBoatsThanCodesAreCutToTheCodes) {
    ASSERT_TRUE(startRound(1, [](GameManager& m) { m._levelData = {{1, 2, 9, 0, 1}}; }));
    EXPECT_TRUE(logged("BoatCount 9 is more than the 4 codes of length 2"));
    EXPECT_EQ(level->boatCount(), 4);
    ASSERT_EQ(fleet->BoatCount(), 4);
    std::set<int> codes;
    for (Boat* b : fleet->boats()) codes.insert(b->BoatCode().Code);
    EXPECT_EQ(codes.size(), 4u);
}

TEST_F(ZevudRoundTest, SavedLevelsOutsideTheRangePlayTheEndTiersAndStepUnclamped) {
    struct Case {
        int32_t saved, codeLength, boats, result;
    } cases[] = {{0, 2, 2, 0}, {-7, 2, 2, 0}, {44, 4, 8, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        ASSERT_TRUE(startRound(c.saved));
        EXPECT_EQ(level->codeLength(), c.codeLength);
        EXPECT_EQ(level->boatCount(), c.boats);
        anchorBoats();
        ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 61 * 60));
        ASSERT_TRUE(stepUntilGameOver(5));
        ASSERT_TRUE(lastResult());
        EXPECT_EQ(lastResult()->level, c.result) << "failed: one below the clamped level, not clamped again";
    }
}

} // namespace
