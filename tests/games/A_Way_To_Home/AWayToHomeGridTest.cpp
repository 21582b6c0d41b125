// The grid: obstacle and route generation over many seeds and every grid size, and the
// rules of drawing a path.
#include "tests/games/A_Way_To_Home/AWayToHomeFixture.h"

namespace awth_test {
namespace {

class AWayToHomeGridTest : public AWayToHomeFixture {};

TEST_F(AWayToHomeGridTest, GenerationKeepsTheRouteFreeAndPlacesCubsObstaclesAndWaterByTheRules) {
    GameManager* manager = startPlay(1);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(waitForDrawing());
    int waterSeen = 0, grids = 0;
    for (int size = 0; size < kGridSizeCount; ++size) {
        const GridShape shape = gridShape(static_cast<GridSize>(size));
        const int n = shape.columns * shape.rows;
        for (int seed = 1; seed <= 30; ++seed) {
            Random::seed(seed * 100 + size);
            GameObject* go = GameObject::instantiate(*manager->_levelData->_levelTemplates[size], manager->_levelParent.get());
            go->setActive(true);
            go->transform()->setLocalPosition({40, 0, 0});  // out of the pointer's way
            auto* level = go->getComponent<LevelBehaviour>();
            // Few obstacles, and more than the free tiles can take.
            const int requested = seed % 2 ? 3 : 2 * n;
            level->LoadLevel({.PlayerLevel = 1, .SizeOfGrid = static_cast<GridSize>(size), .ObstacleCount = requested});
            GridController* g = level->_gridController.get();
            ASSERT_TRUE(g);
            ASSERT_EQ(static_cast<int>(g->_tiles.size()), n);
            ASSERT_EQ(g->_columns, shape.columns);
            const GridTile* fox = g->_fox->CurrentTile.get();
            const GridTile* dest = g->_destination.get();
            ASSERT_TRUE(fox && dest);
            SCOPED_TRACE(testing::Message() << "size " << size << " seed " << seed);

            // The cubs: far enough, in another row and column.
            const TileDistance d = g->GetDistance(fox, dest);
            EXPECT_NE(d.x, 0);
            EXPECT_NE(d.y, 0);
            EXPECT_GE(std::abs(d.x) + std::abs(d.y), shape.columns - 1);
            EXPECT_EQ(g->_foxLings->transform()->position(), dest->transform()->position());

            // The route: one step at a time toward the cubs, with nothing on it.
            std::vector<GridTile*> path = freePath(*g);
            EXPECT_EQ(static_cast<int>(path.size()), std::abs(d.x) + std::abs(d.y) + 1);
            for (size_t i = 1; i < path.size(); ++i) {
                EXPECT_TRUE(g->CheckAdjacency(path[i - 1], path[i]));
                EXPECT_EQ(g->GetAbsoluteDistance(path[i], dest), g->GetAbsoluteDistance(path[i - 1], dest) - 1);
            }
            for (GridTile* t : path) EXPECT_FALSE(t->HasObstacle());

            // Obstacles: as many as asked while free tiles remain; water out of the first
            // row and the second row's first tile, two at most.
            int obstacles = 0, water = 0;
            for (int i = 0; i < n; ++i) {
                const GridTile* t = g->_tiles[i].get();
                if (!t->HasObstacle()) continue;
                ++obstacles;
                EXPECT_TRUE(t->ShowObstacle());
                if (t->HasWater()) {
                    ++water;
                    EXPECT_GT(i, shape.columns);
                    EXPECT_FALSE(t->cubeTransform()->gameObject()->activeSelf());
                }
            }
            EXPECT_EQ(obstacles, std::min(requested, n - static_cast<int>(path.size())));
            EXPECT_LE(water, g->_waterObstacleCount);
            waterSeen += water;
            ++grids;
            GameObject::destroy(go);
        }
        step();
    }
    EXPECT_EQ(grids, 7 * 30);
    EXPECT_GT(waterSeen, 20);
}

TEST_F(AWayToHomeGridTest, DrawingKeepsOnlyNeighbourStepsFromTheFoxAndEndingOnTheCubs) {
    ASSERT_TRUE(startPlay(6));  // a 4 x 5 grid
    ASSERT_TRUE(waitForDrawing());
    GridController* g = grid();
    GridTile* fox = g->_fox->CurrentTile.get();
    GridTile *neighbour = nullptr, *diagonal = nullptr, *skipped = nullptr;
    for (GridTile* t : tiles(*g)) {
        const TileDistance d = g->GetDistance(fox, t);
        if (!neighbour && g->CheckAdjacency(fox, t) && t != g->_destination.get()) neighbour = t;
        if (!diagonal && std::abs(d.x) == 1 && std::abs(d.y) == 1) diagonal = t;
        if (!skipped && ((std::abs(d.x) == 2 && d.y == 0) || (d.x == 0 && std::abs(d.y) == 2))) skipped = t;
    }
    ASSERT_TRUE(neighbour && diagonal && skipped);

    struct Case {
        const char* name;
        std::vector<GridTile*> pressThenMoves;
        size_t pathBeforeRelease;
    };
    const Case cases[] = {
        {"a press on another tile", {neighbour}, 0},
        {"a diagonal move", {fox, diagonal}, 1},
        {"a skipped tile", {fox, skipped}, 1},
        {"a revisited tile", {fox, neighbour, fox}, 2},
        {"the fox's tile alone", {fox}, 1},
        {"a path not ending on the cubs", {fox, neighbour}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(screenOf(c.pressThenMoves.front()));
        for (size_t i = 1; i < c.pressThenMoves.size(); ++i) moveTo(screenOf(c.pressThenMoves[i]));
        EXPECT_EQ(g->_selectedTiles.size(), c.pathBeforeRelease);
        if (!g->_selectedTiles.empty()) {
            EXPECT_TRUE(g->_selectedTiles.back()->Selected());
        }
        release(screenOf(c.pressThenMoves.back()));
        // Discarded: nothing selected, the fox still, the grid still taking paths.
        EXPECT_TRUE(g->_selectedTiles.empty());
        for (GridTile* t : tiles(*g)) EXPECT_FALSE(t->Selected());
        EXPECT_FALSE(g->_foxMoving);
        EXPECT_TRUE(g->Interactable());
        EXPECT_EQ(g->_fox->CurrentTile.get(), fox);
    }

    // The route drawn in full sends the fox; the obstacles show again.
    drawPath(freePath(*g));
    EXPECT_TRUE(g->_foxMoving);
    EXPECT_FALSE(g->Interactable());
    EXPECT_TRUE(g->_fox->Running());
    EXPECT_FALSE(g->_fox->CurrentTile.get() == fox);
}

} // namespace
} // namespace awth_test
