// The fox's jumps (turn time, hop, bump and return) and the end images.
#include "tests/games/A_Way_To_Home/AWayToHomeFixture.h"

namespace awth_test {
namespace {

class AWayToHomeFoxTest : public AWayToHomeFixture {};

TEST(AWayToHomeFoxTurn, ATurnLastsAQuarterSecondPerFullCircle) {
    const std::pair<float, float> cases[] = {{0, 0}, {90, 0.0625f}, {-90, 0.0625f}, {180, 0.125f}, {360, 0.25f}};
    for (auto [angle, seconds] : cases) EXPECT_FLOAT_EQ(FoxBehaviour::turnDuration(angle), seconds) << angle;
}

TEST_F(AWayToHomeFoxTest, AHopLandsOnAFreeTileAndABumpStopsAfterItsFirstStretchAndReturns) {
    GameManager* manager = startPlay(8);  // a 5 x 5 grid with 5 obstacles
    ASSERT_TRUE(manager);
    ASSERT_TRUE(waitForDrawing());
    GridController* g = grid();
    FoxBehaviour* fox = g->_fox.get();
    GridTile* start = fox->CurrentTile.get();
    const float tile = start->transform()->localScale().x;

    // A hop onto the first free tile of the route: a turn, then the move, then the event.
    GridTile* free = g->_tiles[g->_route.front()].get();
    int completed = 0;
    fox->JumpCompleted.add([&](GridTile* t) { completed += t == free; });
    const int reached = playedCount("AWayToHome_TileReached");
    const int missing = logCount("Selected tiles does not contain");
    fox->Jump(free);
    fox->Jump(g->_destination.get());  // ignored while the first runs
    ASSERT_TRUE(rt->stepUntil([&] { return !fox->Jumping(); }, 120));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fox->CurrentTile.get(), free);
    EXPECT_LT((fox->transform()->position() - free->transform()->position()).length(), 1e-3f);
    EXPECT_EQ(playedCount("AWayToHome_TileReached"), reached + 1);
    EXPECT_TRUE(start->_footsteps);
    // Outside a drawn path the grid reports the tile and does nothing more.
    EXPECT_EQ(logCount("Selected tiles does not contain"), missing + 1);
    EXPECT_TRUE(g->Interactable());

    // Into an obstacle beside the fox's new tile.
    GridTile* obstacle = nullptr;
    for (GridTile* t : tiles(*g))
        if (t->HasObstacle() && !t->HasWater() && g->CheckAdjacency(free, t)) obstacle = t;
    if (!obstacle) {
        // None beside it: stand the fox next to any rock, tree or trunk.
        for (GridTile* t : tiles(*g)) {
            if (!t->HasObstacle() || t->HasWater()) continue;
            for (GridTile* n : tiles(*g))
                if (!n->HasObstacle() && g->CheckAdjacency(n, t)) {
                    fox->SetTile(n);
                    free = n;
                    obstacle = t;
                }
            if (obstacle) break;
        }
    }
    ASSERT_TRUE(obstacle);
    const Vec3 from = fox->transform()->position();
    const char* hitSound = obstacle->obstacleType() == ObstacleType::Rock ? "AWayToHome_RockHit" : "AWayToHome_TreeHit";
    const int hits = playedCount(hitSound);
    int bumped = 0;
    fox->ObstacleReached.add([&](GridTile* t) { bumped += t == obstacle; });
    fox->Jump(obstacle);
    float farthest = 0;
    ASSERT_TRUE(rt->stepUntil([&] {
        farthest = std::max(farthest, (fox->transform()->position() - from).length());
        return !fox->Jumping();
    }, 120));
    // 0.15 s of a 0.4 s move over one tile, give or take a frame.
    EXPECT_NEAR(farthest, tile * FoxBehaviour::kBumpAfter / fox->_jumpDuration, tile * (1.0f / 60) / fox->_jumpDuration + 1e-3f);
    EXPECT_LT((fox->transform()->position() - from).length(), 1e-3f);
    EXPECT_EQ(bumped, 1);
    EXPECT_EQ(playedCount(hitSound), hits + 1);
    // The grid ends the trial as a crash.
    EXPECT_EQ(manager->TrialCount(), 1);
    EXPECT_EQ(manager->PlayerLevel, 7);
    UIController* ui = manager->ui();
    EXPECT_TRUE(ui->_failPanel->activeSelf());
    EXPECT_TRUE(ui->_crashSprite->gameObject()->activeSelf());
    EXPECT_FALSE(ui->_waterSprite->gameObject()->activeSelf());
}

TEST_F(AWayToHomeFoxTest, TheEndImageIsTheWaterOneForWaterAndItPopsInFromATenth) {
    GameManager* manager = startPlay(1);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(waitForDrawing());
    UIController* ui = manager->ui();
    struct Case {
        bool success, water;
        Image* shown;
    };
    const Case cases[] = {{false, true, ui->_waterSprite.get()}, {false, false, ui->_crashSprite.get()}, {true, false, ui->_goodJobSprite.get()}};
    for (const Case& c : cases) {
        ui->ResetUI();
        ui->ShowEnd(c.success, c.water);
        for (Image* i : {ui->_waterSprite.get(), ui->_crashSprite.get(), ui->_goodJobSprite.get()})
            EXPECT_EQ(i->gameObject()->activeSelf(), i == c.shown);
        EXPECT_EQ(ui->_successPanel->activeSelf(), c.success);
        EXPECT_EQ(ui->_failPanel->activeSelf(), !c.success);
        EXPECT_FLOAT_EQ(c.shown->transform()->localScale().x, UIController::kImageStartScale);
        advance(UIController::kImagePopSeconds + 0.05);
        EXPECT_FLOAT_EQ(c.shown->transform()->localScale().x, 1);
    }
}

} // namespace
} // namespace awth_test
