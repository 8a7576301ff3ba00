// Frame time in the window: a full 9 x 11 board of pieces on their tiles plus a screen of
// coloured text, drawn uncapped. Run under a display, e.g. xvfb-run -a build/bench/bench_window;
// without one it reports an error and skips.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// BuildBoard picks from this table with an index taken modulo 10, so the number of entries and
// that modulus have to change together.
const char* const kPieces[] = {
    "element/piece_1",   "element/piece_2",    "element/piece_3",    "element/piece_4",
    "element/piece_5",   "element/rocket_row", "element/rocket_col", "element/tnt",
    "element/lightball", "element/propeller",
};

// Builds the whole scene under one canvas node and hands the last text back through `counter`,
// which the benchmark rewrites before each timed frame.
void BuildBoard(engine::Scene& s, engine::Text*& counter) {
    engine::Node* canvas = s.CreateNode("Canvas");
    canvas->size = engine::Engine::Current().screen.CanvasSize();
    canvas->AddComponent<engine::Image>()->sprite = "bgs/bg1";
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 11; ++y) {
            engine::Node* tile = canvas->CreateChild("tile");
            // Centres the grid on column 4 and row 5 with a pitch of 78, then shifts it by -100: x
            // runs from -312 to 312 and y from -490 to 290. Tiles of 76 leave a gap of 2.
            tile->localPosition = {(x - 4) * 78.f, (y - 5) * 78.f - 100};
            tile->size = {76, 76};
            auto* img = tile->AddComponent<engine::Image>();
            img->sprite = "ui/panel_cell";
            img->color = {1, 1, 1, 0.5f};
            engine::Node* piece = tile->CreateChild("piece");
            piece->size = {70, 70};
            // A step in x moves the index by 7 and a step in y by 3, so side by side pieces always
            // differ. For example x = 2, y = 1 gives 17 % 10 = 7, the tnt.
            piece->AddComponent<engine::Image>()->sprite = kPieces[(x * 7 + y * 3) % 10];
        }
    for (int line = 0; line < 12; ++line) {
        engine::Node* n = canvas->CreateChild("line");
        n->localPosition = {0, 600.f - line * 24.f};
        n->size = {700, 24};
        auto* t = n->AddComponent<engine::Text>();
        t->fontSize = 20;
        t->alignment = engine::Alignment::MiddleLeft;
        t->text =
            "Line " + std::to_string(line) +
            ": <color=#FFEB3B>moves 12</color> <color=#80DEEA>goals 3 / 40</color> coins 1200";
    }
    engine::Node* c = canvas->CreateChild("counter");
    c->localPosition = {0, -600};
    c->size = {400, 60};
    counter = c->AddComponent<engine::Text>();
    counter->fontSize = 48;
}

void BM_WindowFrameBoardAndText(benchmark::State& state) {
    engine::Engine e;
    engine::SdlPlatform platform(e);
    engine::WindowOptions window;
    window.scripted = true;  // no vsync: the frame's own cost is measured
    std::string error;
    if (!platform.Open(window, error)) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    engine::Text* counter = nullptr;
    // The builder writes to the local `counter` by reference, so the scene has to be built before
    // the loop below uses the pointer.
    e.scenes.Register("Bench", [&counter](engine::Scene& s) { BuildBoard(s, counter); });
    e.scenes.Load("Bench");
    // These frames run before any timing, which keeps the one-time cost of the first draws out of
    // the samples.
    for (int i = 0; i < 5; ++i)
        platform.Frame(engine::Engine::kStep);

    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        // A number that changes every frame, as a timer or a score does.
        counter->text = std::to_string(frame++);
        // The clock starts after the text is assigned, so a sample covers only the platform's
        // frame.
        auto t0 = std::chrono::steady_clock::now();
        platform.Frame(engine::Engine::kStep);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    // With an even number of samples this takes the upper of the two middle ones: index 2 of 4.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    // The batch count of the last frame drawn, not an average over the run.
    state.counters["batches"] = platform.LastBatches();
}
BENCHMARK(BM_WindowFrameBoardAndText)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
