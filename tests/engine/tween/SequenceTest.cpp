// Sequence timelines: append, join, insert, intervals, callbacks in order, loops, eases,
// nesting, paused sequences, restart and rewind.
#include <string>
#include <vector>

#include "tests/engine/tween/TweenProbe.h"

using namespace engine;
using qtest::Probe;

namespace {

// Plays sequences frame by frame and compares probe values and callback logs with times worked out
// by hand. The fixture runs 60 frames a second and toFrame() takes a frame number counted from the
// start of the test, so frame 30 is 0.5 seconds. Most tweens are linear, which lets a value be
// read straight off the elapsed share of its step. The traced tweens and the sequence callbacks
// write into one shared event list, so their relative order can be checked as well as their
// frames.
class SequenceTest : public qtest::TweenFixture {
protected:
    std::vector<std::string> events;
    Tween traced(Probe* p, float d, const std::string& name) {
        return valueTween(p, 1, d)
            .setEase(Ease::Linear)
            .onStart([this, name] { log(name + ".start"); })
            .onComplete([this, name] { log(name + ".complete"); });
    }
    void log(const std::string& e) { events.push_back(e + "@" + std::to_string(frame())); }
};

TEST_F(SequenceTest, TimelineAndCallbacksInOrder) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    Probe* d = probe("d");
    Sequence s = Tweens::sequence();
    s.append(traced(a, 1, "A"))                        // 0 .. 1
        .append(traced(b, 0.5f, "B"))                  // 1 .. 1.5
        .join(traced(c, 0.25f, "C"))                   // 1 .. 1.25
        .appendInterval(0.5f)                          // .. 2
        .appendCallback([this] { log("X"); })          // at 2
        .insertCallback(0.5f, [this] { log("Y"); })    // at 0.5
        .insert(0.5f, traced(d, 0.25f, "D"))           // 0.5 .. 0.75
        .prependCallback([this] { log("P"); })         // at 0
        .onStart([this] { log("S.start"); })
        .onComplete([this] { log("S.complete"); });
    // 1 + 0.5 + 0.5 seconds: the joined tween is shorter than the one it runs beside, and the
    // inserted items end before the timeline does, so none of them lengthens it.
    EXPECT_FLOAT_EQ(s.duration(), 2);
    EXPECT_EQ(Tweens::sequenceCount(), 1);
    EXPECT_EQ(Tweens::tweenCount(), 0);  // the sequence drives its tweens

    toFrame(30);
    EXPECT_NEAR(a->value(), 0.5f, 1e-4f);
    // Inserted at 0.5 seconds, D has started on this frame but no time has passed in it.
    EXPECT_NEAR(d->value(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(b->value(), 0);  // not reached yet: untouched
    toFrame(39);
    // Frame 39 is 0.65 seconds, so D is 0.15 / 0.25 = 0.6 of the way.
    EXPECT_NEAR(d->value(), 0.6f, 1e-3f);
    toFrame(66);
    // Frame 66 is 1.1 seconds: B and C both began at 1, giving 0.1 / 0.5 = 0.2 and 0.1 / 0.25 =
    // 0.4.
    EXPECT_NEAR(b->value(), 0.2f, 1e-3f);
    EXPECT_NEAR(c->value(), 0.4f, 1e-3f);
    toFrame(130);
    EXPECT_FLOAT_EQ(a->value(), 1);
    EXPECT_FLOAT_EQ(b->value(), 1);
    EXPECT_FLOAT_EQ(c->value(), 1);
    EXPECT_FLOAT_EQ(d->value(), 1);
    EXPECT_FALSE(s.isActive());

    // Events on the same frame have a fixed order too: the sequence's own start comes before the
    // prepended callback, Y before D because it was inserted first, and A completes before B and C
    // start.
    const std::vector<std::string> want = {
        "S.start@1", "P@1",           "A.start@1",    "Y@30",         "D.start@30", "D.complete@45",
        "A.complete@60", "B.start@60", "C.start@60", "C.complete@75", "B.complete@90", "X@120",
        "S.complete@120",
    };
    EXPECT_EQ(events, want);
}

TEST_F(SequenceTest, StartValuesAreReadWhenTheStepStarts) {
    Probe* p = probe();
    Sequence s = Tweens::sequence();
    s.append(valueTween(p, 4, 0.5f).setEase(Ease::Linear));
    s.append(valueTween(p, 2, 0.5f).setEase(Ease::Linear).setRelative());  // from 4, by 2
    s.appendInterval(0.25f);
    s.append(valueTween(p, 0, 0.25f).setEase(Ease::Linear).setDelay(0.25f));  // a delay inside: waits
    toFrame(45);
    // Frame 45 is halfway through the second step, from 4 to 6. Had that step read its start value
    // when it was added, it would have begun at 0.
    EXPECT_NEAR(p->value(), 5, 1e-3f);
    toFrame(75);
    EXPECT_NEAR(p->value(), 6, 1e-4f);
    toFrame(90);
    EXPECT_NEAR(p->value(), 6, 1e-4f);
    toFrame(96);
    // The last tween waits out its delay until 1.5 seconds; at 1.6 it has gone 0.1 / 0.25 = 0.4 of
    // the way from 6 to 0, which leaves 3.6.
    EXPECT_NEAR(p->value(), 3.6f, 1e-3f);
    toFrame(105);
    EXPECT_NEAR(p->value(), 0, 1e-4f);
    // The inner delay counts towards the length: 0.5 + 0.5 + 0.25 + (0.25 + 0.25) = 1.75.
    EXPECT_FLOAT_EQ(s.duration(), 1.75f);
}

TEST_F(SequenceTest, LoopsEaseAndNesting) {
    Probe* r = probe("restart");
    Probe* y = probe("yoyo");
    Probe* e = probe("eased");
    Probe* n1 = probe("n1");
    Probe* n2 = probe("n2");
    int restartCalls = 0, steps = 0;
    Tweens::sequence()
        .append(valueTween(r, 1, 1).setEase(Ease::Linear))
        .appendCallback([&] { ++restartCalls; })
        .setLoops(3)
        .onStepComplete([&] { ++steps; });
    Tweens::sequence().append(valueTween(y, 1, 1).setEase(Ease::Linear)).setLoops(2, LoopType::Yoyo);
    Tweens::sequence().append(valueTween(e, 1, 1).setEase(Ease::Linear)).setEase(Ease::InQuad);
    Sequence inner = Tweens::sequence();
    inner.append(valueTween(n1, 1, 0.5f).setEase(Ease::Linear)).setLoops(2);
    // The inner sequence fills one second here, two loops of 0.5, so n2 starts at 1 second and not
    // at 0.5.
    Tweens::sequence().append(inner).append(valueTween(n2, 1, 0.5f).setEase(Ease::Linear));

    toFrame(29);
    // Checked one frame before the first inner loop ends, since the value jumps back to 0 when the
    // second begins.
    EXPECT_NEAR(n1->value(), 29 / 30.0f, 1e-4f);
    toFrame(30);
    EXPECT_NEAR(e->value(), 0.25f, 1e-4f);  // the sequence's ease shapes its whole timeline
    toFrame(45);
    EXPECT_NEAR(n1->value(), 0.5f, 1e-3f);  // second loop of the nested sequence
    EXPECT_FLOAT_EQ(n2->value(), 0);
    toFrame(75);
    // At 1.25 seconds the restarting loop is 0.25 into its second pass, while the yoyo loop is on
    // its way back at 1 - 0.25 = 0.75.
    EXPECT_NEAR(r->value(), 0.25f, 1e-3f);
    EXPECT_NEAR(y->value(), 0.75f, 1e-3f);
    EXPECT_NEAR(n2->value(), 0.5f, 1e-3f);
    EXPECT_EQ(restartCalls, 1);
    EXPECT_EQ(steps, 1);
    toFrame(200);
    EXPECT_EQ(restartCalls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(r->value(), 1);
    // Two yoyo loops go out and back, so the probe finishes where it began.
    EXPECT_FLOAT_EQ(y->value(), 0);
    EXPECT_FLOAT_EQ(n2->value(), 1);
}

TEST_F(SequenceTest, PausedRestartRewindAndComplete) {
    Probe* p = probe();
    int completes = 0;
    Sequence s = Tweens::sequence();
    s.append(valueTween(p, 1, 1).setEase(Ease::Linear)).setAutoKill(false).onComplete([&] { ++completes; }).pause();
    toFrame(30);
    EXPECT_FLOAT_EQ(p->value(), 0);
    EXPECT_TRUE(s.isActive());
    s.play();
    toFrame(60);
    EXPECT_NEAR(p->value(), 0.5f, 1e-3f);
    s.pause();
    toFrame(90);
    EXPECT_NEAR(p->value(), 0.5f, 1e-3f);
    s.restart();
    // Read without a step in between: restart() puts the start value back at once, and so does
    // rewind() below.
    EXPECT_FLOAT_EQ(p->value(), 0);
    toFrame(105);
    // The restart came at frame 90, so frame 105 is 0.25 seconds into the new run.
    EXPECT_NEAR(p->value(), 0.25f, 1e-3f);
    s.rewind();
    EXPECT_FLOAT_EQ(p->value(), 0);
    toFrame(120);
    EXPECT_FLOAT_EQ(p->value(), 0);
    // Unlike restart(), rewind() leaves the sequence paused at its start.
    EXPECT_FALSE(s.isPlaying());
    // Works from the paused start as well: the value jumps to the end and onComplete fires within
    // the call.
    s.complete();
    EXPECT_FLOAT_EQ(p->value(), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(s.isActive());  // auto-kill off: kept for another restart
    s.restart();
    toFrame(180);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(p->value(), 1);
    // Steps cannot be added once a sequence runs.
    s.append(valueTween(p, 0, 1));
    EXPECT_TRUE(logged("already started"));
}

TEST_F(SequenceTest, CompleteSkipsInnerCallbacksUnlessAsked) {
    Probe* p = probe();
    int inner = 0, done = 0;
    Sequence quiet = Tweens::sequence();
    quiet.append(valueTween(p, 1, 1)).appendCallback([&] { ++inner; }).onComplete([&] { ++done; });
    Sequence loud = Tweens::sequence();
    loud.append(valueTween(p, 1, 1)).appendCallback([&] { ++inner; }).onComplete([&] { ++done; });
    // One frame starts both sequences; their callbacks at 1 second are still ahead when complete()
    // jumps over them.
    step();
    quiet.complete();
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(done, 1);
    loud.complete(true);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(quiet.isActive());
}

TEST_F(SequenceTest, EmptySequenceAndDelayedCallComplete) {
    Probe* p = probe();
    int done = 0, called = 0;
    Tweens::sequence(p).onComplete([&] { ++done; });
    Tweens::delayedCall(p, 0.5f, [&] { ++called; });
    step();
    EXPECT_EQ(done, 1);
    // 0.5 seconds is 30 frames, so the call must not have come by frame 29.
    toFrame(29);
    EXPECT_EQ(called, 0);
    toFrame(30);
    EXPECT_EQ(called, 1);
    toFrame(60);
    EXPECT_EQ(called, 1);
}

} // namespace
