// Cost of one frame with 1,000 active objects, each with an updating component and a
// running routine.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/HeadlessRuntime.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    void update() override {
        Vec3 p = transform()->localPosition();
        p.x += 0.001f;
        transform()->setLocalPosition(p);
    }
};

// The coroutine holds a reference, not a copy, so the counter must outlive the last resume. Each
// resume adds one and suspends again until the next frame.
Routine ticker(int& n) {
    while (true) {
        ++n;
        co_await nextFrame();
    }
}

void BM_Frame1000Objects(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    int ticks = 0;
    for (int i = 0; i < 1000; ++i) {
        auto* c = GameObject::create("o")->addComponent<Spinner>();
        c->startRoutine(ticker(ticks));
    }
    // Two frames run untimed, so the first-frame work of the new objects and routines stays out of
    // the figure.
    rt.step(2);
    for (auto _ : state) rt.step(1);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
