// The harbour's rules on their own: boat codes and their text, the tier lookup and the tier
// check, the template draws, the map set-up and the progress bar.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "games/Zevud_Eziroz/BarBehaviour.h"
#include "games/Zevud_Eziroz/Boat.h"
#include "games/Zevud_Eziroz/BoatCode.h"
#include "games/Zevud_Eziroz/EnvironmentController.h"
#include "games/Zevud_Eziroz/LevelData.h"
#include "games/Zevud_Eziroz/PrefabData.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace Quorvel_VazozirorEvuv;

// Kept as std::string so that + can join the symbols into the expected texts in the tables below.
const std::string D{BoatCode::Dash};
const std::string o{BoatCode::Dot};

class ZevudRulesTest : public qtest::EngineFixture {};

// Text is divided into symbols by this width alone, so the tests depend on it: a text of Length
// symbols has 15 times Length characters, and the foreign text further down uses fifteen x's to
// fill one symbol.
TEST_F(ZevudRulesTest, SymbolTagsAreFifteenCharacters) {
    EXPECT_EQ(BoatCode::Dash.size(), 15u);
    EXPECT_EQ(BoatCode::Dot.size(), 15u);
}

TEST_F(ZevudRulesTest, CodesToTextAndBack) {
    struct Case {
        // The code is the text read as a binary number, dash as 1 and dot as 0, with the first
        // symbol as the highest bit: 6 at length 3 is 110, dash dash dot. The length has to go
        // with the code, since 0 is two dots at length 2 and four dots at length 4.
        int code, length;
        std::string text;
    } cases[] = {
        {0, 2, o + o},     {1, 2, o + D},         {2, 2, D + o},         {3, 2, D + D},
        {6, 3, D + D + o}, {5, 3, D + o + D},     {0, 3, o + o + o},     {7, 3, D + D + D},
        {9, 4, D + o + o + D}, {15, 4, D + D + D + D}, {0, 4, o + o + o + o},
    };
    for (const auto& c : cases) {
        const BoatCode fromNumber(c.code, c.length);
        EXPECT_EQ(fromNumber.String, c.text) << c.code << "/" << c.length;
        EXPECT_EQ(fromNumber.Length, c.length);
        const BoatCode fromText(c.text, c.length);
        EXPECT_EQ(fromText.Code, c.code) << c.text;
        EXPECT_EQ(fromText.String, c.text);
    }
}

TEST_F(ZevudRulesTest, EveryCodeOfEachLengthRoundTrips) {
    for (int length = 2; length <= 4; ++length) {
        std::set<std::string> texts;
        for (int code = 0; code < (1 << length); ++code) {
            const BoatCode c(code, length);
            ASSERT_EQ(c.String.size(), 15u * static_cast<size_t>(length));
            EXPECT_EQ(BoatCode(c.String, length).Code, code);
            texts.insert(c.String);
        }
        // The set drops equal texts, so its size reaches 1 << length (8 for length 3) only when no
        // two codes are written alike.
        EXPECT_EQ(texts.size(), size_t{1} << length) << "every code has its own text";
    }
}

TEST_F(ZevudRulesTest, ShortAndForeignTextReadsFromTheEnd) {
    // The probe matters only for its length of 3. GetCode reads the text it is given, not the
    // probe's own three dots.
    const BoatCode probe(0, 3);
    // Only the symbols present count, read from the end.
    EXPECT_EQ(probe.GetCode(D), 1);
    // The last symbol is the lowest bit, so the dash counts 2 here. The absent third symbol adds
    // nothing, as a dot would.
    EXPECT_EQ(probe.GetCode(D + o), 2);
    EXPECT_EQ(probe.GetCode(""), 0);
    // A longer text: only the last Length symbols.
    EXPECT_EQ(probe.GetCode(D + o + o + D), 1);
    // Fifteen characters that are not a dash are a dot; a partial symbol at the front is cut.
    EXPECT_EQ(probe.GetCode("xxxxxxxxxxxxxxx" + D), 1);
    EXPECT_EQ(probe.GetCode("abc" + D + D), 3);
    // Text from a short string is rebuilt at full length.
    EXPECT_EQ(BoatCode(D, 3).String, o + o + D);
}

// A row begins with MinLevel, CodeLength and BoatCount. It holds until the next row's MinLevel:
// the row starting at 8 serves levels 8 to 11.
std::vector<LevelData> harbourTiers() {
    return {{1, 2, 2, 2, 1.0f}, {4, 2, 3, 3, 1.0f}, {8, 3, 4, 4, 1.1f}, {12, 3, 5, 5, 1.2f},
            {17, 3, 6, 6, 1.3f}, {22, 4, 7, 7, 1.4f}, {26, 4, 8, 8, 1.5f}};
}

TEST_F(ZevudRulesTest, TierLookupClampsTheLevelAndWritesItBack) {
    const auto tiers = harbourTiers();
    struct Case {
        int level, clamped, minLevel;
    } cases[] = {{-5, 1, 1}, {0, 1, 1}, {1, 1, 1}, {3, 3, 1}, {4, 4, 4}, {11, 11, 8}, {25, 25, 22},
                 {26, 26, 26}, {30, 30, 26}, {31, 30, 26}, {INT32_MAX, 30, 26}, {INT32_MIN, 1, 1}};
    for (const auto& c : cases) {
        // ForLevel takes the level by reference and writes the clamped value back, so each row
        // works on its own copy. The range is 1 to 30: 31 comes back as 30 and INT32_MIN as 1, and
        // the tier is chosen from the clamped value.
        int32_t level = c.level;
        const LevelData* tier = LevelData::ForLevel(tiers, level);
        ASSERT_NE(tier, nullptr) << c.level;
        EXPECT_EQ(level, c.clamped);
        EXPECT_EQ(tier->MinLevel, c.minLevel) << c.level;
    }
}

TEST_F(ZevudRulesTest, TierLookupSortsStablyAndTakesTheLastAtOrBelow) {
    // Out of order, with two tiers of MinLevel 5: the later one in the list wins.
    const std::vector<LevelData> tiers{{10, 4, 9, 0, 1}, {5, 2, 1, 0, 1}, {1, 2, 7, 0, 1}, {5, 3, 2, 0, 1}};
    // Sorted by MinLevel the list runs 1, 5, 5, 10. At level 7 the last row not above it is the
    // second 5, with two boats. A sort that did not keep equal rows in list order could return the
    // one with a single boat instead.
    int32_t level = 7;
    const LevelData* tier = LevelData::ForLevel(tiers, level);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->BoatCount, 2);
    level = 4;
    EXPECT_EQ(LevelData::ForLevel(tiers, level)->BoatCount, 7);
    level = 12;
    EXPECT_EQ(LevelData::ForLevel(tiers, level)->BoatCount, 9);
    // No tier at or below the level.
    const std::vector<LevelData> high{{3, 2, 1, 0, 1}};
    level = 2;
    // Level 2 is inside the valid range, yet the first tier starts at 3, so there is nothing to
    // return. A caller must test the pointer before reading a tier, and an empty list gives null
    // in the same way.
    EXPECT_EQ(LevelData::ForLevel(high, level), nullptr);
    EXPECT_EQ(LevelData::ForLevel({}, level), nullptr);
}

TEST_F(ZevudRulesTest, TierCheckCapsBoatsToCodesAndSpawnPointsAndKeepsOne) {
    // Boats are capped by the smaller of 2 to the power of CodeLength and the number of spawn
    // points, and never drop below one. CodeLength itself is held within 2 to 4, and a row that
    // had to be changed must leave a log entry.
    struct Case {
        LevelData tier;
        int spawnPoints;
        int codeLength, boats;
        bool logs;
    } cases[] = {
        {{1, 2, 2, 2, 1}, 12, 2, 2, false},
        {{1, 2, 4, 2, 1}, 12, 2, 4, false},
        {{1, 2, 6, 2, 1}, 12, 2, 4, true},    // more boats than the 4 codes
        {{1, 3, 9, 2, 1}, 12, 3, 8, true},    // more than the 8 codes
        {{1, 4, 14, 2, 1}, 12, 4, 12, true},  // more than the spawn points
        {{1, 2, 0, 2, 1}, 12, 2, 1, true},    // no boats: one
        {{1, 2, -3, 2, 1}, 12, 2, 1, true},
        {{1, 7, 5, 2, 1}, 12, 4, 5, true},    // code length outside 2..4
        {{1, 0, 5, 2, 1}, 12, 2, 4, true},
    };
    for (const auto& c : cases) {
        // Without this, a message left by the row before would satisfy the log check of the
        // current one.
        Log::clearCapture();
        // The cap has to use the corrected code length. Length 7 becomes 4, whose 16 codes leave 5
        // boats alone, while length 0 becomes 2, whose 4 codes cut 5 boats to 4.
        const LevelData checked = LevelData::Checked(c.tier, c.spawnPoints);
        EXPECT_EQ(checked.CodeLength, c.codeLength) << c.tier.CodeLength << "/" << c.tier.BoatCount;
        EXPECT_EQ(checked.BoatCount, c.boats) << c.tier.CodeLength << "/" << c.tier.BoatCount;
        EXPECT_EQ(logged("Zevud_Eziroz tier"), c.logs);
    }
    for (const LevelData& t : harbourTiers()) {
        Log::clearCapture();
        const LevelData checked = LevelData::Checked(t, 12);
        EXPECT_EQ(checked.BoatCount, t.BoatCount);
        EXPECT_FALSE(logged("Zevud_Eziroz tier")) << "the harbour's own tiers are sound";
    }
}

TEST_F(ZevudRulesTest, RandomTemplatesLeaveOutTheLastOne) {
    // A fixed seed makes the draws repeat from run to run, so the share counted below does not
    // vary by chance.
    Random::seed(11);
    GameObject* templates = GameObject::create("Templates");
    templates->setActive(false);
    PrefabData data;
    for (int i = 0; i < 3; ++i) data.ObstaclePrefabs.emplace_back(GameObject::create("Rock" + std::to_string(i), templates));
    for (int i = 0; i < 2; ++i)
        data.BoatPrefabs.emplace_back(GameObject::create("Boat" + std::to_string(i), templates)->addComponent<Boat>());

    std::map<GameObject*, int> seen;
    GameObject* last = nullptr;
    for (int i = 0; i < 300; ++i) {
        // The first call passes null, so no template is excluded. After that, the previous pick is
        // handed in as the one to leave out.
        GameObject* next = data.GetRandomObstacle(last);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, last);
        ++seen[next];
        last = next;
    }
    EXPECT_EQ(seen.size(), 3u);
    // An even split of 300 draws is 100 each, so 60 leaves ample room for chance while still
    // catching a draw that favours one template.
    for (const auto& [t, n] : seen) EXPECT_GT(n, 60) << "each of three templates about a third of the time";
    // Two boat templates alternate.
    Boat* boat = data.GetRandomBoat(nullptr);
    // With two templates, leaving out the last leaves one candidate, so the alternation is certain
    // and does not depend on the seed.
    for (int i = 0; i < 20; ++i) {
        Boat* next = data.GetRandomBoat(boat);
        EXPECT_NE(next, boat);
        boat = next;
    }
    // One template: it is all there is. None: nothing.
    PrefabData single;
    single.ObstaclePrefabs.emplace_back(data.ObstaclePrefabs[0]);
    GameObject* only = data.ObstaclePrefabs[0].get();
    // Leaving out the last one here would leave no candidate, so the rule gives way and the same
    // template is returned.
    EXPECT_EQ(single.GetRandomObstacle(only), only);
    EXPECT_EQ(single.GetRandomObstacle(nullptr), only);
    EXPECT_EQ(PrefabData{}.GetRandomObstacle(nullptr), nullptr);
    EXPECT_EQ(PrefabData{}.GetRandomBoat(nullptr), nullptr);
}

// An environment with two obstacle templates and four dock points but no obstacle points. Each
// test adds its own number of those, because running out of them is part of what is tested.
class ZevudEnvironmentTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Random::seed(5);
        templates = GameObject::create("Templates");
        templates->setActive(false);
        prefabs = std::make_shared<PrefabData>();
        prefabs->ObstaclePrefabs.emplace_back(GameObject::create("Rock", templates));
        prefabs->ObstaclePrefabs.emplace_back(GameObject::create("Buoy", templates));
        env = GameObject::create("Environment")->addComponent<EnvironmentController>();
        env->_prefabData = prefabs;
        dock = GameObject::create("Dock")->transform();
        env->_dockTransform = dock;
        for (int i = 0; i < 4; ++i) {
            Transform* p = GameObject::create("DockPoint" + std::to_string(i))->transform();
            // Every dock point differs from the others in both place and turn, so a dock that took
            // its position from one point and its rotation from another would match none.
            p->setPosition({10.0f * i, -5, 0});
            p->setRotation(Quat::angleAxis(90.0f * i, {0, 0, 1}));
            env->_dockPoints.emplace_back(p);
        }
    }
    // Points of one call differ in x, which lets a test tell them apart by position. A second call
    // starts again at x 0, so positions are unique only within a call.
    void addObstaclePoints(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* p = GameObject::create("ObstaclePoint" + std::to_string(i));
            p->transform()->setPosition({static_cast<float>(i), 3, 0});
            env->_obstaclePoints.emplace_back(p);
        }
    }
    GameObject* templates = nullptr;
    // Shared with the controller, so emptying the template list here also changes what the next
    // SetEnvironment finds.
    std::shared_ptr<PrefabData> prefabs;
    EnvironmentController* env = nullptr;
    Transform* dock = nullptr;
};

TEST_F(ZevudEnvironmentTest, DockTakesAPointAndObstaclesNeverShareOne) {
    addObstaclePoints(6);
    env->SetEnvironment(4);
    ASSERT_EQ(env->obstacles().size(), 4u);
    std::set<std::pair<float, float>> places;
    for (const Ref<GameObject>& o : env->obstacles()) {
        ASSERT_TRUE(o);
        EXPECT_EQ(o->transform()->parent(), env->transform());
        EXPECT_TRUE(o->activeInHierarchy());
        EXPECT_EQ(o->transform()->rotation(), Quat::identity());
        places.insert({o->transform()->position().x, o->transform()->position().y});
    }
    EXPECT_EQ(places.size(), 4u) << "no point used twice";
    int inactive = 0;
    // A point is marked as used by switching it off. Four obstacles on six points therefore leave
    // four points inactive.
    for (const Ref<GameObject>& p : env->_obstaclePoints) inactive += p->activeSelf() ? 0 : 1;
    EXPECT_EQ(inactive, 4);
    // Consecutive obstacles alternate between the two templates.
    for (size_t i = 1; i < env->obstacles().size(); ++i)
        EXPECT_NE(env->obstacles()[i]->name(), env->obstacles()[i - 1]->name());
    // The dock stands on one of its points, turned as that point is.
    bool onAPoint = false;
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation, so a dot product near -1 is a match as well.
    for (const Ref<Transform>& p : env->_dockPoints)
        onAPoint |= Vec3::distance(p->position(), dock->position()) < 1e-4f &&
                    std::fabs(Quat::dot(p->rotation(), dock->rotation())) > 0.9999f;
    EXPECT_TRUE(onAPoint);
}

TEST_F(ZevudEnvironmentTest, FewerObstaclesWhenThePointsRunOutAndANewSetUpClearsTheOld) {
    addObstaclePoints(3);
    env->SetEnvironment(5);
    EXPECT_EQ(env->obstacles().size(), 3u);
    // A copy of the refs, since the next set-up empties the controller's own list. A Ref to a
    // destroyed object reads as false, which is what the check after the frame relies on.
    std::vector<Ref<GameObject>> first = env->obstacles();
    // The used points stay used: a second set-up places nothing and destroys the old ones.
    env->SetEnvironment(2);
    EXPECT_TRUE(env->obstacles().empty());
    step();
    for (const Ref<GameObject>& o : first) EXPECT_FALSE(o);
    // No templates: nothing placed, no point used.
    addObstaclePoints(2);
    prefabs->ObstaclePrefabs.clear();
    env->SetEnvironment(2);
    EXPECT_TRUE(env->obstacles().empty());
    // The last entry is one of the two points just added. It is still active, so a set-up without
    // templates does not use up points it cannot fill.
    EXPECT_TRUE(env->_obstaclePoints.back()->activeSelf());
}

TEST_F(ZevudRulesTest, BarTicksShowBelowTheValue) {
    auto* bar = GameObject::create("Bar")->addComponent<BarBehaviour>();
    for (int i = 0; i < 5; ++i) bar->_ticks.emplace_back(GameObject::create("Tick" + std::to_string(i), bar->gameObject()));
    auto shown = [&] {
        int n = 0;
        for (const auto& t : bar->_ticks) n += t->activeSelf() ? 1 : 0;
        return n;
    };
    // Tick i of five shows when i / 5 is strictly below the value. So 0.2 shows one tick, because
    // the second needs more than 0.2, and 0.21 shows two. Values outside 0 to 1 end at no ticks or
    // all five.
    struct Case {
        float value;
        int ticks;
    } cases[] = {{0, 0}, {0.1f, 1}, {0.2f, 1}, {0.21f, 2}, {0.6f, 3}, {0.8f, 4}, {1, 5}, {-1, 0}, {2, 5}};
    for (const auto& c : cases) {
        bar->setValue(c.value);
        EXPECT_EQ(shown(), c.ticks) << c.value;
    }
}

} // namespace
