// Q1's rules on a loaded harbour: the level rule every `levels` resolved ships, the saved
// level's clamp, the buttons (the mix mode, the set switch) and their answers for a selected
// ship.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "games/Rurudi_Zurezudazo_Q1/Q1_MixButton.h"
#include "tests/games/Rurudi_Zurezudazo_Q1/Q1Fixture.h"

namespace {

using engine::Ref;

// Checks the rules that turn button presses and ship outcomes into answers and level changes. The
// two plain tests call static functions with no scene; the fixture tests load the harbour at a
// saved level and then drive the controller directly or through simulated taps and keys. An answer
// needs a selected ship first: moverClicked sets the selection and the expected answer, and
// setButtonID is judged against them. Table-driven tests share one controller between rows, so
// each row must reset the counters, mix state or selection it depends on.
class Q1RulesTest : public qtest::Q1Fixture {};

// The boundary counts as a raise: 3 of 5 gives 3 * 5 = 15 against 5 * 3 = 15, so equality must
// hold exactly, also for 6 of 10 and 9 of 15. 5 of 9 is about 56% and lowers. Zero ships count as
// a raise.
TEST(Q1Rules, SixtyPercentRaisesWithoutAFloatingPointSlip) {
    struct Case {
        int successes, failures;
        bool raises;
    };
    const std::vector<Case> cases{{3, 2, true},  {2, 2, false}, {6, 4, true}, {5, 4, false}, {3, 0, true},
                                  {0, 3, false}, {9, 6, true},  {8, 6, false}, {0, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Q1_PathController::raisesLevel(c.successes, c.failures), c.raises) << c.successes << " of " << c.successes + c.failures;
}

// The order of the two colours doesn't matter. A colour mixed with itself, or with an id outside 0
// to 2 such as 6, gives -1.
TEST(Q1Rules, MixedColours) {
    EXPECT_EQ(Q1_PathController::mixedColor(0, 1), 3);
    EXPECT_EQ(Q1_PathController::mixedColor(1, 0), 3);
    EXPECT_EQ(Q1_PathController::mixedColor(0, 2), 4);
    EXPECT_EQ(Q1_PathController::mixedColor(2, 1), 5);
    for (int same : {0, 1, 2}) EXPECT_EQ(Q1_PathController::mixedColor(same, same), -1);
    EXPECT_EQ(Q1_PathController::mixedColor(0, 6), -1);
}

TEST_F(Q1RulesTest, TheLevelStepsOnlyWhenTheLevelsCountOfShipsIsResolved) {
    Q1_PathController* g = start(1);
    ASSERT_TRUE(g);
    struct Case {
        int32_t level;
        std::string outcomes;  // s: sent off, f: failed, in order
        int32_t levelAfter;
    };
    // The row lengths follow shipsPerEvaluation: 3 ships at level 1, 5 at level 3, 10 at level 10.
    // "ss" stops one short, so nothing is evaluated. "sff" at level 1 and ten successes at level
    // 10 show the clamp at both ends.
    const std::vector<Case> cases{
        {1, "ss", 1},          {1, "ssf", 2},        {1, "sff", 1},         {2, "ssff", 1},      {3, "sssff", 4},
        {3, "ssfff", 2},       {5, "sssssff", 6},    {10, "ssssssssss", 10}, {1, "fff", 1},      {9, "sssssffff", 8},
        {4, "ssssff", 5},      {4, "sssfff", 3},
    };
    for (const Case& c : cases) {
        g->level = c.level;
        // Without this reset the unfinished "ss" row would spill into "ssf", and its first ship
        // would already complete an evaluation.
        g->answeredTasks = g->numberOfSuccessfulTasks = g->numberOfFailedTasks = 0;
        for (size_t i = 0; i < c.outcomes.size(); ++i) {
            EXPECT_EQ(g->level, c.level) << "before ship " << i + 1 << " of " << c.outcomes;
            ++(c.outcomes[i] == 's' ? g->numberOfSuccessfulTasks : g->numberOfFailedTasks);
            g->controlLevel();
        }
        EXPECT_EQ(g->level, c.levelAfter) << "level " << c.level << ", " << c.outcomes;
        // Uses the row's level, not g->level, which may already have moved. Only a full row has
        // been evaluated and had its counters cleared.
        if (static_cast<int32_t>(c.outcomes.size()) == g->shipsPerEvaluation(c.level)) {
            EXPECT_EQ(g->answeredTasks, 0);
            EXPECT_EQ(g->numberOfSuccessfulTasks + g->numberOfFailedTasks, 0);
        }
    }
    EXPECT_FALSE(logged("Level changed to"));  // the level is not logged
}

TEST_F(Q1RulesTest, ASavedLevelOfTheOtherVersionIsClampedAndLevelTenHasItsTimes) {
    Q1_PathController* g = start(23);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 10);
    EXPECT_EQ(g->departureTime(10), 3.0f);
    EXPECT_EQ(g->taskTime(10), 4.0f);
    EXPECT_EQ(g->shipsPerEvaluation(10), 10);
    // Every ship of the play gets the level's times.
    Ref<Q1_Mover> m = stepUntilShip(g, [](const Q1_Mover&) { return true; });
    ASSERT_TRUE(m);
    // Exact equality works only because the ship is caught on appearing, before its countdown has
    // taken anything off.
    EXPECT_EQ(m->departureCounter, 3.0f);
    EXPECT_EQ(m->timeLeftCounter, 4.0f);
}

// The buttons' answers for a selected ship that needs a repair: each row presses a series of
// buttons (9 the mix button, 10 the switch) on a fresh ship.
TEST_F(Q1RulesTest, ButtonsGiveRightOrWrongAnswersForTheSelectedShip) {
    Q1_PathController* g = start(1);
    ASSERT_TRUE(g);
    noTimeOuts(g);
    enum Outcome { Right, Wrong, Nothing };
    struct Case {
        std::vector<int32_t> presses;
        Outcome outcome;
        int32_t selectedButtonID;
    };
    // The ship needs 6. In {9, 0, 1} the mix button arms mixing, and colours 0 and 1 then give 3,
    // a wrong answer. One colour alone answers nothing, and neither does 6 while mixing is armed.
    // A second 9 disarms mixing, so the next press counts as a plain answer again.
    const std::vector<Case> cases{
        {{6}, Right, 6},          {{7}, Wrong, 7},          {{8}, Wrong, 8},          {{0}, Wrong, 0},
        {{9, 0, 1}, Wrong, 3},    {{9, 2, 0}, Wrong, 4},    {{9, 1, 2}, Wrong, 5},    {{9, 1, 1}, Wrong, -1},
        {{9, 0}, Nothing, 0},     {{9, 9, 6}, Right, 6},    {{9, 9, 2}, Wrong, 2},    {{10}, Nothing, 10},
        {{10, 10, 6}, Right, 6},  {{9, 6, 10}, Nothing, 10},
    };
    for (const Case& c : cases) {
        auto* probe = engine::GameObject::create("ProbeShip")->addComponent<Q1_Mover>();
        probe->pathController = g;
        // Puts the ship straight into the docked, waiting state, so that it can be selected
        // without sailing in.
        probe->arrived = probe->yanasmaCompleted = probe->showedIndicator = probe->selectable = true;
        probe->selectedAnswer = Q1_PathController::kRepair;
        probe->timeLeftCounter = 1000;
        // Row {9, 0} ends with mixing armed and one colour picked; left so, the first 9 of the
        // next row would disarm it instead of arming it.
        g->colorMixingActive = false;
        g->mixColor1 = g->mixColor2 = -1;
        g->moverClicked(probe);
        ASSERT_EQ(g->correctAnswer, Q1_PathController::kRepair);
        for (int32_t id : c.presses) {
            if (id == Q1_PathController::kMix) {
                engine::PointerEventData e;
                g->mixButton->onPointerDown(e);
            } else if (id == Q1_PathController::kSwitch) {
                engine::PointerEventData e;
                switchButton()->getComponent<Q1_Button>()->onPointerDown(e);
            } else {
                // Called directly rather than by a tap, because the colour buttons are hidden
                // while the service set shows.
                g->setButtonID(id);
            }
        }
        std::string row;
        for (int32_t id : c.presses) row += std::to_string(id) + " ";
        EXPECT_EQ(g->selectedButtonID, c.selectedButtonID) << row;
        EXPECT_EQ(probe->startIndicatorBarProcess, c.outcome == Right) << row;
        EXPECT_EQ(probe->taskFailed, c.outcome == Wrong) << row;
        EXPECT_EQ(!g->currentlySelectedMover, c.outcome == Right) << row;  // a right answer clears the selection
        engine::GameObject::destroy(probe->gameObject());
        // A wrong answer leaves the ship selected, so the selection and its expected answer are
        // cleared by hand before the next probe.
        g->currentlySelectedMover.reset();
        g->correctAnswer = -1;
        step();
    }
}

TEST_F(Q1RulesTest, ButtonsDoNothingWithoutASelectedShipAndTheSwitchSwapsTheSets) {
    Q1_PathController* g = start(1);
    ASSERT_TRUE(g);
    noTimeOuts(g);
    // Three service buttons, three colours and the mix button; the switch is found separately.
    ASSERT_EQ(g->buttons.size(), 7u);
    auto shown = [&] {
        std::string ids;
        for (const auto& b : g->buttons)
            if (b->gameObject()->activeInHierarchy()) ids += std::to_string(b->button_ID) + " ";
        return ids;
    };
    EXPECT_EQ(shown(), "6 7 8 ");  // the service set at the start
    EXPECT_TRUE(switchButton()->activeInHierarchy());

    const int failedBefore = g->numberOfFailedShipsTotal;
    for (int32_t id : {6, 7, 8}) tapButton(g, id);
    // A press is still recorded without a selected ship, but it is not judged, so no ship fails.
    EXPECT_EQ(g->selectedButtonID, 8);
    EXPECT_EQ(g->numberOfFailedShipsTotal, failedBefore);
    for (Q1_Mover* m : g->liveMovers()) EXPECT_FALSE(m->taskInProcess || m->taskFailed);

    tap(screenPointOfObject(switchButton()));
    EXPECT_EQ(shown(), "0 1 2 9 ");
    EXPECT_TRUE(g->colorButtonsVisible);
    // The mix button: grey while it waits, the picked colours on its halves, the mixed one 0.4 s on.
    tapButton(g, 9);
    EXPECT_TRUE(g->colorMixingActive);
    tapButton(g, 0);
    EXPECT_EQ(g->mixButton->baseColor(), Q1_MixButton::kMixingColor);
    EXPECT_EQ(g->mixButton->halfColor(1), g->mixButtonColors[0]);
    tapButton(g, 2);
    // The second colour ends mixing and sets the mixed id at once (0 and 2 give 4), while the
    // halves still show the two picks until the delay has passed.
    EXPECT_FALSE(g->colorMixingActive);
    EXPECT_EQ(g->selectedButtonID, 4);
    EXPECT_EQ(g->mixButton->halfColor(0), g->mixButtonColors[2]);
    advance(0.45);
    EXPECT_EQ(g->mixButton->halfColor(0), g->mixButtonColors[4]);
    EXPECT_EQ(g->mixButton->halfColor(1), g->mixButtonColors[4]);
    // The same colour twice keeps the picked colours on show.
    tapButton(g, 9);
    tapButton(g, 1);
    tapButton(g, 1);
    advance(0.45);
    EXPECT_EQ(g->selectedButtonID, -1);
    EXPECT_EQ(g->mixButton->halfColor(0), g->mixButtonColors[1]);
    // The desktop keys press the slots and Space the switch.
    keyTap(SDLK_SPACE);
    EXPECT_EQ(shown(), "6 7 8 ");
    // Keys go by slot in the shown set, not by id: the second of 6, 7, 8 is 7.
    keyTap(SDLK_2);
    EXPECT_EQ(g->selectedButtonID, 7);
    EXPECT_EQ(g->numberOfFailedShipsTotal, failedBefore);
}

} // namespace
