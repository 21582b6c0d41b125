// Q27's maze on the lists alone: the walk, the walls it opens, the path to the target, the
// target's bounds and the view turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Random.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"
#include "tests/support/EngineFixture.h"

using engine::Random;
using engine::Vec2;

namespace {

class Q27MazeTest : public qtest::EngineFixture {};

using Path = std::vector<Vec2>;

bool neighbours(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

std::set<std::pair<int, int>> cellSet(const Path& p) {
    std::set<std::pair<int, int>> s;
    for (Vec2 c : p) s.insert({static_cast<int>(c.x), static_cast<int>(c.y)});
    return s;
}

Q27_MazeGenerator walked(int w, int h, uint64_t seed) {
    Random::seed(seed);
    Q27_MazeGenerator mg;
    mg.width = w;
    mg.height = h;
    mg.makeWalk();
    return mg;
}

TEST_F(Q27MazeTest, TheWalkReachesEveryCellAndReentersABranchCellWhenItResumes) {
    for (int w = 2; w <= 12; w += 2) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Q27_MazeGenerator mg = walked(w, w, seed * 7919 + static_cast<uint64_t>(w));
            const Path& line = mg.FinalLongLine;
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(line[0], (Vec2{0, 0}));
            ASSERT_EQ(mg.visited.size(), static_cast<size_t>(w * w));
            EXPECT_EQ(cellSet(mg.visited).size(), static_cast<size_t>(w * w));
            // The first entries of the cells, in order, are the visit order; every later
            // entry of a cell is a branch cell the walk resumed from, right after a dead end,
            // and the walk goes on from it to a new neighbour.
            std::set<std::pair<int, int>> seen;
            size_t firsts = 0;
            for (size_t i = 0; i < line.size(); ++i) {
                const std::pair<int, int> key{static_cast<int>(line[i].x), static_cast<int>(line[i].y)};
                if (seen.insert(key).second) {
                    ASSERT_EQ(line[i], mg.visited[firsts]) << "entry " << i;
                    ++firsts;
                    if (i > 0) {
                        // Reached from the entry before it (a step) or from a re-entered branch cell.
                        EXPECT_TRUE(neighbours(line[i - 1], line[i])) << "w " << w << " seed " << seed << " entry " << i;
                    }
                } else {
                    ASSERT_LT(i + 1, line.size()) << "a branch cell is followed by the cell it leads to";
                    EXPECT_TRUE(neighbours(line[i], line[i + 1]));
                    // The cell before it was a dead end: every neighbour inside the grid reached.
                    const Vec2 dead = line[i - 1];
                    for (Vec2 n : {Vec2{dead.x + 1, dead.y}, Vec2{dead.x - 1, dead.y}, Vec2{dead.x, dead.y + 1},
                                   Vec2{dead.x, dead.y - 1}}) {
                        if (n.x < 0 || n.y < 0 || n.x >= static_cast<float>(w) || n.y >= static_cast<float>(w)) continue;
                        EXPECT_TRUE(seen.count({static_cast<int>(n.x), static_cast<int>(n.y)})) << "entry " << i;
                    }
                }
            }
        }
    }
    EXPECT_FALSE(logged("stack ran out"));
}

TEST_F(Q27MazeTest, ASmallWalkIsTheCorridor) {
    Q27_MazeGenerator row = walked(4, 1, 3);
    EXPECT_EQ(row.FinalLongLine, (Path{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    Q27_MazeGenerator column = walked(1, 3, 5);
    EXPECT_EQ(column.FinalLongLine, (Path{{0, 0}, {0, 1}, {0, 2}}));
}

// A 4 x 2 walk: (0,0) (1,0) (2,0) up to (2,1), left to the dead end (0,1), back to the branch
// cell (2,1) and on to (3,1) and (3,0).
const Path kHandWalk{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {2, 1}, {3, 1}, {3, 0}};

TEST_F(Q27MazeTest, WallsOpenOnlyBetweenConsecutiveNeighbouringEntries) {
    Q27_MazeGenerator mg;
    mg.FinalLongLine = kHandWalk;
    std::vector<std::pair<Vec2, int>> got;
    for (const auto& o : mg.openings()) got.push_back({o.from, o.direction});
    // 0 right, 1 left, 2 up, 3 down; the dead end (0,1) and the branch cell (2,1) are two
    // cells apart, so nothing opens between them.
    const std::vector<std::pair<Vec2, int>> expected{{{0, 0}, 0}, {{1, 0}, 0}, {{2, 0}, 2}, {{2, 1}, 1},
                                                    {{1, 1}, 1}, {{2, 1}, 0}, {{3, 1}, 3}};
    EXPECT_EQ(got, expected);
}

TEST_F(Q27MazeTest, TheShortestPathDropsEveryExcursion) {
    using M = Q27_MazeGenerator;
    EXPECT_EQ(M::removeExcursions(kHandWalk), (Path{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 0}}));
    // Nested excursions from one branch cell: A B C B D E D B F gives A B F.
    const Vec2 A{0, 0}, B{1, 0}, C{1, 1}, D{2, 0}, E{2, 1}, F{1, -1};
    EXPECT_EQ(M::removeExcursions({A, B, C, B, D, E, D, B, F}), (Path{A, B, F}));
    EXPECT_EQ(M::removeExcursions({A}), (Path{A}));

    M mg;
    mg.FinalLongLine = kHandWalk;
    EXPECT_EQ(mg.pathLengthTo({3, 0}), 6);
    EXPECT_EQ(mg.pathLengthTo({0, 1}), 6);  // its first entry, before the walk went back
    EXPECT_EQ(mg.pathLengthTo({2, 1}), 4);
    EXPECT_EQ(mg.pathLengthTo({0, 0}), 1);
    EXPECT_EQ(mg.pathLengthTo({5, 5}), 0);
    mg.shortestPathList.assign(kHandWalk.begin(), kHandWalk.end());
    EXPECT_EQ(mg.calculateShortestPath(), 6);
    EXPECT_EQ(mg.shortestPath.back(), (Vec2{3, 0}));
}

TEST_F(Q27MazeTest, TheTargetsPathLiesInTheBoundsForEverySizeAndSeed) {
    for (int w = 2; w <= 12; ++w) {
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            Random::seed(seed * 104729 + static_cast<uint64_t>(w));
            Q27_MazeGenerator mg;
            mg.width = mg.height = w;
            mg.targetDistanceMin = w * w / 2;
            mg.targetDistanceMax = w * w - 1;
            const Vec2 target = mg.walkUntilTargetFits();
            ASSERT_GE(mg.distance, mg.targetDistanceMin) << "w " << w << " seed " << seed;
            ASSERT_LE(mg.distance, mg.targetDistanceMax) << "w " << w << " seed " << seed;
            ASSERT_EQ(static_cast<int>(mg.shortestPath.size()), mg.distance);
            EXPECT_EQ(mg.shortestPath.front(), (Vec2{0, 0}));
            EXPECT_EQ(mg.shortestPath.back(), target);
            // Each step of the path goes through an opened wall.
            std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> open;
            for (const auto& o : mg.openings()) {
                const Vec2 to = o.direction == 0 ? Vec2{o.from.x + 1, o.from.y}
                                : o.direction == 1 ? Vec2{o.from.x - 1, o.from.y}
                                : o.direction == 2 ? Vec2{o.from.x, o.from.y + 1}
                                                   : Vec2{o.from.x, o.from.y - 1};
                const std::pair<int, int> a{int(o.from.x), int(o.from.y)}, b{int(to.x), int(to.y)};
                open.insert({a, b});
                open.insert({b, a});
            }
            for (size_t i = 1; i < mg.shortestPath.size(); ++i) {
                const Vec2 a = mg.shortestPath[i - 1], b = mg.shortestPath[i];
                EXPECT_TRUE(open.count({{int(a.x), int(a.y)}, {int(b.x), int(b.y)}})) << "w " << w << " step " << i;
            }
            // Each pass of the path computation agrees with the prefix lengths.
            EXPECT_EQ(mg.pathLengthTo(target), mg.distance);
        }
    }
    EXPECT_FALSE(logged("farthest cell"));
}

TEST_F(Q27MazeTest, TheTutorialsTargetIsTwentyCellsAway) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::seed(seed);
        Q27_MazeGenerator mg;
        mg.width = mg.height = 6;
        mg.targetDistanceMin = mg.targetDistanceMax = 20;
        mg.walkUntilTargetFits();
        EXPECT_EQ(mg.distance, 20) << "seed " << seed;
    }
}

TEST_F(Q27MazeTest, WithoutAQualifyingCellNewMazesAreWalkedThenTheFarthestCellIsTaken) {
    Random::seed(11);
    Q27_MazeGenerator mg;
    mg.width = mg.height = 3;
    mg.targetDistanceMin = 20;  // more than the nine cells can give
    mg.targetDistanceMax = 30;
    EXPECT_FALSE((mg.makeWalk(), mg.anyTargetQualifies()));
    const Vec2 target = mg.walkUntilTargetFits();
    EXPECT_EQ(engine::Log::count("a new maze is walked"), Q27_MazeGenerator::kMazeTries);
    EXPECT_TRUE(logged("the farthest cell is the target"));
    int32_t farthest = 0;
    for (Vec2 c : mg.visited) farthest = std::max(farthest, mg.pathLengthTo(c));
    EXPECT_EQ(mg.distance, farthest);
    EXPECT_EQ(mg.pathLengthTo(target), farthest);
    EXPECT_EQ(mg.shortestPath.back(), target);
}

TEST_F(Q27MazeTest, TurnStepsKeepTheirSpacing) {
    const std::set<int32_t> angles{0, 90, -90, 180};
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::seed(seed);
        Q27_MazeGenerator mg;
        mg.distance = 12 + static_cast<int32_t>(seed % 100);
        mg.numberOfRotations = 1 + static_cast<int32_t>(seed % 7);
        mg.makeRotations();
        ASSERT_EQ(static_cast<int32_t>(mg.rotationSteps.size()), mg.numberOfRotations);
        for (size_t i = 0; i < mg.rotationSteps.size(); ++i) {
            const auto& r = mg.rotationSteps[i];
            EXPECT_GE(r.step, 3);
            EXPECT_LE(r.step, mg.distance - 3);
            EXPECT_TRUE(angles.count(r.angle));
            if (i > 0) {
                EXPECT_GE(std::abs(r.step - mg.rotationSteps[i - 1].step), 2) << "seed " << seed;
            }
        }
    }
    // A path too short for the spacing still gets its turns: the redraw gives up in time.
    Random::seed(5);
    Q27_MazeGenerator tight;
    tight.distance = 6;  // steps 3 to 3 only
    tight.numberOfRotations = 3;
    tight.makeRotations();
    ASSERT_EQ(tight.rotationSteps.size(), 3u);
    for (const auto& r : tight.rotationSteps) EXPECT_EQ(r.step, 3);
}

} // namespace
