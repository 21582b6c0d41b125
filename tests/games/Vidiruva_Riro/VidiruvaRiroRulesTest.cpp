// The gear-mirror puzzle's rules without the scene: the grid's cells, the answer sets, the
// highlight draw, the level rule, the score and the level list file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "games/Vidiruva_Riro/LevelDecision.h"
#include "games/Vidiruva_Riro/MirrorGrid.h"
#include "games/Vidiruva_Riro/PlayClock.h"
#include "games/Vidiruva_Riro/Q91_LevelSO.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Q91_VidiruvaRiro;
using XY = std::pair<int, int>;

// Sets only what the answer rules depend on; the other fields keep their defaults. The corner has
// a meaning only when lshape is true.
Q91_LevelSO levelOf(int rows, int cols, bool lshape = false,
                    LshapePosition corner = LshapePosition::TopRight) {
    Q91_LevelSO l;
    l.rowCount = rows;
    l.columnCount = cols;
    l.Lshape = lshape;
    l.LshapePosition = corner;
    return l;
}

// Marks the given gears the way the draw does, highlighted and no longer changable, and returns
// the answers as positions. Their order is that of calculateCorrectGears(), and the cases compare
// it too.
std::vector<XY> answersOf(MirrorGrid& g, const std::vector<XY>& highlighted) {
    // The cells lie row by row, so the last one has the highest X, and cell (x, y) is at y * cols
    // + x. In a grid 5 wide, (4, 1) is at index 9.
    const int cols = g.cells().empty() ? 0 : g.cells().back().X + 1;
    for (auto [x, y] : highlighted) {
        auto& c = g.cells()[static_cast<size_t>(y * cols + x)];
        // A highlight on a mirror cell would be a mistake in the case itself, so it is reported
        // here and not as a wrong answer.
        EXPECT_FALSE(c.isMirror) << x << "," << y;
        c.changable = false;
        c.highlighted = true;
    }
    std::vector<XY> out;
    for (int i : g.calculateCorrectGears())
        out.emplace_back(g.cells()[static_cast<size_t>(i)].X, g.cells()[static_cast<size_t>(i)].Y);
    return out;
}

struct AnswerCase {
    const char* name;
    // mx is the column of the vertical mirror and my the row of the horizontal one; 0 means that
    // there is none.
    int rows, cols, mx, my;
    bool lshape;
    LshapePosition corner;
    std::vector<XY> highlighted;
    std::vector<XY> answers;
};

TEST(VidiruvaRiroAnswers, HandWorkedGrids) {
    using LP = LshapePosition;
    // A mirror in column m sends x to 2m - x, and rows work alike. With m = 2, (0, 1) gives (4,
    // 1); with m = 1, (4, 0) would land at -2 and is dropped. Two full mirrors give up to three
    // images: (4, 0) gives (0, 0), (4, 4) and (0, 4), less any that is highlighted itself. An L
    // gives only the two images across its arms, so (4, 0) leaves out (0, 4), and a highlight
    // outside its corner adds none.
    const std::vector<AnswerCase> cases = {
        {"vertical only", 3, 5, 2, 0, false, LP::TopRight, {{0, 1}}, {{4, 1}}},
        {"vertical, two highlights", 3, 5, 2, 0, false, LP::TopRight, {{0, 0}, {3, 2}},
         {{4, 0}, {1, 2}}},
        {"horizontal only", 5, 4, 0, 2, false, LP::TopRight, {{1, 0}, {3, 4}}, {{1, 4}, {3, 0}}},
        {"both: worked example", 5, 5, 2, 2, false, LP::TopRight, {{4, 0}},
         {{0, 0}, {4, 4}, {0, 4}}},
        {"both: skipped quadrant adds none", 5, 5, 2, 2, false, LP::TopRight, {{0, 4}}, {}},
        {"both: image on a highlighted gear", 5, 5, 2, 2, false, LP::TopRight, {{4, 0}, {0, 4}},
         {{0, 0}, {4, 4}}},
        {"highlights mirroring each other", 3, 5, 2, 0, false, LP::TopRight, {{0, 1}, {4, 1}}, {}},
        {"image outside the grid", 3, 5, 1, 0, false, LP::TopRight, {{4, 0}, {0, 2}}, {{2, 2}}},
        {"no mirror at all", 3, 5, 0, 0, false, LP::TopRight, {{1, 1}, {3, 2}}, {}},
        {"mirror column outside the grid", 3, 5, 7, 0, false, LP::TopRight, {{1, 1}}, {}},
        {"L top right", 5, 5, 2, 2, true, LP::TopRight, {{4, 0}}, {{0, 0}, {4, 4}}},
        {"L top left", 5, 5, 2, 2, true, LP::TopLeft, {{0, 0}}, {{4, 0}, {0, 4}}},
        {"L bottom right", 5, 5, 2, 2, true, LP::BottomRight, {{4, 4}, {1, 1}}, {{0, 4}, {4, 0}}},
        {"L bottom left", 5, 5, 2, 2, true, LP::BottomLeft, {{0, 4}, {3, 1}}, {{4, 4}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MirrorGrid g;
        g.build(levelOf(c.rows, c.cols, c.lshape, c.corner), c.mx, c.my);
        EXPECT_EQ(answersOf(g, c.highlighted), c.answers);
    }
}

TEST(VidiruvaRiroGrid, MirrorCellsAndTheKeptL) {
    MirrorGrid g;
    g.build(levelOf(5, 5, true, LshapePosition::TopRight), 2, 2);
    ASSERT_EQ(g.cells().size(), 25u);
    // Column and row have five cells each and share one, which makes nine mirror cells; 25 - 9
    // leaves 16 gears.
    EXPECT_EQ(g.gearCount(), 16);
    std::vector<XY> shown, hidden;
    for (const auto& c : g.cells()) {
        if (!c.isMirror) continue;
        (c.imageShown ? shown : hidden).emplace_back(c.X, c.Y);
        if (c.X == 2 && c.Y == 2) {
            EXPECT_TRUE(c.vertical);
            EXPECT_TRUE(c.crossing);
        }
    }
    // The L keeps the arms that run up and right from the crossing. The other four cells stay
    // mirror cells, so they hold no gear, but their picture is hidden.
    EXPECT_EQ(shown, (std::vector<XY>{{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(hidden, (std::vector<XY>{{0, 2}, {1, 2}, {2, 3}, {2, 4}}));
    // (2, 4) and (0, 2) are both hidden cells, yet the lookups still find the mirror there.
    EXPECT_EQ(g.getXofMirrorOnY(4), 2);
    EXPECT_EQ(g.getYofMirrorOnX(0), 2);

    // Mirror positions of 0 make no mirror cells; the crossing exists only in an L.
    g.build(levelOf(3, 3), 0, 0);
    for (const auto& c : g.cells()) EXPECT_FALSE(c.isMirror);
    EXPECT_EQ(g.getXofMirrorOnY(1), -1);
    // The same grid is built again, so cells left over from the earlier builds would show up here
    // too.
    g.build(levelOf(3, 3), 1, 1);
    for (const auto& c : g.cells()) EXPECT_FALSE(c.crossing);
}

TEST(VidiruvaRiroGrid, CellSizeHasAFloor) {
    EXPECT_FLOAT_EQ(MirrorGrid::autoCellSize(5), 0.5f);
    EXPECT_FLOAT_EQ(MirrorGrid::autoCellSize(3), 0.7f);
    // From three cells to five the size falls by 0.1 a cell. At that rate eight would get 0.2, so
    // the floor of 0.28 holds there and for twelve alike.
    EXPECT_FLOAT_EQ(MirrorGrid::autoCellSize(8), 0.28f);
    EXPECT_FLOAT_EQ(MirrorGrid::autoCellSize(12), 0.28f);
}

class VidiruvaRiroDraw : public qtest::EngineFixture {};

TEST_F(VidiruvaRiroDraw, HighlightsDistinctGearsAndCapsTheCount) {
    // A fixed seed makes the draw the same in every run.
    engine::Rng rng(7);
    MirrorGrid g;
    g.build(levelOf(3, 3), 1, 0);  // 3 mirror cells, 6 gears
    EXPECT_EQ(g.randomizeGears(4, rng), 4);
    int highlighted = 0;
    for (const auto& c : g.cells()) {
        if (c.isMirror) {
            EXPECT_FALSE(c.highlighted);
        }
        if (c.highlighted) {
            ++highlighted;
            EXPECT_FALSE(c.changable);
        }
    }
    // A gear drawn twice would be marked only once and leave fewer than four, so this count proves
    // that the four are distinct.
    EXPECT_EQ(highlighted, 4);
    // Checked before the second draw, so that the message found later can only come from that one.
    EXPECT_FALSE(logged("highlighted gears asked for"));

    // Building again clears the four highlights, so all six gears are free for the next draw.
    g.build(levelOf(3, 3), 1, 0);
    EXPECT_EQ(g.randomizeGears(20, rng), 6);  // ends, capped at the gear count
    EXPECT_TRUE(logged("20 highlighted gears asked for, the grid has 6"));
}

// One play's puzzles: the errors of each and the level index after it.
struct DecisionCase {
    const char* name;
    int start;
    // Whether a judged tap is reported before each puzzle's decision.
    bool judged;
    // One pair for each puzzle, in order: its errors and the level index expected after it.
    std::vector<std::pair<int, int>> errorsThenLevel;
};

// The decision remembers earlier puzzles. From index 1 the first clean puzzle changes nothing and
// the second raises it to 2, while index 0 rises after one. Two puzzles with errors lower the
// level even with a clean one between them: from 2 the indexes go 2, 2, 1. With eight levels the
// result stays within 0 and 7.
TEST(VidiruvaRiroLevel, DecideLevelIndex) {
    const int n = 8;
    const std::vector<DecisionCase> cases = {
        {"index 0, clean puzzle: harder", 0, true, {{0, 1}}},
        {"index 1, clean puzzle: same", 1, true, {{0, 1}}},
        {"index 1, two clean puzzles: harder", 1, true, {{0, 1}, {0, 2}}},
        {"errors once: same", 1, true, {{2, 1}}},
        {"errors twice: easier", 1, true, {{1, 1}, {3, 0}}},
        {"errors, clean, errors: easier", 2, true, {{1, 2}, {0, 2}, {1, 1}}},
        {"clamp at the bottom", 0, true, {{1, 0}, {1, 0}}},
        {"clamp at the top", 7, true, {{0, 7}, {0, 7}, {0, 7}, {0, 7}, {0, 7}, {0, 7}, {0, 7}, {0, 7}}},
        {"no judged tap: the default steps harder", 3, false, {{0, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new one for each case, as its memory would otherwise carry over into the next.
        LevelDecision d;
        int level = c.start;
        for (auto [errors, expected] : c.errorsThenLevel) {
            if (c.judged) d.onJudgedTap();
            // The result is fed back in, as in a real play, so each puzzle starts from the level
            // the last one gave.
            level = d.decideLevelIndex(errors, level, n);
            EXPECT_EQ(level, expected);
        }
    }
}

TEST(VidiruvaRiroLevel, ClampAndScore) {
    EXPECT_EQ(LevelDecision::clampLevel(1, 8), 1);
    EXPECT_EQ(LevelDecision::clampLevel(-3, 8), 0);
    EXPECT_EQ(LevelDecision::clampLevel(42, 8), 7);
    // With an empty list the top index would be -1; the result is 0 instead.
    EXPECT_EQ(LevelDecision::clampLevel(3, 0), 0);
    EXPECT_EQ(LevelDecision::score(10, 2), 200);
    EXPECT_EQ(LevelDecision::score(1, 3), 0);
    EXPECT_EQ(LevelDecision::score(60, 0), 1000);
}

class VidiruvaRiroData : public qtest::EngineFixture {};

TEST_F(VidiruvaRiroData, LevelListFile) {
    auto text = engine::Assets::loadTextResource("Games/Vidiruva_Riro/levels");
    ASSERT_TRUE(text.has_value());
    auto levels = Q91_LevelSO::listFromJson(*text);
    ASSERT_GE(levels.size(), 8u);
    // Collected over the whole list: at least one level must be filled by hand and at least one
    // must have an L.
    bool manual = false, lshape = false;
    for (const auto& l : levels) {
        manual |= !l.autoFill;
        lshape |= l.Lshape;
        MirrorGrid g;
        // A random mirror is tried at its lowest position only, a fixed one where it stands.
        g.build(l, l.randomizeMirrorOnX ? l.minRandomMirrorX : l.mirrorXPos,
                l.randomizeMirrorOnY ? l.minRandomMirrorY : l.mirrorYPos);
        // A level asking for more fixed gears than its grid holds would have its draw capped, so
        // the file must not contain one.
        EXPECT_LE(l.unchangeableGearCount, g.gearCount());
    }
    EXPECT_TRUE(manual);
    EXPECT_TRUE(lshape);
    EXPECT_EQ(levels[0].mirrorYPos, 0);
    EXPECT_EQ(levels[4].constraint, engine::GridConstraint::FixedColumnCount);
}

TEST_F(VidiruvaRiroData, BadInputKeepsDefaults) {
    EXPECT_TRUE(Q91_LevelSO::listFromJson("{").empty());
    EXPECT_TRUE(logged("not a JSON array"));
    // Each field falls back by itself: the text for rowCount gives the default 3 and the corner 9
    // is out of range and gives TopRight, while columnCount is still read as 6.
    auto l = Q91_LevelSO::listFromJson(R"([{"rowCount":"x","LshapePosition":9,"columnCount":6}])");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].rowCount, 3);
    EXPECT_EQ(l[0].columnCount, 6);
    EXPECT_EQ(l[0].LshapePosition, LshapePosition::TopRight);
}

} // namespace

namespace {

using Q91_VidiruvaRiro::PlayClock;

// The end comes one frame late on purpose of the rule tested here: 1.0 goes to 0.4, then to about
// -0.2 without ending, and the next update finds it below 0, sets it to 0 and returns true. The
// paused call at the start takes no time off.
TEST(VidiruvaRiroTime, RunsOnlyWhilePlayingAndEndsOnce) {
    PlayClock c;
    c.timeRemaining = 1.0f;
    EXPECT_FALSE(c.update(0.5f, false));
    EXPECT_FLOAT_EQ(c.timeRemaining, 1.0f);
    EXPECT_EQ(c.text(), "01");
    EXPECT_FALSE(c.update(0.6f, true));
    EXPECT_FALSE(c.update(0.6f, true));   // goes below 0 this frame
    EXPECT_TRUE(c.update(0.016f, true));  // the next frame ends the play
    EXPECT_FLOAT_EQ(c.timeRemaining, 0.0f);
    EXPECT_EQ(c.text(), "00");
    // The caller leaves Playing at once; while not playing nothing happens again.
    EXPECT_FALSE(c.update(0.016f, false));
    EXPECT_EQ(c.text(), "00");
}

TEST(VidiruvaRiroTime, TextRoundsToWholeSeconds) {
    struct Case {
        float t;
        const char* text;
    } cases[] = {{60.0f, "60"}, {59.6f, "60"}, {9.4f, "09"}, {0.4f, "00"}, {0.6f, "01"}, {125.0f, "125"}};
    // Rounding goes to the nearest second, so 0.4 already shows "00" while time is left and 59.6
    // shows "60". Two digits are the least width, not the most: 125 keeps all three.
    for (const auto& c : cases) {
        PlayClock clock;
        clock.timeRemaining = c.t;
        EXPECT_EQ(clock.text(), c.text) << c.t;
    }
}

} // namespace
