// Kill semantics: with and without completing, by target, by game object, by scene, all,
// on target or owner destruction (no callback of a dead owner), re-entrant kills, capacity.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/tween/TweenProbe.h"

using namespace engine;
using qtest::Probe;

namespace {

// The tests step in fixed frames of 1/60 s, so a half-second point is frame 30 and the expected
// values follow from plain proportions of a linear tween.
class TweenKill : public qtest::TweenFixture {
protected:
    struct Calls {
        int update = 0, complete = 0, kill = 0;
    };
    // The callbacks hold `c` by reference, so the caller's Calls must outlive the tween. The
    // linear ease makes the value proportional to the frames run: 30 of 60 frames towards 10 give
    // 5.
    Tween counted(Probe* p, float end, float d, Calls& c) {
        return valueTween(p, end, d)
            .setEase(Ease::Linear)
            .onUpdate([&c] { ++c.update; })
            .onComplete([&c] { ++c.complete; })
            .onKill([&c] { ++c.kill; });
    }
};

TEST_F(TweenKill, KillWithAndWithoutComplete) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    Calls ca, cb;
    Tween ta = counted(a, 10, 1, ca);
    Tween tb = counted(b, 10, 1, cb);
    toFrame(30);
    ta.kill();
    tb.kill(true);
    EXPECT_NEAR(a->value(), 5, 1e-3f);  // stopped where it stood
    EXPECT_FLOAT_EQ(b->value(), 10);    // jumped to the end
    EXPECT_EQ(ca.complete, 0);
    EXPECT_EQ(ca.kill, 1);
    EXPECT_EQ(cb.complete, 1);
    EXPECT_EQ(cb.kill, 1);
    EXPECT_FALSE(ta.isActive());
    EXPECT_FALSE(tb.isActive());
    // The count is taken after the kill and compared 60 frames later, which shows that a killed
    // tween gets no further updates, not merely that its value stands still.
    int updates = ca.update;
    toFrame(90);
    EXPECT_NEAR(a->value(), 5, 1e-3f);
    EXPECT_EQ(ca.update, updates);
    ta.kill();  // a second kill is a no-op
    // Restarting through the old handle must not bring the tween back or fire its kill callback
    // again.
    ta.restart();
    EXPECT_EQ(ca.kill, 1);
    // Finishing fires complete, then kill.
    Calls cc;
    counted(a, 0, 0.5f, cc);
    // The tween starts at frame 90 and lasts 30 frames, so it is over by frame 120; the last ten
    // frames are slack.
    toFrame(130);
    EXPECT_EQ(cc.complete, 1);
    EXPECT_EQ(cc.kill, 1);
}

TEST_F(TweenKill, ByTargetByObjectAndAll) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    valueTween(a, 10, 1).setEase(Ease::Linear);
    tweenLocalMoveX(a->transform(), 4, 1).setEase(Ease::Linear);
    // The sequence is given the probe itself as its target, so a kill by probe finds it. The move
    // tween above belongs to the transform, a different target on the same object, and has to
    // survive that kill.
    Sequence sa = Tweens::sequence(a).appendInterval(1);
    valueTween(b, 10, 1).setEase(Ease::Linear);
    toFrame(30);
    EXPECT_TRUE(Tweens::isTweening(a));
    EXPECT_EQ(Tweens::kill(a), 2);  // the tween and the sequence targeting the probe
    EXPECT_FALSE(Tweens::isTweening(a));
    EXPECT_FALSE(sa.isActive());
    EXPECT_TRUE(Tweens::isTweening(a->transform()));
    EXPECT_EQ(Tweens::kill(b, true), 1);
    EXPECT_FLOAT_EQ(b->value(), 10);
    // At frame 45 the surviving move is three quarters done, 0.75 * 4 = 3, while the killed value
    // tween still stands at 5.
    toFrame(45);
    EXPECT_NEAR(a->value(), 5, 1e-3f);
    EXPECT_NEAR(a->transform()->localPosition().x, 3, 1e-3f);
    valueTween(a, 0, 1);
    EXPECT_EQ(Tweens::killGameObject(a->gameObject()), 2);  // the transform's and the probe's
    valueTween(a, 0, 1);
    valueTween(b, 0, 1);
    EXPECT_EQ(Tweens::killAll(), 2);
    // The count is read after one more frame, so the test does not demand that killed tweens leave
    // it at once.
    step();
    EXPECT_EQ(Tweens::tweenCount(), 0);
}

TEST_F(TweenKill, DestroyedTargetKillsSilently) {
    Probe* p = probe();
    Calls c;
    Tween t = counted(p, 10, 1, c);
    // No target is given, so the sequence lives or dies by the target of the tween appended to it.
    Sequence s = Tweens::sequence();
    int seqCallbacks = 0;
    s.append(valueTween(p, 3, 1)).appendCallback([&] { ++seqCallbacks; }).onComplete([&] { ++seqCallbacks; });
    toFrame(30);
    GameObject::destroy(p->gameObject());  // takes effect at the end of the next frame
    step();
    // The snapshot comes after the frame in which the destruction takes effect, because the tween
    // may still update during that frame.
    int updates = c.update;
    toFrame(120);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(s.isActive());  // its only target is gone
    EXPECT_EQ(c.update, updates);
    EXPECT_EQ(c.complete, 0);
    EXPECT_EQ(c.kill, 0);
    EXPECT_EQ(seqCallbacks, 0);
}

TEST_F(TweenKill, DeadOwnersCallbacksNeverRun) {
    Probe* target = probe("target");
    Probe* owner = probe("owner");
    // One counter serves three kinds of ownership: a tween bound to `owner` while its target stays
    // alive, a sequence, and a delayed call. The owner goes after 10 frames, before the earliest
    // callback is due at frame 30, and the 100 frames that follow pass the last due time at frame
    // 60.
    int calls = 0;
    valueTween(target, 1, 1).bindTo(owner).onComplete([&] { ++calls; });
    Tweens::sequence(owner).appendInterval(0.5f).appendCallback([&] { ++calls; });
    Tweens::delayedCall(owner, 0.5f, [&] { ++calls; });
    step(10);
    GameObject::destroy(owner->gameObject());
    step(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::tweenCount() + Tweens::sequenceCount(), 0);
}

TEST_F(TweenKill, SequenceSkipsADeadTargetAndGoesOn) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    int reached = 0;
    Sequence s = Tweens::sequence();
    s.append(valueTween(a, 1, 1).setEase(Ease::Linear))
        .append(valueTween(b, 1, 1).setEase(Ease::Linear))
        .appendCallback([&] { ++reached; });
    toFrame(30);
    GameObject::destroy(a->gameObject());
    // The dead tween keeps its one-second slot: `b` starts at frame 60 and is half done at frame
    // 90, giving 0.5. Had the slot been dropped, `b` would be further on by now.
    toFrame(90);
    EXPECT_TRUE(s.isActive());
    EXPECT_NEAR(b->value(), 0.5f, 1e-3f);
    toFrame(130);
    EXPECT_EQ(reached, 1);
}

TEST_F(TweenKill, KillAllInSceneKillsOnlyThatScenesTweens) {
    Scene* game = SceneManager::createScene("Game");
    Scene* shell = SceneManager::createScene("Shell");
    SceneManager::setActiveScene(game);
    Probe* g = probe("g");
    // The child is made while `game` is still the active scene, and the assertions below confirm
    // where each object landed before any kill is counted.
    Probe* gChild = GameObject::create("child", g->gameObject())->addComponent<Probe>();
    SceneManager::setActiveScene(shell);
    Probe* s = probe("s");
    ASSERT_EQ(g->gameObject()->scene(), game);
    ASSERT_EQ(gChild->gameObject()->scene(), game);
    ASSERT_EQ(s->gameObject()->scene(), shell);
    valueTween(g, 1, 1);
    tweenScale(gChild->transform(), 2, 1);
    Sequence mixed = Tweens::sequence();  // no target: belongs where its tweens' targets are
    mixed.append(valueTween(gChild, 1, 1));
    Tween shellTween = valueTween(s, 1, 1);
    Sequence shellSeq = Tweens::sequence().append(valueTween(s, 2, 1));
    // With a null target this tween belongs to no scene, so a kill by scene must leave it running.
    Tween free = Tweens::value(nullptr, 0, 1, 1, [](float) {});
    // The three are the value tween on `g`, the scale tween on the child and `mixed`, which counts
    // once: its nested tween is not added separately.
    EXPECT_EQ(Tweens::killAllInScene(game), 3);
    EXPECT_FALSE(mixed.isActive());
    EXPECT_TRUE(shellTween.isActive());
    EXPECT_TRUE(shellSeq.isActive());
    EXPECT_TRUE(free.isActive());
}

TEST_F(TweenKill, ReentrantKillsAndCreationsInCallbacks) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    Tween tb = valueTween(b, 10, 1);
    Tween made;
    float startB = 0;
    // The handle is declared before its callback is attached because the callback refers to `ta`
    // by reference in order to kill it.
    Tween ta = valueTween(a, 1, 0.5f);
    ta.onUpdate([&] {
        if (a->value() > 0.5f && ta.isActive()) ta.kill();  // kills itself from inside
    });
    // This completes at 0.25 s, frame 15, and changes the set of tweens while that set is being
    // updated. The second `made` is created after killAll, so it must survive, and `startB`
    // records the value it sets out from.
    valueTween(a, 1, 0.25f).onComplete([&] {
        tb.kill();
        made = valueTween(b, -1, 0.25f).setEase(Ease::Linear);
        Tweens::killAll();  // kills `made` too: it exists already
        made = valueTween(b, -1, 0.25f).setEase(Ease::Linear);
        startB = b->value();
    });
    toFrame(15);
    EXPECT_FALSE(tb.isActive());
    EXPECT_TRUE(made.isActive());
    EXPECT_FLOAT_EQ(b->value(), startB);  // made in a tween callback: starts with the next frame
    toFrame(23);
    // Frames 16 to 23 are 8 of the tween's 15 frames, so it has covered 8/15 of the way from
    // `startB` to -1.
    EXPECT_NEAR(b->value(), startB + (-1 - startB) * (8 / 15.0f), 1e-3f);
    toFrame(60);
    EXPECT_FLOAT_EQ(b->value(), -1);
}

TEST_F(TweenKill, CapacityIsOnlyAHint) {
    Tweens::setCapacity(2, 1);
    EXPECT_EQ(Tweens::tweenCapacity(), 2);
    std::vector<Probe*> ps;
    for (int i = 0; i < 50; ++i) {
        ps.push_back(probe("p" + std::to_string(i)));
        valueTween(ps.back(), 1, 0.5f);
        Tweens::sequence(ps.back()).appendInterval(1);
    }
    EXPECT_EQ(Tweens::tweenCount(), 50);
    EXPECT_EQ(Tweens::sequenceCount(), 50);
    toFrame(30);
    for (Probe* p : ps) EXPECT_FLOAT_EQ(p->value(), 1);
    // The capacity is set through a static call, so a large figure is put in place again instead
    // of leaving 2 and 1 behind.
    Tweens::setCapacity(3500, 1500);
}

} // namespace

namespace {

class TweenFaults : public qtest::TweenFixture {};

TEST_F(TweenFaults, AThrowingCallbackEndsOnlyItsTween) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    // The exception must be caught and logged inside the frame step; if it escaped, `good` would
    // miss its updates and the test itself would abort.
    Tween bad = valueTween(a, 1, 1).onUpdate([] { throw std::runtime_error("broken label"); });
    Tween good = valueTween(b, 1, 1).setEase(Ease::Linear);
    toFrame(30);
    EXPECT_TRUE(logged("Exception in tween: broken label"));
    EXPECT_FALSE(bad.isActive());
    EXPECT_NEAR(b->value(), 0.5f, 1e-3f);
    EXPECT_TRUE(good.isActive());
}

} // namespace

namespace {

class TweenTargetGone : public qtest::TweenFixture {};

TEST_F(TweenTargetGone, CallbacksThatDestroyTheTargetAtOnceStopTheTween) {
    Probe* p = probe();
    int steps = 0;
    valueTween(p, 1, 0.01f).setLoops(5).onStepComplete([&] {
        ++steps;
        // The target disappears while its own tween is still in the middle of an update, so the
        // tween has to check for it again after the callback returns.
        Engine::destroyImmediate(p->gameObject());
    });
    step();  // one frame spans several loops: the first callback ends it
    EXPECT_EQ(steps, 1);
    Probe* q = probe("q");
    Tween t = valueTween(q, 1, 1);
    step();
    // No frame runs between this and complete(), so the tween has had no update in which to notice
    // the loss. Completing normally writes the end value through the setter, and killAll(true)
    // asks for the same, so both must check the target first.
    Engine::destroyImmediate(q->gameObject());
    t.complete();  // must not write to the destroyed target
    Tweens::killAll(true);
    EXPECT_FALSE(t.isActive());
}

} // namespace
