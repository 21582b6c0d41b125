// The camera's follow, drag pan and area; the joystick's mapping; the speed gauge.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "games/Zevud_Eziroz/BoatGaugeUI.h"
#include "games/Zevud_Eziroz/CameraController.h"
#include "games/Zevud_Eziroz/JoystickUI.h"
#include "tests/games/Zevud_Eziroz/ZevudTestBoats.h"

namespace {

using namespace engine;
using namespace Quorvel_VazozirorEvuv;

PointerEventData pointerAt(Vec2 screen) {
    PointerEventData e;
    e.position = screen;
    return e;
}

class ZevudCameraTest : public qtest::ZevudBoatFixture {
protected:
    void SetUp() override {
        ZevudBoatFixture::SetUp();
        // The camera, area and offset are assigned inside the batch and Initialize is called after
        // it closes, so the controller starts with its references in place.
        Engine::beginAwakeBatch();
        GameObject* camGo = GameObject::create("GameCamera");
        camGo->transform()->setPosition({0, 0, -10});
        cam = camGo->addComponent<Camera>();
        GameObject* areaGo = GameObject::create("CameraArea");
        area = areaGo->addComponent<BoxCollider2D>();
        area->setSize({20, 10});  // the centre stays within x -10..10, y -5..5
        area->setIsTrigger(true);
        controller = GameObject::create("CameraController")->addComponent<CameraController>();
        controller->_camera = cam;
        controller->_cameraArea = area;
        // Half the size of the dead zone: the followed boat may drift 1 unit sideways and 2 up or
        // down from the camera before the target moves.
        controller->_followOffset = {1, 2};
        Engine::endAwakeBatch();
        controller->Initialize();
        step();
    }
    Vec2 camAt() const {
        const Vec3 p = cam->transform()->position();
        return {p.x, p.y};
    }
    Camera* cam = nullptr;
    BoxCollider2D* area = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(ZevudCameraTest, FollowKeepsTheBoatAtTheEdgeOfTheDeadZone) {
    GameObject* boatGo = GameObject::create("Followed");
    controller->Follow(boatGo->transform());
    // Inside the dead zone: the camera stays.
    boatGo->transform()->setPosition({0.8f, -1.5f, 0});
    step(30);
    EXPECT_NEAR(Vec2::distance(camAt(), {0, 0}), 0, 1e-4f);
    // Beyond it: the target keeps the boat on the zone's edge, and the camera eases there.
    boatGo->transform()->setPosition({4, 3, 0});
    step();
    // The target goes just far enough to put the boat back on the zone's edge: 4 - 1 = 3 across
    // and 3 - 2 = 1 up. The depth keeps the camera's own -10, not the boat's 0.
    EXPECT_NEAR(controller->targetPosition().x, 3, 1e-4f);
    EXPECT_NEAR(controller->targetPosition().y, 1, 1e-4f);
    EXPECT_NEAR(controller->targetPosition().z, -10, 1e-4f);
    const Vec2 first = camAt();
    EXPECT_GT(first.x, 0);
    EXPECT_LT(first.x, 3 * (2.0f / 60) + 1e-3f) << "a factor of panSpeed x frame time";
    // A frame closes about 1/30 of the remaining gap, 0.1 of 3 units in the first, so 240 frames
    // leave roughly 0.001.
    step(240);
    EXPECT_NEAR(camAt().x, 3, 0.01f);
    EXPECT_NEAR(camAt().y, 1, 0.01f);
    EXPECT_NEAR(cam->transform()->position().z, -10, 1e-4f);
}

TEST_F(ZevudCameraTest, TargetsStayInsideTheArea) {
    // The axes are limited separately: (5, 9) becomes (5, 5), with x kept as asked.
    struct Case {
        Vec2 asked, target;
    } cases[] = {{{3, 2}, {3, 2}}, {{30, 0}, {10, 0}}, {{-30, -30}, {-10, -5}}, {{5, 9}, {5, 5}}};
    for (const auto& c : cases) {
        controller->SetTarget(c.asked);
        EXPECT_NEAR(controller->targetPosition().x, c.target.x, 1e-4f);
        EXPECT_NEAR(controller->targetPosition().y, c.target.y, 1e-4f);
    }
    // SetTarget leaves the camera to ease over frames, while MoveToBound places it within the
    // call, so it can be read without a step.
    controller->MoveToBound({-40, 7});
    EXPECT_NEAR(camAt().x, -10, 1e-4f) << "moved there at once";
    EXPECT_NEAR(camAt().y, 5, 1e-4f);
    // Following a boat far outside: the camera waits at the area's edge.
    GameObject* boatGo = GameObject::create("Far");
    boatGo->transform()->setPosition({25, 0, 0});
    controller->Follow(boatGo->transform());
    // The boat at 25 asks for 24, which the area cuts to 10. Starting from -10, the camera has 20
    // units to cover, hence the long wait.
    step(300);
    EXPECT_NEAR(camAt().x, 10, 0.01f);
}

TEST_F(ZevudCameraTest, AShortDragKeepsTheFollowAndALongOneEndsIt) {
    GameObject* boatGo = GameObject::create("Followed");
    controller->Follow(boatGo->transform());
    PointerEventData down = pointerAt({200, 300});
    controller->OnClick(down);
    PointerEventData nudge = pointerAt({205, 306});  // 0.1 x 7.8 px: under a unit
    // A pixel is worth 0.1 units and the sign is turned: (5, 6) pixels move the target by (-0.5,
    // -0.6).
    controller->OnMove(nudge);
    EXPECT_EQ(controller->followed(), boatGo->transform());
    EXPECT_NEAR(controller->targetPosition().x, -0.5f, 1e-4f) << "the map moves against the finger";
    EXPECT_NEAR(controller->targetPosition().y, -0.6f, 1e-4f);
    // The boat outside the dead zone pulls the target back.
    boatGo->transform()->setPosition({3, 0, 0});
    step();
    EXPECT_NEAR(controller->targetPosition().x, 2, 1e-4f);
    // A long drag stops the follow.
    PointerEventData far = pointerAt({120, 300});
    controller->OnMove(far);
    EXPECT_EQ(controller->followed(), nullptr);
    // The drag is measured from the press at 200, not from the previous move: 80 pixels x 0.1 = 8.
    // Adding the last move's 85 pixels to the target of 2 would give 10.5. The tolerance leaves
    // room for the frame stepped since the press.
    EXPECT_NEAR(controller->targetPosition().x, 8, 0.2f);
    // Released (the pointer released this frame): drags move nothing any more.
    Input::pointerDown(0, {120, 300});
    step();
    Input::pointerUp(0, {120, 300});
    step();
    const Vec3 target = controller->targetPosition();
    PointerEventData after = pointerAt({0, 0});
    controller->OnMove(after);
    EXPECT_EQ(controller->targetPosition(), target);
    // Not pointer data: ignored.
    BaseEventData other;
    // A click without pointer data starts no drag, so the real move after it still has nothing to
    // act on.
    controller->OnClick(other);
    controller->OnMove(after);
    EXPECT_EQ(controller->targetPosition(), target);
}

TEST_F(ZevudCameraTest, FinishAndDestroyedBoatsStopTheFollow) {
    GameObject* boatGo = GameObject::create("Followed");
    controller->Follow(boatGo->transform());
    GameObject::destroy(boatGo);
    step();
    EXPECT_EQ(controller->followed(), nullptr) << "a destroyed boat is followed no more";
    controller->Follow(GameObject::create("Other")->transform());
    // Ends the follow and switches off Interactable, after which even a new press and drag leave
    // the target alone.
    controller->OnFinish();
    EXPECT_EQ(controller->followed(), nullptr);
    EXPECT_FALSE(controller->Interactable);
    PointerEventData down = pointerAt({200, 300});
    controller->OnClick(down);
    PointerEventData move = pointerAt({0, 0});
    const Vec3 target = controller->targetPosition();
    controller->OnMove(move);
    EXPECT_EQ(controller->targetPosition(), target);
}

class ZevudJoystickTest : public qtest::ZevudBoatFixture {
protected:
    void SetUp() override {
        ZevudBoatFixture::SetUp();
        Canvas* canvas = UI::canvas("Hud", 10);
        RectTransform* base = UI::object(canvas->gameObject(), "Joystick", {300, 300});
        RectTransform* knob = UI::object(base->gameObject(), "Knob", {120, 120});
        joystick = base->gameObject()->addComponent<JoystickUI>();
        joystick->_joystickTransform = knob;
        // Both radii are in reference units, like the knob's position, not in screen pixels.
        joystick->_maxRadius = 100;
        joystick->_tresholdRadius = 10;
        joystick->OnMoved.add([this](Vec2 v) { moved.push_back(v); });
        joystick->OnReleased.add([this] { ++released; });
        step();
    }
    JoystickUI* joystick = nullptr;
    std::vector<Vec2> moved;
    int released = 0;
};

TEST_F(ZevudJoystickTest, DragsMapOntoTheCircleAndLettingGoRecentres) {
    // The canvas scales 1080 x 1920 onto 540 x 960: a screen pixel is two reference units;
    // the joystick sits at the screen's centre (270, 480).
    struct Case {
        Vec2 screen;
        bool raises;
        Vec2 vector, knob;
    } cases[] = {
        {{295, 480}, true, {0.5f, 0}, {50, 0}},
        {{270, 455}, true, {0, -0.5f}, {0, -50}},
        {{270, 430}, true, {0, -1}, {0, -100}},
        {{370, 480}, true, {1, 0}, {100, 0}},               // beyond the rim: pulled back onto it
        {{370, 580}, true, {0.70710677f, 0.70710677f}, {70.71068f, 70.71068f}},
        {{272, 481}, false, {}, {4, 2}},                   // inside the threshold: the knob moves only
    };
    // Screen x 295 is 25 pixels right of the centre, so 50 units, and 50 / 100 gives 0.5. At (370,
    // 580) the offset (200, 200) is 283 long and is cut to 100, leaving 70.7 on each axis. At
    // (272, 481) the offset (4, 2) is 4.5 long, under the threshold of 10, so nothing is raised.
    for (const auto& c : cases) {
        moved.clear();
        PointerEventData e = pointerAt(c.screen);
        joystick->OnDrag(e);
        const Vec2 knob = joystick->_joystickTransform->anchoredPosition();
        EXPECT_NEAR(knob.x, c.knob.x, 0.05f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(knob.y, c.knob.y, 0.05f) << c.screen.x << "," << c.screen.y;
        // This has to be an assert, because the lines below read moved[0], which does not exist if
        // nothing was raised.
        ASSERT_EQ(moved.size(), c.raises ? 1u : 0u);
        if (c.raises) {
            EXPECT_NEAR(moved[0].x, c.vector.x, 1e-3f);
            EXPECT_NEAR(moved[0].y, c.vector.y, 1e-3f);
        }
    }
    PointerEventData up = pointerAt({370, 580});
    joystick->OnDrop(up);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(joystick->_joystickTransform->anchoredPosition(), Vec2(0, 0));
    // An event that is not pointer data counts neither as a drag nor as a release, so the counter
    // stays at 1.
    BaseEventData other;
    joystick->OnDrag(other);
    joystick->OnDrop(other);
    EXPECT_EQ(released, 1);
}

TEST_F(ZevudJoystickTest, GaugeShowsTheBoatsLogoFillAndSpeed) {
    Canvas* canvas = UI::canvas("Gauge", 10);
    auto* gauge = canvas->gameObject()->addComponent<BoatGaugeUI>();
    gauge->_waves = UI::object(canvas->gameObject(), "Waves")->gameObject();
    gauge->_boatLogo = UI::image(canvas->gameObject(), "Logo");
    gauge->_boatSpeedFill = UI::image(canvas->gameObject(), "Fill");
    gauge->_speedText = UI::text(canvas->gameObject(), "Speed", "");
    gauge->setCurrentBoat(nullptr);
    EXPECT_FALSE(gauge->_boatLogo->gameObject()->activeSelf());
    EXPECT_FALSE(gauge->_speedText->gameObject()->activeSelf());
    EXPECT_FALSE(gauge->_waves->activeSelf());
    EXPECT_EQ(gauge->_boatSpeedFill->fillAmount(), 0);

    // The text is the value x 16 rounded up: 0.51 gives 8.16 and shows 9, and 0.01 already shows
    // 1. The fill stops at 1 but the text does not, so 1.5 gives a full bar and 24.
    struct Case {
        float value;
        float fill;
        const char* text;
    } cases[] = {{0, 0, "0"}, {0.5f, 0.5f, "8"}, {0.51f, 0.51f, "9"}, {1, 1, "16"}, {0.01f, 0.01f, "1"}, {1.5f, 1, "24"}};
    for (const auto& c : cases) {
        gauge->setSpeedPercentage(c.value);
        EXPECT_NEAR(gauge->_boatSpeedFill->fillAmount(), c.fill, 1e-6f) << c.value;
        EXPECT_EQ(gauge->_speedText->text(), c.text) << c.value;
    }

    Boat* b = boat("Boat", {0, 0});
    b->MoveSpeed = 2;
    b->MaxMoveSpeed = 2;
    b->setMoving(true);
    gauge->setCurrentBoat(b);
    EXPECT_TRUE(gauge->_boatLogo->gameObject()->activeSelf());
    EXPECT_EQ(gauge->_boatLogo->sprite(), b->Logo());
    step(30);
    // The table left the fill at 1, so a match with the throttle shows that the gauge follows the
    // boat as frames pass. The tolerance covers a small lag between the two.
    EXPECT_NEAR(gauge->_boatSpeedFill->fillAmount(), b->Throttle(), 0.02f);
    EXPECT_GT(gauge->_boatSpeedFill->fillAmount(), 0.2f);
}

} // namespace
