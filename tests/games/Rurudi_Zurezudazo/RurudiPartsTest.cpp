// The harbour's parts on their own: the data asset's draws and fallbacks, the heads-up
// meter and its buttons, the service panel's unlocking, the request bubble's ring, the score
// label's text, and boats on a navigation mesh (arrival, the crawl while turning).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/ui/UI.h"
#include "games/Rurudi_Zurezudazo/Boat.h"
#include "games/Rurudi_Zurezudazo/HUDPanel.h"
#include "games/Rurudi_Zurezudazo/Port.h"
#include "games/Rurudi_Zurezudazo/PrefabData.h"
#include "games/Rurudi_Zurezudazo/RequestBubble.h"
#include "games/Rurudi_Zurezudazo/UIController.h"
#include "games/Rurudi_Zurezudazo/UIServiceElement.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace Quorvel_RurudiZurezudazo;

// --- the data asset ------------------------------------------------------------------------

class RurudiPrefabData : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The templates hang under an inactive parent, since the tests need them just as entries
        // for the draws. The fixed seed makes the sequence of draws repeat from run to run, so the
        // counts below cannot pass once and fail the next time.
        templates = GameObject::create("Templates");
        templates->setActive(false);
        Random::seed(32);
    }
    // Appends to the data's template list and returns the pointer, so a test can compare draws by
    // identity. The list keeps growing across calls; a test that needs a new set must clear
    // BoatPrefabs first.
    Boat* boat(BoatType type, int32_t tier) {
        auto* b = GameObject::create("Boat", templates)->addComponent<Boat>();
        b->_type = type;
        b->_tier = tier;
        data.BoatPrefabs.emplace_back(b);
        return b;
    }
    // Which templates 300 draws give.
    std::map<Boat*, int> draws(int32_t tier, Boat* last) {
        // A template that is never drawn gets no key, so the size of the map is the number of
        // different templates that came up. With a handful of candidates, 300 draws make it
        // practically impossible to miss an eligible one by chance.
        std::map<Boat*, int> seen;
        for (int i = 0; i < 300; ++i) ++seen[data.GetRandomBoat(tier, last)];
        return seen;
    }
    GameObject* templates = nullptr;
    PrefabData data;
};

// The three are counted over the whole list, not over the templates the tier lets through. With
// tiers 1, 1, 4, 8 and tier 3 just two are eligible, yet the last one is still left out and index
// 1 comes every time. With 1, 4, 8 and tier 3 leaving it out would leave nothing, so it is given
// again.
TEST_F(RurudiPrefabData, TheLastTemplateIsLeftOutOnlyWithThreeTemplatesOrMore) {
    struct Case {
        std::vector<int32_t> tiers;  // the templates; the first is the last one drawn
        int32_t tier;
        std::set<int> expected;  // indexes of the templates the draws give
    };
    const Case cases[] = {
        {{1}, 1, {0}},                 // one template: it comes again
        {{1, 1}, 1, {0, 1}},           // two: the last is not left out
        {{1, 1, 1}, 1, {1, 2}},        // three: it is
        {{1, 1, 1, 1}, 1, {1, 2, 3}},
        {{1, 1, 4, 8}, 3, {1}},        // the tier filter leaves one besides the last
        {{1, 4, 8}, 3, {0}},           // the tier's only template is the last: it comes again
        {{1, 4, 8}, 8, {1, 2}},
        {{4, 1, 1}, 25, {1, 2}},
    };
    for (const Case& c : cases) {
        data.BoatPrefabs.clear();
        std::vector<Boat*> made;
        for (int32_t t : c.tiers) made.push_back(boat(BoatType::Regular, t));
        std::set<int> got;
        // Pointers are turned into indexes in creation order. A draw that is not in the list, null
        // included, becomes made.size(), which no expected set holds, so it fails the comparison
        // instead of passing unnoticed.
        for (auto [b, n] : draws(c.tier, made[0]))
            got.insert(static_cast<int>(std::find(made.begin(), made.end(), b) - made.begin()));
        EXPECT_EQ(got, c.expected) << "templates " << c.tiers.size() << ", tier " << c.tier;
    }
    // Without a last template every eligible one comes.
    data.BoatPrefabs.clear();
    Boat* a = boat(BoatType::Regular, 1);
    Boat* b = boat(BoatType::Regular, 1);
    boat(BoatType::Regular, 5);
    auto seen = draws(1, nullptr);
    // The tier 5 template must not come at tier 1, which leaves two keys. An even draw gives each
    // about 150 of the 300, so the limit of 100 leaves wide room for chance. The log check shows
    // that the fallback took no part.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[a], 100);
    EXPECT_GT(seen[b], 100);
    EXPECT_FALSE(logged("no boat template"));
}

// The fallback by tier takes the lowest one on the list: of 6, 4 and 8 at tier 2 it is the 4,
// wherever it stands. A draw by type has no such fallback and gives null for a missing type, as
// does a draw from an empty list, so callers must be ready for null.
TEST_F(RurudiPrefabData, WithNothingToDrawTheLowestTierOrTheLowestServiceIsTakenAndLogged) {
    boat(BoatType::Regular, 6);
    Boat* four = boat(BoatType::Vip, 4);
    boat(BoatType::Regular, 8);
    EXPECT_EQ(data.GetRandomBoat(2, nullptr), four);
    EXPECT_TRUE(logged("no boat template of tier 2 or below"));
    EXPECT_EQ(data.GetRandomBoat(BoatType::Vip), four);
    EXPECT_EQ(data.GetRandomBoat(BoatType::Event), nullptr);
    EXPECT_TRUE(logged("no boat template of type Event"));
    data.BoatPrefabs.clear();
    EXPECT_EQ(data.GetRandomBoat(1, nullptr), nullptr);

    // The last number of an entry is the level from which the service may be asked for, that level
    // included. Level 1 reaches none, so the lowest, Food at 2, steps in; level 3 reaches Food
    // alone; level 6 reaches all three, Waste exactly at its limit.
    data.RequestSpritesData = {{RequestType::Oil, nullptr, 4}, {RequestType::Food, nullptr, 2}, {RequestType::Waste, nullptr, 6}};
    EXPECT_EQ(data.GetRandomRequestData(1)->RequestType, RequestType::Food);
    EXPECT_TRUE(logged("no service up to level 1; Food is asked for"));
    std::set<RequestType> atThree;
    for (int i = 0; i < 100; ++i) atThree.insert(data.GetRandomRequestData(3)->RequestType);
    EXPECT_EQ(atThree, (std::set<RequestType>{RequestType::Food}));
    std::set<RequestType> atSix;
    for (int i = 0; i < 200; ++i) atSix.insert(data.GetRandomRequestData(6)->RequestType);
    EXPECT_EQ(atSix.size(), 3u);
    data.RequestSpritesData.clear();
    EXPECT_EQ(data.GetRandomRequestData(5), nullptr);
    EXPECT_TRUE(logged("no services to ask for"));
}

TEST_F(RurudiPrefabData, AServiceListedTwiceCountsOnceByItsFirstEntry) {
    data.RequestSpritesData = {{RequestType::Repair, nullptr, 1}, {RequestType::Oil, nullptr, 4}, {RequestType::Repair, nullptr, 9}};
    const auto tiers = data.GetTierList();
    EXPECT_EQ(tiers, (std::map<RequestType, int32_t>{{RequestType::Repair, 1}, {RequestType::Oil, 4}}));
    EXPECT_TRUE(logged("the service Repair is listed twice; its first entry counts"));
    // The second entry never gives a second chance to draw Repair.
    int repairs = 0;
    // At level 10 every entry is within reach. Two services drawn evenly give Repair about 200
    // times in 400; if its second entry counted as well, it would be two chances in three, about
    // 267, which is above the upper limit.
    for (int i = 0; i < 400; ++i) repairs += data.GetRandomRequestData(10)->RequestType == RequestType::Repair;
    EXPECT_GT(repairs, 150);
    EXPECT_LT(repairs, 250);
}

// --- the heads-up meter ---------------------------------------------------------------------

class RurudiHud : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Canvas* canvas = UI::canvas("Canvas");
        GameObject* root = canvas->gameObject();
        hud = root->addComponent<HUDPanel>();
        hud->_powerUpFill = UI::image(root, "Fill");
        hud->_timerText = UI::text(root, "Timer", "");
        hud->_scoreText = UI::text(root, "Score", "");
        // Buttons and icons are made in the numeric order of PowerUpType, so index i belongs to
        // the type with value i. The buttons start hidden, and Initialize runs last, once every
        // field it may touch is filled.
        for (int i = 0; i < kPowerUpTypeCount; ++i) {
            GameObject* b = UI::object(root, "Button")->gameObject();
            b->setActive(false);
            hud->_powerUpButtons.emplace_back(b);
            GameObject* icon = UI::object(root, "Icon")->gameObject();
            hud->_powerUpIcons.push_back({static_cast<PowerUpType>(i), icon});
        }
        hud->Initialize();
    }
    // One character per button in list order, 1 for shown, so a single string comparison checks
    // all of them at once and a failure prints the whole pattern.
    std::string shown() const {
        std::string s;
        for (const auto& b : hud->_powerUpButtons) s += b->activeSelf() ? '1' : '0';
        return s;
    }
    HUDPanel* hud = nullptr;
};

TEST_F(RurudiHud, EachButtonShowsOnceTheMeterPassesItsThreshold) {
    // One satisfied boat adds a twelfth: Score after the 3rd, Speed the 5th, Time the 7th,
    // Boat the 10th.
    const char* expected[] = {"0000", "0000", "1000", "1000", "1100", "1100", "1110", "1110", "1110", "1111", "1111", "1111"};
    for (int boats = 1; boats <= 12; ++boats) {
        hud->AddPowerUpAmount(1.0f / 12);
        EXPECT_EQ(shown(), expected[boats - 1]) << boats << " boats";
    }
    EXPECT_FLOAT_EQ(hud->PowerUpAmount(), 1);  // and no further
    // The meter is clamped at 1, so a surplus is lost and not saved up. The next step relies on
    // it: adding -1 lands exactly on 0 and not on 0.5, which would leave buttons showing.
    hud->AddPowerUpAmount(0.5f);
    EXPECT_FLOAT_EQ(hud->PowerUpAmount(), 1);

    // A button that appears punches its scale and settles back at 1.
    hud->AddPowerUpAmount(-1);
    EXPECT_EQ(shown(), "0000");
    hud->AddPowerUpAmount(0.2f);
    Transform* score = hud->_powerUpButtons[0]->transform();
    bool punched = false;
    // A punch swings around 1, so one frame taken alone could happen to lie close to it. Every one
    // of the 12 frames is looked at, and a single deviation above 0.02 is enough.
    for (int i = 0; i < 12; ++i) {
        step();
        punched = punched || std::fabs(score->localScale().x - 1) > 0.02f;
    }
    EXPECT_TRUE(punched);
    step(10);
    EXPECT_NEAR(score->localScale().x, 1, 1e-4f);
}

TEST_F(RurudiHud, PowerUpsSpendTheirStepOfTheMeterAndTimeAllOfIt) {
    struct Case {
        PowerUpType type;
        float cost;
    };
    const Case cases[] = {{PowerUpType::Score, 0.175f}, {PowerUpType::Speed, 0.205f}, {PowerUpType::Time, 1}, {PowerUpType::Boat, 0.22f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(HUDPanel::Cost(c.type), c.cost, 1e-6f);
        // Adding 1 fills the meter whatever the previous case left in it: after Score it stands at
        // 0.825 and is clamped back to 1. Each case therefore starts from a full meter and needs
        // no reset.
        hud->AddPowerUpAmount(1);
        hud->OnPowerUpApplied(c.type);
        EXPECT_NEAR(hud->PowerUpAmount(), 1 - c.cost, 1e-6f);
    }
    // Time empties the meter, so every button hides.
    hud->AddPowerUpAmount(1);
    EXPECT_EQ(shown(), "1111");
    hud->OnPowerUpApplied(PowerUpType::Time);
    EXPECT_EQ(shown(), "0000");
    // The meter image follows over (new value x 0.4) s.
    hud->AddPowerUpAmount(0.5f);
    Image* fill = hud->_powerUpFill.get();
    // For a new value of 0.5 the fill takes 0.5 x 0.4 = 0.2 s, which is 12 frames at 60 a second.
    // After 6 frames it must still be on its way, after 14 it must have arrived.
    step(6);
    EXPECT_LT(fill->fillAmount(), 0.5f);
    step(8);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-4f);
}

TEST_F(RurudiHud, TextsAndIcons) {
    // Seconds are rounded up, so the label reads 0 only when no time is left: 0.01 s still shows
    // 1, while a whole 59 stays 59.
    EXPECT_EQ(HUDPanel::TimerText(59.98f), "60");
    EXPECT_EQ(HUDPanel::TimerText(59), "59");
    EXPECT_EQ(HUDPanel::TimerText(0.01f), "1");
    EXPECT_EQ(HUDPanel::TimerText(0), "0");
    hud->SetScoreText(1200);
    EXPECT_EQ(hud->_scoreText->text(), "1200");
    hud->TogglePowerUpIcon(PowerUpType::Speed, true);
    EXPECT_TRUE(hud->_powerUpIcons[1].Icon->activeSelf());
    EXPECT_FALSE(hud->_powerUpIcons[0].Icon->activeSelf());
    // Initialize can run again on a panel already in use and hides the icons that were switched
    // on.
    hud->Initialize();
    EXPECT_FALSE(hud->_powerUpIcons[1].Icon->activeSelf());
}

// --- the service panel ----------------------------------------------------------------------

class RurudiUi : public qtest::EngineFixture {};

TEST_F(RurudiUi, ServiceButtonsShowAsMaxTierReachesTheirLevelAndGrowIn) {
    Canvas* canvas = UI::canvas("Canvas");
    GameObject* panel = UI::object(canvas->gameObject(), "ServicePanel")->gameObject();
    std::map<RequestType, UIServiceElement*> buttons;
    for (RequestType t : {RequestType::Repair, RequestType::Oil, RequestType::Security, RequestType::Emergency}) {
        auto* e = UI::object(panel, "Service")->gameObject()->addComponent<UIServiceElement>();
        e->_type = t;
        buttons[t] = e;
    }
    auto* ui = canvas->gameObject()->addComponent<UIController>();
    rt->step(1);
    ASSERT_EQ(ui->elements().size(), 4u);
    auto visible = [&](RequestType t) { return buttons[t]->gameObject()->activeSelf(); };
    // Before the tier list nothing changes.
    EXPECT_TRUE(visible(RequestType::Oil));
    // Emergency is not in the list: it is left alone.
    ui->SetTierList({{RequestType::Repair, 1}, {RequestType::Oil, 4}, {RequestType::Security, 8}});
    // MaxTier is a plain field that the controller looks at while a frame runs, so each change
    // needs a step before visibility can be checked.
    ui->MaxTier = 1;
    rt->step(1);
    EXPECT_TRUE(visible(RequestType::Repair));
    EXPECT_FALSE(visible(RequestType::Oil));
    EXPECT_FALSE(visible(RequestType::Security));
    EXPECT_TRUE(visible(RequestType::Emergency));

    ui->MaxTier = 4;
    rt->step(1);
    ASSERT_TRUE(visible(RequestType::Oil));
    Transform* oil = buttons[RequestType::Oil]->transform();
    // The button begins its growth at 0.2 in the very frame it appears. It must be between 0.2 and
    // 1 six frames later and done after fourteen.
    EXPECT_NEAR(oil->localScale().x, 0.2f, 1e-4f);
    EXPECT_FALSE(visible(RequestType::Security));
    rt->step(6);
    EXPECT_GT(oil->localScale().x, 0.2f);
    EXPECT_LT(oil->localScale().x, 1);
    rt->step(8);
    EXPECT_NEAR(oil->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(buttons[RequestType::Repair]->transform()->localScale().x, 1, 1e-4f);  // it never hid

    // Unlocking is not permanent: with MaxTier back at 3, below Oil's 4, the button hides again.
    ui->MaxTier = 3;
    rt->step(1);
    EXPECT_FALSE(visible(RequestType::Oil));

    // A tap raises the service and punches the button inwards from its first scale.
    RequestType selected = RequestType::Water;
    UIServiceElement::ServiceSelected.add(ui, [&](RequestType t) { selected = t; });
    buttons[RequestType::Repair]->OnClick();
    EXPECT_EQ(selected, RequestType::Repair);
    // The lowest scale over 30 frames is kept, because the depth of the punch falls on a frame the
    // test does not know in advance.
    float smallest = 1;
    for (int i = 0; i < 30; ++i) {
        rt->step(1);
        smallest = std::min(smallest, buttons[RequestType::Repair]->transform()->localScale().x);
    }
    EXPECT_LT(smallest, 0.95f);
    EXPECT_NEAR(buttons[RequestType::Repair]->transform()->localScale().x, 1, 1e-3f);
}

// --- the bubble and the score label ---------------------------------------------------------------

TEST_F(RurudiUi, TheBubblesRingRunsFromGreenToRedKeepingSaturationAndBrightness) {
    Canvas* canvas = UI::canvas("Canvas");
    auto* bubble = UI::object(canvas->gameObject(), "Bubble")->gameObject()->addComponent<RequestBubble>();
    // The ring starts with saturation 0.8 and brightness 0.9 so that both can be recognised later:
    // setting the amount may replace the hue alone. The hue is the clamped amount times 0.39215,
    // so 0.5 gives 0.196075, 1.5 counts as 1 and -0.25 as 0.
    Image* ring = UI::image(bubble->gameObject(), "Ring", Color::HSVToRGB(0.3f, 0.8f, 0.9f));
    bubble->_timerFill = ring;
    bubble->_progressFill = UI::image(bubble->gameObject(), "Progress");
    struct Case {
        float amount, fill, hue;
    };
    const Case cases[] = {{1, 1, 0.39215f}, {0.5f, 0.5f, 0.196075f}, {0, 0, 0}, {1.5f, 1, 0.39215f}, {-0.25f, 0, 0}};
    for (const Case& c : cases) {
        bubble->setTimerFillAmount(c.amount);
        EXPECT_FLOAT_EQ(bubble->TimerFillAmount(), c.fill);
        float h, s, v;
        Color::RGBToHSV(ring->color(), h, s, v);
        EXPECT_NEAR(h, c.hue, 1e-4f) << c.amount;
        EXPECT_NEAR(s, 0.8f, 1e-4f);
        EXPECT_NEAR(v, 0.9f, 1e-4f);
        EXPECT_FLOAT_EQ(ring->color().a, 1);
    }
    bubble->setProgressFillAmount(1.4f);
    EXPECT_FLOAT_EQ(bubble->ProgressFillAmount(), 1);
    bubble->setProgressFillAmount(0.25f);
    EXPECT_FLOAT_EQ(bubble->ProgressFillAmount(), 0.25f);
}

TEST(RurudiScoreLabel, TheSignComesBeforeTheMagnitude) {
    EXPECT_EQ(Port::ScoreText(100), "+100");
    EXPECT_EQ(Port::ScoreText(-100), "-100");
    EXPECT_EQ(Port::ScoreText(0), "+0");
    EXPECT_EQ(Port::ScoreText(200), "+200");
    // The lowest 32-bit value has no positive counterpart in 32 bits, so the magnitude cannot be
    // had by simply negating it in that type. It is written as a subtraction because 2147483648
    // does not fit an int literal.
    EXPECT_EQ(Port::ScoreText(-2147483647 - 1), "-2147483648");
}

// --- boats on the water ----------------------------------------------------------------------------

class RurudiBoats : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* water = GameObject::create("Water");
        water->addComponent<NavMeshSource>()->size = {16, 16, 0};
        auto* surface = water->addComponent<NavMeshSurface>();
        surface->plane = NavMeshPlane::XY;
        surface->agentRadius = 0.4f;
        ASSERT_TRUE(surface->buildNavMesh());
        // PortReached belongs to the class, not to one boat, and the callback captures this
        // fixture. The handle is kept so that TearDown can remove it; otherwise a later arrival
        // would call into a destroyed fixture.
        handle = Boat::PortReached.add([this](Boat* b, Port* p) { reached.push_back({b, p}); });
    }
    void TearDown() override {
        Boat::PortReached.remove(handle);
        EngineFixture::TearDown();
    }
    Boat* boat(Vec3 at) {
        GameObject* go = GameObject::create("Boat");
        go->transform()->setPosition(at);
        auto* agent = go->addComponent<NavMeshAgent>();
        // The radius equals the agentRadius the mesh was built with, and the move speed of 2.5 is
        // the value the turning test expects back once the crawl is over.
        agent->radius = 0.4f;
        agent->acceleration = 6;
        auto* b = go->addComponent<Boat>();
        b->_moveSpeed = 2.5f;
        return b;
    }
    Port* port(Vec3 at, float zRotation) {
        GameObject* go = GameObject::create("Berth");
        go->transform()->setPosition(at);
        go->transform()->setRotation(Quat::euler(0, 0, zRotation));
        return go->addComponent<Port>();
    }
    std::vector<std::pair<Boat*, Port*>> reached;
    EventHandle handle = 0;
};

TEST_F(RurudiBoats, ArrivalIsRaisedOncePerAssignmentAndTheBoatTakesItsBerthsRotation) {
    Boat* b = boat({0, 5, 0});
    Port* berth = port({-3, -2, 0}, -90);
    step();
    EXPECT_FALSE(b->agent()->updateRotation);
    EXPECT_FALSE(b->agent()->updateUpAxis);
    b->SetDestination(berth);
    // The berth is taken as soon as the boat is assigned, long before it arrives, so it already
    // counts as occupied while the boat is under way.
    EXPECT_EQ(berth->CurrentBoat.get(), b);
    ASSERT_TRUE(rt->stepUntil([&] { return !reached.empty(); }, 60 * 10));
    EXPECT_EQ(reached[0].first, b);
    EXPECT_EQ(reached[0].second, berth);
    EXPECT_LT(Vec3::distance(b->transform()->position(), berth->transform()->position()), Boat::kArrivalDistance);
    step(120);
    EXPECT_EQ(reached.size(), 1u);  // it stays there without raising it again
    EXPECT_NEAR(Quat::angle(b->transform()->rotation(), berth->transform()->rotation()), 0, 0.2f);
    EXPECT_FLOAT_EQ(b->agent()->speed, 0);
    EXPECT_TRUE(b->agent()->isStopped);
    // A new assignment (even to the same berth) is reported again.
    b->SetDestination(berth);
    step(2);
    EXPECT_EQ(reached.size(), 2u);

    // Sent off, the berth lets it go; raised priority makes it give way; no arrival at a point.
    const int priority = b->agent()->avoidancePriority;
    b->SetTarget({0, -6, 0}, true);
    EXPECT_FALSE(berth->Occupied());
    EXPECT_EQ(b->CurrentPort(), nullptr);
    EXPECT_EQ(b->agent()->avoidancePriority, priority + Boat::kLeavingPriorityRaise);
    ASSERT_TRUE(rt->stepUntil([&] { return Vec3::distance(b->transform()->position(), {0, -6, 0}) < Boat::kArrivalDistance; }, 60 * 10));
    // The extra frames give a wrongly raised arrival time to show up before the count is checked.
    step(10);
    EXPECT_EQ(reached.size(), 2u);
}

TEST_F(RurudiBoats, AWideTurnCrawlsUntilTheRotationIsWithinEightDegrees) {
    Boat* b = boat({-4, 0, 0});
    step(2);
    ASSERT_NEAR(Quat::angle(b->transform()->rotation(), Quat::identity()), 0, 1e-3f);
    // Heading right (+x) means a quarter turn: up against the motion is -x.
    b->SetTarget({4, 0, 0}, false);
    // The boat's forward stays on +z while its up axis turns from +y to -x, exactly 90 degrees
    // from the identity rotation checked above.
    const Quat heading = Quat::lookRotation({0, 0, 1}, {-1, 0, 0});
    const Vec3 start = b->transform()->position();
    int crawlFrames = 0, frames = 0;
    float crawled = 0;
    // The limit of 120 frames ends the loop for a boat that never turns; its 2 s then fail the
    // time check below. That check accepts 24 to 30 frames around the expected 27.
    while (frames < 120 && Quat::angle(b->transform()->rotation(), heading) >= Boat::kCrawlAngle) {
        step();
        ++frames;
        if (b->agent()->speed == Boat::kCrawlSpeed) ++crawlFrames;
        crawled = Vec3::distance(b->transform()->position(), start);
    }
    // 82 of the 90 degrees at half a turn per second: about 0.46 s, nearly on the spot.
    EXPECT_NEAR(frames / 60.0, 82.0 / 180.0, 0.06);
    EXPECT_GE(crawlFrames, frames - 3);
    EXPECT_LT(crawled, 0.05f);
    step(3);
    EXPECT_FLOAT_EQ(b->agent()->speed, 2.5f);
    step(60);
    // Speeding up at 6 to 2.5 takes about 0.4 s, so a second of travel covers roughly 2 units, and
    // asking for more than 1 leaves room.
    EXPECT_GT(b->transform()->position().x, start.x + 1);
    EXPECT_NEAR(Quat::angle(b->transform()->rotation(), heading), 0, 1);

    // At the round's end the boat stops where it is and its agent is switched off.
    b->Stop();
    const Vec3 at = b->transform()->position();
    step(30);
    EXPECT_FALSE(b->agent()->enabled());
    EXPECT_EQ(b->transform()->position(), at);
}

} // namespace
