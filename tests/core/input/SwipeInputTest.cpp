// The swipe dispatcher and its swipe source: directions from a table of strokes, the
// events raised, and the NONE case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/QManagers.h"
#include "core/input/QInputManager.h"
#include "core/input/QSwipeSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using engine::Vec2;

namespace {

// Puts the dispatcher and the swipe source on one object and writes the name of each raised
// direction event into one list, in the order raised. Strokes fed through the engine's pointer
// input exercise the whole path from finger to event. Other tests call the dispatcher's operations
// directly, or the static direction function without this fixture.
class SwipeTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::create("QInputManager");
        manager = go->addComponent<QInputManager>();
        source = go->addComponent<QSwipeSource>();
        // The name is captured by value, because the listener runs after record's own parameter is
        // gone.
        auto record = [this](std::string name) { return [this, name] { raised.push_back(name); }; };
        manager->OnSwipeUp.add(record("up"));
        manager->OnSwipeUpRight.add(record("up-right"));
        manager->OnSwipeRight.add(record("right"));
        manager->OnSwipeDownRight.add(record("down-right"));
        manager->OnSwipeDown.add(record("down"));
        manager->OnSwipeDownLeft.add(record("down-left"));
        manager->OnSwipeLeft.add(record("left"));
        manager->OnSwipeUpLeft.add(record("up-left"));
        step();
    }
    // Press, move and release each get their own frame, with the move at the midpoint; equal end
    // points make a tap.
    void stroke(Vec2 from, Vec2 to) {
        engine::Input::pointerDown(0, from);
        step();
        engine::Input::pointerMove(0, (from + to) * 0.5f);
        step();
        engine::Input::pointerUp(0, to);
        step(2);
    }
    QInputManager* manager = nullptr;
    QSwipeSource* source = nullptr;
    std::vector<std::string> raised;
};

}  // namespace

TEST(SwipeDirection, StrokesFallIntoEightSectorsClockwiseFromUp) {
    using D = eSwipeDirectionState;
    struct Case { Vec2 to; D expected; };
    // Sectors are 45 degrees wide and centred on their direction, so UP reaches 22.5 degrees to
    // either side: (41, 100) lies 22.3 degrees from up and is still UP, while (42, 100) lies 22.8
    // degrees away and is UP_RIGHT. Length matters too: (10, 10) is a clear diagonal but only
    // about 14 long, under the minimum of 50, so it is NONE.
    const Case cases[] = {
        {{0, 100}, D::UP},          {{41, 100}, D::UP},           {{42, 100}, D::UP_RIGHT},  {{100, 100}, D::UP_RIGHT},
        {{100, 0}, D::RIGHT},       {{100, -41}, D::RIGHT},       {{100, -100}, D::DOWN_RIGHT}, {{0, -100}, D::DOWN},
        {{-70, -70}, D::DOWN_LEFT}, {{-100, 0}, D::LEFT},         {{-100, 41}, D::LEFT},     {{-60, 80}, D::UP_LEFT},
        {{-41, 100}, D::UP},        {{10, 10}, D::NONE},          {{0, 0}, D::NONE},         {{0, 49.9f}, D::NONE},
    };
    for (const auto& c : cases) {
        // Starting away from the origin shows that the difference between the points counts, not
        // where they lie.
        Vec2 from{200, 300};
        EXPECT_EQ(QSwipeSource::directionOf(from, from + c.to, 50), c.expected) << c.to.x << ", " << c.to.y;
    }
}

TEST_F(SwipeTest, AStrokeOfTheFingerRaisesTheEventOfItsDirection) {
    ASSERT_EQ(QManagers::QINPUT.get(), manager);
    EXPECT_EQ(manager->eSwipeDirection, eSwipeDirectionState::NONE);
    // Strokes need not be exact: (300, 10) rises about 2 degrees and still counts as right.
    stroke({100, 100}, {400, 110});
    stroke({300, 800}, {300, 200});
    stroke({300, 300}, {100, 500});
    EXPECT_EQ(raised, (std::vector<std::string>{"right", "down", "up-left"}));
    EXPECT_EQ(manager->eSwipeDirection, eSwipeDirectionState::UP_LEFT);

    // A tap or a short stroke is no swipe (the minimum is a fraction of the shorter side).
    float minimum = source->minDistanceFraction * static_cast<float>(std::min(engine::Application::screenWidth,
                                                                               engine::Application::screenHeight));
    stroke({300, 300}, {300, 300});
    // Taken from the source's own fraction, so the stroke stays a tenth too short at whatever
    // screen size the test runs.
    stroke({300, 300}, {300 + minimum * 0.9f, 300});
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(SwipeTest, EntryOperationsSetTheDirectionAndRaiseOnlyTheirEvent) {
    manager->SwipeUp();
    manager->SwipeDownLeft();
    manager->SwipeUpRight();
    EXPECT_EQ(raised, (std::vector<std::string>{"up", "down-left", "up-right"}));
    EXPECT_EQ(manager->eSwipeDirection, eSwipeDirectionState::UP_RIGHT);

    // Without subscribers only the direction changes.
    manager->OnSwipeLeft.clear();
    manager->SwipeLeft();
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(manager->eSwipeDirection, eSwipeDirectionState::LEFT);

    // NONE raises nothing and keeps the last direction, LEFT, instead of clearing it; a value
    // outside the enum, such as 42, raises nothing either.
    manager->SelectSwipeDirection(eSwipeDirectionState::NONE);
    EXPECT_TRUE(logged("There is no detected direction from swipe"));
    EXPECT_EQ(manager->eSwipeDirection, eSwipeDirectionState::LEFT);
    manager->SelectSwipeDirection(static_cast<eSwipeDirectionState>(42));
    EXPECT_EQ(raised.size(), 3u);
}
