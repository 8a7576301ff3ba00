// Cost of the frame loop's timing work: live tweens and scheduled callbacks per frame.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

// The empty scene "S" is registered and loaded first because CreateNode needs an active scene to
// hold the nodes. Only Frame runs inside the timed loop.
void BM_ThousandLiveTweensPerFrame(benchmark::State& state) {
    Engine engine;
    engine.scenes.Register("S", [](Scene&) {});
    engine.scenes.Load("S");
    std::vector<Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        Node* n = engine.scenes.Active()->CreateNode("n");
        tween::LocalMove(n, {100, 100, 0}, 1e9f);  // never finishes during the run
        nodes.push_back(n);
    }
    for (auto _ : state) engine.Frame(Engine::kStep);
    // One item is one tween in one frame, so 10 iterations count as 10000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandLiveTweensPerFrame);

void BM_ThousandSequencesPerFrame(benchmark::State& state) {
    Engine engine;
    engine.scenes.Register("S", [](Scene&) {});
    engine.scenes.Load("S");
    for (int i = 0; i < 1000; ++i) {
        Node* n = engine.scenes.Active()->CreateNode("n");
        auto seq = tween::NewSequence(n);
        // Both steps last 0.1, and the sequence brings the node back to scale 1 before each
        // repeat.
        seq.Append(tween::Scale(n, 1.1f, 0.1f)).Append(tween::Scale(n, 1.f, 0.1f)).SetLoops(-1);
    }
    for (auto _ : state) engine.Frame(Engine::kStep);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandSequencesPerFrame);

void BM_ScheduleAndRunTimers(benchmark::State& state) {
    Engine engine;
    int fired = 0;
    for (auto _ : state) {
        // The delays run from 0 to 0.099, all shorter than the 0.2 passed to Frame below, so
        // callbacks do not pile up between iterations.
        for (int i = 0; i < 100; ++i)
            engine.scheduler.After(nullptr, 0.001 * i, [&] { ++fired; });
        engine.Frame(0.2f);
    }
    // Keeps the compiler from discarding the count the callbacks write.
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ScheduleAndRunTimers);

}  // namespace
