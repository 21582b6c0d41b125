// A tween's clock starts when it is made: wherever in a frame it is made (an update, a
// routine, a delayed call, another tween's completion, a sequence callback), the delta of
// that frame never reaches it, so it ends in the first frame at or past its duration, at an
// even and at an uneven frame rate.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "tests/engine/tween/TweenProbe.h"

using namespace engine;
using qtest::Probe;

namespace {

constexpr float kDuration = 0.3f;

// Runs one action from its update, or from a routine, or from a delayed invocation.
struct Starter : Component {
    std::function<void()> fromUpdate;
    void update() override {
        if (!fromUpdate) return;
        auto f = std::move(fromUpdate);
        fromUpdate = nullptr;
        f();
    }
    Routine waitThen(double s, std::function<void()> f) {
        co_await seconds(s);
        f();
    }
};

enum class Origin { BetweenFrames, Update, Routine, Invoke, DelayedCall, TweenCompletion, SequenceCallback };

const char* name(Origin o) {
    switch (o) {
    case Origin::BetweenFrames: return "between frames";
    case Origin::Update: return "update";
    case Origin::Routine: return "routine";
    case Origin::Invoke: return "invoke";
    case Origin::DelayedCall: return "delayed call";
    case Origin::TweenCompletion: return "tween completion";
    case Origin::SequenceCallback: return "sequence callback";
    }
    return "?";
}

class TweenClockTest : public qtest::TweenFixture {
protected:
    struct Run {
        double madeAt = -1, doneAt = -1;
        int64_t madeFrame = -1, doneFrame = -1;
        float elapsedInMadeFrame = -1;  // read at the end of the frame it was made in
        float firstAdvance = -1;        // elapsed after the next frame
    };

    // Steps frames of the given lengths (cycled) until the tween has completed.
    Run play(Origin origin, const std::vector<float>& dts) {
        Probe* p = probe();
        auto* starter = GameObject::create("starter")->addComponent<Starter>();
        Run run;
        Tween made;
        auto make = [&, p] {
            run.madeAt = Time::time;
            run.madeFrame = Time::frameCount;
            made = valueTween(p, 1, kDuration).setEase(Ease::Linear).onComplete([&] {
                run.doneAt = Time::time;
                run.doneFrame = Time::frameCount;
            });
        };
        const double wait = 0.25;  // the starting action runs a little after the first frames
        switch (origin) {
        case Origin::BetweenFrames: break;
        case Origin::Update: starter->fromUpdate = make; break;
        case Origin::Routine: starter->startRoutine(starter->waitThen(wait, make)); break;
        case Origin::Invoke: starter->invoke(static_cast<float>(wait), make); break;
        case Origin::DelayedCall: Tweens::delayedCall(starter, static_cast<float>(wait), make); break;
        case Origin::TweenCompletion:
            Tweens::to(p, &Probe::count, &Probe::setCount, 5, static_cast<float>(wait)).onComplete(make);
            break;
        case Origin::SequenceCallback: {
            Sequence s = Tweens::sequence(starter);
            s.appendInterval(static_cast<float>(wait)).appendCallback(make);
            break;
        }
        }
        size_t i = 0;
        auto next = [&] { return dts[i++ % dts.size()]; };
        if (origin == Origin::BetweenFrames) {
            Engine::step(next());
            make();
        }
        for (int guard = 0; guard < 600 && run.doneFrame < 0; ++guard) {
            Engine::step(next());
            if (run.madeFrame < 0) continue;
            if (run.madeFrame == Time::frameCount) run.elapsedInMadeFrame = made ? made.elapsed() : 0;
            else if (run.firstAdvance < 0) run.firstAdvance = made ? made.elapsed() : kDuration;
        }
        return run;
    }

    // The frame in which a tween made at `run.madeAt` must end: the first one at or past
    // its duration after that time (frame lengths replayed from the same pattern).
    static void expectEndsOnTime(const Run& run, Origin origin, const std::vector<float>& dts, const std::string& rate) {
        SCOPED_TRACE(std::string(name(origin)) + " at " + rate);
        ASSERT_GE(run.madeFrame, 0);
        ASSERT_GE(run.doneFrame, 0);
        EXPECT_GE(run.doneAt - run.madeAt, kDuration - 1e-6);
        double longest = 0;
        for (float d : dts) longest = std::max(longest, static_cast<double>(d));
        EXPECT_LT(run.doneAt - run.madeAt, kDuration + longest - 1e-6);
        // Not one frame early: the frame before the end was still short of the duration.
        EXPECT_GT(run.doneFrame, run.madeFrame);
        if (origin != Origin::BetweenFrames) {
            EXPECT_FLOAT_EQ(run.elapsedInMadeFrame, 0.0f);
        }
    }
};

TEST_F(TweenClockTest, ATweenMadeAnywhereInAFrameEndsInTheFirstFrameAtOrPastItsDuration) {
    const std::vector<std::pair<std::string, std::vector<float>>> rates = {
        {"60 fps", {1.0f / 60}},
        {"an uneven rate", {1.0f / 30, 1.0f / 90, 1.0f / 45, 1.0f / 120, 0.05f}},
    };
    for (Origin o : {Origin::BetweenFrames, Origin::Update, Origin::Routine, Origin::Invoke, Origin::DelayedCall,
                     Origin::TweenCompletion, Origin::SequenceCallback}) {
        for (const auto& [rate, dts] : rates) {
            Run run = play(o, dts);
            expectEndsOnTime(run, o, dts, rate);
        }
    }
}

TEST_F(TweenClockTest, AtSixtyFramesASecondTheEndFallsOnTheExactFrame) {
    // 0.3 s is 18 frames of 1/60 s: made in frame N, a tween ends in frame N + 18, and its
    // first advance covers exactly one frame.
    for (Origin o : {Origin::Update, Origin::Routine, Origin::Invoke, Origin::DelayedCall, Origin::TweenCompletion,
                     Origin::SequenceCallback, Origin::BetweenFrames}) {
        SCOPED_TRACE(name(o));
        Run run = play(o, {1.0f / 60});
        EXPECT_EQ(run.doneFrame - run.madeFrame, 18);
        EXPECT_NEAR(run.firstAdvance, 1.0f / 60, 1e-6f);
    }
}

TEST_F(TweenClockTest, ATweenMadeInAFrameStartsUpThereAndSequencesHandOverWithoutLosingFrames) {
    // Start-up at zero time in the frame a tween is made: its start callback runs and a
    // zero-length tween completes, before any time passes.
    Probe* p = probe();
    auto* starter = GameObject::create("starter")->addComponent<Starter>();
    int started = 0, zeroDone = 0;
    int64_t frameMade = -1;
    starter->fromUpdate = [&] {
        frameMade = Time::frameCount;
        valueTween(p, 1, 0.5f).onStart([&] { ++started; });
        Tweens::delayedCall(starter, 0, [&] { ++zeroDone; });
    };
    step();
    EXPECT_EQ(Time::frameCount, frameMade);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(zeroDone, 1);
    EXPECT_FLOAT_EQ(p->value(), 0);

    // A chain made from completions, as the count-down builds it: a 0.5 s sequence whose end
    // schedules a 0.25 s invocation that makes a 0.3 s sequence. The end comes 1.05 s after the
    // first sequence was made, to the frame.
    double madeAt = -1, endAt = -1;
    starter->fromUpdate = [&] {
        madeAt = Time::time;
        Sequence open = Tweens::sequence(starter);
        open.append(valueTween(p, 0.5f, 0.3f)).append(valueTween(p, 1, 0.2f)).onComplete([&, starter] {
            starter->invoke(0.25f, [&, starter] {
                Sequence close = Tweens::sequence(starter);
                close.append(valueTween(p, 0, 0.3f)).join(valueTween(p, 0, 0.1f)).onComplete([&] { endAt = Time::time; });
            });
        });
    };
    ASSERT_TRUE(rt->stepUntil([&] { return endAt >= 0; }, 200));
    EXPECT_NEAR(endAt - madeAt, 1.05, 1e-4);
}

} // namespace
