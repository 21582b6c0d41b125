// The rules without the scene: level steps, the score, the wording and judging of statements
// on hand-made cakes, the data's fallbacks, and the cut-out image.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UI.h"
#include "games/Zeriz_Iridev/Cake.h"
#include "games/Zeriz_Iridev/CakeData.h"
#include "games/Zeriz_Iridev/CutoutMask.h"
#include "games/Zeriz_Iridev/GameManager.h"
#include "games/Zeriz_Iridev/LevelBehaviour.h"
#include "games/Zeriz_Iridev/QuestionData.h"
#include "tests/support/EngineFixture.h"

namespace zeriz_test {
namespace {

using namespace engine;
using namespace Quorvel_ZerizIridev;

// Two builders serve the tests: makeCake gives a live cake and texts a filled word table. Cakes
// are components on a GameObject, so even these rules run inside the engine fixture.
class ZerizRules : public qtest::EngineFixture {
protected:
    static Cake* makeCake(CakeType type) {
        auto* cake = GameObject::create("Cake")->addComponent<Cake>();
        cake->_cakeType = type;
        return cake;
    }
    // An entry's place in its list ties it to an enum value, and names and type texts run in
    // parallel: the fourth entries, "heart cake" and "a heart shape", both serve CakeType::Heart.
    // Reordering one list changes the sentences expected below.
    static QuestionData texts() {
        QuestionData d;
        d.CakeNames = {"donut", "cupcake", "cake", "heart cake", "sliced cake", "double cake", "triple cake"};
        d.CakeTypeTexts = {"a donut", "a cupcake", "a single-layer cake", "a heart shape", "a slice of cake", "a two-layer cake",
                           "a three-layer cake"};
        d.FlavorTexts = {"chocolate", "white chocolate", "strawberry", "banana", "cherry", "blueberry"};
        d.ToppingTexts = {"blueberries", "cherries", "strawberries", "kiwi", "lemon"};
        d.CandleColorTexts = {"red", "yellow", "blue"};
        return d;
    }
};

TEST_F(ZerizRules, TheStepSizeFollowsTheLevelTiers) {
    // The pairs sit on both sides of the borders: going from 3 to 4 raises the step from 1 to 2,
    // going from 6 to 7 raises it from 2 to 3, and 15 shows that 3 still holds well above.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {15, 3}};
    for (auto [level, size] : cases) EXPECT_EQ(LevelBehaviour::StepSize(level), size) << level;
}

TEST_F(ZerizRules, TheScoreIsTheShareOfRightAnswersInSinglePrecisionRoundedUpWithin10To1000) {
    // The score is right / (right + wrong) x 500, rounded up, then raised to at least 10. One
    // right of three gives 166.67, so 167; one of 61 gives 8.2, rounded to 9 and lifted to 10.
    // With no answers the result is also 10, not the outcome of a division by zero.
    struct Case {
        int32_t right, wrong, score;
    };
    // 8 of 10 is 400 in single precision; in double precision 0.8f x 500 would round up to 401.
    const Case cases[] = {{8, 2, 400}, {10, 0, 500}, {0, 0, 10}, {0, 7, 10}, {1, 2, 167}, {7, 3, 350}, {1, 60, 10}, {3, 1, 375}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::Score(c.right, c.wrong), c.score) << c.right << "/" << c.wrong;
    // Shows why the type matters: 0.8f is stored slightly above 0.8, so in double the product is
    // about 400.000006 and its ceiling is 401. The float product rounds to exactly 400 before the
    // ceiling is taken, so widening the sum in Score would shift results.
    EXPECT_EQ(static_cast<int32_t>(std::ceil(static_cast<double>(0.8f) * 500.0)), 401);
}

TEST_F(ZerizRules, StatementsAreWordedAndJudgedOnHandMadeCakes) {
    const QuestionData d = texts();
    Cake* donut = makeCake(CakeType::Donut);
    donut->setFlavor(CakeFlavor::Chocolate);
    donut->setToppingType(ToppingType::Cherry);  // no topping image: kept as none
    Cake* heart = makeCake(CakeType::Heart);
    heart->setFlavor(CakeFlavor::Strawberry);
    Cake* single = makeCake(CakeType::Single);
    single->setFlavor(CakeFlavor::Chocolate);
    single->Price = 12;
    single->setCandleType(CandleType::Colored);
    single->setCandleColor(CandleColor::Red);
    single->setCandleCount(3);
    Cake* numbered = makeCake(CakeType::Triple);
    numbered->setCandleType(CandleType::Numbered);
    numbered->setCandleNumber(25);

    struct Case {
        const Cake* cake;
        CakeQuestion q;
        const char* text;
        bool truth;
    };
    auto q = [](auto fill) {
        CakeQuestion x;
        fill(x);
        return x;
    };
    // A Neg flag changes the wording and flips the verdict of its part: the single cake is no
    // donut, so "not a donut" is true, while "not $12" for a cake priced 12 is false. In a double
    // statement both parts have to hold, so beside the same right flavour a price of 12 gives true
    // and 13 gives false.
    const Case cases[] = {
        {donut, q([](CakeQuestion& x) { x.CakeType = CakeType::Donut; }), "The donut you saw was a donut", true},
        {donut, q([](CakeQuestion& x) { x.CakeType = CakeType::Cupcake; }), "The donut you saw was a cupcake", false},
        {heart, q([](CakeQuestion& x) { x.CakeType = CakeType::Heart; }), "The heart cake has a heart shape", true},
        {heart, q([](CakeQuestion& x) { x.CakeType = CakeType::Heart, x.CakeTypeNeg = true; }),
         "The heart cake did <b><u>not</u></b> have a heart shape", false},
        {single, q([](CakeQuestion& x) { x.CakeType = CakeType::Donut, x.CakeTypeNeg = true; }),
         "The cake you saw was <b><u>not</u></b> a donut", true},
        {heart, q([](CakeQuestion& x) { x.Flavor = CakeFlavor::Banana, x.FlavorNeg = true; }),
         "The heart cake was <b><u>not</u></b> banana", true},
        {donut, q([](CakeQuestion& x) { x.Topping = ToppingType::Cherry; }), "The donut had cherries on top", false},
        {single, q([](CakeQuestion& x) { x.Price = 12, x.PriceNeg = true; }), "The cake did <b><u>not</u></b> have a price of $12", false},
        {single, q([](CakeQuestion& x) { x.CandleType = CandleType::Colored, x.CandleCount = 3; }), "The cake had 3 candle(s)", true},
        {single, q([](CakeQuestion& x) { x.CandleType = CandleType::Colored, x.CandleColor = CandleColor::Blue; }),
         "The cake had blue candle(s)", false},
        {numbered, q([](CakeQuestion& x) { x.CandleType = CandleType::Numbered, x.CandleNumber = 25; }),
         "The triple cake had a number 25 candle", true},
        // A double statement, joined with " and".
        {single, q([](CakeQuestion& x) { x.Flavor = CakeFlavor::Chocolate, x.Price = 12; }),
         "The cake was chocolate and had a price of $12", true},
        {single, q([](CakeQuestion& x) { x.Flavor = CakeFlavor::Chocolate, x.Price = 13; }),
         "The cake was chocolate and had a price of $13", false},
        // The statement's candle type differs from the cake's: false whatever it says.
        {numbered, q([](CakeQuestion& x) { x.CandleType = CandleType::Colored, x.CandleCount = 3, x.CandleCountNeg = true; }),
         "The triple cake did <b><u>not</u></b> have 3 candle(s)", false},
    };
    for (const Case& c : cases) {
        // The words come from the data and the verdict from the cake, by separate calls that read
        // the same question, so a new kind of statement has to be handled in both.
        EXPECT_EQ(d.GenerateQuestionText(*c.cake, c.q), c.text);
        EXPECT_EQ(c.cake->EvaluateQuery(c.q), c.truth) << c.text;
    }
}

TEST_F(ZerizRules, ShortDataLogsAndFallsBackWithoutReadingOutOfRange) {
    Log::startCapture();
    CakeData cakes;
    EXPECT_FALSE(cakes.Validate());
    EXPECT_EQ(cakes.ColorOf(CakeFlavor::Blueberry), Color::white());
    EXPECT_EQ(cakes.DigitOf(9), nullptr);
    EXPECT_EQ(cakes.GetRandomCake(3), nullptr);  // no template at all
    QuestionData empty;
    EXPECT_FALSE(empty.Validate());
    Cake* cake = makeCake(CakeType::Triple);
    CakeQuestion q;
    q.CakeType = CakeType::Triple;
    // The sentence frame survives with empty gaps: the missing cake name leaves two spaces in a
    // row and the missing type text a trailing one.
    EXPECT_EQ(empty.GenerateQuestionText(*cake, q), "The  was ");
    EXPECT_GT(Log::count("CakeData.Colors has 0 entries"), 0);
    EXPECT_GT(Log::count("QuestionData.CakeNames has 0 entries"), 0);

    // No template at or below the level: the lowest-level one, with a log line.
    GameObject* templates = GameObject::create("Templates");
    templates->setActive(false);
    Cake* high = GameObject::create("High", templates)->addComponent<Cake>();
    high->_level = 5;
    high->_cakeType = CakeType::Single;
    Cake* higher = GameObject::create("Higher", templates)->addComponent<Cake>();
    higher->_level = 8;
    // The higher level comes first in the list, so taking the first entry would give the wrong
    // cake; the fallback has to compare levels and choose 5 over 8.
    cakes.CakePrefabs = {Ref<Cake>(higher), Ref<Cake>(high)};
    Cake* made = cakes.GetRandomCake(0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->CakeType(), CakeType::Single);
    EXPECT_EQ(Log::count("no cake template at or below level 0"), 1);

    // A statement with no kind left for its second part keeps its first.
    QuestionData d = texts();
    // With both chances at 1, a second part and a true statement are asked for, so the outcome
    // does not hang on luck.
    d.DoubleChance = 1;
    d.TrueChance = 1;
    Cake* plain = makeCake(CakeType::Donut);
    QuestionData::Draw drawn = d.DrawQuestion(*plain, 12);
    EXPECT_EQ(drawn.parts, 1);
    EXPECT_EQ(drawn.text, "The donut you saw was a donut");
    // Parts count from 0, so part 1 is the second one; the donut's type is already used up and
    // this cake has no other feature to ask about.
    EXPECT_EQ(Log::count("no kind left for part 1"), 1);
    Log::stopCapture();
}

TEST_F(ZerizRules, TheCutoutImageIsDrawnOutsideItsMaskAndNotInsideIt) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 0);
    Canvas* c = UI::canvas("C");
    // 300 reference units are 150 pixels on the half-size screen, so the window reaches 75 pixels
    // from the middle each way. The sample 60 pixels off on both axes is still inside it.
    RectTransform* window = UI::object(c->gameObject(), "Window", {300, 300});
    // The mask's own graphic stays hidden, so the hole shows the camera's black and cannot pass
    // for the red wall.
    window->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    RectTransform* wallRt = UI::object(window->gameObject(), "Wall", {1080, 1920});
    auto* wall = wallRt->gameObject()->addComponent<CutoutMask>();
    wall->setColor(Color(1, 0, 0));
    step(2);
    EXPECT_TRUE(wall->CutBy() && wall->CutBy()->inverse);
    const std::filesystem::path file = rt->writableRoot() / "cutout.png";
    ASSERT_TRUE(RenderPipeline::saveScreenshot(file));
    auto img = Texture::loadPng(file);
    ASSERT_TRUE(img);
    auto isRed = [](Color x) { return x.r > 0.9f && x.g < 0.1f && x.b < 0.1f; };
    // The screen is 540 x 960: its middle lies in the window, its corners outside.
    EXPECT_FALSE(isRed(img->colorAtScreenPoint(270, 480)));
    EXPECT_FALSE(isRed(img->colorAtScreenPoint(270 + 60, 480 + 60)));
    EXPECT_TRUE(isRed(img->colorAtScreenPoint(40, 40)));
    EXPECT_TRUE(isRed(img->colorAtScreenPoint(270, 900)));
}

} // namespace
} // namespace zeriz_test
