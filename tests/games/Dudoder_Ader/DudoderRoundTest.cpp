// The round on the loaded scene: the starting platforms and their reshuffles, new platforms
// (moving ones, their contents and the draws behind them), the record lines, the frame's
// descent, and the scene's own gravity.
#include <map>
#include <set>

#include "engine/scene/SceneManager.h"
#include "games/Dudoder_Ader/DescentLevels.h"
#include "games/Dudoder_Ader/MovingPlatform.h"
#include "games/Dudoder_Ader/PrefabData.h"
#include "tests/games/Dudoder_Ader/DudoderHarness.h"

namespace dudoder_test {
namespace {

// Checks the platform column, its random contents and the record lines on the real loaded game.
// Most tests stop at untilLoaded, before the frame moves, so they can change the level, the
// pick-up counter or the seed and call the level's generators with no descent in between. The
// frame test goes on to untilMoving instead. The tests lean on shared state: the random generator,
// which SetUp seeds, and the stored records, which must be written before the game loads because
// it reads them then.
class DudoderRoundTest : public DudoderHarness {
protected:
    // Steps until the round has loaded (the platforms stand, the frame does not move yet).
    void untilLoaded() {
        // The second wait spans the intro clip: the round loads at 95 percent of its shortened 2
        // s, so at 1.9 s, well inside 600 steps (10 s at 60 steps a second).
        startPlay();
        ASSERT_TRUE(rt->stepUntil([&] { return manager()->Started(); }, 600));
    }
    // Gives the prefab's name behind an instance by cutting seven characters off the end, so
    // "Saw(Clone)" becomes "Saw". The suffix itself is not compared; a name of seven characters or
    // fewer comes back whole.
    static std::string templateOf(const Platform* p) {
        std::string n = p->gameObject()->name();
        const std::string clone = "(Clone)";
        return n.size() > clone.size() ? n.substr(0, n.size() - clone.size()) : n;
    }
    // Counts the object itself as well as its descendants at every depth, so a tag on the
    // platform's root is found too.
    static int countTagged(const GameObject* go, const std::string& tag) {
        int n = go->compareTag(tag) ? 1 : 0;
        for (const auto& c : go->children()) n += countTagged(c.get(), tag);
        return n;
    }
};

TEST_F(DudoderRoundTest, TheStartingPlatformsAreBareAtTheFirstPlaceOfEachShuffle) {
    untilLoaded();
    LevelBehaviour* l = level();
    const auto& placed = l->Platforms();
    ASSERT_EQ(placed.size(), 7u);
    EXPECT_EQ(l->PlatformCount(), 7);
    // Seven heights, 3 units apart: 4.5 - 6 * 3 = -13.5. Tests that add platforms by hand carry on
    // below this last one.
    const float heights[] = {4.5f, 1.5f, -1.5f, -4.5f, -7.5f, -10.5f, -13.5f};
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_FLOAT_EQ(placed[i]->transform()->position().y, heights[i]) << i;
    EXPECT_TRUE(bare(placed[0].get()));
    EXPECT_TRUE(bare(placed[4].get()));
    EXPECT_FALSE(l->Moving());

    // Again, from a known counter: the four templates, then a new shuffle from the fifth on;
    // only the five platforms with contents draw them (and count down to the next bolt).
    for (int round = 0; round < 6; ++round) {
        // 100 is far above zero, so the counter cannot run out and reset during the seven
        // platforms. Each draw of contents takes one off, and the bare places 0 and 4 draw
        // nothing: 100 - (7 - 2) = 95.
        l->setPowerUpCounter(100);
        l->GenerateStartingPlatforms();
        ASSERT_EQ(l->Platforms().size(), 7u);
        EXPECT_EQ(l->PowerUpCounter(), 95);
        std::set<std::string> first;
        for (size_t i = 0; i < 4; ++i) first.insert(templateOf(l->Platforms()[i].get()));
        EXPECT_EQ(first.size(), 4u);
        EXPECT_TRUE(bare(l->Platforms()[0].get()));
        EXPECT_TRUE(bare(l->Platforms()[4].get()));
        // The fifth platform opens the second shuffle, so places 4, 5 and 6 use its entries 0, 1
        // and 2, which leaves the index at 3 for the next platform.
        for (size_t i = 4; i < 7; ++i) EXPECT_EQ(templateOf(l->Platforms()[i].get()), l->Shuffled()[i - 4]->name());
        EXPECT_EQ(l->PrefabIndex(), 3);
    }
}

TEST_F(DudoderRoundTest, MovingPlatformsCarryOneSnowflakeAndTakeNothingFromTheOrder) {
    untilLoaded();
    LevelBehaviour* l = level();
    // One spacing below the lowest starting platform: -13.5 - 3 = -16.5. The lambda goes down by 3
    // on each call.
    float y = -16.5f;
    auto add = [&](int32_t playerLevel) {
        manager()->setPlayerLevel(playerLevel);
        Platform* p = l->AddPlatform(y);
        y -= 3;
        return p;
    };
    // Below level 4 no platform moves.
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(dynamic_cast<MovingPlatform*>(add(3)));

    int moving = 0;
    constexpr int kDraws = 300;
    for (int i = 0; i < kDraws; ++i) {
        // Taken before the add, with the order copied by value, so that the checks below compare
        // against the state from before this platform.
        const int index = l->PrefabIndex(), counter = l->PowerUpCounter();
        const std::vector<Ref<GameObject>> order = l->Shuffled();
        Platform* p = add(DescentLevels::kLast);
        ASSERT_TRUE(p);
        if (auto* m = dynamic_cast<MovingPlatform*>(p)) {
            ++moving;
            EXPECT_EQ(l->PrefabIndex(), index);
            EXPECT_EQ(l->PowerUpCounter(), counter);
            EXPECT_EQ(l->Shuffled(), order);
            ASSERT_TRUE(m->PlatformBody);
            EXPECT_EQ(m->PlatformBody->bodyType(), RigidbodyType2D::Kinematic);
            auto pickUps = m->gameObject()->getComponentsInChildren<Collectible>();
            ASSERT_EQ(pickUps.size(), 1u);
            EXPECT_EQ(pickUps[0]->Type(), CollectibleType::Snow);
            EXPECT_EQ(countTagged(m->gameObject(), IceCube::kDeadlyTag), 0);
            EXPECT_EQ(countTagged(m->gameObject(), IceCube::kBladeTag), 0);
        } else {
            // Only a change is asked for, not index + 1, because the index starts over when a new
            // shuffle begins.
            EXPECT_NE(l->PrefabIndex(), index);
        }
    }
    // Of 300 draws about 120 should move; the tolerance accepts 96 to 144.
    EXPECT_NEAR(static_cast<double>(moving) / kDraws, 0.4, 0.08);
}

// Replays the generator's draws by hand from the same seed and compares each field, so adding,
// dropping or reordering a draw inside RandomContents breaks this test.
TEST_F(DudoderRoundTest, ContentsAreDrawnInOrderAndADueBoltThatDoesNotComeIsLost) {
    untilLoaded();
    LevelBehaviour* l = level();
    manager()->setPlayerLevel(9);  // obstacles 0.3, moving obstacles 0.4
    const DescentLevel& row = DescentLevels::At(9);
    bool sawLostBolt = false, sawBolt = false;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        // Odd seeds start at 0, which drops to -1 and makes a bolt due; even seeds start at 6,
        // drop to 5 and do not.
        const int before = seed % 2 ? 0 : 6;
        l->setPowerUpCounter(before);
        // r1, then the counter (and its reset when it runs out), then r2 and r3.
        Random::seed(seed);
        const float r1 = Random::value();
        int expectedCounter = before - 1;
        const bool due = expectedCounter < 0;
        // The reset uses up a random number of its own, so r2 and r3 come one draw later when a
        // bolt is due. It happens before the pick-up is decided, which is why a bolt that fails to
        // come is not carried over to the next platform.
        if (due) expectedCounter = LevelBehaviour::PowerUpCount(20, Random::range(-4, 5));
        const float r2 = Random::value(), r3 = Random::value();
        // Rewinds the generator so that RandomContents sees the same sequence as the draws above.
        Random::seed(seed);
        const PlatformContents c = l->RandomContents();
        EXPECT_EQ(c.obstacle, r1 < row.obstacleChance) << seed;
        EXPECT_EQ(c.collectible, r2 < LevelBehaviour::kPickUpChance) << seed;
        EXPECT_EQ(c.powerUp, due && c.collectible) << seed;
        EXPECT_EQ(c.movingObstacle, r3 < row.movingObstacleChance) << seed;
        EXPECT_EQ(l->PowerUpCounter(), expectedCounter) << seed;
        sawLostBolt |= due && !c.collectible;
        sawBolt |= c.powerUp;
    }
    // Proves that the seeds reached both outcomes; without these two checks the loop could pass
    // with neither ever drawn.
    EXPECT_TRUE(sawLostBolt);
    EXPECT_TRUE(sawBolt);
}

TEST_F(DudoderRoundTest, ContentsFollowTheLevelsChances) {
    untilLoaded();
    LevelBehaviour* l = level();
    for (int32_t lvl : {1, 3, 5, 9}) {
        manager()->setPlayerLevel(lvl);
        const DescentLevel& row = DescentLevels::At(lvl);
        constexpr int kDraws = 4000;
        int obstacles = 0, pickUps = 0, moving = 0, bolts = 0;
        for (int i = 0; i < kDraws; ++i) {
            const PlatformContents c = l->RandomContents();
            obstacles += c.obstacle;
            pickUps += c.collectible;
            moving += c.movingObstacle;
            bolts += c.powerUp;
        }
        // Over 4000 draws a tolerance of 0.025 allows 100 hits either way.
        EXPECT_NEAR(obstacles / double(kDraws), row.obstacleChance, 0.025) << lvl;
        EXPECT_NEAR(moving / double(kDraws), row.movingObstacleChance, 0.025) << lvl;
        EXPECT_NEAR(pickUps / double(kDraws), 0.85, 0.025) << lvl;
        // About one bolt in 20 platforms (0.85 of those due come).
        EXPECT_NEAR(bolts / double(kDraws), 0.85 / 21, 0.012) << lvl;
    }
}

TEST_F(DudoderRoundTest, PlacedContentsStandOnDifferentSlotsAndMovingObstaclesInTheGap) {
    // A counter at 20 needs 21 draws to fall below zero, hence one due bolt in 21, not 20. That
    // gives 0.85 / 21, about 0.040, or some 160 bolts in 4000 draws.
    untilLoaded();
    LevelBehaviour* l = level();
    const PrefabData* data = GameManager::PrefabData();
    ASSERT_TRUE(data);
    PlatformContents all;
    all.obstacle = all.collectible = all.powerUp = all.movingObstacle = true;
    for (int i = 0; i < 20; ++i) {
        // Contents are passed in, so no chance decides what appears; 20 rounds use each of the
        // four templates five times.
        Platform* p = l->PlacePlatform(data->PlatformPrefabs[static_cast<size_t>(i % 4)].get(), -20.0f - 3 * i, all);
        ASSERT_TRUE(p);
        std::multiset<std::string> onSlots;
        for (const auto& s : p->Slots()) {
            EXPECT_LE(s->gameObject()->children().size(), 1u);
            for (const auto& c : s->gameObject()->children()) onSlots.insert(c->name());
        }
        // Four contents are asked for but only two stand on slots: the bolt takes the place of the
        // ordinary pick-up, and the moving obstacle goes to the gap. The multiset keeps equal
        // names apart, so a doubled item would still be counted.
        ASSERT_EQ(onSlots.size(), 2u);
        EXPECT_TRUE(onSlots.count("Speed(Clone)"));
        EXPECT_TRUE(onSlots.count("Spikes(Clone)") || onSlots.count("Saw(Clone)"));
        ASSERT_EQ(p->Gap()->gameObject()->children().size(), 1u);
        const std::string inGap = p->Gap()->gameObject()->children()[0]->name();
        EXPECT_TRUE(inGap == "GapSaw(Clone)" || inGap == "GapBobber(Clone)") << inGap;
    }
}

// The average line needs a second try, since after one try it would only repeat that score. A try
// that scored zero shows no line at all.
TEST_F(DudoderRoundTest, RecordLinesShowWithTheirTries) {
    struct Case {
        int32_t tries, high, last;
        float average;
        bool best, avg, lastShown;
    } cases[] = {
        {0, 0, 0, 0, false, false, false},
        {1, 450, 300, 450, true, false, true},
        {1, 0, 0, 0, false, false, false},
        {2, 450, 300, 375, true, true, true},
    };
    for (const auto& c : cases) {
        // Clears what earlier cases stored, so the case with no tries really finds no keys. This
        // and the writes below must come before untilLoaded.
        Prefs::deleteAll();
        if (c.tries > 0) {
            Prefs::setInt(GameManager::kRecordCountKey, c.tries);
            Prefs::setInt(GameManager::kHighScoreKey, c.high);
            Prefs::setInt(GameManager::kLastScoreKey, c.last);
            Prefs::setFloat(GameManager::kAverageKey, c.average);
        }
        untilLoaded();
        LevelBehaviour* l = level();
        EXPECT_EQ(l->_recordLine->activeSelf(), c.best) << c.tries;
        EXPECT_EQ(l->_averageLine->activeSelf(), c.avg) << c.tries;
        EXPECT_EQ(l->_lastScoreLine->activeSelf(), c.lastShown) << c.tries;
        // Lines hang 0.03 units per point below y = 8: 450 points give 8 - 13.5 = -5.5. Hidden
        // lines are placed as well, at 8 for a score of zero.
        EXPECT_FLOAT_EQ(l->_recordLine->transform()->position().y, 8 - c.high * 0.03f);
        EXPECT_FLOAT_EQ(l->_lastScoreLine->transform()->position().y, 8 - c.last * 0.03f);
        EXPECT_FLOAT_EQ(l->_averageLine->transform()->position().y, 8 - c.average * 0.03f);
        endPlay();
    }
}

TEST_F(DudoderRoundTest, TheFrameRampsUpAndKeepsTheColumnFilledBelowIt) {
    untilMoving();
    LevelBehaviour* l = level();
    Transform* frame = l->_frameTransform.get();
    // The cube lives through the whole test: no melting, no deadly edge.
    cube()->_meltRate = 0;
    l->_deathTrigger->setActive(false);
    advance(1);
    // A steady ramp to 0.1 in the first second covers half of 0.1 * 1, hence the frame at -0.05.
    EXPECT_NEAR(l->PlatformSpeed(), 0.1f, 0.004f);
    EXPECT_NEAR(frame->position().y, -0.05f, 0.004f);
    EXPECT_FLOAT_EQ(l->PlatformCurrentSpeed(), l->PlatformSpeed());
    for (int i = 0; i < 12; ++i) {
        advance(1);
        const float frameY = frame->position().y;
        const auto& placed = l->Platforms();
        ASSERT_GE(placed.size(), 7u);
        // Oldest and highest first, one spacing apart, none above the top, the lowest within
        // one spacing of the lower limit.
        for (size_t k = 1; k < placed.size(); ++k)
            EXPECT_NEAR(placed[k - 1]->transform()->position().y - placed[k]->transform()->position().y, 3, 1e-3f);
        EXPECT_LE(placed.front()->transform()->position().y - frameY, l->_maxY);
        EXPECT_LT(placed.back()->transform()->position().y - (frameY + l->_minY), 3);
    }
    EXPECT_GT(l->PlatformCount(), 7);

    // A cube falling near the lower limit pulls the frame down at its own speed.
    const float frameY = frame->position().y;
    // With gravity off the cube keeps its speed of 9, so the frame must match it within three
    // steps. PlatformSpeed, the ramp's own value, has to stay low: the pull shows only in
    // PlatformCurrentSpeed.
    placeCube({0, frameY + l->_minY + 2}, {0, -9});
    cube()->Body()->setGravityScale(0);
    ASSERT_TRUE(rt->stepUntil([&] { return l->PlatformCurrentSpeed() > 8.9f; }, 3));
    EXPECT_LT(l->PlatformSpeed(), 2.5f);
}

// Setting the gravity for the whole app would pass the first check but fail the later ones, which
// look outside the game's scene once the play is over.
TEST_F(DudoderRoundTest, TheCubesGravityStaysWithTheGamesScene) {
    untilLoaded();
    Scene* gameScene = cube()->gameObject()->scene();
    EXPECT_EQ(Physics2D::physicsScene(gameScene)->gravity(), (Vec2{0, -20}));
    endPlay();
    // The app's scene, and a scene loaded after the game, fall at the default rate.
    EXPECT_EQ(Physics2D::gravity(), Physics2D::kDefaultGravity);
    SceneManager::registerAddress("After_Dudoder", [](Scene&) { GameObject::create("Something"); });
    Scene* after = SceneManager::loadAddressNow("After_Dudoder");
    ASSERT_TRUE(after);
    EXPECT_EQ(Physics2D::physicsScene(after)->gravity(), Physics2D::kDefaultGravity);
}

} // namespace
} // namespace dudoder_test
