// The service points in the station scene: the knob and the sliders as tables of finger
// positions and values, the submit window, the scales' tick lines, and the reporting of the
// controls' changes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "games/Zoda_Zu_Dodi/CircularGaugeScale.h"
#include "games/Zoda_Zu_Dodi/CircularServiceButton.h"
#include "games/Zoda_Zu_Dodi/HorizontalServiceButton.h"
#include "games/Zoda_Zu_Dodi/LinearGaugeScale.h"
#include "games/Zoda_Zu_Dodi/VerticalServiceButton.h"
#include "games/Zoda_Zu_Dodi/ZodaZuDodiSceneData.h"
#include "tests/games/Zoda_Zu_Dodi/ZodaSceneFixture.h"

namespace {

using namespace engine;
using namespace zoda_test;

class ZodaControlsTest : public ZodaSceneFixture {
protected:
    void SetUp() override {
        ZodaSceneFixture::SetUp();
        ASSERT_TRUE(open());
    }
    // A service point shown and its control interactive, as a question leaves them.
    ServiceBehaviour* show(ServiceType type, int ticks) {
        ServiceBehaviour* s = service(type);
        s->gameObject()->setActive(true);
        s->setInteractable(true);
        s->SetService(ticks, 0, 0);
        return s;
    }
};

TEST_F(ZodaControlsTest, TheKnobFollowsTheFingersAngleInTicksAndClampsBelowIt) {
    ServiceBehaviour* s = show(ServiceType::Gasoline, 12);
    auto* knob = dynamic_cast<CircularServiceButton*>(s->_serviceButton.get());
    ASSERT_TRUE(knob);
    const Vec2 centre = screenOf(knob->transform()->position());
    auto at = [&](float clockwiseDegrees, float radius = 80) {
        const float a = clockwiseDegrees * 3.14159265f / 180;
        return pointerAt(centre + Vec2{std::sin(a) * radius, std::cos(a) * radius});
    };
    struct Case {
        int ticks;
        float angle;
        float value;
    } cases[] = {
        {12, 0, 6 / 12.0f},     // straight above: the middle
        {12, 90, 10 / 12.0f},   {12, -90, 2 / 12.0f},  {12, 22.5f, 7 / 12.0f}, {12, 135, 1},
        {12, -135, 0},          {12, 170, 1},           // below and right: the full end
        {12, -170, 0},                                  // below and left: the empty end
        {12, 179.9f, 1},        {12, -179.9f, 0},
        {13, 0, 6 / 13.0f},     // halfway between 6 and 7: the even step
        {11, 0, 6 / 11.0f},     // halfway between 5 and 6: the even step
        {8, 30, 5 / 8.0f},      {4, -30, 2 / 4.0f},
    };
    for (const Case& c : cases) {
        knob->setTicks(c.ticks);
        knob->OnDrag(at(c.angle));
        EXPECT_FLOAT_EQ(knob->Value(), c.value) << c.ticks << " ticks at " << c.angle;
    }
    // The cap turns clockwise with the value: the middle points up, the full end 135 degrees
    // to the right.
    knob->setTicks(12);
    knob->setValue(0.5f);
    EXPECT_NEAR(knob->_rotation->localRotation().eulerAngles().z, 0, 1e-3);
    knob->setValue(1);
    const Vec3 up = knob->_rotation->rotation() * Vec3{0, 1, 0};
    EXPECT_GT(up.x, 0.6f);
    EXPECT_LT(up.y, -0.6f);
    // A control that is not interactive does not move.
    knob->setValue(0.25f);
    knob->setInteractable(false);
    knob->OnDrag(at(90));
    EXPECT_FLOAT_EQ(knob->Value(), 0.25f);
    EXPECT_FALSE(knob->_dotSprite->gameObject()->activeSelf());
}

TEST_F(ZodaControlsTest, TheSlidersPutTheHandleAtTheNearestTick) {
    ServiceBehaviour* tyres = show(ServiceType::Wheels, 4);
    auto* horizontal = dynamic_cast<HorizontalServiceButton*>(tyres->_serviceButton.get());
    ASSERT_TRUE(horizontal);
    const Transform* track = horizontal->transform()->parent();
    const float reach = ZodaZuDodiSceneData::kHorizontalReach;
    auto along = [&](float localX, float localY = 0) { return pointerAt(screenOf(track->transformPoint({localX, localY, 0}))); };
    struct Case {
        int ticks;
        float x;
        float value;
    } cases[] = {
        {4, -reach, 0},       {4, reach, 1},           {4, 0.5f * reach, 0.75f}, {4, -9, 0}, {4, 9, 1},
        {4, 0.1f * reach, 0.5f}, {4, -0.6f * reach, 0.25f},
        {8, 0.26f * reach, 5 / 8.0f},
    };
    for (const Case& c : cases) {
        horizontal->setTicks(c.ticks);
        horizontal->OnDrag(along(c.x, 0.4f));  // above or below the track counts the same
        EXPECT_FLOAT_EQ(horizontal->Value(), c.value) << c.ticks << " ticks at " << c.x;
    }
    // The track's centre is exactly halfway between two steps of an odd number of ticks:
    // it goes to the even step.
    ASSERT_FLOAT_EQ(track->position().x, 0);
    const Vec2 middle = screenOf({0, track->position().y, 0});
    horizontal->setTicks(5);
    horizontal->OnDrag(pointerAt(middle));
    EXPECT_FLOAT_EQ(horizontal->Value(), 2 / 5.0f);
    horizontal->setTicks(7);
    horizontal->OnDrag(pointerAt(middle));
    EXPECT_FLOAT_EQ(horizontal->Value(), 4 / 7.0f);
    // The handle stands where its value says.
    horizontal->setValue(0.75f);
    EXPECT_NEAR(horizontal->transform()->localPosition().x, 0.5f * reach, 1e-5);

    ServiceBehaviour* water = show(ServiceType::Water, 6);
    auto* vertical = dynamic_cast<VerticalServiceButton*>(water->_serviceButton.get());
    ASSERT_TRUE(vertical);
    const Transform* column = vertical->transform()->parent();
    const float up = ZodaZuDodiSceneData::kVerticalReach;
    auto height = [&](float localY) { return pointerAt(screenOf(column->transformPoint({0.7f, localY, 0}))); };
    struct Height {
        float y;
        float value;
    } heights[] = {{-up, 0}, {up, 1}, {0, 0.5f}, {up / 3, 4 / 6.0f}, {-up * 0.65f, 1 / 6.0f}, {-20, 0}, {20, 1}};
    for (const Height& h : heights) {
        vertical->OnDrag(height(h.y));
        EXPECT_FLOAT_EQ(vertical->Value(), h.value) << h.y;
    }
    vertical->setValue(1);
    EXPECT_NEAR(vertical->transform()->localPosition().y, up, 1e-5);
}

TEST_F(ZodaControlsTest, SubmitIsRightWithinHalfATickOfTheTarget) {
    ServiceBehaviour* s = show(ServiceType::Diesel, 8);
    s->SetService(8, 0, 6);
    EXPECT_FLOAT_EQ(s->_targetValue, 0.75f);
    EXPECT_EQ(s->_serviceButton->Ticks(), 8);
    EXPECT_FLOAT_EQ(s->_serviceButton->Value(), 0);
    for (int k = 0; k <= 8; ++k) {
        s->_serviceButton->setValue(k / 8.0f);
        EXPECT_EQ(s->Evaluate(), k == 6) << k;
    }
    struct Case {
        float value;
        bool right;
    } cases[] = {{0.6876f, true}, {0.8124f, true}, {0.6874f, false}, {0.8126f, false}};
    for (const Case& c : cases) {
        s->_serviceButton->setValue(c.value);
        EXPECT_EQ(s->Evaluate(), c.right) << c.value;
    }
    // The set-up starts the control where asked.
    s->SetService(5, 2, 3);
    EXPECT_FLOAT_EQ(s->_serviceButton->Value(), 0.4f);
    EXPECT_FLOAT_EQ(s->_currentValue, 0.4f);
    EXPECT_FLOAT_EQ(s->_targetValue, 0.6f);
}

TEST_F(ZodaControlsTest, ScalesDrawATickLineForEveryStepWithMajorLinesAtTheMajorStep) {
    ServiceBehaviour* petrol = show(ServiceType::Gasoline, 12);
    auto* arc = dynamic_cast<CircularGaugeScale*>(petrol->_serviceButton->_scale.get());
    ServiceBehaviour* tyres = show(ServiceType::Wheels, 12);
    auto* row = dynamic_cast<LinearGaugeScale*>(tyres->_serviceButton->_scale.get());
    ASSERT_TRUE(arc && row);
    auto majors = [](const GaugeScale& scale) {
        std::vector<int> found;
        for (size_t j = 0; j < scale.Lines.size(); ++j)
            if (scale.Lines[j]->startWidth == ZodaZuDodiSceneData::kBigLineWidth) found.push_back(static_cast<int>(j));
        return found;
    };
    struct Case {
        int ticks;
        std::vector<int> majors;
    } cases[] = {{12, {0, 4, 8, 12}}, {5, {0, 5}}, {7, {0, 7}}, {8, {0, 4, 8}}, {6, {0, 3, 6}}, {2, {0, 2}}};
    for (const Case& c : cases) {
        for (GaugeScale* scale : {static_cast<GaugeScale*>(arc), static_cast<GaugeScale*>(row)}) {
            scale->SetScale(c.ticks);
            ASSERT_EQ(scale->Lines.size(), static_cast<size_t>(c.ticks + 1));
            EXPECT_EQ(majors(*scale), c.majors) << c.ticks;
            for (const auto& line : scale->Lines) {
                EXPECT_EQ(line->startColor, ZodaZuDodiSceneData::kLineColor);
                EXPECT_EQ(line->endColor, ZodaZuDodiSceneData::kLineColor);
            }
        }
    }
    row->SetScale(100);
    std::vector<int> tens;
    for (int j = 0; j <= 100; j += 10) tens.push_back(j);
    EXPECT_EQ(majors(*row), tens);

    // The arc runs from the left end (tick 0) over the top to the right end, each line
    // pointing away from the centre; the row runs from left to right along its length.
    arc->SetScale(4);
    const float r = arc->_radius;
    const Vec3 first = arc->Lines.front()->transform()->localPosition(), last = arc->Lines.back()->transform()->localPosition();
    const Vec3 middle = arc->Lines[2]->transform()->localPosition();
    EXPECT_NEAR(first.x, -r * std::sin(arc->angle / 2 * 3.14159265f / 180), 1e-4);
    EXPECT_NEAR(last.x, -first.x, 1e-4);
    EXPECT_NEAR(middle.x, 0, 1e-4);
    EXPECT_NEAR(middle.y, r, 1e-4);
    const Vec3 pointing = arc->Lines.front()->transform()->localRotation() * Vec3{0, 1, 0};
    EXPECT_NEAR(pointing.x * r, first.x, 1e-3);
    EXPECT_NEAR(pointing.y * r, first.y, 1e-3);
    row->SetScale(4);
    EXPECT_NEAR(row->Lines.front()->transform()->localPosition().x, -row->_length / 2, 1e-5);
    EXPECT_NEAR(row->Lines.back()->transform()->localPosition().x, row->_length / 2, 1e-5);
    // A redrawn scale forgets the old lines; they are gone by the end of the frame.
    const Ref<LineRenderer> old = row->Lines.front();
    row->SetScale(3);
    step();
    EXPECT_FALSE(old);
    EXPECT_EQ(row->Lines.size(), 4u);
}

TEST_F(ZodaControlsTest, ChangesAreReportedAboveTheThresholdAndOnlyWhilePlaying) {
    ServiceBehaviour* s = show(ServiceType::Electric, 100);
    std::vector<float> reported;
    ServiceBehaviour::ValueChanged.add(s, [&](float v) { reported.push_back(v); });
    ServiceButton* control = s->_serviceButton.get();
    step();
    EXPECT_TRUE(reported.empty());  // the set-up is no change

    ASSERT_EQ(manager()->State, GameManager::GameState::idle);
    control->setValue(0.3f);
    step(2);
    EXPECT_TRUE(reported.empty());
    EXPECT_FLOAT_EQ(s->_serviceGauge->Value(), 0);

    manager()->State = GameManager::GameState::playing;
    step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported.back(), 0.3f);
    EXPECT_FLOAT_EQ(s->_serviceGauge->Value(), 0.3f);
    control->setValue(0.304f);  // 0.004: too small
    step(2);
    EXPECT_EQ(reported.size(), 1u);
    control->setValue(0.306f);  // 0.006 from the reported value
    step();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported.back(), 0.306f);
    // A hidden point reports nothing.
    s->gameObject()->setActive(false);
    control->setValue(0.9f);
    step(2);
    EXPECT_EQ(reported.size(), 2u);
}

} // namespace
