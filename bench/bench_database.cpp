// The cost of one end-of-play score write under "users/{uid}/gameScores/{id}/historical"
// with what follows it in the app: the value listener on the user's node fires and its
// handler re-reads the whole node. Measured for a user node already holding 100 and
// 20,000 history entries; the per-write cost must not grow with the history.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "services/database/DatabaseReference.h"
#include "services/database/EmbeddedDatabase.h"

namespace {

using nlohmann::json;

void BM_ScoreWriteReadAndListen(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    engine::HeadlessRuntime rt;
    services::EmbeddedDatabaseOptions o;
    o.file = rt.writableRoot() / "cloud" / "rtdb.sqlite";
    auto db = std::make_shared<services::EmbeddedDatabase>(o);
    db->setAuthUid("u1");
    db->setPersistenceEnabled(true);

    // The user's history, written once as another client would have over many plays.
    json history = json::object();
    for (int i = 0; i < entries; ++i)
        history[db->generatePushKey()] = json{{"score", i % 1000}, {"stat", i % 17}, {"level", 1 + i % 9}, {"timestamp", 1700000000000LL + i}};
    db->otherClientSet("users/u1/gameScores/Math/historical", history);
    db->otherClientSet("users/u1/userId", "u1");

    // The database layer's listener: every change is answered by a full re-read.
    int reads = 0;
    services::DataSnapshot copy;
    db->addValueListener("users/u1", [&](const services::ValueEvent&) {
        db->get("users/u1").then([&](const engine::Task<services::DataSnapshot>& t) {
            copy = t.result();
            ++reads;
        });
    });
    engine::MainThread::pump();
    auto list = db->reference("users/u1/gameScores/Math/historical");
    const std::string record = R"({"score":812,"stat":12,"level":3,"timestamp":1700000360000})";

    for (auto _ : state) {
        int before = reads;
        auto entry = list.push();
        auto t = entry.setRawJsonValue(record);
        while (reads == before) engine::MainThread::pump();
        benchmark::DoNotOptimize(copy.node());
        if (!t.isSucceeded()) state.SkipWithError("write failed");
        // Keep the history at its size: the entry goes again, outside the measured time.
        state.PauseTiming();
        before = reads;
        db->otherClientRemove(entry.path());
        while (reads == before) engine::MainThread::pump();
        state.ResumeTiming();
    }
    state.counters["history"] = static_cast<double>(copy.child("gameScores/Math/historical").childrenCount());
}

BENCHMARK(BM_ScoreWriteReadAndListen)->Arg(100)->Arg(20000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
