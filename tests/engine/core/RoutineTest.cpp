/*
 * Checks coroutines that run on the frame loop: routines owned by a component, delayed and
 * repeating calls, and tasks that finish later. A routine runs at once up to its first co_await
 * and is then resumed by frames, by scaled or real time, by a nested routine or by a task. Its
 * owner ends it when destroyed or deactivated. Many routines write into locals of the test through
 * references, so these must outlive the routine.
 */
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Task.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public qtest::EngineFixture {
protected:
    // Made on first use, as objects can be created only once the fixture has set up the engine,
    // and then shared within the test.
    Host* host() {
        if (!host_) host_ = GameObject::create("host")->addComponent<Host>();
        return host_;
    }
    Host* host_ = nullptr;
};

// Notes the frame before each wait and once after the last, so n = 3 gives four entries.
Routine frames(std::vector<int64_t>& seen, int n) {
    for (int i = 0; i < n; ++i) {
        seen.push_back(Time::frameCount);
        co_await nextFrame();
    }
    seen.push_back(Time::frameCount);
}

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    std::vector<int64_t> seen;
    host()->startRoutine(frames(seen, 3));
    // The first entry is there before any step, so startRoutine() itself ran the body up to its
    // first wait.
    EXPECT_EQ(seen.size(), 1u);
    step(5);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], seen[0] + 1);
    EXPECT_EQ(seen[3], seen[0] + 3);
}

Routine waitScaled(double s, double& doneAt) {
    co_await seconds(s);
    doneAt = Time::time;
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndZeroFreezesThem) {
    double doneAt = -1;
    host()->startRoutine(waitScaled(1.0, doneAt));
    advance(0.5);
    // Half of the scaled second has passed; the 5 s at scale 0 add nothing, and the last 0.55 s
    // bring the sum to 1.05, just past the wait.
    Time::timeScale = 0;
    advance(5);
    // Still the -1 from the start, so the routine has not gone on.
    EXPECT_LT(doneAt, 0);
    Time::timeScale = 1;
    advance(0.55);
    EXPECT_NEAR(doneAt, 1.0, 1.0 / 60 + 1e-6);
}

Routine waitReal(double s, bool& done) {
    co_await realSeconds(s);
    done = true;
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
    bool done = false;
    Time::timeScale = 0;
    host()->startRoutine(waitReal(0.5, done));
    advance(0.52);
    EXPECT_TRUE(done);
}

Routine zeroWait(bool& done) {
    co_await seconds(0);
    done = true;
}

TEST_F(RoutineTest, ZeroSecondWaitResumesOnALaterFrame) {
    bool done = false;
    host()->startRoutine(zeroWait(done));
    // Even a wait of 0 s gives way to the caller, so a loop around it cannot hold up the frame.
    EXPECT_FALSE(done);
    step();
    EXPECT_TRUE(done);
}

Routine child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await seconds(0.1);
    log.push_back("child end");
}
Routine parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // Runs the child at once up to its own wait, in the same call; the parent goes on only after
    // the child has returned.
    co_await child(log);
    log.push_back("parent end");
    co_await endOfFrame();
    log.push_back("end of frame");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCaller) {
    std::vector<std::string> log;
    host()->startRoutine(parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end", "end of frame"}));
}

// Has no end of its own, so a counter that stands still shows that something outside stopped it.
Routine forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await nextFrame();
    }
}

TEST_F(RoutineTest, StoppedByDestroyAndDeactivationAndStop) {
    int a = 0, b = 0, c = 0;
    auto* h1 = GameObject::create("a")->addComponent<Host>();
    auto* h2 = GameObject::create("b")->addComponent<Host>();
    auto* h3 = GameObject::create("c")->addComponent<Host>();
    h1->startRoutine(forever(a));
    h2->startRoutine(forever(b));
    RoutineId id = h3->startRoutine(forever(c));
    step(2);
    GameObject::destroy(h1->gameObject());
    h2->gameObject()->setActive(false);
    h3->stopRoutine(id);
    // Taken after all three stops, so growth from here on means that a routine is still being
    // resumed.
    int a0 = a, b0 = b, c0 = c;
    step(3);
    EXPECT_LE(a, a0 + 1);  // the frame of the destroy may still run it
    EXPECT_EQ(b, b0);
    EXPECT_EQ(c, c0);
    h2->gameObject()->setActive(true);
    step(2);
    EXPECT_EQ(b, b0);  // deactivation ended it for good
    // Counts what the scheduler still holds, so it also catches a routine that no longer ticks but
    // was never let go.
    EXPECT_EQ(RoutineScheduler::count(), 0u);
}

// The id comes as a pointer because the body starts before startRoutine() has returned it. It is
// read only after the first wait, when the caller has stored it.
Routine selfStop(Host* h, RoutineId* id, int& ticks) {
    ++ticks;
    co_await nextFrame();
    ++ticks;
    h->stopRoutine(*id);
    co_await nextFrame();
    ++ticks;  // never reached
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    int ticks = 0;
    RoutineId id = 0;
    id = host()->startRoutine(selfStop(host(), &id, ticks));
    step(4);
    // One tick at the start and one in the next frame; the wait after stopRoutine() is never
    // resumed.
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(RoutineScheduler::isRunning(id));
}

Routine awaitTask(Task<int> t, int& got) {
    got = co_await t;
}

TEST_F(RoutineTest, AwaitsATaskCompletedLater) {
    Promise<int> p;
    int got = 0;
    host()->startRoutine(awaitTask(p.task(), got));
    step(2);
    EXPECT_EQ(got, 0);
    p.resolve(42);
    step(2);
    EXPECT_EQ(got, 42);
}

TEST_F(RoutineTest, DelayedActionOfADestroyedOwnerIsSkipped) {
    int fired = 0, fired2 = 0;
    auto* h1 = GameObject::create("a")->addComponent<Host>();
    // Both calls have the same delay and differ only in their owner, so the second proves that the
    // time did come.
    h1->invoke(0.5f, [&] { ++fired; });
    host()->invoke(0.5f, [&] { ++fired2; });
    step();
    GameObject::destroy(h1->gameObject());
    advance(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(fired2, 1);
}

TEST_F(RoutineTest, RepeatingInvokeFiresAtItsRate) {
    int n = 0;
    host()->invokeRepeating(0.5f, 0.25f, [&] { ++n; });
    advance(0.45);
    EXPECT_EQ(n, 0);
    advance(0.56);  // t ~= 1.01: fired at 0.5, 0.75, 1.0
    EXPECT_EQ(n, 3);
}

Task<int> addLater(Task<int> a, int b) {
    int v = co_await a;
    co_return v + b;
}

TEST_F(RoutineTest, TaskContinuationsRunFromTheQueueNeverInline) {
    Promise<int> p;
    Task<int> t = addLater(p.task(), 1);
    int seen = 0;
    t.then([&](const Task<int>& done) { seen = done.result(); });
    p.resolve(41);
    // addLater() waits for the promise, and its own result triggers the callback, so two
    // continuations hang on resolve(). Both go through the queue, which keeps foreign code from
    // running in the middle of the resolving call.
    EXPECT_EQ(seen, 0);  // not inside resolve
    // One pump works off the whole chain, including the callback that is queued only while it
    // runs: 41 + 1 arrives as 42.
    MainThread::pump();
    EXPECT_EQ(seen, 42);
}

// The co_return is never reached, but it makes the function a coroutine. Without it the throw
// would hit the caller directly instead of being stored in the task.
Task<int> failing() {
    throw TaskException({"boom", 7});
    co_return 0;
}

TEST_F(RoutineTest, FailedTaskCarriesItsErrorAndUnawaitedEndsQuietly) {
    Task<int> t = failing();
    ASSERT_TRUE(t.isFaulted());
    EXPECT_EQ(t.error()->message, "boom");
    EXPECT_EQ(t.error()->code, 7);
    // Asking a failed task for its result throws the stored error, while error() reads it without
    // throwing.
    EXPECT_THROW(t.result(), TaskException);
    (void)failing();  // nobody awaits: nothing happens
    step(2);
}

} // namespace
