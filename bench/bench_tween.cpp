// Cost of one frame of the tween engine at the app's configured capacity: 3,500 live
// tweens and 1,500 sequences (each of two tweens, an interval and a callback), all looping.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

struct World {
    int callbacks = 0;
    std::vector<Transform*> transforms;

    void build() {
        Tweens::setCapacity(3500, 1500);
        for (int i = 0; i < 3500; ++i) {
            Transform* t = GameObject::create("t")->transform();
            float d = 0.5f + 0.001f * static_cast<float>(i % 500);
            switch (i % 4) {
            case 0: tweenLocalMove(t, {1, 2, 0}, d).setLoops(-1, LoopType::Yoyo); break;
            case 1: tweenScale(t, 1.5f, d).setEase(Ease::OutBack).setLoops(-1, LoopType::Restart); break;
            case 2: tweenLocalRotate(t, {0, 0, 360}, d, RotateMode::FastBeyond360).setRelative().setLoops(-1, LoopType::Incremental); break;
            default: tweenLocalMoveY(t, 3, d).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo); break;
            }
            transforms.push_back(t);
        }
        for (int i = 0; i < 1500; ++i) {
            Transform* a = GameObject::create("a")->transform();
            Transform* b = GameObject::create("b")->transform();
            Sequence s = Tweens::sequence();
            s.append(tweenLocalMoveX(a, 2, 0.4f))
                .join(tweenScale(b, 0.5f, 0.3f))
                .appendInterval(0.1f)
                .appendCallback([this] { ++callbacks; })
                .setLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart);
        }
    }
};

// The tween phase alone, as the frame runs it.
void BM_TweenPhase3500Tweens1500Sequences(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    World w;
    w.build();
    rt.step(2);
    if (Tweens::tweenCount() != 3500 || Tweens::sequenceCount() != 1500) state.SkipWithError("tweens missing");
    for (auto _ : state) Tweens::step(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(w.callbacks);
    state.counters["tweens"] = Tweens::tweenCount();
    state.counters["sequences"] = Tweens::sequenceCount();
}
BENCHMARK(BM_TweenPhase3500Tweens1500Sequences)->Unit(benchmark::kMicrosecond);

// A whole headless frame with the same load (includes the rest of the frame loop).
void BM_Frame3500Tweens1500Sequences(benchmark::State& state) {
    HeadlessOptions o;
    o.inMemoryPrefs = true;
    HeadlessRuntime rt(o);
    World w;
    w.build();
    rt.step(2);
    for (auto _ : state) rt.step(1);
    benchmark::DoNotOptimize(w.callbacks);
}
BENCHMARK(BM_Frame3500Tweens1500Sequences)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
