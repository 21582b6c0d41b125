// The shared pointer input: moves measured from the press position against the threshold,
// the newest instance winning, and foreign event data ignored.
#include <gtest/gtest.h>

#include <vector>

#include "core/input/InputController.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using engine::Vec2;
using Quorvel_InputController::InputController;
namespace {

engine::PointerEventData at(Vec2 position) {
    engine::PointerEventData d;
    d.position = position;
    d.pressPosition = position;
    return d;
}

class InputControllerTest : public qtest::EngineFixture {
protected:
    InputController* make() {
        auto* c = engine::GameObject::create("InputArea")->addComponent<InputController>();
        c->Pressed.add([this](const engine::PointerEventData& d) { events.push_back({'P', d.position}); });
        c->Moved.add([this](const engine::PointerEventData& d) { events.push_back({'M', d.position}); });
        c->Released.add([this](const engine::PointerEventData& d) { events.push_back({'R', d.position}); });
        return c;
    }
    struct Ev {
        char kind;
        Vec2 at;
        bool operator==(const Ev&) const = default;
    };
    std::vector<Ev> events;
};

struct KeyData : engine::BaseEventData {};

}  // namespace

TEST_F(InputControllerTest, MovesCountOnlyBeyondTheThresholdFromThePressPosition) {
    auto* c = make();
    EXPECT_FLOAT_EQ(c->_moveTreshold, 0.05f);
    c->OnPressed(at({100, 100}));
    EXPECT_EQ(c->_previousPos, engine::Vec3(100, 100, 0));
    const Vec2 drags[] = {{100.04f, 100}, {100.03f, 100.03f}, {100.06f, 100}, {100, 100.2f}, {100.01f, 100.01f}, {90, 90}};
    for (Vec2 d : drags) c->OnMoved(at(d));
    c->OnReleased(at({90, 90}));
    // Within 0.05 of the press position: nothing; beyond: every step; the press position
    // stays where the press was, so coming back close raises nothing again.
    EXPECT_EQ(events, (std::vector<Ev>{{'P', {100, 100}}, {'M', {100.06f, 100}}, {'M', {100, 100.2f}}, {'M', {90, 90}}, {'R', {90, 90}}}));
    EXPECT_EQ(c->_previousPos, engine::Vec3(100, 100, 0));

    // The threshold is set per scene.
    events.clear();
    c->_moveTreshold = 10;
    c->OnPressed(at({0, 0}));
    c->OnMoved(at({6, 8}));   // exactly 10: not beyond
    c->OnMoved(at({6, 8.1f}));
    EXPECT_EQ(events, (std::vector<Ev>{{'P', {0, 0}}, {'M', {6, 8.1f}}}));
}

TEST_F(InputControllerTest, TheNewestInstanceWins) {
    auto* first = make();
    engine::Ref<InputController> firstRef(first);
    EXPECT_EQ(InputController::Instance.get(), first);
    auto* second = make();
    EXPECT_EQ(InputController::Instance.get(), second);
    step();
    EXPECT_FALSE(firstRef);  // the older instance was destroyed
    EXPECT_EQ(InputController::Instance.get(), second);
    engine::GameObject::destroy(second->gameObject());
    step();
    EXPECT_FALSE(InputController::Instance);
}

TEST_F(InputControllerTest, DataThatIsNotPointerDataIsIgnored) {
    auto* c = make();
    c->OnPressed(at({5, 5}));
    events.clear();
    KeyData key;
    for (const engine::BaseEventData* d : {static_cast<const engine::BaseEventData*>(&key), static_cast<const engine::BaseEventData*>(nullptr)}) {
        c->OnPressed(d);
        c->OnMoved(d);
        c->OnReleased(d);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(c->_previousPos, engine::Vec3(5, 5, 0));
}
