// The street's and the rider's rules on their own: template and palette draws, requests by
// level, judging, the level rule and the rider's speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "games/Riroz_Avava/FeedbackUI.h"
#include "games/Riroz_Avava/LevelBehaviour.h"
#include "games/Riroz_Avava/PlayerBehaviour.h"
#include "games/Riroz_Avava/PrefabData.h"
#include "games/Riroz_Avava/RequestAssetData.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace Quorvel_RirozAvava;

// Checks the game's draw, request, judging, level, speed and mark rules by calling them directly,
// with no scene loaded and no round played. The fixture builds bare houses, prefab lists and a
// small palette in memory, and the tests fill the underscore fields by hand in place of scene
// data. Rules that draw at random are seeded and repeated many times, so that the set of results
// seen can be compared with the set allowed. The others are checked against tables of inputs and
// expected answers.
class RirozRulesTest : public qtest::EngineFixture {
protected:
    // Without a colour, setColorData is not called. With one, the minimum level 1 and white are
    // only fillers, since the tests compare colours by name.
    HouseBehaviour* house(HouseAlignment side, std::optional<HouseColor> color = std::nullopt) {
        auto* h = GameObject::create("House")->addComponent<HouseBehaviour>();
        h->_houseAlignment = side;
        if (color) h->setColorData({1, *color, Color::white()});
        return h;
    }
    // The list holds all left houses first and then all right ones, so the alternating order
    // checked on a draw must come from GetRandomHouses, not from the order here.
    PrefabData prefabsWith(int left, int right) {
        PrefabData p;
        for (int i = 0; i < left; ++i) p._housePrefabs.emplace_back(house(HouseAlignment::Left));
        for (int i = 0; i < right; ++i) p._housePrefabs.emplace_back(house(HouseAlignment::Right));
        return p;
    }
    static RequestAssetData palette() {
        RequestAssetData d;
        // The minimum levels step 1, 4, 7, 10, which gives each band one more colour: level 4 adds
        // Green, while level 9 has Purple (7) but not yet Pink (10).
        d._houseColors = {{1, HouseColor::Red, {}},    {1, HouseColor::Blue, {}},   {1, HouseColor::Yellow, {}},
                          {4, HouseColor::Green, {}},  {7, HouseColor::Purple, {}}, {10, HouseColor::Pink, {}}};
        return d;
    }
};

TEST_F(RirozRulesTest, RandomHousesAlternateSidesAndNeverRepeatInOneDraw) {
    // The expected count is twice the smallest of left, right and rows. With 3 left, 1 right and 2
    // rows only one pair can be made, so 2 houses come back; 2 and 2 for 5 rows give 4; a side
    // with no houses gives an empty draw.
    struct Case {
        int left, right, rows;
        size_t expected;
    } cases[] = {{3, 3, 2, 4}, {2, 2, 2, 4}, {3, 1, 2, 2}, {1, 3, 2, 2}, {0, 3, 2, 0}, {3, 0, 2, 0}, {3, 3, 0, 0}, {2, 2, 5, 4}};
    Random::seed(7);
    for (const auto& c : cases) {
        PrefabData p = prefabsWith(c.left, c.right);
        // All 50 draws use the same PrefabData, so a draw that used up the list would come back
        // short on a later pass and fail the size check.
        for (int draw = 0; draw < 50; ++draw) {
            std::vector<HouseBehaviour*> got = p.GetRandomHouses(c.rows);
            ASSERT_EQ(got.size(), c.expected) << c.left << "/" << c.right << " rows " << c.rows;
            // The set drops equal pointers, so matching sizes mean that no prefab was taken twice.
            std::set<HouseBehaviour*> distinct(got.begin(), got.end());
            EXPECT_EQ(distinct.size(), got.size());
            for (size_t i = 0; i < got.size(); ++i)
                EXPECT_EQ(got[i]->houseAlignment(), i % 2 == 0 ? HouseAlignment::Left : HouseAlignment::Right);
        }
    }
}

TEST_F(RirozRulesTest, HouseColoursFollowTheClampedLevelAndNeverRepeat) {
    const RequestAssetData d = palette();
    // Levels 3 and 4 sit on either side of Green's minimum. The negative level must act like level
    // 1, and the largest int32_t like level 25, with no overflow on the way.
    struct Case {
        int32_t level;
        std::set<HouseColor> allowed;
    } cases[] = {
        {-3, {HouseColor::Red, HouseColor::Blue, HouseColor::Yellow}},
        {1, {HouseColor::Red, HouseColor::Blue, HouseColor::Yellow}},
        {3, {HouseColor::Red, HouseColor::Blue, HouseColor::Yellow}},
        {4, {HouseColor::Red, HouseColor::Blue, HouseColor::Yellow, HouseColor::Green}},
        {9, {HouseColor::Red, HouseColor::Blue, HouseColor::Yellow, HouseColor::Green, HouseColor::Purple}},
        {25, {HouseColor::Red, HouseColor::Blue, HouseColor::Yellow, HouseColor::Green, HouseColor::Purple, HouseColor::Pink}},
        {std::numeric_limits<int32_t>::max(),
         {HouseColor::Red, HouseColor::Blue, HouseColor::Yellow, HouseColor::Green, HouseColor::Purple, HouseColor::Pink}},
    };
    Random::seed(11);
    for (const auto& c : cases) {
        std::set<HouseColor> seen;
        for (int draw = 0; draw < 300; ++draw) {
            auto two = d.GetRandomHouseColors(2, c.level);
            // This has to stop the test on failure, because two[1] is read next.
            ASSERT_EQ(two.size(), 2u);
            EXPECT_NE(two[0].Name, two[1].Name);
            seen.insert(two[0].Name);
            seen.insert(two[1].Name);
        }
        // Equality checks both directions: a colour above the level fails, and so does an allowed
        // one that never came up in 300 draws of two.
        EXPECT_EQ(seen, c.allowed) << "level " << c.level;
    }
    // A palette of one colour at the level gives what it has.
    RequestAssetData small;
    // Blue needs level 5, so at level 1 only Red is left, and asking for two gives one colour, not
    // a repeat.
    small._houseColors = {{1, HouseColor::Red, {}}, {5, HouseColor::Blue, {}}};
    EXPECT_EQ(small.GetRandomHouseColors(2, 1).size(), 1u);
}

TEST_F(RirozRulesTest, AlignmentSpritesByTheirFirstEntry) {
    RequestAssetData d;
    SpritePtr a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    // Left is listed twice to show that the first entry wins. None has no entry, so its lookup
    // gives null.
    d._alignmentSprites = {{HouseAlignment::Left, a}, {HouseAlignment::Left, b}, {HouseAlignment::Right, b}};
    EXPECT_EQ(d.GetAlignmentSprite(HouseAlignment::Left), a);
    EXPECT_EQ(d.GetAlignmentSprite(HouseAlignment::Right), b);
    EXPECT_EQ(d.GetAlignmentSprite(HouseAlignment::None), nullptr);
}

TEST_F(RirozRulesTest, RequestsByLevelBand) {
    // The houses differ in colour, so the names collected below show that requests draw on both of
    // them.
    HouseBehaviour* left = house(HouseAlignment::Left, HouseColor::Blue);
    HouseBehaviour* right = house(HouseAlignment::Right, HouseColor::Pink);
    struct Case {
        int32_t level;
        std::set<HouseAlignment> alignments;
        bool colour;      // every request names one of the two houses' colours
        bool reversible;  // colour requests may be reversed
    } cases[] = {
        {-3, {HouseAlignment::None}, true, false},
        {1, {HouseAlignment::None}, true, false},
        {2, {HouseAlignment::Left, HouseAlignment::Right}, false, false},
        {3, {HouseAlignment::None, HouseAlignment::Left, HouseAlignment::Right}, true, true},
        {4, {HouseAlignment::None, HouseAlignment::Left, HouseAlignment::Right}, true, true},
        {5, {HouseAlignment::None, HouseAlignment::Left, HouseAlignment::Right, HouseAlignment::Neither}, true, true},
        {40, {HouseAlignment::None, HouseAlignment::Left, HouseAlignment::Right, HouseAlignment::Neither}, true, true},
    };
    Random::seed(26);
    constexpr int kDraws = 3000;
    for (const auto& c : cases) {
        std::set<HouseAlignment> seen;
        std::set<HouseColor> colours;
        int colourRequests = 0, reversed = 0;
        for (int i = 0; i < kDraws; ++i) {
            RequestData r = PlayerBehaviour::MakeRequest(c.level, *left, *right);
            seen.insert(r.Alignment);
            // Outside level 2 even a side request carries a colour; at level 2 none does.
            EXPECT_EQ(r.ColorData.has_value(), c.colour);
            if (r.ColorData) colours.insert(r.ColorData->Name);
            // Only colour requests may be reversed, which makes reversed / colourRequests below a
            // true share.
            if (r.Reversed) {
                EXPECT_EQ(r.Alignment, HouseAlignment::None);
            }
            if (r.Alignment == HouseAlignment::None) ++colourRequests;
            reversed += r.Reversed;
        }
        EXPECT_EQ(seen, c.alignments) << "level " << c.level;
        if (c.colour) {
            EXPECT_EQ(colours, (std::set<HouseColor>{HouseColor::Blue, HouseColor::Pink}));
        }
        if (c.reversible) {
            // The cast avoids integer division, which would turn the share into 0. With 750 colour
            // requests, for example, about 300 should be reversed, and 0.35 to 0.45 passes.
            EXPECT_NEAR(static_cast<double>(reversed) / colourRequests, 0.4, 0.05) << "level " << c.level;
        } else {
            EXPECT_EQ(reversed, 0);
        }
    }
}

TEST_F(RirozRulesTest, JudgingAThrow) {
    const HouseColorData red{1, HouseColor::Red, {}};
    // In the side rows the colour match is the opposite of the right answer, so a judgement that
    // looked at colour would fail them.
    struct Case {
        HouseAlignment request;
        bool reversed;
        HouseAlignment side;
        bool colourMatches;
        bool right;
    } cases[] = {
        // Colour requests: the house of that colour, whatever its side; reversed: any other.
        {HouseAlignment::None, false, HouseAlignment::Left, true, true},
        {HouseAlignment::None, false, HouseAlignment::Right, true, true},
        {HouseAlignment::None, false, HouseAlignment::Left, false, false},
        {HouseAlignment::None, true, HouseAlignment::Left, true, false},
        {HouseAlignment::None, true, HouseAlignment::Right, false, true},
        // Side requests: the side, whatever the colour.
        {HouseAlignment::Left, false, HouseAlignment::Left, false, true},
        {HouseAlignment::Left, false, HouseAlignment::Right, true, false},
        {HouseAlignment::Right, false, HouseAlignment::Right, false, true},
        {HouseAlignment::Right, false, HouseAlignment::Left, true, false},
        // Neither: every throw is wrong.
        {HouseAlignment::Neither, false, HouseAlignment::Left, true, false},
        {HouseAlignment::Neither, false, HouseAlignment::Right, false, false},
    };
    for (const auto& c : cases) {
        RequestData r{red, c.request, c.reversed};
        // The request is always for red, so a red house matches and a green one does not.
        const HouseColor houseColor = c.colourMatches ? HouseColor::Red : HouseColor::Green;
        EXPECT_EQ(PlayerBehaviour::IsRightThrow(r, c.side, houseColor), c.right)
            << enumName(c.request) << (c.reversed ? " reversed" : "") << " at " << enumName(c.side);
    }
    // A colour request at a house without a colour matches nothing.
    EXPECT_FALSE(PlayerBehaviour::IsRightThrow({red, HouseAlignment::None, false}, HouseAlignment::Left, std::nullopt));
}

TEST(RirozLevelRuleTest, EveryThirdRightAnswerRaisesAndEveryWrongOneLowersWithoutBounds) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // correctNow already counts the answer being judged: from level 1, counts 1 and 2 stay at 1,
    // while 3 and 6 give 2. A wrong answer ignores the count, so level 0 with count 3 goes to -1.
    // Levels may pass below 1 and above 25, but at the int32_t limits they stay put instead of
    // wrapping.
    struct Case {
        int32_t level;
        bool correct;
        int correctNow;
        int32_t next;
    } cases[] = {
        {1, true, 1, 1},   {1, true, 2, 1},    {1, true, 3, 2},  {1, true, 6, 2},   {25, true, 3, 26},
        {1, false, 0, 0},  {0, false, 3, -1},  {-7, true, 9, -6}, {kMax, true, 3, kMax}, {kMin, false, 0, kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelBehaviour::NextLevel(c.level, c.correct, c.correctNow), c.next) << c.level;
}

TEST(RirozSpeedTest, TheRiderSpeedsUpWithTheLevelWithinItsBounds) {
    // Each level above 1 adds 0.1, held between 1 and 2.5: level 6 gives 1 + 5 * 0.1 = 1.5, level
    // 16 just reaches 2.5, and level 20 stays there. The smallest int32_t matters because
    // subtracting 1 from it as an integer would overflow.
    struct Case {
        int32_t level;
        float multiplier;
    } cases[] = {{-3, 1}, {1, 1}, {2, 1.1f}, {6, 1.5f}, {16, 2.5f}, {20, 2.5f}, {std::numeric_limits<int32_t>::min(), 1},
                 {std::numeric_limits<int32_t>::max(), 2.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PlayerBehaviour::SpeedMultiplierFor(c.level), c.multiplier) << c.level;
}

TEST(RirozFeedbackTest, MarksGoOverTheLeftHouseTheRightHouseOrTheCentre) {
    // A side's mark sits half the given width from the centre, 760 / 2 = 380, negative for left.
    // Neither and None both fall back to the centre.
    EXPECT_EQ(FeedbackUI::anchorFor(HouseAlignment::Left, 760), (Vec2{-380, 0}));
    EXPECT_EQ(FeedbackUI::anchorFor(HouseAlignment::Right, 760), (Vec2{380, 0}));
    EXPECT_EQ(FeedbackUI::anchorFor(HouseAlignment::Neither, 760), (Vec2{0, 0}));
    EXPECT_EQ(FeedbackUI::anchorFor(HouseAlignment::None, 760), (Vec2{0, 0}));
}

} // namespace
