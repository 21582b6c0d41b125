// Values of single tweens over time: eases, loops, delays, speed, relative and from values,
// counters, typed text, rotations past 360 degrees.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenProbe.h"

using namespace engine;
using qtest::Probe;

namespace {

// Easing::evaluate is called directly with no tween or frame involved, so this needs no engine
// fixture.
TEST(EaseTest, KnownPoints) {
    struct Case {
        Ease e;
        float t;
        float want;
    };
    // An Out ease is its In ease turned round: InCubic at 0.5 is 0.125, so OutCubic is 1 - 0.125 =
    // 0.875. Results may leave the range 0 to 1: InBack gives about -0.088 at 0.5, and OutElastic
    // about 1.354 at 0.15.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease is out-quad
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBack, 0.5f, 1 + 0.125f * (-2.70158f * 0.5f + 1.70158f) * 2},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.15f, 1 + std::pow(2.0f, -1.5f)},  // first crest
        {Ease::Flash, 0.5f, 0.5f},
        {Ease::InFlash, 0.5f, 0.25f},
        {Ease::OutFlash, 0.5f, 0.75f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::evaluate(c.e, c.t), c.want, 1e-5f) << "ease " << static_cast<int>(c.e) << " at " << c.t;

    // Every ease starts at 0 and ends at 1.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        EXPECT_NEAR(Easing::evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(Easing::evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    }
    // Two flashes go up and back down; three end up.
    EXPECT_NEAR(Easing::evaluate(Ease::Flash, 0.5f, 2), 1, 1e-5f);
    // An even number of flashes ends back at 0 and an odd number at 1. With three, t = 0.5 is 1.5
    // flashes in, halfway down the second leg, hence 0.5 below.
    EXPECT_NEAR(Easing::evaluate(Ease::Flash, 1, 2), 0, 1e-5f);
    EXPECT_NEAR(Easing::evaluate(Ease::Flash, 0.5f, 3), 0.5f, 1e-5f);
    EXPECT_NEAR(Easing::evaluate(Ease::Flash, 1, 3), 1, 1e-5f);
    // Back overshoot is a parameter.
    EXPECT_NEAR(Easing::evaluate(Ease::InBack, 0.5f, 0), 0.125f, 1e-5f);
}

class TweenValues : public qtest::TweenFixture {};

// One row of the table: the probe is set to `startValue`, `build` puts a tween on it, and the
// value is read at each listed frame. The frames must ascend, because toFrame cannot go back.
struct ValueCase {
    const char* name;
    float startValue;
    std::function<void(Probe*)> build;
    std::vector<std::pair<int, float>> frames;  // frame -> expected value
};

TEST_F(TweenValues, TableOverTime) {
    auto lin = [](Tween t) { return t.setEase(Ease::Linear); };
    auto to = [](Probe* p, float end, float d) { return Tweens::to(p, &Probe::value, &Probe::setValue, end, d); };
    // Some rows worked out: yoyo at frame 75 is 15 frames into the way back, 10 - 2.5 = 7.5. The
    // in-quad yoyo there replays the ease at 0.75, 0.5625 * 10 = 5.625. Incremental at frame 90 is
    // one whole loop plus half of the next, 10 + 5 = 15. Speed based reads the 5 as units per
    // second, so 10 units take 2 s and frame 60 shows 5.
    const std::vector<ValueCase> cases = {
        {"linear", 0, [&](Probe* p) { lin(to(p, 10, 1)); }, {{15, 2.5f}, {30, 5}, {60, 10}, {90, 10}}},
        {"default ease out-quad", 0, [&](Probe* p) { to(p, 10, 1); }, {{30, 7.5f}, {60, 10}}},
        {"in-cubic", 0, [&](Probe* p) { to(p, 8, 1).setEase(Ease::InCubic); }, {{30, 1}, {60, 8}}},
        {"delay", 0, [&](Probe* p) { lin(to(p, 10, 1)).setDelay(0.5f); }, {{15, 0}, {60, 5}, {90, 10}}},
        {"restart loops", 0, [&](Probe* p) { lin(to(p, 10, 1)).setLoops(3); },
         {{30, 5}, {75, 2.5f}, {150, 5}, {180, 10}, {200, 10}}},
        {"yoyo loops", 0, [&](Probe* p) { lin(to(p, 10, 1)).setLoops(2, LoopType::Yoyo); },
         {{30, 5}, {75, 7.5f}, {90, 5}, {120, 0}, {150, 0}}},
        {"yoyo plays the ease back", 0,
         [&](Probe* p) { to(p, 10, 1).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo); }, {{30, 2.5f}, {75, 5.625f}}},
        {"endless yoyo", 0, [&](Probe* p) { lin(to(p, 10, 1)).setLoops(-1, LoopType::Yoyo); },
         {{270, 5}, {300, 10}, {315, 7.5f}}},
        {"incremental loops", 0, [&](Probe* p) { lin(to(p, 10, 1)).setLoops(3, LoopType::Incremental); },
         {{90, 15}, {150, 25}, {180, 30}}},
        {"relative", 3, [&](Probe* p) { lin(to(p, 10, 1)).setRelative(); }, {{30, 8}, {60, 13}}},
        {"from", 4, [&](Probe* p) { lin(to(p, 10, 1)).from(); }, {{0, 10}, {30, 7}, {60, 4}}},
        {"speed based", 0, [&](Probe* p) { lin(to(p, 10, 5)).setSpeedBased(); }, {{60, 5}, {90, 7.5f}, {120, 10}}},
        {"from-to", 0,
         [&](Probe* p) {
             // The inner lambdas copy the pointer `p`, since they are called in later frames,
             // after `build` has returned and its parameter is gone. The tween starts at 2
             // whatever the probe holds, so halfway it shows 3.
             Tweens::fromTo<float>(p, [p] { return p->value(); }, [p](float v) { p->setValue(v); }, 2, 4, 1)
                 .setEase(Ease::Linear);
         },
         {{30, 3}, {60, 4}}},
        {"virtual value", 0,
         [&](Probe* p) { lin(Tweens::value(p, 100, 200, 2, [p](float v) { p->setValue(v); })); },
         {{30, 125}, {120, 200}}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Tweens of the previous row, such as the endless yoyo, must not run on into this one.
        // `base_` is moved after the clearing step, so that frame 0 is the moment the new tween is
        // made.
        Tweens::killAll();
        step();
        base_ = Time::frameCount;
        Probe* p = probe();
        // The start value has to be in place before `build`, because the relative and from rows
        // depend on it: from 3, a relative 10 ends at 13.
        p->setValue(c.startValue);
        c.build(p);
        for (auto [f, want] : c.frames) {
            // For frame 0 this steps nothing, so the "from" row checks that the probe jumps to 10
            // as soon as the tween is made.
            toFrame(f);
            EXPECT_NEAR(p->value(), want, 1e-3f) << "frame " << f;
        }
    }
}

TEST_F(TweenValues, CounterAndVectorAxisAndAlpha) {
    Probe* p = probe();
    std::vector<int> seen;
    Tweens::counter(p, 0, 100, 1, [&](int v) { seen.push_back(v); }).setEase(Ease::Linear);
    Tweens::to(p, &Probe::count, &Probe::setCount, 7, 1).setEase(Ease::Linear);
    p->setPos2({5, 5});
    // Axis 0 is x. A quarter of the way from 5 to 15 is 7.5, and y has to keep its 5.
    Tweens::toAxis(p, &Probe::pos2, &Probe::setPos2, 0, 15, 1).setEase(Ease::Linear);
    p->setColor({0.2f, 0.4f, 0.6f, 1});
    // Only alpha may change; the green channel is checked below for that reason.
    Tweens::fade(p, &Probe::color, &Probe::setColor, 0, 1).setEase(Ease::Linear);
    toFrame(15);
    EXPECT_EQ(seen.back(), 25);
    EXPECT_EQ(p->count(), 2);  // 1.75 rounds to 2
    EXPECT_NEAR(p->pos2().x, 7.5f, 1e-3f);
    EXPECT_FLOAT_EQ(p->pos2().y, 5);
    EXPECT_NEAR(p->color().a, 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(p->color().g, 0.4f);
    toFrame(60);
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(p->count(), 7);
    EXPECT_NEAR(p->pos2().x, 15, 1e-4f);
    EXPECT_NEAR(p->color().a, 0, 1e-5f);
    // Values only ever rise, one write per frame.
    EXPECT_EQ(seen.size(), 60u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenValues, TypedTextKeepsTagsWhole) {
    Probe* p = probe();
    // 6 visible characters (the sprite counts as one) over 0.6 s: one per 0.1 s.
    Tweens::text(p, &Probe::text, &Probe::setText, "<b>AB</b><color=#ff0000>C</color><sprite=2>é!", 0.6f)
        .setEase(Ease::Linear);
    std::vector<std::string> seen;
    // Six frames are 0.1 s, the time of one visible character, so each pass records the text just
    // after one more has appeared.
    for (int f = 6; f <= 36; f += 6) {
        toFrame(f);
        seen.push_back(p->text());
    }
    // Tags take no time and come with the character before them: typing B also brings the closing
    // b tag and the opening colour tag. Partial text can therefore hold a tag that is not closed
    // yet. The sprite waits for its own step because it counts as a character.
    const std::vector<std::string> want = {
        "<b>A",
        "<b>AB</b><color=#ff0000>",
        "<b>AB</b><color=#ff0000>C</color>",
        "<b>AB</b><color=#ff0000>C</color><sprite=2>",
        "<b>AB</b><color=#ff0000>C</color><sprite=2>é",
        "<b>AB</b><color=#ff0000>C</color><sprite=2>é!",
    };
    EXPECT_EQ(seen, want);
}

TEST_F(TweenValues, TypedTextOverPlaceholderAndScrambled) {
    Probe* a = probe("a");
    a->setText("....");
    Tweens::text(a, &Probe::text, &Probe::setText, "Hi", 0.2f).setEase(Ease::Linear);
    Probe* b = probe("b");
    b->setText("OFF");
    // The text has two letters over 30 frames. At frame 6 only 0.4 of a letter is due, so both are
    // still random capitals; at frame 18 it is 1.2, so the O is settled and the second letter is
    // left unchecked. The length is that of "ON" from the start, not of "OFF".
    Tweens::text(b, &Probe::text, &Probe::setText, "ON", 0.5f, true, ScrambleMode::Uppercase).setEase(Ease::Linear);
    Probe* c = probe("c");
    // Without rich text the string is 8 ordinary characters over 12 frames, so 4 of them show at
    // frame 6.
    Tweens::text(c, &Probe::text, &Probe::setText, "<b>x</b>", 0.2f, /*richText*/ false).setEase(Ease::Linear);
    toFrame(6);
    EXPECT_EQ(a->text(), "H...");  // the start text stays behind the typed part
    EXPECT_EQ(b->text().size(), 2u);
    for (char ch : b->text()) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << b->text();
    EXPECT_EQ(c->text(), "<b>x");  // plain text: tags are ordinary characters
    toFrame(18);
    EXPECT_EQ(b->text()[0], 'O');
    toFrame(30);
    EXPECT_EQ(a->text(), "Hi");
    EXPECT_EQ(b->text(), "ON");
    EXPECT_EQ(c->text(), "<b>x</b>");
}

TEST_F(TweenValues, RotationPast360) {
    auto* relative = GameObject::create("rel")->transform();
    auto* beyond = GameObject::create("beyond")->transform();
    auto* fast = GameObject::create("fast")->transform();
    tweenRotate(relative, {0, 0, 720}, 2).setRelative().setEase(Ease::Linear);
    tweenRotate(beyond, {0, 0, 450}, 1, RotateMode::FastBeyond360).setEase(Ease::Linear);
    tweenRotate(fast, {0, 0, 270}, 1).setEase(Ease::Linear);  // the short way: -90
    // The angle is read back within one turn, so whole turns vanish from it: 450 degrees reads as
    // 90.
    auto z = [](Transform* t) { return t->eulerAngles().z; };
    toFrame(30);
    EXPECT_NEAR(z(relative), 180, 1e-2f);
    EXPECT_NEAR(z(beyond), 225, 1e-2f);
    // The short way to 270 is -90, so halfway the angle is -45, read as 315.
    EXPECT_NEAR(z(fast), 315, 1e-2f);
    toFrame(45);
    EXPECT_NEAR(z(relative), 270, 1e-2f);
    toFrame(105);
    EXPECT_NEAR(z(relative), 270, 1e-2f);  // 630 degrees: three quarters into the second turn
    toFrame(120);
    // After two full turns the rotation may come back as the identity quaternion or its negative,
    // which are the same rotation. Squaring the dot product removes the sign, and avoids an angle
    // that could read near 0 or near 360.
    EXPECT_NEAR(Quat::dot(relative->rotation(), Quat::identity()) * Quat::dot(relative->rotation(), Quat::identity()),
                1, 1e-4f);
    EXPECT_NEAR(z(beyond), 90, 1e-2f);
    EXPECT_NEAR(z(fast), 270, 1e-2f);

    // Relative turns keep going, loop after loop.
    auto* spin = GameObject::create("spin")->transform();
    std::vector<float> angles;
    // onUpdate stores one angle per frame, so index 14 is frame 15, 15/60 * 360 = 90 degrees.
    // Index 134 is frame 135, two full turns plus the same 15 frames.
    tweenLocalRotate(spin, {0, 0, 360}, 1, RotateMode::FastBeyond360)
        .setRelative()
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental)
        .onUpdate([&] { angles.push_back(z(spin)); });
    step(150);
    EXPECT_NEAR(angles[14], 90, 0.05f);   // frame 15 of the first turn
    EXPECT_NEAR(angles[134], 90, 0.05f);  // and of the third
}

TEST_F(TweenValues, TimeScaleZeroPausesScaledTweensOnly) {
    Probe* scaled = probe("scaled");
    Probe* unscaled = probe("unscaled");
    valueTween(scaled, 10, 1).setEase(Ease::Linear);
    valueTween(unscaled, 10, 1).setEase(Ease::Linear).setUnscaled();
    toFrame(15);
    Time::timeScale = 0;
    toFrame(45);
    // The scaled tween is still where frame 15 left it, 2.5, while the unscaled one has used all
    // 45 frames and is at 7.5.
    EXPECT_NEAR(scaled->value(), 2.5f, 1e-3f);
    EXPECT_NEAR(unscaled->value(), 7.5f, 1e-3f);
    Time::timeScale = 0.5f;
    toFrame(75);
    // Thirty frames at half speed are worth 15, which adds 2.5 to the 2.5 held during the pause.
    EXPECT_NEAR(scaled->value(), 5, 1e-3f);
    EXPECT_NEAR(unscaled->value(), 10, 1e-3f);
    // The time scale is static, so it is put back by hand. The checks above are EXPECTs, which do
    // not return early, so this line is reached even if one fails.
    Time::timeScale = 1;
}

} // namespace
