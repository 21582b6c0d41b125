// Trials: the level rows and their fall-backs, the slides between trials, the level clamp
// at load, the reset after the last trial, the sounds.
#include "tests/games/A_Way_To_Home/AWayToHomeFixture.h"

namespace awth_test {
namespace {

class AWayToHomeTrialTest : public AWayToHomeFixture {
protected:
    // Steps until the manager holds a level other than `old`.
    bool waitForNewLevel(const LevelBehaviour* old, int maxFrames = 600) {
        // `old` is only compared and never dereferenced, so it may be destroyed during the wait. A
        // missing manager or an empty current level counts as not there yet.
        return rt->stepUntil([&] {
            LevelBehaviour* l = GameManager::Instance ? GameManager::Instance->currentLevel() : nullptr;
            return l && l != old;
        }, maxFrames);
    }
};

TEST_F(AWayToHomeTrialTest, GetLevelTakesTheNearestLowerRowAndValidateFillsMissingSizes) {
    GameObject* small = GameObject::create("Small");
    GameObject* large = GameObject::create("Large");
    LevelData data;
    // Sizes 1 and 2 are empty and the list stops after size 3. Validate extends it to every grid
    // size and fills each gap from the nearest smaller template: 1 and 2 get `small`, 4 to 6 get
    // `large`.
    data._levelTemplates = {small, {}, {}, large};
    data.Validate();
    ASSERT_EQ(data._levelTemplates.size(), static_cast<size_t>(kGridSizeCount));
    EXPECT_EQ(data._levelTemplates[1].get(), small);
    EXPECT_EQ(data._levelTemplates[2].get(), small);
    EXPECT_EQ(data._levelTemplates[4].get(), large);
    EXPECT_EQ(data._levelTemplates[6].get(), large);
    LevelData onlyLarger;
    // With no smaller template to copy, the gap at size 0 takes the larger one.
    onlyLarger._levelTemplates = {{}, large};
    onlyLarger.Validate();
    EXPECT_EQ(onlyLarger._levelTemplates[0].get(), large);

    // The rows are out of order on purpose, so the lookup cannot rely on sorting. Validate has
    // already given every size a template, so each lookup below can return one.
    data._difficultyData = {{5, GridSize::_4x4, 3, 3}, {1, GridSize::_3x3, 1, 3}, {9, GridSize::_5x5, 5, 2}};
    struct Case {
        int32_t level;
        int32_t row;
        bool logged;
    };
    // Level 7 falls back to row 5 and level 30 to row 9. Level 0 lies below all rows and gets row
    // 5, the one listed first, not the lowest. Each fall-back is logged once, an exact match not
    // at all.
    for (const Case c : {Case{5, 5, false}, Case{7, 5, true}, Case{30, 9, true}, Case{0, 5, true}, Case{1, 1, false}}) {
        const int before = logCount("no difficulty row");
        DifficultyData d;
        EXPECT_TRUE(data.GetLevel(c.level, d)) << c.level;
        EXPECT_EQ(d.PlayerLevel, c.row) << c.level;
        EXPECT_EQ(logCount("no difficulty row"), before + (c.logged ? 1 : 0)) << c.level;
    }
    DifficultyData d;
    // Without rows or templates the lookup returns null.
    EXPECT_FALSE(LevelData{}.GetLevel(1, d));
}

TEST_F(AWayToHomeTrialTest, TheShippedDataHasARowAndAMatchingTemplateForEveryLevel) {
    GameManager* manager = startPlay(1);
    ASSERT_TRUE(manager);
    const int before = logCount("no difficulty row") + logCount("no level template");
    // These carry the values of the level before, so that obstacles never get fewer and the time
    // they are shown never gets longer as the level rises.
    int lastObstacles = 0;
    float lastShow = 3;
    for (int32_t level = 1; level <= 20; ++level) {
        DifficultyData d;
        GameObject* templ = manager->_levelData->GetLevel(level, d);
        ASSERT_TRUE(templ) << level;
        // The row has to be the level's own; a fall-back to a lower one would still return a
        // template.
        EXPECT_EQ(d.PlayerLevel, level);
        auto* g = templ->getComponentInChildren<GridController>(true);
        ASSERT_TRUE(g);
        const GridShape shape = gridShape(d.SizeOfGrid);
        // The template is chosen by grid size, so its columns and tile count must agree with the
        // shape of that size.
        EXPECT_EQ(g->_columns, shape.columns);
        EXPECT_EQ(static_cast<int>(templ->getComponentsInChildren<GridTile>(true).size()), shape.columns * shape.rows);
        EXPECT_GE(d.ObstacleCount, lastObstacles);
        EXPECT_LE(d.ObstacleShowDuration, lastShow);
        lastObstacles = d.ObstacleCount;
        lastShow = d.ObstacleShowDuration;
    }
    EXPECT_EQ(lastObstacles, 12);
    EXPECT_FLOAT_EQ(lastShow, 2);
    EXPECT_EQ(logCount("no difficulty row") + logCount("no level template"), before);
}

TEST_F(AWayToHomeTrialTest, LevelsSlideAwayFromTheSideTheNextOneComesFromAndLoadClampsTheLevel) {
    GameManager* manager = startPlay(1);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(waitForDrawing());
    // A failure at level 1 stores 0; the next load clamps it to 1, and the next level comes
    // from the left while the old one leaves to the right.
    LevelBehaviour* first = manager->currentLevel();
    GridController* g = grid();
    std::vector<GridTile*> crash;
    for (GridTile* t : tiles(*g))
        if (crash.empty() && t->HasObstacle()) crash = pathInto(*g, t);
    // Not every obstacle can be reached over free tiles, so the loop tries them until one gives a
    // path.
    ASSERT_FALSE(crash.empty());
    drawPath(crash);
    ASSERT_TRUE(rt->stepUntil([&] { return manager->TrialCount() == 1; }, 600));
    // The level is stored below its minimum here; the clamp is applied only by the next load.
    EXPECT_EQ(manager->PlayerLevel, 0);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    Ref<GameObject> old(first->gameObject());
    ASSERT_TRUE(rt->stepUntil([&] { return old && old->transform()->localPosition().x > 1; }, 600));
    ASSERT_TRUE(waitForNewLevel(first));
    EXPECT_FALSE(old);
    EXPECT_EQ(manager->PlayerLevel, 1);
    LevelBehaviour* second = manager->currentLevel();
    // The wait ends on the first frame with the new level, so it is still far out on the left at
    // the start of its slide.
    EXPECT_LT(second->transform()->localPosition().x, -10);

    // A success: the old level leaves to the left, the next comes from the right.
    ASSERT_TRUE(waitForDrawing());
    // Drawing opens only after the level has come to rest in the centre.
    EXPECT_FLOAT_EQ(second->transform()->localPosition().x, 0);
    drawPath(freePath(*grid()));
    ASSERT_TRUE(rt->stepUntil([&] { return manager->TrialCount() == 2; }, 600));
    // Ten points for a success at level 1; the failure before it added nothing.
    EXPECT_EQ(manager->Score(), 10);
    Ref<GameObject> leaving(second->gameObject());
    // The check for a live object comes first, so a level destroyed too early makes the wait time
    // out and not read a dead object.
    ASSERT_TRUE(rt->stepUntil([&] { return leaving && leaving->transform()->localPosition().x < -1; }, 600));
    ASSERT_TRUE(waitForNewLevel(second));
    EXPECT_GT(manager->currentLevel()->transform()->localPosition().x, 10);
    EXPECT_EQ(manager->PlayerLevel, 2);
}

TEST_F(AWayToHomeTrialTest, FiveSuccessesFromLevel20StoreLevel21AndTheLoadAfterTheLastTrialResets) {
    GameManager* manager = startPlay(20);
    ASSERT_TRUE(manager);
    for (int trial = 0; trial < 5; ++trial) {
        ASSERT_TRUE(waitForDrawing());
        EXPECT_EQ(manager->PlayerLevel, 20);  // 21 clamped by each load
        EXPECT_EQ(grid()->_columns, 6);
        drawPath(freePath(*grid()));
        ASSERT_TRUE(rt->stepUntil([&] { return manager->TrialCount() == trial + 1; }, 600));
        // The success stores 21 without a clamp, and the next load brings it back to 20. So all
        // five trials are played at level 20 and score 200 each.
        EXPECT_EQ(manager->PlayerLevel, 21);
    }
    EXPECT_EQ(manager->Score(), 5 * 200);
    // The result is there as soon as the fifth trial is counted, and it carries the unclamped 21.
    ASSERT_TRUE(lastResult());
    EXPECT_EQ(lastResult()->level, 21);
    EXPECT_EQ(lastResult()->score, 1000);

    // A load after the fifth trial starts the counts again.
    manager->Load();
    step();
    EXPECT_EQ(manager->TrialCount(), 0);
    EXPECT_EQ(manager->Score(), 0);
    EXPECT_EQ(manager->_winCount, 0);
    EXPECT_EQ(manager->_loseCount, 0);
    EXPECT_EQ(manager->ui()->_scoreText->text(), "Score: 0");
    EXPECT_EQ(manager->ui()->_trialText->text(), "Trial: 0/5");
}

TEST_F(AWayToHomeTrialTest, SoundsPlayByTypeSelectionsClampAndANewControllerReplacesTheOld) {
    GameManager* manager = startPlay(1);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(waitForDrawing());
    EXPECT_GE(playedCount("AWayToHome_Ambient"), 1);
    EXPECT_GE(playedCount("AWayToHome_FoxReady"), 1);
    AudioController* audio = AudioController::Instance.get();
    ASSERT_TRUE(audio);
    // 12 and -1 are not sound types; each call is expected to log one error and return.
    const int errors = logCount("ArgumentOutOfRange");
    audio->Play(static_cast<SoundType>(12));
    audio->Play(static_cast<SoundType>(-1));
    EXPECT_EQ(logCount("ArgumentOutOfRange"), errors + 2);
    const int first = playedCount("AWayToHome_Select1"), last = playedCount("AWayToHome_Select8");
    // Selection numbers are clamped to the eight sounds: -4 plays the first and 99 the last.
    // Playing the Selection type without a number also plays the first, which makes two for
    // Select1.
    audio->PlaySelection(-4);
    audio->Play(SoundType::Selection);
    audio->PlaySelection(99);
    EXPECT_EQ(playedCount("AWayToHome_Select1"), first + 2);
    EXPECT_EQ(playedCount("AWayToHome_Select8"), last + 1);

    Ref<GameObject> oldObject(audio->gameObject());
    // The newer controller takes over the instance and the old one goes with its whole game
    // object. This is checked after a frame, and `audio` must not be used after that.
    auto* newer = GameObject::create("NewerAudio")->addComponent<AudioController>();
    step();
    EXPECT_EQ(AudioController::Instance.get(), newer);
    EXPECT_FALSE(oldObject);
}

TEST_F(AWayToHomeTrialTest, ALevelWithoutAGridOrAGridWithoutTilesLogsAndStops) {
    ASSERT_TRUE(startPlay(1));
    const int noGrid = logCount("No GridController found in level. Aborting");
    auto* bare = GameObject::create("BareLevel")->addComponent<LevelBehaviour>();
    // The level stops at the missing grid and leaves its grid reference empty.
    bare->LoadLevel({});
    EXPECT_EQ(logCount("No GridController found in level. Aborting"), noGrid + 1);
    EXPECT_FALSE(bare->_gridController);

    const int noTiles = logCount("No tiles found in Level");
    auto* empty = GameObject::create("EmptyGrid")->addComponent<GridController>();
    // A grid with no tiles under it logs and keeps its tile list empty, whatever number it is
    // given here.
    empty->Initialize(3);
    EXPECT_EQ(logCount("No tiles found in Level"), noTiles + 1);
    EXPECT_TRUE(empty->_tiles.empty());
}

} // namespace
} // namespace awth_test
