// The fleet on its own: the code pool, spawning, selection and reselection, steering and the
// speed on release, removing boats, the fleet's end; the radar's dots and edge arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "games/Zevud_Eziroz/BoatController.h"
#include "games/Zevud_Eziroz/MinimapBehaviour.h"
#include "tests/games/Zevud_Eziroz/ZevudTestBoats.h"

namespace {

using namespace engine;
using namespace Quorvel_VazozirorEvuv;

// A fleet with two boat templates and no spawn points. A test first adds points, then calls
// Initialize, which sets up the free codes and the speed factor, and then SpawnBoats, which uses
// up one point and one code for each boat.
class ZevudFleetTest : public qtest::ZevudBoatFixture {
protected:
    void SetUp() override {
        ZevudBoatFixture::SetUp();
        // Codes, points and headings are drawn at random, so the seed is fixed to make each test
        // repeat exactly.
        Random::seed(30);
        templates = GameObject::create("Templates");
        templates->setActive(false);
        prefabs = std::make_shared<PrefabData>();
        prefabs->BoatPrefabs.emplace_back(boat("Red", {0, 0}, 0, templates));
        prefabs->BoatPrefabs.emplace_back(boat("Blue", {0, 0}, 0, templates));
        fleet = GameObject::create("Fleet")->addComponent<BoatController>();
        fleet->_prefabData = prefabs;
    }
    // Spawn points along a row, far enough apart that boats never meet in these tests.
    void points(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* p = GameObject::create("Spawn" + std::to_string(i), fleet->gameObject());
            p->transform()->setPosition({8.0f * i, 0, 0});
            fleet->_spawnPoints.emplace_back(p);
        }
    }
    // Duplicates collapse in the set, so its size equals the number of boats only while no two of
    // them share a code.
    std::set<int> liveCodes() const {
        std::set<int> codes;
        for (Boat* b : fleet->boats()) codes.insert(b->BoatCode().Code);
        return codes;
    }
    GameObject* templates = nullptr;
    std::shared_ptr<PrefabData> prefabs;
    BoatController* fleet = nullptr;
};

TEST_F(ZevudFleetTest, SpawnsTheFirstBoatNearestAndTheOthersWithTheirOwnCodes) {
    points(8);
    // Length 3 gives 8 free codes, and 1.5 multiplies both boat speeds.
    fleet->Initialize(3, 1.5f);
    EXPECT_EQ(fleet->freeCodes().size(), 8u);
    fleet->SpawnBoats(5, {17, 3});  // nearest: the point at x 16
    ASSERT_EQ(fleet->BoatCount(), 5);
    const std::vector<Boat*> boats = fleet->boats();
    EXPECT_NEAR(boats[0]->transform()->position().x, 16, 1e-4f);
    EXPECT_EQ(liveCodes().size(), 5u) << "no two live boats share a code";
    // Each spawned boat takes its code out of the free list, so 8 codes less 5 boats leave 3.
    EXPECT_EQ(fleet->freeCodes().size(), 3u);
    std::set<float> xs;
    std::set<std::string> looks;
    for (size_t i = 0; i < boats.size(); ++i) {
        Boat* b = boats[i];
        xs.insert(b->transform()->position().x);
        EXPECT_EQ(b->transform()->parent(), fleet->transform());
        EXPECT_TRUE(b->Moving());
        // A new boat moves at the slow speed, 0.5 times 1.5 or 0.75, while its top speed is 2
        // times 1.5 or 3.
        EXPECT_NEAR(b->MoveSpeed, 0.5f * 1.5f, 1e-5f);
        EXPECT_NEAR(b->MaxMoveSpeed, 2 * 1.5f, 1e-5f);
        EXPECT_EQ(b->BoatCode().Length, 3);
        EXPECT_EQ(b->_codeText->text(), b->BoatCode().String);
        // The name shows which template a boat came from. Neighbours in the list must differ,
        // which with two templates means strict alternation.
        if (i > 0) {
            EXPECT_NE(b->gameObject()->name(), boats[i - 1]->gameObject()->name()) << "templates alternate";
        }
    }
    EXPECT_EQ(xs.size(), 5u) << "one boat per point";
    int used = 0;
    // A spawn point is switched off once a boat has taken it, so the inactive ones are counted.
    for (const auto& p : fleet->_spawnPoints) used += p->activeSelf() ? 0 : 1;
    EXPECT_EQ(used, 5);
    // Headings are spread at random.
    std::set<int> headings;
    // Rounding to whole degrees lets a set count distinct headings. More than three of five is
    // asked for, so a single coincidence would not fail the test.
    for (Boat* b : boats) headings.insert(static_cast<int>(std::lround(b->transform()->eulerAngles().z)));
    EXPECT_GT(headings.size(), 3u);
}

TEST_F(ZevudFleetTest, BoatsWithoutAFreePointOrCodeAreNotSpawned) {
    points(3);
    fleet->Initialize(2, 1);
    // Length 2 offers four codes but there are only three points, so here the points set the
    // limit. In the second round below the codes do.
    fleet->SpawnBoats(5, {0, 0});
    EXPECT_EQ(fleet->BoatCount(), 3) << "three points";

    points(6);  // nine points now, and a new round
    // Initialize also resets the fleet: it removes the old boats, refills the free codes and
    // switches the used points on again. The frame after it lets the removal take effect before
    // the count is read.
    fleet->Initialize(2, 1);
    step();
    EXPECT_EQ(fleet->BoatCount(), 0) << "the old fleet is gone";
    for (const auto& p : fleet->_spawnPoints) EXPECT_TRUE(p->activeSelf());
    fleet->SpawnBoats(7, {0, 0});
    EXPECT_EQ(fleet->BoatCount(), 4) << "four codes of length 2";
    EXPECT_TRUE(fleet->freeCodes().empty());
    EXPECT_EQ(liveCodes().size(), 4u);

    // Cleared so that the count of two comes from the two calls below alone. A request for zero or
    // fewer boats is logged and leaves the living fleet as it is.
    Log::clearCapture();
    fleet->SpawnBoats(0, {0, 0});
    fleet->SpawnBoats(-2, {0, 0});
    EXPECT_EQ(Log::count("out of range"), 2);
    EXPECT_EQ(fleet->BoatCount(), 4);
}

TEST_F(ZevudFleetTest, SelectionTakesTheBoatWithTheCodeAndReselectionSlowsItDown) {
    points(3);
    fleet->Initialize(2, 1);
    fleet->SpawnBoats(3, {0, 0});
    std::vector<Boat*> boats = fleet->boats();
    Boat* picked = nullptr;
    // A code no boat carries selects nothing.
    const BoatCode missing = fleet->freeCodes().front();
    // Three boats hold three of the four codes of length 2, so the one still free is well formed
    // but belongs to nobody. The call returns false and leaves both the output pointer and the
    // current boat empty.
    EXPECT_FALSE(fleet->SelectBoat(missing, picked));
    EXPECT_EQ(picked, nullptr);
    EXPECT_EQ(fleet->CurrentBoat(), nullptr);

    // The code is rebuilt from the boat's text, which shows that boats are matched by the code's
    // value and not by a particular object.
    ASSERT_TRUE(fleet->SelectBoat(BoatCode(boats[1]->BoatCode().String, 2), picked));
    EXPECT_EQ(picked, boats[1]);
    EXPECT_EQ(fleet->CurrentBoat(), boats[1]);
    EXPECT_TRUE(boats[1]->_selection->activeSelf());
    EXPECT_TRUE(boats[1]->_throttleAudio->isPlaying());

    // Steering: the stick's direction at once (180 degrees a second is more than a frame
    // needs), the speed from its reach.
    fleet->OnJoystickMoved({1, 0});
    EXPECT_TRUE(fleet->JoystickPressed());
    step(6);
    EXPECT_NEAR(boats[1]->heading().x, 1, 1e-3f);
    EXPECT_NEAR(boats[1]->MoveSpeed, 2, 1e-5f);
    // Speed is the stick's reach times the top speed of 2, but at least 0.5. A reach of 0.2 would
    // give 0.4 and is raised to 0.5, while 0.6 gives 1.2.
    fleet->OnJoystickMoved({0, 0.2f});
    step(6);
    EXPECT_NEAR(boats[1]->heading().y, 1, 1e-3f);
    EXPECT_NEAR(boats[1]->MoveSpeed, 0.5f, 1e-5f) << "never below the slow speed";
    fleet->OnJoystickMoved({0, 0.6f});
    step();
    EXPECT_NEAR(boats[1]->MoveSpeed, 1.2f, 1e-5f);
    // Releasing: the heading stays, the speed drops to the slow one.
    fleet->OnJoystickReleased();
    EXPECT_FALSE(fleet->JoystickPressed());
    // Checked without a frame in between, so the release itself must set the slow speed and not
    // leave it to the next update.
    EXPECT_NEAR(boats[1]->MoveSpeed, 0.5f, 1e-5f);
    step(30);
    EXPECT_NEAR(boats[1]->heading().y, 1, 1e-3f);

    // Another boat: the first is let go.
    ASSERT_TRUE(fleet->SelectBoat(boats[2]->BoatCode(), picked));
    // Only one boat is under command at a time: choosing another switches off the marker and the
    // throttle sound of the one before.
    EXPECT_FALSE(boats[1]->_selection->activeSelf());
    EXPECT_FALSE(boats[1]->_throttleAudio->isPlaying());
    EXPECT_TRUE(boats[2]->_selection->activeSelf());
    // The boat under command again: it is reselected at the slow speed.
    fleet->OnJoystickMoved({0, 1});
    step();
    EXPECT_NEAR(boats[2]->MoveSpeed, 2, 1e-5f);
    // Choosing the current boat again succeeds and keeps it selected; it does not toggle the
    // selection off. The speed falls from 2 to 0.5 even though the stick was never released.
    ASSERT_TRUE(fleet->SelectBoat(boats[2]->BoatCode(), picked));
    EXPECT_EQ(picked, boats[2]);
    EXPECT_NEAR(boats[2]->MoveSpeed, 0.5f, 1e-5f);
    EXPECT_TRUE(boats[2]->_selection->activeSelf());
}

TEST_F(ZevudFleetTest, TheStickDoesNothingWithoutABoatUnderCommand) {
    points(2);
    fleet->Initialize(2, 1);
    fleet->SpawnBoats(2, {0, 0});
    fleet->OnJoystickMoved({1, 0});
    // A stick movement with no boat selected is not recorded as a press, so a boat selected later
    // does not start with a stale one.
    EXPECT_FALSE(fleet->JoystickPressed());
    const float before = fleet->boats()[0]->MoveSpeed;
    fleet->OnJoystickReleased();
    // Compared exactly, because a release without a current boat must not write to any boat's
    // speed.
    EXPECT_EQ(fleet->boats()[0]->MoveSpeed, before);
}

TEST_F(ZevudFleetTest, RemovedBoatsGiveTheirCodesBackAndEndTheirRun) {
    points(4);
    fleet->Initialize(2, 1);
    fleet->SpawnBoats(4, {0, 0});
    // These pointers are taken before the removal, as the fleet's own list no longer holds a
    // removed boat and the test still has to look at it.
    std::vector<Boat*> boats = fleet->boats();
    Boat* picked = nullptr;
    ASSERT_TRUE(fleet->SelectBoat(boats[0]->BoatCode(), picked));
    fleet->OnJoystickMoved({1, 0});
    const BoatCode code = boats[0]->BoatCode();
    fleet->RemoveBoat(boats[0], BoatFinishState::Crash);
    EXPECT_EQ(fleet->BoatCount(), 3);
    EXPECT_EQ(fleet->CurrentBoat(), nullptr);
    // Removing the boat under command must also clear the selection and the stick, or later stick
    // input would still be aimed at a boat that has finished.
    EXPECT_FALSE(fleet->JoystickPressed());
    EXPECT_TRUE(boats[0]->finished());
    // Four boats use up all four codes, so the single free entry can only be the one that the
    // removed boat gave back.
    ASSERT_EQ(fleet->freeCodes().size(), 1u);
    EXPECT_EQ(fleet->freeCodes()[0].Code, code.Code);
    // Its code now selects nothing; removing it again does nothing.
    EXPECT_FALSE(fleet->SelectBoat(code, picked));
    fleet->RemoveBoat(boats[0], BoatFinishState::Crash);
    fleet->RemoveBoat(nullptr, BoatFinishState::Dock);
    // Had the repeated removal returned the code again, the list would hold it twice and two later
    // boats could be given the same code.
    EXPECT_EQ(fleet->freeCodes().size(), 1u);
    // A destroyed boat reads as none.
    GameObject::destroy(boats[1]->gameObject());
    step();
    // This boat was destroyed directly, without RemoveBoat, so the fleet itself has to leave dead
    // entries out of both the count and the list: three less one is two.
    EXPECT_EQ(fleet->BoatCount(), 2);
    EXPECT_EQ(fleet->boats().size(), 2u);
    // The fleet's end stops the boats still afloat.
    fleet->OnFinish();
    EXPECT_FALSE(fleet->running());
    // Finishing halts the remaining boats but does not remove them, so they can still be listed
    // here.
    for (Boat* b : fleet->boats()) EXPECT_FALSE(b->Moving());
}

// Sets up the numbers that the radar tests calculate with: a camera showing 9 by 16 world units, a
// 40 by 24 area, a disc 300 across and a minimap rectangle of 1000 by 1600 reference units.
class ZevudRadarTest : public qtest::ZevudBoatFixture {
protected:
    void SetUp() override {
        ZevudBoatFixture::SetUp();
        // The objects are built and wired together inside the batch. Initialize follows its end,
        // when the minimap's references are all assigned.
        Engine::beginAwakeBatch();
        GameObject* camGo = GameObject::create("Camera");
        camGo->transform()->setPosition({0, 0, -10});
        cam = camGo->addComponent<Camera>();
        cam->orthographicSize = 8;
        area = GameObject::create("Area")->addComponent<BoxCollider2D>();
        area->setSize({40, 24});
        area->setIsTrigger(true);
        Canvas* canvas = UI::canvas("Hud", 10);
        GameObject* hidden = UI::object(canvas->gameObject(), "Templates")->gameObject();
        hidden->setActive(false);
        RectTransform* rect = UI::object(canvas->gameObject(), "Minimap", {1000, 1600});  // centred
        GameObject* dotsParent = UI::object(canvas->gameObject(), "Disc", {300, 300})->gameObject();
        minimap = rect->gameObject()->addComponent<MinimapBehaviour>();
        minimap->_camera = cam;
        minimap->_area = area;
        minimap->_boatArrowPrefab = UI::image(hidden, "Arrow")->gameObject();
        minimap->_dotPrefab = UI::image(hidden, "Dot")->gameObject();
        minimap->_dotsParent = RectTransform::of(dotsParent);
        minimap->_dockArrow = UI::image(rect->gameObject(), "DockArrow");
        minimap->_anchorSprite = UI::image(rect->gameObject(), "Anchor")->gameObject();
        minimap->_scanTransform = UI::object(dotsParent, "Sweep", {300, 300});
        Engine::endAwakeBatch();
        minimap->Initialize();
        step();
    }
    Vec2 dotAt(int i) const { return RectTransform::of(minimap->dots()[static_cast<size_t>(i)]->gameObject())->anchoredPosition(); }
    Camera* cam = nullptr;
    BoxCollider2D* area = nullptr;
    MinimapBehaviour* minimap = nullptr;
};

TEST_F(ZevudRadarTest, DotsScaleFromTheAreaAndFarBoatsSitOnTheRim) {
    // Initialize makes a fixed pool of ten dots and ten arrows. Boat i of the list uses entry i,
    // and unused entries stay hidden.
    ASSERT_EQ(minimap->dots().size(), 10u);
    ASSERT_EQ(minimap->arrows().size(), 10u);
    // Moved off the origin so that the dots prove to be measured from the camera and not from the
    // world's centre.
    cam->transform()->setPosition({2, 1, -10});
    Boat* near = boat("Near", {12, 4});    // 10 right, 3 up of the camera
    Boat* far = boat("Far", {-38, 1});     // 40 left
    Boat* corner = boat("Corner", {22, 13});  // 20 right, 12 up: outside the disc's circle
    step();
    minimap->UpdateMinimap({near, far, corner});
    // Disc 300: 150 units to 20 world units across, 150 to 12 up.
    EXPECT_NEAR(dotAt(0).x, 10 * 150.0f / 20, 1e-3f);
    EXPECT_NEAR(dotAt(0).y, 3 * 150.0f / 12, 1e-3f);
    // 40 units left would scale to -300, twice the disc's radius, so the dot is brought back to
    // the rim at -150.
    EXPECT_NEAR(dotAt(1).x, -150, 1e-3f);
    EXPECT_NEAR(dotAt(1).y, 0, 1e-3f);
    // This boat scales to (150, 150), within the disc's square but about 212 from its centre. It
    // is shortened to 150 along the same direction, which keeps x and y equal.
    EXPECT_NEAR(dotAt(2).length(), 150, 1e-3f) << "pulled onto the rim";
    EXPECT_NEAR(dotAt(2).x, dotAt(2).y, 1e-3f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(minimap->dots()[static_cast<size_t>(i)]->gameObject()->activeSelf());
    for (int i = 3; i < 10; ++i) EXPECT_FALSE(minimap->dots()[static_cast<size_t>(i)]->gameObject()->activeSelf());
}

TEST_F(ZevudRadarTest, ArrowsPointAtBoatsBeyondTheMarginOnly) {
    // The camera sees 9 x 16 world units on 540 x 960 pixels; the minimap rectangle is 1000 x
    // 1600 reference units (500 x 800 pixels) around the screen's centre.
    Boat* inView = boat("InView", {2, 3});
    Boat* right = boat("Right", {20, 0});
    step();
    minimap->UpdateMinimap({inView, right});
    auto shown = [&](int i) { return minimap->arrows()[static_cast<size_t>(i)]->gameObject()->activeSelf(); };
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    RectTransform* r = RectTransform::of(minimap->arrows()[1]->gameObject());
    // The boat is 20 units away while half the rectangle is about 4.17, so the arrow stops at half
    // of 1000 and stays level with the boat.
    EXPECT_NEAR(r->anchoredPosition().x, 500, 1e-2f) << "on the rectangle's edge";
    EXPECT_NEAR(r->anchoredPosition().y, 0, 1e-2f);
    EXPECT_NEAR(r->right().x, 1, 1e-3f) << "pointing at the boat";
    EXPECT_EQ(minimap->arrows()[1]->color(), (Color{1, 0.2f, 0.2f, 1})) << "in the boat's light colour";
    // A boat 40 units beyond the edge: no arrow yet; 60 beyond: an arrow.
    Boat* edge = boat("Edge", {0, 0});
    // The rectangle's right edge is 500 reference units from the centre. With 40 added the boat is
    // at x 4.5, with 60 at about 4.67, and the margin at which the arrow appears lies between the
    // two.
    auto placeBeyond = [&](float units) {
        // 1 reference unit = 0.5 px = 1/120 world unit at this camera.
        edge->transform()->setPosition({(500 + units) / 120.0f, 0, 0});
        minimap->UpdateMinimap({edge});
        return shown(0);
    };
    EXPECT_FALSE(placeBeyond(40));
    EXPECT_TRUE(placeBeyond(60));
    // Fewer boats: the rest hide and turn white.
    minimap->UpdateMinimap({});
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(shown(i));
        EXPECT_EQ(minimap->arrows()[static_cast<size_t>(i)]->color(), Color::white());
    }
}

TEST_F(ZevudRadarTest, OnlyTheFirstTenBoatsAndTheDockArrowWithItsAnchor) {
    std::vector<Boat*> boats;
    // The boats stand at x 30 to 63, all far out of view, so each would qualify for an arrow. Only
    // the size of the pool holds the count at ten.
    for (int i = 0; i < 12; ++i) boats.push_back(boat("Boat" + std::to_string(i), {30.0f + i * 3, 0}));
    step();
    minimap->UpdateMinimap(boats);
    int dots = 0, arrows = 0;
    for (const auto& d : minimap->dots()) dots += d->gameObject()->activeSelf() ? 1 : 0;
    for (const auto& a : minimap->arrows()) arrows += a->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(dots, 10);
    EXPECT_EQ(arrows, 10);
    // The dock far below: its arrow on the bottom edge, the anchor 100 units inside.
    GameObject* dock = GameObject::create("Dock");
    dock->transform()->setPosition({0, -30, 0});
    minimap->_dockTransform = dock->transform();
    minimap->UpdateMinimap({});
    ASSERT_TRUE(minimap->_dockArrow->gameObject()->activeSelf());
    RectTransform* arrow = minimap->_dockArrow->rectTransform();
    EXPECT_NEAR(arrow->anchoredPosition().y, -800, 1e-2f);
    EXPECT_TRUE(minimap->_anchorSprite->activeSelf());
    const Vec2 anchorAt = RectTransform::of(minimap->_anchorSprite.get())->anchoredPosition();
    // The bottom edge is at -800, half of the 1600 height, and 100 units inward from there gives
    // -700.
    EXPECT_NEAR(anchorAt.y, -700, 1e-2f);
    // With the dock at the camera's centre it is in view, so the arrow and its anchor must be
    // switched off again together.
    dock->transform()->setPosition({0, 0, 0});
    minimap->UpdateMinimap({});
    EXPECT_FALSE(minimap->_dockArrow->gameObject()->activeSelf());
    EXPECT_FALSE(minimap->_anchorSprite->activeSelf());
}

} // namespace
